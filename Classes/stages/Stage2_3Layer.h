#pragma once

#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

// Stage 2-3 is one screen and no lady: two tall monsters walk in from the edges and kill
// on touch. The question bricks above the start raise walls that look like shelter, but
// both burst when the left monster comes near and the monsters charge, angry. The only way
// out is to tap each monster's face: a tapped monster cries and stops, and two win.
class Stage2_3Layer : public PlatformStageLayer {
public:
    ENG_CREATE(Stage2_3Layer)
    ~Stage2_3Layer() override;

    // The monsters and props are children of the layer: plain stores, not retained.
    virtual GameObject* getHorseToRight() const { return horseToRight_; }
    virtual void setHorseToRight(GameObject* horse) { horseToRight_ = horse; }
    virtual GameObject* getHorseToLeft() const { return horseToLeft_; }
    virtual void setHorseToLeft(GameObject* horse) { horseToLeft_ = horse; }
    virtual GameObject* getPropLeft() const { return propLeft_; }
    virtual void setPropLeft(GameObject* prop) { propLeft_ = prop; }
    virtual GameObject* getPropRight() const { return propRight_; }
    virtual void setPropRight(GameObject* prop) { propRight_ = prop; }
    // The eight bricks of a wall once it is built; retains the new array, releases the old.
    virtual GameObjectArray* getLeftWallArray() const { return leftWallArray_; }
    virtual void setLeftWallArray(GameObjectArray* wall);
    virtual GameObjectArray* getRightWallArray() const { return rightWallArray_; }
    virtual void setRightWallArray(GameObjectArray* wall);

    // The base frame, then the walls burst once the left monster comes near.
    void update(float dt) override;
    // Taps on the monsters' faces.
    void touchesBegan(const eng::TouchSet& touches) override;
    // Both monsters stop where they are, then the base death.
    void gotoDead() override;
    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // One screen: the view never moves.
    void setViewpointCenter(eng::Vec2) override {}
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(-24, -24); }
    // His head starts in the left brick's lower corner; they part sideways, which knocks nothing.
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(360, 192); }
    std::string getTileMapFileName() override { return "TMX_2_3.tmx"; }
    // Each monster's speed (to_right_vx, to_left_vx, m/s; 0 once its body is gone), whether
    // its face was tapped, and the bricks each wall has standing (left_wall, right_wall).
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue ---------------------------------------------------
    // Each builds its wall once; a wall stays built (or burst) for the rest of the life.
    void showLeftWall();
    void showRightWall();
    // The prop vanishes and the hero dies.
    void leftPropHit();
    void rightPropHit();

    // Bursts each built wall once and sends the monster behind it charging.
    void wallCrash();
    // One cry; the second face tapped wins the stage.
    void horseKilled();

    bool isRightHorseKilled() const { return rightHorseKilled_; }
    bool isLeftHorseKilled() const { return leftHorseKilled_; }
    bool isRightWallCrashed() const { return rightWallCrashed_; }
    bool isLeftWallCrashed() const { return leftWallCrashed_; }

protected:
    Stage2_3Layer() = default;

private:
    using Rule = PropRule<Stage2_3Layer>;
    // The rule for the hero touching prop, or null.

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onLeftBrick(const PropTouch& touch);
    void onRightBrick(const PropTouch& touch);
    void onLeftProp(const PropTouch& touch);
    void onRightProp(const PropTouch& touch);
    void onHorse(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // A monster walking at vx (m/s), its box narrower than the picture and passing through
    // everything; the caller places it before it gets its body.
    GameObject* addHorse(const eng::Vec2& corner, bool fromLeft, float vx);
    // A deadly prop on the ground, placed by one of its lower corners.
    GameObject* addProp(const char* image, const eng::Vec2& corner, bool byLeftCorner, int tag);
    void addQuestionBrick(const eng::Vec2& corner, int tag);
    // Eight used-up bricks stacked from the ground to the top of the screen at x.
    GameObjectArray* buildWall(float x, int tag);
    // The wall's bricks go at the next update with a burst of chips; its monster charges.
    void burstWall(GameObjectArray* wall, float x, GameObject* horse, float vx);
    // Hides the prop and kills the hero, once the prop is still showing.
    void propHit(GameObject* prop);
    // Whether a touch at p makes a horse not yet killed cry: p lies on its face, faceLeft
    // from the left of its box.
    bool tapFace(GameObject* horse, float faceLeft, const eng::Vec2& p, bool& killed);
    // A new picture and speed for a monster, with a "horse" trace line.
    void setHorseMood(GameObject* horse, const char* image, float vx);

    GameObject* horseToRight_ = nullptr;
    GameObject* horseToLeft_ = nullptr;
    GameObject* propLeft_ = nullptr;
    GameObject* propRight_ = nullptr;
    GameObjectArray* leftWallArray_ = nullptr;   // retained
    GameObjectArray* rightWallArray_ = nullptr;  // retained
    bool rightHorseKilled_ = false;
    bool leftHorseKilled_ = false;
    bool rightWallCrashed_ = false;
    bool leftWallCrashed_ = false;
};
