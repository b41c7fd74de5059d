/*
 * Sets up and drives a small Box2D stage for the physics tests. SetUp clears what earlier tests
 * left in the shared engine objects, then routes sounds and log lines into vectors that played and
 * logged search. Tests add a hero, props and ground, and frames moves them on. TearDown undoes the
 * setup and compares the count of live nodes with the one taken at the start.
 */
#include "PhysicsTest.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontLibrary.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Trace.h"
#include "physics/B2Tool.h"
#include "physics/GB2ShapeCache.h"
#include "physics/Player.h"
#include "physics/PlayerWithPlatformContactListener.h"

void PhysicsTest::SetUp() {
    eng::Director::getInstance().end();
    eng::AutoreleasePool::getInstance().drain();
    // Counted after the old scene and the pool have been emptied, so that nodes of an earlier test
    // do not enter the baseline.
    nodesAtStart_ = eng::Node::liveCount();
    savedSearchPaths_ = eng::FileUtils::getInstance().getSearchPaths();
    eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    GB2ShapeCache::sharedGB2ShapeCache()->reset();
    traceObserver_ =
        eng::Trace::getInstance().addObserver([this](const std::string& ev, const eng::TraceFields& f) {
            if (ev == "sfx") sounds_.push_back(std::get<std::string>(f.at(0).second));
        });
    eng::setLogSink([this](eng::LogLevel, const std::string& line) { logs_.push_back(line); });

    scene_ = eng::Scene::create();
    eng::Director::getInstance().runWithScene(scene_);
    world_ = B2Tool::createWorld(b2Vec2(0, -45));
    contacts_ = new ContactListener();
    contacts_->addListener(PlayerWithPlatformContactListener::create());
    // The world keeps only a pointer to the listener, so contacts_ must live until the world is
    // destroyed.
    world_->SetContactListener(contacts_);
    props_ = GameObjectArray::create(200);
    // Both arrays are retained to survive the pool's drains; TearDown holds the matching releases.
    props_->retain();
    onFoot_ = SpriteArray::create();
    onFoot_->retain();
}

void PhysicsTest::TearDown() {
    // The stage's order: the world goes first, then the objects.
    B2Tool::destroyWorld(world_);
    delete contacts_;
    props_->release();
    onFoot_->release();
    // The director gives up the scene first and the pool is drained next, so that the leak check
    // at the end sees only nodes that something still holds.
    eng::Director::getInstance().end();
    eng::AutoreleasePool::getInstance().drain();
    // Letters are drawn with fonts: let fontconfig go as the game does at its end.
    eng::FontLibrary::getInstance().closeAll();
    // The sink and the trace observer both capture this fixture and must not outlive it.
    eng::setLogSink(nullptr);
    eng::Trace::getInstance().removeObserver(traceObserver_);
    eng::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
    EXPECT_EQ(eng::Node::liveCount(), nodesAtStart_) << "nodes leaked";
}

void PhysicsTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        eng::Director::getInstance().step();
        world_->Step(float(eng::Director::kStep), 6, 1);
        // The hero is optional: player_ stays null until addPlayer is called.
        if (player_) {
            player_->updatePostion(true);
            player_->update();
        }
        // Walks a snapshot rather than the array itself, as an update may change which props it
        // holds.
        for (GameObject* object : props_->snapshot()) {
            object->updatePostion(true);
            object->update();
        }
    }
}

Player* PhysicsTest::addPlayer(const eng::Vec2& corner) {
    player_ = Player::create();
    player_->setLeftBottomPostion(corner);
    player_->createPlayerBox2dObjectWithPolyShape(world_);
    scene_->addChild(player_, 11);
    return player_;
}

void PhysicsTest::placeObject(GameObject* object, const eng::Vec2& centre, const eng::Size& size) {
    object->setContentSize(size);
    object->setPosition(centre);
    scene_->addChild(object);
    props_->addObject(object);
}

// Tiles are laid edge to edge, so three from x = 0 reach to 144. They are not put in props_, so
// frames does not update them.
std::vector<GameObject*> PhysicsTest::addGround(float x, float topY, int tiles) {
    std::vector<GameObject*> ground;
    for (int i = 0; i < tiles; ++i) {
        GameObject* tile = GameObject::create();
        tile->setType(2);
        tile->setContentSize(eng::Size(48, 48));
        tile->setLeftTopPostion(eng::Vec2(x + 48 * i, topY));
        tile->createBox2dObjectWithEdgeShape(world_, -1, -1);
        scene_->addChild(tile);
        ground.push_back(tile);
    }
    return ground;
}

// Counts exact names, while logged accepts a part of a line.
int PhysicsTest::played(const std::string& sound) const {
    return int(std::count(sounds_.begin(), sounds_.end(), sound));
}

bool PhysicsTest::logged(const std::string& text) const {
    return std::any_of(logs_.begin(), logs_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Box2D keeps a contact as soon as two bounding boxes overlap, so finding the pair is not enough
// and IsTouching decides. Two bodies can share several contacts, one per pair of fixtures, so the
// search goes on past one that does not touch.
bool PhysicsTest::touching(b2Body* a, b2Body* b) {
    for (b2ContactEdge* edge = a->GetContactList(); edge; edge = edge->next)
        if (edge->other == b && edge->contact->IsTouching()) return true;
    return false;
}
