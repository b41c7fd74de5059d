#pragma once

#include "stage/PlatformStageScene.h"

// Stage 4-1's scene; the stage after it is 4-2. It remembers, across the restarts inside it,
// where the hero last died on the saw field with the heart taken, and every restart lays his
// body there again until a death of another kind forgets it.
class Stage4_1Scene : public PlatformStageScene {
public:
    ENG_CREATE(Stage4_1Scene)

    PlatformStageLayer* getMainStageLayer() override;
    std::string getBGMFileName() override { return "Audio_bgm_3.mp3"; }
    void gotoNext() override;
    // The base restart, then the remembered body in the new layer.
    void opReStart() override;

    bool getLeaveDeadBody() const { return leaveDeadBody_; }
    void setLeaveDeadBody(bool leave) { leaveDeadBody_ = leave; }
    // The hero's centre x at the death that left the body; -1 before any.
    float getDeadBodyX() const { return deadBodyX_; }
    void setDeadBodyX(float x) { deadBodyX_ = x; }

protected:
    Stage4_1Scene() = default;

private:
    bool leaveDeadBody_ = false;
    float deadBodyX_ = -1.0f;
};
