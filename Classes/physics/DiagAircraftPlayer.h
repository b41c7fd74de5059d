#pragma once

#include "physics/AircraftPlayer.h"

// The aircraft that flies diagonally at (5, +-5) m/s; each press of the jump button switches
// between climbing and diving. It never shoots and ignores the arrows.
class DiagAircraftPlayer : public AircraftPlayer {
public:
    ENG_CREATE(DiagAircraftPlayer)

    // Acts once per press of the jump button: the command is consumed.
    void update() override;
    // Switches between climbing and diving.
    void jump() override;
    void idle(bool force) override;
    void moveLeft() override;
    void moveRight() override;
    void dead() override;
    // Rotation (45 climbing, 135 diving) and velocity for the current heading; the stage
    // calls it once to start the flight.
    void refreshSpeedAndHead();

    bool isClimbing() const { return climbing_; }

    static constexpr float kDiagSpeed = 5.0f;

private:
    bool climbing_ = true;
};
