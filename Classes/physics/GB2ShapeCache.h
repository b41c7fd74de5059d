#pragma once

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Types.h"

namespace eng {
class Value;
}

// Body outlines read from body-shape property lists, shared by the whole game. The hero's
// fixtures come from here ("Hero.plist", body "Hero_idle").
class GB2ShapeCache {
public:
    // The one cache, made on first use.
    static GB2ShapeCache* sharedGB2ShapeCache();

    // Always succeeds.
    bool init();
    // Parses a shape file (found through the resource search paths) and adds or replaces one
    // definition per body in it. A file that cannot be used leaves the cache as it was.
    void addShapesWithFile(const std::string& plist);
    // Creates the fixtures of a loaded body definition on body, in file order. Call outside
    // the world step. An unknown name is logged and adds nothing.
    void addFixturesToBody(b2Body* body, const std::string& shape);
    // The anchor point the file gives for that body's image; (0, 0) for an unknown name.
    eng::Vec2 anchorPointForShape(const std::string& shape) const;
    // Forgets every definition.
    void reset();

    // ptm_ratio of the last file loaded.
    float getPtmRatio() const { return ratio_; }
    // Whether a body of that name is loaded.
    bool hasShape(const std::string& shape) const { return shapes_.count(shape) != 0; }

private:
    // One fixture of a body: a Box2D fixture definition that owns its shape.
    struct FixtureDef {
        std::unique_ptr<FixtureDef> next;
        b2FixtureDef fixture;
        std::unique_ptr<b2Shape> shape;
        int callbackData = 0;
        std::string id;
    };
    struct BodyDef {
        std::unique_ptr<FixtureDef> fixtures;
        eng::Vec2 anchorPoint;
    };

    GB2ShapeCache() = default;
    std::unique_ptr<BodyDef> readBody(const eng::Value& body, float ratio) const;
    // Appends one definition per usable shape of a fixture entry at *tail.
    void readFixture(const eng::Value& entry, float ratio, std::unique_ptr<FixtureDef>*& tail) const;

    std::map<std::string, std::unique_ptr<BodyDef>> shapes_;
    float ratio_ = 0;
};
