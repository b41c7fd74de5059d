/*
 * Makes the parts of a slime pyramid stage: the aircraft, the slimes, two panels, the counters and
 * the clock. The caller passes in the layer, world and arrays and gets the new objects back. Parts
 * made with a layer are added to it at one shared z order, but makeAircraft() has no layer and
 * leaves that to its caller. Single-object makers return null when creation fails.
 */
#include "stages/SlimePyramidSet.h"

#include <string>

#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Trace.h"
#include "physics/AircraftPlayer.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PropRule.h"

namespace {

const char* const kCounterFont = "Arial";
constexpr float kCounterFontSize = 50;
constexpr int kPropZOrder = 10;

float screenHeight() {
    return eng::Director::getInstance().getWinSize().height;
}

}  // namespace

AircraftPlayer* SlimePyramidSet::makeAircraft(b2World* world, GameObjectArray* shots, eng::Vec2 corner) {
    AircraftPlayer* aircraft = AircraftPlayer::create();
    if (!aircraft) {
        ENG_LOG_ERROR("the aircraft cannot be made");
        return nullptr;
    }
    // Placed before its body is made, as the slimes and the clock are; keep this order.
    aircraft->setLeftBottomPostion(corner);
    aircraft->createBox2dObjectWithPolyShape(world, -1, -1);
    aircraft->setChipArray(shots);
    return aircraft;
}

GameObjectArray* SlimePyramidSet::placeSlimes(PlatformStageLayer* layer, GameObjectArray* props,
                                              int middleTag) {
    GameObjectArray* slimes = GameObjectArray::create(2 * kSlimes);
    for (int i = 0; i < kRows; ++i) {
        // Row i holds 2i + 1 slimes, so rows get wider going up and the pyramid stands on its tip.
        for (int j = 0; j <= 2 * i; ++j) {
            SlimeObject* slime = SlimeObject::create();
            // One failed slime leaves a gap and the rest are still placed.
            if (!slime) continue;
            slime->initWithFile("Slime_1.png");
            // Neighbours are 48 apart both ways. Row 0 is one slime at (384, 240); row 1 has three
            // at x 336, 384 and 432, with y 288.
            slime->setLeftBottomPostion(eng::Vec2(float(16 - 2 * i + 2 * j) * 24, float(10 + 2 * i) * 24));
            slime->createBox2dObjectWithPolyShape(layer->getWorld(), -1, -1);
            // With j equal to i, x is always 16 * 24 = 384, so this picks the centre column, one
            // slime per row. The others get no stage tag here.
            if (j == i) setStageTag(slime, middleTag);
            // Each slime goes into both arrays: props for the stage as a whole, slimes for a
            // caller that wants only the pyramid.
            props->addObject(slime);
            slimes->addObject(slime);
            layer->addChild(slime, kPropZOrder);
        }
    }
    return slimes;
}

void SlimePyramidSet::showCount(eng::LabelTTF* counter, const char* name, int value) {
    const std::string text = std::to_string(value);
    if (counter) counter->setString(text);
    // The value is traced even when there is no label to write it on.
    eng::Trace::getInstance().emit("label", {{"name", std::string(name)}, {"text", text}});
}

GameObject* SlimePyramidSet::makePanel(PlatformStageLayer* layer, const char* image) {
    GameObject* panel = GameObject::create();
    if (!panel) return nullptr;
    // The picture's name goes through LocalizeManager, and no body is made here, so a panel is
    // only something to look at.
    panel->initWithFile(LocalizeManager::makeResourceFileName(image));
    layer->addChild(panel, kPropZOrder);
    return panel;
}

void SlimePyramidSet::placePanels(PlatformStageLayer* layer) {
    // Heights are measured down from the top edge: in a window 640 high, the left panel's top is
    // at 580 and the right panel's position at 380.
    if (GameObject* left = makePanel(layer, "Stage1_3_block1.png"))
        left->setLeftTopPostion(eng::Vec2(-2, screenHeight() - 60));
    if (GameObject* right = makePanel(layer, "Stage1_3_block2.png"))
        right->setPosition(eng::Vec2(725, screenHeight() - 260));
}

eng::LabelTTF* SlimePyramidSet::makeCounter(PlatformStageLayer* layer, int value, eng::Vec2 centre) {
    eng::LabelTTF* label = eng::LabelTTF::create(std::to_string(value), kCounterFont, kCounterFontSize);
    if (!label) return nullptr;
    label->setColor(eng::Color3B(0, 0, 0));
    label->setPosition(centre);
    // Switches off texture smoothing so that the digits keep hard edges.
    if (eng::Texture* texture = label->getTexture()) texture->setAliasTexParameters();
    layer->addChild(label, kPropZOrder);
    return label;
}

GameObject* SlimePyramidSet::makeClock(PlatformStageLayer* layer, const char* image, int tag) {
    SensorObject* clock = SensorObject::create();
    if (!clock) return nullptr;
    clock->initWithFile(image);
    clock->setPosition(eng::Vec2(720, screenHeight() - 130));
    clock->createBox2dObjectWithPolyShape(layer->getWorld(), -1, -1);
    // Bullets are kinematic, and Box2D reports nothing between a kinematic and a static body.
    if (b2Body* body = clock->getBody()) body->SetType(b2_dynamicBody);
    // Sensors share one object type, so a PropRule needs this tag to tell the clock from the
    // others.
    setStageTag(clock, tag);
    layer->addChild(clock, kPropZOrder);
    return clock;
}
