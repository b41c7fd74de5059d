/*
 * Checks the helpers that build Box2D bodies: the boxes, outlines and circles of B2Tool, and
 * GB2ShapeCache, which loads shapes from plist files. Most cache tests write a small plist with
 * writeShapes, load it by name through the search path and let fixturesOfBody attach the result to
 * a new body for inspection. Skipped shapes and bad files are recognised by the text collected in
 * logs_. The cache, the search paths and the log sink are shared by the whole process, so SetUp
 * takes them over and TearDown gives them up again.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "physics/B2Tool.h"
#include "physics/GB2ShapeCache.h"

namespace {

namespace fs = std::filesystem;

class BodyHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir_ = fs::path(::testing::TempDir()) / ("shapes-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Saved before they are replaced, so TearDown can put them back. With the temporary
        // directory as the only path, a name can match nothing but a file the test wrote.
        savedSearchPaths_ = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({dir_.string()});
        eng::setLogSink([this](eng::LogLevel, const std::string& line) { logs_ += line + "\n"; });
        cache_->reset();
    }
    void TearDown() override {
        cache_->reset();
        // The sink refers to this fixture's logs_, so it must not outlive the test.
        eng::setLogSink(nullptr);
        eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        fs::remove_all(dir_);
    }

    // A shape file with one body "Body" holding the given fixture dictionaries.
    void writeShapes(const std::string& name, const std::string& fixtures, const std::string& ratio = "32",
                     const std::string& format = "1") {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the cache reads it.
        std::ofstream(dir_ / name) << "<plist version=\"1.0\"><dict>"
                                   << "<key>metadata</key><dict><key>format</key><integer>" << format
                                   << "</integer><key>ptm_ratio</key><real>" << ratio << "</real></dict>"
                                   << "<key>bodies</key><dict><key>Body</key><dict>"
                                   << "<key>anchorpoint</key><string>{0.5,0.25}</string>"
                                   << "<key>fixtures</key><array>" << fixtures << "</array>"
                                   << "</dict></dict></dict></plist>";
    }
    // The outer list holds polygons, the inner one their points, written as "{x,y}". The settings
    // differ from one another, so a value read into the wrong place would show; the mask 65533 is
    // 65535 without the category bit 2.
    static std::string polygonFixture(const std::vector<std::vector<std::string>>& polygons,
                                      const std::string& type = "POLYGON") {
        std::string text =
            "<dict><key>filter_categoryBits</key><integer>2</integer>"
            "<key>filter_maskBits</key><integer>65533</integer><key>filter_groupIndex</key><integer>-3</"
            "integer>"
            "<key>friction</key><real>0.4</real><key>density</key><real>2</real>"
            "<key>restitution</key><real>0.1</real><key>isSensor</key><false/><key>id</key><string>7</string>"
            "<key>fixture_type</key><string>" +
            type + "</string><key>polygons</key><array>";
        for (const auto& polygon : polygons) {
            text += "<array>";
            for (const auto& point : polygon) text += "<string>" + point + "</string>";
            text += "</array>";
        }
        return text + "</array></dict>";
    }
    // With a ratio of 32 the radius 16 becomes 0.5 m and the position (1, -0.5). Restitution,
    // group index and id are left out, so this fixture also shows that loading works without them.
    static std::string circleFixture() {
        return "<dict><key>friction</key><real>0.5</real><key>density</key><real>1</real>"
               "<key>filter_categoryBits</key><integer>1</integer><key>filter_maskBits</key>"
               "<integer>65535</integer><key>isSensor</key><true/><key>fixture_type</key><string>CIRCLE</"
               "string>"
               "<key>circle</key><dict><key>radius</key><real>16</real><key>position</key>"
               "<string>{32,-16}</string></dict></dict>";
    }
    // The fixtures "Body" gives a new dynamic body, in creation order.
    std::vector<b2Fixture*> fixturesOfBody() {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // A new body for each call, so fixtures from an earlier load are never counted again.
        b2Body* body = world_.CreateBody(&def);
        cache_->addFixturesToBody(body, "Body");
        std::vector<b2Fixture*> fixtures;
        // Box2D puts new fixtures at the head of the list, so inserting at the front restores
        // creation order.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
        return fixtures;
    }

    fs::path dir_;
    std::vector<std::string> savedSearchPaths_;
    std::string logs_;
    b2World world_{b2Vec2(0, -45)};
    GB2ShapeCache* cache_ = GB2ShapeCache::sharedGB2ShapeCache();
};

// The fixture must hold a polygon; the cast does not check it.
std::vector<b2Vec2> verticesOf(const b2Fixture* fixture) {
    auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
    return std::vector<b2Vec2>(polygon->m_vertices, polygon->m_vertices + polygon->m_count);
}

// Looks for the point at any index, because Box2D reorders polygon vertices when it builds the
// hull. The tolerance absorbs float rounding from the scaling.
bool hasVertex(const b2Fixture* fixture, float x, float y) {
    for (const b2Vec2& v : verticesOf(fixture))
        if (std::abs(v.x - x) < 1e-5f && std::abs(v.y - y) < 1e-5f) return true;
    return false;
}

TEST_F(BodyHelpersTest, BoxBodyIsCentredStaticFixedAndSticky) {
    // At 24 points to the metre, (240, 120) becomes (10, 5), and 48 x 24 points become 2 x 1 m, so
    // the corners lie 1 and 0.5 from the centre.
    b2Body* body = B2Tool::createBodyWithPolyShape(&world_, eng::Vec2(240, 120), eng::Size(48, 24));
    EXPECT_EQ(body->GetPosition(), b2Vec2(10, 5));
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_EQ(B2Tool::getSpriteOfBody(body), nullptr);
    b2Fixture* box = body->GetFixtureList();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetNext(), nullptr);
    EXPECT_FLOAT_EQ(box->GetFriction(), 100);
    EXPECT_FLOAT_EQ(box->GetDensity(), 1);
    EXPECT_FLOAT_EQ(box->GetRestitution(), 0);
    EXPECT_FALSE(box->IsSensor());
    EXPECT_EQ(box->GetFilterData().categoryBits, 0x0001);
    EXPECT_EQ(box->GetFilterData().maskBits, 0xFFFF);
    for (auto [x, y] : {std::pair{-1.f, -.5f}, {1.f, -.5f}, {1.f, .5f}, {-1.f, .5f}})
        EXPECT_TRUE(hasVertex(box, x, y));
}

TEST_F(BodyHelpersTest, EdgeOutlineHasShortenedSides) {
    b2Body* body = B2Tool::createBodyWithEdgeShape(&world_, eng::Vec2(0, 0), eng::Size(48, 48));
    std::vector<std::pair<b2Vec2, b2Vec2>> edges;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        auto* edge = static_cast<b2EdgeShape*>(f->GetShape());
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 0);
        // The fixture list runs from newest to oldest; inserting at the front gives bottom, top,
        // left, right, as in the expected list.
        edges.insert(edges.begin(), {edge->m_vertex1, edge->m_vertex2});
    }
    // The 48-point square is 2 m wide, so its corners lie at 1. The left and right edges stop 0.1
    // m short of them at both ends.
    const std::vector<std::pair<b2Vec2, b2Vec2>> expected = {{b2Vec2(-1, -1), b2Vec2(1, -1)},
                                                             {b2Vec2(-1, 1), b2Vec2(1, 1)},
                                                             {b2Vec2(-1, -0.9f), b2Vec2(-1, 0.9f)},
                                                             {b2Vec2(1, -0.9f), b2Vec2(1, 0.9f)}};
    ASSERT_EQ(edges.size(), expected.size());
    for (size_t i = 0; i < edges.size(); ++i) {
        EXPECT_NEAR(b2Distance(edges[i].first, expected[i].first), 0, 1e-6) << "edge " << i;
        EXPECT_NEAR(b2Distance(edges[i].second, expected[i].second), 0, 1e-6) << "edge " << i;
    }
}

TEST_F(BodyHelpersTest, CircleUsesTheSmallerSide) {
    b2Body* body = B2Tool::createBodyWithCircleShape(&world_, eng::Vec2(24, 24), eng::Size(30, 40));
    // The smaller side is 30 points, which gives a radius of 15 points, or 15 / 24 = 0.625 m.
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 0.625f);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetFriction(), 100);
}

// Box2D asserts (and Debian's build aborts) on a dynamic body with a zero-area shape.
TEST_F(BodyHelpersTest, EmptySizesGetAMinimumBodyThatCanBeDynamic) {
    // The two helpers share a signature, so one loop can check both.
    for (auto make : {&B2Tool::createBodyWithPolyShape, &B2Tool::createBodyWithCircleShape}) {
        b2Body* body = make(&world_, eng::Vec2(0, 0), eng::Size(0, 0));
        body->SetType(b2_dynamicBody);
        EXPECT_GT(body->GetMass(), 0);
    }
    EXPECT_NE(logs_.find("too small"), std::string::npos);
    // A flat outline keeps its side edges the right way round.
    b2Body* flat = B2Tool::createBodyWithEdgeShape(&world_, eng::Vec2(0, 0), eng::Size(48, 2));
    // The head of the list is the right edge, created last, and the next one is the left. Half of
    // the 2-point height is about 0.04 m, less than the 0.1 m taken off each end, so plain
    // shortening would put the lower end above the upper one.
    auto* left = static_cast<b2EdgeShape*>(flat->GetFixtureList()->GetNext()->GetShape());
    EXPECT_LT(left->m_vertex1.y, left->m_vertex2.y);
}

TEST_F(BodyHelpersTest, ShapeFileScalesByItsOwnRatio) {
    // The file's ratio of 32 applies, not the game's 24: the point {32,64} becomes (1, 2) and
    // {64,0} becomes (2, 0).
    writeShapes("a.plist", polygonFixture({{"{32,64}", "{0,0}", "{64,0}"}}) + circleFixture());
    cache_->addShapesWithFile("a.plist");
    EXPECT_FLOAT_EQ(cache_->getPtmRatio(), 32);
    EXPECT_EQ(cache_->anchorPointForShape("Body"), eng::Vec2(0.5f, 0.25f));
    std::vector<b2Fixture*> fixtures = fixturesOfBody();
    // Asserted, not just expected, because the checks below index both fixtures.
    ASSERT_EQ(fixtures.size(), 2u);
    EXPECT_TRUE(hasVertex(fixtures[0], 1, 2));
    EXPECT_TRUE(hasVertex(fixtures[0], 2, 0));
    auto* circle = static_cast<b2CircleShape*>(fixtures[1]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_EQ(circle->m_p, b2Vec2(1, -0.5f));
    EXPECT_TRUE(fixtures[1]->IsSensor());
}

TEST_F(BodyHelpersTest, EveryPolygonOfAFixtureSharesItsSettings) {
    // One fixture entry with two polygons becomes two Box2D fixtures, since a Box2D shape holds a
    // single convex polygon.
    writeShapes("a.plist", polygonFixture({{"{0,0}", "{32,0}", "{0,32}"}, {"{0,0}", "{-32,0}", "{0,-32}"}}));
    cache_->addShapesWithFile("a.plist");
    std::vector<b2Fixture*> fixtures = fixturesOfBody();
    ASSERT_EQ(fixtures.size(), 2u);
    for (b2Fixture* f : fixtures) {
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.4f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 2);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.1f);
        EXPECT_FALSE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 65533);
        EXPECT_EQ(f->GetFilterData().groupIndex, -3);
    }
    // The point {-32,0} occurs only in the second polygon, so finding it here shows that the order
    // was kept and the first was not loaded twice.
    EXPECT_TRUE(hasVertex(fixtures[1], -1, 0));
}

// Shapes Box2D cannot build are skipped with a log line; the other fixtures still load.
TEST_F(BodyHelpersTest, UnusableFixturesAreSkipped) {
    const std::vector<std::string> triangle = {"{0,0}", "{32,0}", "{0,32}"};
    struct Case {
        const char* what;
        std::string fixture;
        const char* message;
    };
    // Box2D polygons take at most eight vertices and need three that span an area. Three points on
    // one line have none, and at ratio 32 the welded points lie about 0.0003 m apart, so close
    // that Box2D merges them into one.
    const Case cases[] = {
        {"edge type", polygonFixture({triangle}, "EDGE"), "Unknown fixtureType"},
        {"nine vertices",
         polygonFixture(
             {{"{0,0}", "{8,-2}", "{16,-3}", "{24,-2}", "{32,0}", "{32,16}", "{24,24}", "{8,24}", "{0,16}"}}),
         "Polygon of 9 points skipped"},
        {"two vertices", polygonFixture({{"{0,0}", "{32,0}"}}), "Polygon of 2 points skipped"},
        {"one line", polygonFixture({{"{0,0}", "{16,0}", "{32,0}"}}), "Polygon of 3 points skipped"},
        {"welded points", polygonFixture({{"{0,0}", "{0.01,0}", "{0,0.01}"}}), "Polygon of 3 points skipped"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message from the one before cannot pass for this one.
        logs_.clear();
        // The good triangle follows the bad fixture, so a count of one proves both that the bad
        // one was dropped and that loading went on after it.
        writeShapes("bad.plist", c.fixture + polygonFixture({triangle}));
        cache_->addShapesWithFile("bad.plist");
        EXPECT_NE(logs_.find(c.message), std::string::npos) << c.what;
        EXPECT_EQ(fixturesOfBody().size(), 1u) << c.what;
    }
}

TEST_F(BodyHelpersTest, FilesThatCannotBeReadLeaveTheCacheAsItWas) {
    // Gives the cache known contents first: ratio 32 and a body with one fixture, which each
    // failed load below must leave in place.
    writeShapes("good.plist", polygonFixture({{"{0,0}", "{32,0}", "{0,32}"}}));
    cache_->addShapesWithFile("good.plist");
    struct Case {
        const char* file;
        const char* text;  // null: no such file
        const char* message;
    };
    // The cases fail at different stages: no file, a file with an empty dictionary, and a file
    // whose ratio cannot be divided by.
    const Case cases[] = {
        {"missing.plist", nullptr, "Shape-file not found"},
        {"empty.plist", "<plist version=\"1.0\"><dict/></plist>", "plist file empty or not existing"},
        {"ratio0.plist",
         "<plist version=\"1.0\"><dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
         "<key>ptm_ratio</key><real>0</real></dict><key>bodies</key><dict><key>Body</key><dict/></dict></"
         "dict></plist>",
         "ptm_ratio missing or not positive"},
    };
    for (const Case& c : cases) {
        logs_.clear();
        if (c.text) std::ofstream(dir_ / c.file) << c.text;
        cache_->addShapesWithFile(c.file);
        EXPECT_NE(logs_.find(c.message), std::string::npos) << c.file;
        EXPECT_FLOAT_EQ(cache_->getPtmRatio(), 32) << c.file;
        // The last file also names "Body", with no fixtures in it. A count of one shows that its
        // version did not replace the good one.
        EXPECT_EQ(fixturesOfBody().size(), 1u) << c.file;
    }
}

TEST_F(BodyHelpersTest, LoadingAgainReplacesTheBody) {
    // The format 2 brings the log line checked below, yet the shapes are loaded all the same.
    writeShapes("a.plist", polygonFixture({{"{0,0}", "{32,0}", "{0,32}"}}), "32", "2");
    cache_->addShapesWithFile("a.plist");
    cache_->addShapesWithFile("a.plist");
    EXPECT_NE(logs_.find("Format not supported"), std::string::npos);
    // Adding to the stored body instead of replacing it would give two fixtures after the second
    // load.
    EXPECT_EQ(fixturesOfBody().size(), 1u);
}

TEST_F(BodyHelpersTest, UnknownShapeAddsNothing) {
    b2BodyDef def;
    b2Body* body = world_.CreateBody(&def);
    cache_->addFixturesToBody(body, "Nobody");
    // An unknown name leaves the body as it was and gives a zero anchor point; the log line names
    // the shape that was asked for.
    EXPECT_EQ(body->GetFixtureList(), nullptr);
    EXPECT_EQ(cache_->anchorPointForShape("Nobody"), eng::Vec2());
    EXPECT_NE(logs_.find("Nobody"), std::string::npos);
}

TEST_F(BodyHelpersTest, HeroOutlineFitsItsFrame) {
    // Reads the game's real shape file in place of the temporary directory; TearDown restores the
    // saved paths as usual.
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    cache_->addShapesWithFile("Hero.plist");
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world_.CreateBody(&def);
    cache_->addFixturesToBody(body, "Hero_idle");
    // Asserted because the fixture is dereferenced next.
    ASSERT_NE(body->GetFixtureList(), nullptr);
    b2AABB box;
    // The body sits unrotated at the origin, so the box comes out in the shape's own coordinates,
    // with the frame's centre at zero.
    body->GetFixtureList()->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    // 28 x 44 points, feet on the 48-point frame's bottom edge, plus Box2D's skin.
    EXPECT_NEAR(box.lowerBound.y * PTM_RATIO, -24, 0.5);
    // Multiplying by PTM_RATIO turns metres back into points. Box2D's skin adds 0.01 m a side,
    // about 0.24 points, so a full width or height grows by about 0.5, within the tolerance of 1.
    EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) * PTM_RATIO, 28, 1);
    EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) * PTM_RATIO, 44, 1);
    EXPECT_FALSE(body->GetFixtureList()->IsSensor());
}

}  // namespace
