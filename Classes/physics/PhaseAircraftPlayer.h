#pragma once

#include "physics/AircraftPlayer.h"

// The aircraft that hops sideways between 2 m lanes instead of flying, at most one hop per
// 0.3 s of its clock, never right of 26 m or left of 8 m.
class PhaseAircraftPlayer : public AircraftPlayer {
public:
    ENG_CREATE(PhaseAircraftPlayer)

    void moveLeft() override;
    void moveRight() override;

    static constexpr double kHopInterval = 0.3;
    static constexpr float kLaneWidth = 2.0f;        // metres
    static constexpr float kRightmostStart = 24.0f;  // a hop starts left of this
    static constexpr float kLeftmostStart = 10.0f;   // a hop starts right of this

private:
    // Hops by dx when the hop interval has passed and the lane is allowed; takes the hop
    // time even when it cannot move.
    void hop(double& lastHopTime, float dx, bool allowed);

    double lastLeftHopTime_ = 0;
    double lastRightHopTime_ = 0;
};
