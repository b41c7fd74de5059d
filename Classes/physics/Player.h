#pragma once

#include "physics/Creature.h"

namespace eng {
class Action;
}
class JumpListener;

// The walking hero (type 3). The stage layer writes the pad's commands into it; update()
// turns them into velocities and animations once a frame, after the world step.
class Player : public Creature {
public:
    ENG_CREATE(Player)
    ~Player() override;

    enum Direction { kDirectionNone = 0, kDirectionLeft = 1, kDirectionRight = 2 };

    // The hero's dynamic body from "Hero.plist" (body "Hero_idle") at the sprite's position,
    // and its eight animations. Call once, after placing the hero, outside the world step.
    void createPlayerBox2dObjectWithPolyShape(b2World* world);

    // The controller: jump command, then the direction command. Nothing when dead or when
    // control is disabled.
    void update() override;
    // Takes off at 26 m/s when standing on something (air state 0, on-foot array not empty).
    void jump() override;
    // Stops walking and shows the idle pose (the jump pose in the air). Without force, the
    // pose is applied once until the hero moves again. Legal inside callbacks.
    virtual void idle(bool force);
    // Walks at the walk speed; the velocity is set again whenever friction changed it.
    virtual void moveLeft();
    virtual void moveRight();
    // Stops walking and cries; every command is ignored from now on. Legal inside callbacks.
    virtual void dead();

    virtual eng::Action* getIdleLeftAction() const { return idleLeftAction_; }
    virtual void setIdleLeftAction(eng::Action* action);
    virtual eng::Action* getIdleRightAction() const { return idleRightAction_; }
    virtual void setIdleRightAction(eng::Action* action);
    virtual eng::Action* getWalkLeftAction() const { return walkLeftAction_; }
    virtual void setWalkLeftAction(eng::Action* action);
    virtual eng::Action* getWalkRightAction() const { return walkRightAction_; }
    virtual void setWalkRightAction(eng::Action* action);
    virtual eng::Action* getJumpLeftAction() const { return jumpLeftAction_; }
    virtual void setJumpLeftAction(eng::Action* action);
    virtual eng::Action* getJumpRightAction() const { return jumpRightAction_; }
    virtual void setJumpRightAction(eng::Action* action);
    virtual eng::Action* getDeadLeftAction() const { return deadLeftAction_; }
    virtual void setDeadLeftAction(eng::Action* action);
    virtual eng::Action* getDeadRightAction() const { return deadRightAction_; }
    virtual void setDeadRightAction(eng::Action* action);

    // Not retained.
    void setJumpListener(JumpListener* listener) { jumpListener_ = listener; }
    JumpListener* getJumpListener() const { return jumpListener_; }

    // 0 none, 1 left, 2 right (Direction); written by the stage layer from the pad.
    int getDirection() const { return direction_; }
    void setDirection(int direction) { direction_ = direction; }
    // 1 while the jump button is held.
    int getJumpCommand() const { return jumpCommand_; }
    void setJumpCommand(int command) { jumpCommand_ = command; }
    bool isFacingRight() const { return facingRight_; }
    void setFacingRight(bool facingRight) { facingRight_ = facingRight; }
    bool isDead() const { return dead_; }
    // Cleared by the stage layer on a win: the hero then ignores the pad.
    bool isControlEnabled() const { return controlEnabled_; }
    void setControlEnabled(bool enabled) { controlEnabled_ = enabled; }
    bool isIdleShown() const { return idleShown_; }
    void setIdleShown(bool shown) { idleShown_ = shown; }
    float getWalkSpeed() const { return walkSpeed_; }
    void setWalkSpeed(float speed) { walkSpeed_ = speed; }
    // Whether the pad drives him this frame: alive, in control and a direction held. Friction
    // holds only a hero who is not walking (see PlayerWithPlatformContactListener).
    bool isWalking() const { return !dead_ && controlEnabled_ && direction_ != kDirectionNone; }

    static constexpr float kJumpSpeed = 26.0f;

protected:
    bool init() override;
    // Body velocity, waking the body when it is not zero; nothing without a body.
    void setVelocity(const b2Vec2& velocity);
    b2Vec2 getVelocity() const;
    // Stops every action and runs action (if any).
    void showAnimation(eng::Action* action);
    // The dead state without the pose: for variants that show their own.
    void setDead(bool dead) { dead_ = dead; }

private:
    void walk(float speed, eng::Action* walkAction, eng::Action* airAction, bool facingRight);
    // Horizontal speed of what he stands on (m/s): the first moving body in his on-foot array,
    // 0 on still ground and in the air.
    float groundVelocityX() const;
    void buildAnimations();
    // Keeps the hero in the world when "Hero.plist" gives him no fixture.
    void addFallbackFixture();

    bool facingRight_ = true;
    int direction_ = kDirectionNone;
    int jumpCommand_ = 0;
    bool dead_ = false;
    bool controlEnabled_ = true;
    bool idleShown_ = false;
    float walkSpeed_ = 7.0f;
    eng::Action* idleLeftAction_ = nullptr;
    eng::Action* idleRightAction_ = nullptr;
    eng::Action* walkLeftAction_ = nullptr;
    eng::Action* walkRightAction_ = nullptr;
    eng::Action* jumpLeftAction_ = nullptr;
    eng::Action* jumpRightAction_ = nullptr;
    eng::Action* deadLeftAction_ = nullptr;
    eng::Action* deadRightAction_ = nullptr;
    JumpListener* jumpListener_ = nullptr;
};
