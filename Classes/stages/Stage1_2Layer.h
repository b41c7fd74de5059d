#pragma once

#include <vector>

#include "physics/UnknownBrickDelegate.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class SpriteBatchNode;
}
class SensorObject;
class ThornyObject;
class UnknownBrick;

// Stage 1-2: a harmless-looking walk to the lady. The switch drops the hello sign, saws hide
// in the floor (one more under the grass a hidden brick calls up), the question brick pushes
// up a biting flower, the brick wall's top grows saws, the spring flings the hero helplessly
// into the cloud, the bridge splits as he nears it and a sword waits on the floor before her.
class Stage1_2Layer : public PlatformStageLayer, public UnknownBrickDelegate {
public:
    // Null when the layer cannot be built.
    ENG_CREATE(Stage1_2Layer)

    // The hello sign over the switch; a child of the layer.
    virtual GameObject* getHelloBlock() const { return helloBlock_; }
    virtual void setHelloBlock(GameObject* block) { helloBlock_ = block; }
    // The machine switch under the sign; a child of the layer.
    virtual GameObject* getSwitch() const { return switch_; }
    virtual void setSwitch(GameObject* machine) { switch_ = machine; }
    // The biting flower; null until the question brick is knocked.
    virtual GameObject* getFlower() const { return flower_; }
    virtual void setFlower(GameObject* flower) { flower_ = flower; }
    // The deadly cloud; a child of the layer.
    virtual GameObject* getCloud1() const { return cloud1_; }
    virtual void setCloud1(GameObject* cloud) { cloud1_ = cloud; }
    // The bridge's halves; children of the layer.
    virtual GameObject* getMoveBrickLeft() const { return moveBrickLeft_; }
    virtual void setMoveBrickLeft(GameObject* brick) { moveBrickLeft_ = brick; }
    virtual GameObject* getMoveBrickRight() const { return moveBrickRight_; }
    virtual void setMoveBrickRight(GameObject* brick) { moveBrickRight_ = brick; }
    // The five bricks of the upper platform. Retains the new array, releases the old one.
    virtual GameObjectArray* getUpperPlatformArray() const { return upperPlatformArray_; }
    virtual void setUpperPlatformArray(GameObjectArray* array);

    // Hidden brick A, used up: grass with a saw under it appears before the floor saws.
    void onActivate(UnknownBrick* brick) override;

    ~Stage1_2Layer() override;

    // --- the frame loop and building ------------------------------------------------------
    // The base frame, then the split bridge's bodies follow their pictures.
    void update(float dt) override;
    // The lady and the save flag, then the stage's traps.
    void initStageProps() override;

    // --- contacts ------------------------------------------------------------------------
    // The stage's traps by (type, tag), then the base rules.
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;

    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(1920, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 192); }
    std::string getTileMapFileName() override { return "TMX_1_2.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(936, 96); }

    // switch, cloud (their pictures), sign_y, flower, saws_shown, wall_saws, bridge_left, bridge_right,
    // sword.
    void addDumpFields(eng::TraceFields& fields) const override;

    // --- jobs of the cached job queue ------------------------------------------------------
    // The switch lights up and the sign above it falls.
    void switchInvoke();
    // The bridge's halves slide 60 points apart each.
    void beginSeparate();
    // A sword before the lady, and death.
    void showSword();
    // Saws on the wall's top, where the hero has just landed; once.
    void showSawInWallTop();
    // The hero flies straight up.
    void springInvoke();
    // The flower rises out of the question brick; once.
    void showFlower();
    // Grass before the floor saws, with one more saw under it; once.
    void showHiddenGrass();

    bool isSeparating() const { return separating_; }

protected:
    Stage1_2Layer() = default;

private:
    using Rule = PropRule<Stage1_2Layer>;

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onSwitch(const PropTouch& touch);
    void onBridgeSensor(const PropTouch& touch);
    void onSwordSensor(const PropTouch& touch);
    void onHelloBlock(const PropTouch& touch);
    void onWallTop(const PropTouch& touch);
    void onSpring(const PropTouch& touch);
    void onSaw(const PropTouch& touch);
    void onFlower(const PropTouch& touch);
    void onCloud(const PropTouch& touch);
    void onQuestionBrick(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    // A question brick with an outline body at corner, hidden or shown.
    UnknownBrick* addBrick(eng::Vec2 corner, int tag, bool visible);
    // A thorn of image with a sensor box at corner.
    ThornyObject* addThorn(const char* image, eng::Vec2 corner, int tag, int zOrder);
    // A saw hidden in the floor at corner; it shows itself when it kills.
    void addHiddenSaw(eng::Vec2 corner);
    // A plain solid object (type 7) of image, with a box at corner.
    GameObject* addStageProp(const char* image, eng::Vec2 corner, int tag, int zOrder);
    // A brick of the batch's picture with an outline body at corner, drawn by the batch.
    GameObject* addBatchBrick(eng::SpriteBatchNode* batch, eng::Vec2 corner, int tag);
    // A bodiless picture at corner.
    GameObject* addPicture(const char* image, eng::Vec2 corner, int zOrder);
    void addWall();
    void addUpperPlatform();
    void addBridge();
    // The body of brick moves to its picture's x within the next world step of step seconds.
    static void followPicture(GameObject* brick, float step);
    // How many of the saws have shown themselves.
    int countShownSaws() const;

    GameObject* helloBlock_ = nullptr;
    GameObject* switch_ = nullptr;
    GameObject* flower_ = nullptr;
    GameObject* cloud1_ = nullptr;
    GameObject* moveBrickLeft_ = nullptr;
    GameObject* moveBrickRight_ = nullptr;
    GameObjectArray* upperPlatformArray_ = nullptr;  // retained
    bool separating_ = false;

    std::vector<ThornyObject*> saws_;  // children of the layer
    bool grassShown_ = false;
    bool wallSawsShown_ = false;
    bool swordShown_ = false;
};
