#pragma once

#include <box2d/box2d.h>

#include <cstddef>

#include "physics/GameObject.h"

// One begin-contact of the hero with a game object, as a stage's rules see it.
struct PropTouch {
    GameObject* player;
    GameObject* prop;
    b2Contact* contact;
    // From the hero toward the prop: y > 0 when the prop is above him.
    b2Vec2 normal;
};

// The stage tag: the lower 16 bits of a node's tag (65535 when it was never set).
inline int stageTagOf(const eng::Node* node) {
    return node->getTag() & 0xFFFF;
}
constexpr int kLastStageTag = 0xFFFF;
// Gives object its stage tag; its type stays in the upper bits.
inline void setStageTag(GameObject* object, int tag) {
    object->setTag((object->getType() << 16) | (tag & kLastStageTag));
}

// One line of a stage's contact rules: a prop of this object type whose stage tag lies in
// [firstTag, lastTag] gets react. A stage keeps its rules as a table of these, so what each
// (type, tag) means reads at a glance.
template <class Stage>
struct PropRule {
    int type;
    int firstTag;
    int lastTag;
    void (Stage::*react)(const PropTouch& touch);
};

// The first rule that matches prop, or null: list a rule for any tag after the specific ones.
template <class Stage, size_t N>
const PropRule<Stage>* findPropRule(const PropRule<Stage> (&rules)[N], const eng::Sprite* prop) {
    const int type = GameObject::typeOf(prop);
    const int tag = stageTagOf(prop);
    for (const PropRule<Stage>& rule : rules) {
        if (rule.type == type && rule.firstTag <= tag && tag <= rule.lastTag) return &rule;
    }
    return nullptr;
}

// A sensor the hero touched is spent (its triggered flag set), so one-shot traps fire once.
inline void spendTouchedSensor(GameObject* object) {
    if (object->getType() == GameObject::kTypeSensor) object->setTriggered(true);
}

// Runs on stage the reaction of the first rule that matches the hero's touch of prop; a touched
// sensor is spent whether or not its rule did anything. Nothing when prop is no game object.
// Returns the game object, or null.
template <class Stage, size_t N>
GameObject* reactToPropTouch(Stage* stage, const PropRule<Stage> (&rules)[N], GameObject* player,
                             eng::Sprite* prop, b2Contact* contact, b2Vec2 normal) {
    auto* object = dynamic_cast<GameObject*>(prop);
    if (!object) return nullptr;
    if (const PropRule<Stage>* rule = findPropRule(rules, object))
        (stage->*rule->react)(PropTouch{player, object, contact, normal});
    spendTouchedSensor(object);
    return object;
}
