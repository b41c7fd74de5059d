/*
 * Turns shape property lists into Box2D fixture definitions held in metres, and puts them on
 * bodies by name. Loading checks the file and its ratio first, then builds a linked list of
 * definitions for each body, leaving out polygons Box2D would assert on. Adding fixtures only
 * walks that list, so the file must be loaded before a name can be found. All callers share one
 * cache; a later file replaces bodies of the same name and keeps the others.
 */
#include "physics/GB2ShapeCache.h"

#include <vector>

#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/Value.h"

namespace {

// Box2D welds points closer than this and asserts on what is left if it is not a polygon.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinimumArea = 1e-6f;  // square metres

// Text that does not parse counts as (0, 0). With a ratio of 32, the point (64, -16) becomes (2,
// -0.5) metres.
b2Vec2 readPoint(const eng::Value& text, float ratio) {
    eng::Vec2 p = eng::PlistReader::parsePoint(text.asString()).value_or(eng::Vec2());
    return b2Vec2(p.x / ratio, p.y / ratio);
}

// Whether Box2D can make a polygon of these points: 3 to 8 points that are not all on one
// line once near-duplicates are welded, as b2PolygonShape::Set does.
bool isUsablePolygon(const std::vector<b2Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    std::vector<b2Vec2> welded;
    for (const b2Vec2& p : points) {
        bool unique = true;
        // Each point is compared with the points already kept, not with all input points, so the
        // first of a close group survives and the order of the points matters.
        for (const b2Vec2& q : welded)
            unique = unique && b2DistanceSquared(p, q) >= kWeldDistance * kWeldDistance;
        if (unique) welded.push_back(p);
    }
    // The hull holds the largest triangle of its points.
    float largest = 0;
    // The cross product of two sides is twice the signed area, hence the abs and the half. The
    // points (0,0), (1,0), (2,0) give 0 and are refused. With fewer than three points left after
    // welding the innermost body never runs, so the area stays 0 and the result is false.
    for (size_t i = 0; i < welded.size(); ++i)
        for (size_t j = i + 1; j < welded.size(); ++j)
            for (size_t k = j + 1; k < welded.size(); ++k)
                largest =
                    std::max(largest, std::abs(b2Cross(welded[j] - welded[i], welded[k] - welded[i])) / 2);
    return largest > kMinimumArea;
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::sharedGB2ShapeCache() {
    static GB2ShapeCache* instance = [] {
        auto* cache = new GB2ShapeCache();
        cache->init();
        return cache;
    }();
    return instance;
}

bool GB2ShapeCache::init() {
    return true;
}

void GB2ShapeCache::addShapesWithFile(const std::string& plist) {
    std::optional<eng::Value> root = eng::PlistReader::readFile(plist);
    if (!root) {
        ENG_LOG_ERROR("Shape-file not found");
        return;
    }
    if (root->asDictionary().empty()) {
        ENG_LOG_ERROR("plist file empty or not existing");
        return;
    }
    const eng::Value& metadata = (*root)["metadata"];
    if (metadata["format"].asInt() != 1) ENG_LOG_WARN("Format not supported");
    // Every coordinate is divided by the ratio: without a positive one nothing can be read.
    float ratio = metadata["ptm_ratio"].asFloat();
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios.
    // Nothing in the cache has changed up to here.
    if (!(ratio > 0)) {
        ENG_LOG_ERROR("%s: ptm_ratio missing or not positive, shapes not loaded", plist.c_str());
        return;
    }
    // Kept for getPtmRatio() only: stored shapes are already in metres, so a file with another
    // ratio does not rescale earlier ones.
    ratio_ = ratio;
    const eng::Value& bodies = (*root)["bodies"];
    for (const auto& [name, body] : bodies.asDictionary()) shapes_[name] = readBody(body, ratio);
}

std::unique_ptr<GB2ShapeCache::BodyDef> GB2ShapeCache::readBody(const eng::Value& body, float ratio) const {
    auto def = std::make_unique<BodyDef>();
    def->anchorPoint = eng::PlistReader::parsePoint(body["anchorpoint"].asString()).value_or(eng::Vec2());
    // Tail points at the empty link where the next definition goes. readFixture moves it forward
    // by reference, so entries chain up in file order without walking the list.
    std::unique_ptr<FixtureDef>* tail = &def->fixtures;
    for (const eng::Value& entry : body["fixtures"].asArray()) readFixture(entry, ratio, tail);
    return def;
}

void GB2ShapeCache::readFixture(const eng::Value& entry, float ratio,
                                std::unique_ptr<FixtureDef>*& tail) const {
    b2FixtureDef fixture;
    // The casts keep the low 16 bits, so a mask written as -1 becomes 0xFFFF and matches every
    // category.
    fixture.filter.categoryBits = static_cast<uint16>(entry["filter_categoryBits"].asInt());
    fixture.filter.maskBits = static_cast<uint16>(entry["filter_maskBits"].asInt());
    fixture.filter.groupIndex = static_cast<int16>(entry["filter_groupIndex"].asInt());
    fixture.friction = entry["friction"].asFloat();
    fixture.density = entry["density"].asFloat();
    fixture.restitution = entry["restitution"].asFloat();
    fixture.isSensor = entry["isSensor"].asInt() != 0;
    std::string id = entry.hasKey("id") ? entry["id"].asString() : std::string();
    int callbackData = entry.hasKey("id") ? static_cast<int>(entry["id"].asInt()) : 0;

    // One entry can yield several shapes; each gets its own copy of the shared settings. The raw
    // shape pointer inside the copy stays valid because the same heap node owns the shape.
    auto append = [&](std::unique_ptr<b2Shape> shape) {
        auto def = std::make_unique<FixtureDef>();
        def->fixture = fixture;
        def->shape = std::move(shape);
        def->fixture.shape = def->shape.get();
        def->callbackData = callbackData;
        def->id = id;
        *tail = std::move(def);
        tail = &(*tail)->next;
    };

    std::string type = entry["fixture_type"].asString();
    if (type == "POLYGON") {
        for (const eng::Value& polygon : entry["polygons"].asArray()) {
            std::vector<b2Vec2> points;
            for (const eng::Value& point : polygon.asArray()) points.push_back(readPoint(point, ratio));
            // Tested before Set(), which asserts on bad input. A refused polygon leaves tail
            // untouched, so the remaining polygons of the entry still link up.
            if (!isUsablePolygon(points)) {
                ENG_LOG_ERROR("Polygon of %zu points skipped: a shape needs 3 to %d points around an area",
                              points.size(), b2_maxPolygonVertices);
                continue;
            }
            auto shape = std::make_unique<b2PolygonShape>();
            shape->Set(points.data(), static_cast<int32>(points.size()));
            append(std::move(shape));
        }
    } else if (type == "CIRCLE") {
        const eng::Value& circle = entry["circle"];
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_radius = circle["radius"].asFloat() / ratio;
        shape->m_p = readPoint(circle["position"], ratio);
        append(std::move(shape));
    } else {
        ENG_LOG_ERROR("Unknown fixtureType");
    }
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& shape) {
    auto it = shapes_.find(shape);
    if (it == shapes_.end()) {
        ENG_LOG_ERROR("Shape %s not loaded, no fixtures added", shape.c_str());
        return;
    }
    // CreateFixture clones the shape, so one definition can serve many bodies, and reset() or a
    // reload does not touch bodies already built.
    for (const FixtureDef* def = it->second->fixtures.get(); def; def = def->next.get())
        body->CreateFixture(&def->fixture);
}

eng::Vec2 GB2ShapeCache::anchorPointForShape(const std::string& shape) const {
    auto it = shapes_.find(shape);
    // An unknown name looks the same as a real anchor of (0, 0); hasShape() tells them apart.
    return it == shapes_.end() ? eng::Vec2() : it->second->anchorPoint;
}

void GB2ShapeCache::reset() {
    shapes_.clear();
}
