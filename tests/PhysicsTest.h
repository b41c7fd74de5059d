#pragma once

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "physics/ContactListener.h"
#include "physics/GameObject.h"

class Player;

// A running scene with a Box2D world (gravity -45 m/s^2) and the game's contact chain, stepped
// the way a stage steps it: actions and timers, the world step at 1/60 s, then the hero and
// every prop follow their bodies and run their updates. Sounds played and log lines are
// recorded, and no node may outlive the test. Pictures, the hero's atlas and outline are the
// game's own, from the built resources.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames.
    void frames(int n);
    // Runs frames until pred holds or limit frames have passed; returns whether it held.
    template <class Pred>
    bool framesUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }

    // A hero with its lower-left corner at corner, in the layer and driven every frame.
    Player* addPlayer(const eng::Vec2& corner);
    // An object of w x h points centred at centre, with a body from its box creator, in the
    // layer and the props array.
    template <class T>
    T* addObject(const eng::Vec2& centre, const eng::Size& size) {
        T* object = T::create();
        placeObject(object, centre, size);
        object->createBox2dObjectWithPolyShape(world_, -1, -1);
        return object;
    }
    // A row of 48-point map tiles (type 2, edge outlines) from x, with their tops at topY.
    std::vector<GameObject*> addGround(float x, float topY, int tiles);

    // How often a sound was played since the test started.
    int played(const std::string& sound) const;
    // Whether a logged line contains text.
    bool logged(const std::string& text) const;
    static bool touching(b2Body* a, b2Body* b);

    eng::Scene* scene_ = nullptr;
    b2World* world_ = nullptr;
    ContactListener* contacts_ = nullptr;
    GameObjectArray* props_ = nullptr;
    // An on-foot array of no creature, for removal tests.
    SpriteArray* onFoot_ = nullptr;
    Player* player_ = nullptr;
    std::vector<std::string> sounds_;
    std::vector<std::string> logs_;

    // Sizes object, centres it at centre and puts it in the layer and the props array.
    void placeObject(GameObject* object, const eng::Vec2& centre, const eng::Size& size);

private:
    int traceObserver_ = 0;
    size_t nodesAtStart_ = 0;
    std::vector<std::string> savedSearchPaths_;
};
