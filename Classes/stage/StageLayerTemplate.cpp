/*
 * Handles the hero's contacts for the template stage: a sensor is marked before the base rules
 * run, and pre-solve goes straight to the base class.
 */
#include "stage/StageLayerTemplate.h"

void StageLayerTemplate::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                             b2Contact* contact, b2Vec2 normal) {
    if (GameObject::typeOf(prop) == GameObject::kTypeSensor) {
        // The parameter is a plain Sprite, so the cast must succeed before the flag can be set.
        if (auto* sensor = dynamic_cast<GameObject*>(prop)) sensor->setTriggered(true);
    }
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void StageLayerTemplate::PlayerWithPropsPreSolveCallback(GameObject* player, eng::Sprite* prop,
                                                         b2Contact* contact, b2Vec2 normal) {
    PlatformStageLayer::PlayerWithPropsPreSolveCallback(player, prop, contact, normal);
}
