#pragma once

// Answers whether a stage is unlocked: every stage up to the saved progress is.
class PermissionManager {
public:
    static PermissionManager* getSharedInstance();

    bool isStageAllowed(int world, int stage) const;

private:
    PermissionManager() = default;
};
