/*
 * Builds a template stage from the static config and records how its sensor job runs. Bricks and
 * sensors are added once the template's own props are set up. A player touching an untriggered
 * sensor queues sensorJob, which counts itself and notes whether the world was locked.
 */
#include "FixtureStageLayer.h"

#include "physics/SensorObject.h"
#include "physics/UnknownBrick.h"

FixtureStageLayer::Config FixtureStageLayer::config;
int FixtureStageLayer::sensorJobRuns = 0;
bool FixtureStageLayer::sensorJobRanUnlocked = true;

void FixtureStageLayer::initStageProps() {
    StageLayerTemplate::initStageProps();
    // The counters are static and outlive a layer, so a new stage starts them afresh.
    sensorJobRuns = 0;
    sensorJobRanUnlocked = true;
    for (const HiddenBrick& hidden : config.hiddenBricks) {
        UnknownBrick* brick = UnknownBrick::create();
        brick->setKnockFromAbove(hidden.knockFromAbove);
        brick->setLeftBottomPostion(hidden.leftBottom);
        brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
        brick->setVisible(false);
        addChild(brick, 10);
        getPropsArray()->addObject(brick);
    }
    for (const eng::Rect& area : config.sensors) {
        SensorObject* sensor = SensorObject::create();
        sensor->createBox2dObjectWithLeftBottomRect(getWorld(), area);
        addChild(sensor);
    }
}

void FixtureStageLayer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                            b2Contact* contact, b2Vec2 normal) {
    auto* object = dynamic_cast<GameObject*>(prop);
    // Read before the template handles the contact, so the flag is seen as the touch found it.
    if (GameObject::typeOf(prop) == GameObject::kTypeSensor && object && !object->getTriggered()) {
        addCachedJob(cache_job(FixtureStageLayer::sensorJob));
    }
    StageLayerTemplate::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void FixtureStageLayer::sensorJob() {
    ++sensorJobRuns;
    // One locked run clears the flag; later runs do not set it back.
    if (getWorld()->IsLocked()) sensorJobRanUnlocked = false;
    if (config.requeue) addCachedJob(cache_job(FixtureStageLayer::sensorJob));
}
