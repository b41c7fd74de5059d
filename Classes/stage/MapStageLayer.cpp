/*
 * Builds a playable stage from the objects in a map's layout group instead of from code. Single
 * positions such as the start are looked up by name, with the template stage's position as
 * fallback, while bricks and triggers are made in one pass over the group. A trigger's first touch
 * does its work through the job queue, outside the contact callback.
 */
#include "stage/MapStageLayer.h"

#include "engine/Log.h"
#include "engine/TMXObjectGroup.h"
#include "engine/TMXTiledMap.h"
#include "physics/SensorObject.h"
#include "physics/UnknownBrick.h"

namespace {
const char* const kLayoutGroup = "Stage";
}  // namespace

// The name is one static string shared by all layers of this class. It must be set before a layer
// is created, because the map is loaded during the layer's init.
std::string& MapStageLayer::mapFileName() {
    static std::string name;
    return name;
}

eng::Vec2 MapStageLayer::layoutCorner(const std::string& name, eng::Vec2 fallback) const {
    // No map, no layout group and no such object all end in the same null value, and so in the
    // fallback.
    const eng::TMXObjectGroup* layout = getTileMap() ? getTileMap()->getObjectGroup(kLayoutGroup) : nullptr;
    const eng::Value& object = layout ? layout->getObject(name) : eng::Value::null();
    if (object.isNull()) return fallback;
    return eng::Vec2(object["x"].asFloat(), object["y"].asFloat());
}

eng::Vec2 MapStageLayer::getPlayerInitLeftBottomPostion() {
    return layoutCorner("hero", StageLayerTemplate::getPlayerInitLeftBottomPostion());
}

eng::Vec2 MapStageLayer::getWinLadyLeftBottomPostion() {
    return layoutCorner("lady", StageLayerTemplate::getWinLadyLeftBottomPostion());
}

eng::Vec2 MapStageLayer::getSaveFlagLeftBootomPoint() {
    return layoutCorner("saveflag", StageLayerTemplate::getSaveFlagLeftBootomPoint());
}

void MapStageLayer::initStageProps() {
    StageLayerTemplate::initStageProps();
    const eng::TMXObjectGroup* layout = getTileMap() ? getTileMap()->getObjectGroup(kLayoutGroup) : nullptr;
    if (!layout) return;
    for (const eng::Value& object : layout->getObjects()) {
        const std::string name = object["name"].asString();
        const eng::Vec2 corner(object["x"].asFloat(), object["y"].asFloat());
        // Names other than brick and trigger are passed over here; the hero, lady and save flag
        // are read through layoutCorner.
        if (name == "brick") {
            UnknownBrick* brick = UnknownBrick::create();
            if (!brick) continue;
            brick->setKnockFromAbove(object["fromAbove"].asBool());
            brick->setLeftBottomPostion(corner);
            brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
            // Invisible but with a full body: the pre-solve callback lets the hero through it
            // until a proper knock reveals it.
            brick->setVisible(false);
            addChild(brick, kGoalZOrder);
            getPropsArray()->addObject(brick);
        } else if (name == "trigger") {
            SensorObject* trigger = SensorObject::create();
            if (!trigger) continue;
            trigger->createBox2dObjectWithLeftBottomRect(
                getWorld(),
                eng::Rect(corner.x, corner.y, object["width"].asFloat(), object["height"].asFloat()));
            addChild(trigger);
        }
    }
}

void MapStageLayer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    auto* trigger = dynamic_cast<GameObject*>(prop);
    // The flag is read before the base class sees the contact, so a change made there cannot hide
    // this touch.
    if (GameObject::typeOf(prop) == GameObject::kTypeSensor && trigger && !trigger->getTriggered()) {
        addCachedJob(cache_job(MapStageLayer::reportTrigger));
    }
    StageLayerTemplate::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void MapStageLayer::reportTrigger() {
    ENG_LOG_INFO("trigger area touched");
}
