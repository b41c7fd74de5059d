/*
 * Compares a stage with the progress loaded anew on each call, so a raise counts at once.
 */
#include "app/PermissionManager.h"

#include "app/StageProgress.h"

PermissionManager* PermissionManager::getSharedInstance() {
    static PermissionManager instance;
    return &instance;
}

bool PermissionManager::isStageAllowed(int world, int stage) const {
    StageId reached = StageProgress::load();
    // With 2-3 reached, 1-6 and 2-3 pass and 2-4 does not.
    return world < reached.world || (world == reached.world && stage <= reached.stage);
}
