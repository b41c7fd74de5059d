#pragma once

#include <vector>

#include "engine/Node.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace eng {
class LabelTTF;
class LayerColor;
}  // namespace eng
class GroundObject;
class ThornyObject;

// Stage 1-1 teaches distrust: the question brick's gift drops on the hero's head, the cloud
// kills, the lawn grows a saw, the key raises saw walls, five invisible bricks spell a
// message and start a bomb countdown that ends in two missiles, a trigger fires a missile
// from below, and the last ground before the lady falls away.
class Stage1_1Layer : public PlatformStageLayer {
public:
    ENG_CREATE(Stage1_1Layer)

    // The question brick's gift; null until the brick is knocked. Plain store.
    virtual ThornyObject* getHelloBlock() const { return helloBlock_; }
    virtual void setHelloBlock(ThornyObject* block) { helloBlock_ = block; }
    virtual ThornyObject* getCloud1() const { return cloud1_; }
    virtual void setCloud1(ThornyObject* cloud) { cloud1_ = cloud; }
    // The countdown's dark screen; it lives in the scene, above the pad and the option strip.
    virtual eng::LayerColor* getBombLayerColor() const { return bombLayerColor_; }
    virtual void setBombLayerColor(eng::LayerColor* layer) { bombLayerColor_ = layer; }
    virtual eng::LabelTTF* getBombPromptLabel() const { return bombPromptLabel_; }
    virtual void setBombPromptLabel(eng::LabelTTF* label) { bombPromptLabel_ = label; }

    void initStageProps() override;
    void PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    // The hero and a missile meet here when Box2D lists the missile first.
    void BulletWithPropsBeginContactCallback(GameObject* bullet, eng::Sprite* prop, b2Contact* contact,
                                             b2Vec2 normal) override;
    eng::Vec2 getWinLadyLeftBottomPostion() override { return eng::Vec2(1848, 96); }
    eng::Vec2 getPlayerInitLeftBottomPostion() override { return eng::Vec2(96, 96); }
    std::string getTileMapFileName() override { return "TMX_1_1.tmx"; }
    eng::Vec2 getSaveFlagLeftBootomPoint() override { return eng::Vec2(1080, 96); }
    // The countdown's overlay belongs to this life: it leaves the scene with the layer.
    void onExit() override;

    // --- jobs of the cached job queue ---------------------------------------------------
    // The question brick's gift appears beside it; once only.
    void UnknownBrick1KnockedCallback();
    // The gift falls, onto whoever walks beneath it.
    void helloDrop();
    // Teeth along the underside of the gift's resting place.
    void showSawUnderHelloBlock();
    // A saw out of the lawn, then death.
    void showSawInLawn();
    // Three saws high on each side of the key.
    void showSawWall();
    // One message brick fewer to knock; the last one starts the countdown.
    void horinalFiveBrickKnocked();
    // A missile from below the message bricks' far end.
    void showMissile();
    // The four blocks before the lady drop away.
    void groundFall();

    // --- countdown steps (call-back actions of the bomb label) ----------------------------
    void tick1();
    void tick2();
    // The overlay goes, two missiles fly at each other under the message bricks.
    void tick3();

    // Message bricks still to knock before the countdown starts.
    int getBricksToKnock() const { return bricksToKnock_; }

protected:
    Stage1_1Layer() = default;

private:
    using Rule = PropRule<Stage1_1Layer>;
    // The rule for the hero touching prop, or null.

    // --- reactions to the hero's touch, one per (type, tag) -------------------------------
    void onQuestionBrick(const PropTouch& touch);
    void onMessageBrick(const PropTouch& touch);
    void onHelloTrigger(const PropTouch& touch);
    void onLawn(const PropTouch& touch);
    void onKey(const PropTouch& touch);
    void onMissileTrigger(const PropTouch& touch);
    void onGroundTrigger(const PropTouch& touch);
    void onHelloBlock(const PropTouch& touch);
    void onCloud(const PropTouch& touch);
    void onSaw(const PropTouch& touch);
    void onMissile(const PropTouch& touch);

    // --- building blocks --------------------------------------------------------------------
    ThornyObject* addThorn(const char* image, eng::Vec2 corner, int tag, int zOrder);
    // Scales the countdown digit back up showing text.
    void showCountdownDigit(const char* text);

    ThornyObject* helloBlock_ = nullptr;
    ThornyObject* cloud1_ = nullptr;
    eng::LayerColor* bombLayerColor_ = nullptr;
    eng::LabelTTF* bombPromptLabel_ = nullptr;
    int bricksToKnock_ = 5;
    std::vector<GroundObject*> fallingGround_;
};
