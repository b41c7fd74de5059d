/*
 * Runs real physics steps and checks which contact events reach the props listener's delegate and
 * what heroes and slimes then hold as the ground under them. Box2D reports a contact to a chain of
 * listeners; the props listener in it passes the two sprites and a normal to a recorder, which
 * stores one entry per call. Tests place bodies, advance frames, then read the recorder and the
 * on-foot arrays. The listeners are joined to the chain before the floor is added, so every test
 * starts with the same wiring.
 */
#include "PhysicsTest.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/BulletObject.h"
#include "physics/Player.h"
#include "physics/PropsListener.h"
#include "physics/SensorObject.h"
#include "physics/SlimeObject.h"
#include "physics/SlimeWithPlatformContactListener.h"

namespace {

// One recorded delegate call. The pointers are plain and keep nothing alive, so they serve mainly
// for identity checks against objects the test still holds.
struct Call {
    std::string kind;
    GameObject* self;
    eng::Sprite* other;
    eng::Sprite* spriteOfA;
    b2Vec2 normal;
};

// Stands in for the stage layer: records what the props listener hands it.
class CallRecorder : public eng::Ref {
public:
    void playerBegin(GameObject* self, eng::Sprite* other, b2Contact* c, b2Vec2 n) {
        add("player begin", self, other, c, n);
    }
    void playerPreSolve(GameObject* self, eng::Sprite* other, b2Contact* c, b2Vec2 n) {
        add("player pre", self, other, c, n);
    }
    void bulletBegin(GameObject* self, eng::Sprite* other, b2Contact* c, b2Vec2 n) {
        add("bullet begin", self, other, c, n);
    }
    void bulletPreSolve(GameObject* self, eng::Sprite* other, b2Contact* c, b2Vec2 n) {
        add("bullet pre", self, other, c, n);
    }

    std::vector<Call> calls;

    // Calls of a kind that involve other.
    std::vector<Call> with(const std::string& kind, const eng::Sprite* other) const {
        // Copies the matches in the order they were recorded, so back() is the latest call of that
        // kind.
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.kind == kind && c.other == other) found.push_back(c);
        return found;
    }

    // Breaks whatever the hero touches, from inside the world step.
    GameObjectArray* breakInto = nullptr;

private:
    void add(const char* kind, GameObject* self, eng::Sprite* other, b2Contact* contact, b2Vec2 normal) {
        // The sprite of fixture A is looked up now because the contact belongs to Box2D and may be
        // gone or reused after the step; only the result is stored.
        calls.push_back(
            {kind, self, other, B2Tool::getSpriteOfBody(contact->GetFixtureA()->GetBody()), normal});
        // The cast gives null for anything but a brick, so other contacts are just recorded.
        // Treating self as the hero holds because breakInto is set in one test only, and that test
        // has no bullets.
        if (auto* prop = dynamic_cast<BrickObject*>(other); prop && breakInto)
            prop->broken(breakInto, static_cast<Player*>(self)->getObjectOnFoot(), 0);
    }
};

// Notes each begin it is handed under its name.
class NamedListener : public MyContactListener {
public:
    // The string is held by reference and shared between listeners, so the order of letters in it
    // is the order of the calls. It must outlive any event delivered here.
    NamedListener(const char* name, std::string& seen) : name_(name), seen_(seen) {}
    void BeginContact(b2Contact*) override { seen_ += name_; }

private:
    const char* name_;
    std::string& seen_;
};

// The stage's chain: platform, props (bound to a recorder), slimes; and an unbound props
// listener, which must stay silent.
class ContactDispatchTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base setup has to come first, since the chain and the world used below are its
        // members.
        PhysicsTest::SetUp();
        recorder_ = new CallRecorder();
        PropsListener* props = PropsListener::create();
        props->initWithDelegate(recorder_, props_contact_selector(CallRecorder::playerBegin),
                                props_contact_selector(CallRecorder::playerPreSolve),
                                props_contact_selector(CallRecorder::bulletBegin),
                                props_contact_selector(CallRecorder::bulletPreSolve));
        contacts_->addListener(props);
        contacts_->addListener(SlimeWithPlatformContactListener::create());
        contacts_->addListener(PropsListener::create());
        // The upper face of this floor lies at y 96, the height the landing checks below rely on.
        ground_ = addGround(0, 96, 20);
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        // This gives back the reference that new created in SetUp. It comes after the base
        // teardown so that the delegate still exists while the world is being taken down.
        recorder_->release();
    }
    Player* standingHero(float x) {
        Player* hero = addPlayer(eng::Vec2(x, 96));
        // Air state 0 means standing. EXPECT is used because a googletest ASSERT cannot return
        // from a function that has a return value, so the hero is handed back even if he never
        // landed.
        EXPECT_TRUE(framesUntil([&] { return hero->getAirState() == 0; }, 60));
        return hero;
    }

    CallRecorder* recorder_ = nullptr;
    std::vector<GameObject*> ground_;
};

TEST_F(ContactDispatchTest, ChainHandsEveryEventOnInOrder) {
    std::string seen;
    ContactListener chain;
    auto* a = eng::autoreleased(new NamedListener("a", seen));
    auto* b = eng::autoreleased(new NamedListener("b", seen));
    chain.addListener(a);
    // A null listener must be skipped: the first landing below would otherwise fail between "a"
    // and "b".
    chain.addListener(nullptr);
    chain.addListener(b);
    world_->SetContactListener(&chain);
    // Made dynamic, the box falls and lands on one tile, which is one begin and so one "ab". The
    // later boxes start 96 further along each time, clear of the earlier ones, so each adds just
    // its own landing.
    addObject<GameObject>(eng::Vec2(72, 200), eng::Size(24, 24))->getBody()->SetType(b2_dynamicBody);
    frames(30);
    EXPECT_EQ(seen, "ab");
    chain.removeListener(a);
    addObject<GameObject>(eng::Vec2(168, 200), eng::Size(24, 24))->getBody()->SetType(b2_dynamicBody);
    frames(30);
    // With a removed, the second landing adds only "b", turning "ab" into "abb". Once the chain is
    // cleared, the third adds nothing.
    EXPECT_EQ(seen, "abb");
    chain.clearAllListeners();
    addObject<GameObject>(eng::Vec2(264, 200), eng::Size(24, 24))->getBody()->SetType(b2_dynamicBody);
    frames(30);
    EXPECT_EQ(seen, "abb");
    // The world keeps a bare pointer to its listener, and chain is a local, so the fixture's chain
    // must be put back before this test returns.
    world_->SetContactListener(contacts_);
}

TEST_F(ContactDispatchTest, OnFootHoldsExactlyTheTilesUnderTheHero) {
    Player* hero = standingHero(24);
    hero->setDirection(Player::kDirectionRight);
    int framesOnTwo = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        SpriteArray* onFoot = hero->getObjectOnFoot();
        for (eng::Sprite* tile : *onFoot) {
            // The array is compared with Box2D's own contacts on every frame, so a tile left in
            // after he walked off it, or entered twice, fails at once.
            EXPECT_TRUE(touching(hero->getBody(), static_cast<GameObject*>(tile)->getBody()))
                << "frame " << i;
            EXPECT_EQ(std::count(onFoot->begin(), onFoot->end(), tile), 1) << "frame " << i;
        }
        EXPECT_FALSE(onFoot->empty()) << "frame " << i;
        if (onFoot->count() == 2) ++framesOnTwo;
    }
    EXPECT_GT(framesOnTwo, 10) << "both tiles count while he stands on the seam";
    // Pre-solve calls repeat while a contact lasts, so the last entry describes the hero as he
    // stands now.
    std::vector<Call> floor = recorder_->with("player pre", hero->getObjectOnFoot()->objectAtIndex(0));
    ASSERT_FALSE(floor.empty());
    EXPECT_NEAR(floor.back().normal.y, -1, 1e-3) << "the normal points from the hero down to the floor";
}

TEST_F(ContactDispatchTest, BlockHitFromBelowIsNoGround) {
    Player* hero = standingHero(96);
    // Bottom at y 192, one jump above the hero's head.
    GameObject* block = addObject<GameObject>(eng::Vec2(120, 216), eng::Size(48, 48));
    block->setType(7);
    // The jump command is held for a single frame and then dropped, so he makes one jump and the
    // block gets one begin.
    hero->setJumpCommand(1);
    frames(1);
    hero->setJumpCommand(0);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_FALSE(hero->getObjectOnFoot()->containsObject(block));
    }
    std::vector<Call> hits = recorder_->with("player begin", block);
    ASSERT_EQ(hits.size(), 1u);
    // The normal runs from the hero to the other body: about +1 in y for a block overhead, against
    // -1 for a floor.
    EXPECT_GT(hits[0].normal.y, 0.99f);
    EXPECT_EQ(hero->getAirState(), 0) << "back on the floor";
}

TEST_F(ContactDispatchTest, SensorIsNeverStoodOn) {
    SensorObject* sensor = SensorObject::create();
    // The sensor covers y 160 to 184, between the hero's start and the floor, so he has to cross
    // it.
    sensor->createBox2dObjectWithLeftBottomRect(world_, eng::Rect(48, 160, 144, 24));
    scene_->addChild(sensor);
    Player* hero = addPlayer(eng::Vec2(96, 200));
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_FALSE(hero->getObjectOnFoot()->containsObject(sensor));
    }
    EXPECT_NEAR(hero->getPositionY() - 24, 96, 1) << "fell through onto the floor";
    std::vector<Call> entered = recorder_->with("player begin", sensor);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].normal, b2Vec2_zero) << "a sensor contact has no normal";
    // Box2D makes no pre-solve call for a sensor, so the begin is the only trace of the crossing.
    EXPECT_TRUE(recorder_->with("player pre", sensor).empty());
}

// Box2D aborts on world changes inside its step: a callback only sets flags, the body goes
// at the next update.
TEST_F(ContactDispatchTest, BreakingFromACallbackWaitsForTheUpdate) {
    recorder_->breakInto = props_;
    // Centred at y 120 and 48 high, the brick rests on the floor with its top at 144, so the hero
    // comes down on it first.
    BrickObject* brick = addObject<BrickObject>(eng::Vec2(120, 120), eng::Size(48, 48));
    Player* hero = addPlayer(eng::Vec2(96, 160));
    ASSERT_TRUE(framesUntil([&] { return brick->isDestroyed(); }, 60));
    EXPECT_FALSE(recorder_->with("player begin", brick).empty());
    EXPECT_FALSE(hero->getObjectOnFoot()->containsObject(brick));
    // Breaking puts four chips into the array it is given; the brick itself is not counted there.
    EXPECT_EQ(props_->count(), 4u);
    ASSERT_TRUE(
        framesUntil([&] { return hero->getAirState() == 0 && !hero->getObjectOnFoot()->empty(); }, 60))
        << "fell on to the floor below";
}

TEST_F(ContactDispatchTest, ChipsFallThroughTheGround) {
    BrickObject* brick = addObject<BrickObject>(eng::Vec2(240, 120), eng::Size(48, 48));
    brick->broken(props_, nullptr, 0);
    frames(60);
    // The count is checked first because the loop below would pass on an empty array.
    ASSERT_EQ(props_->count(), 4u);
    for (GameObject* chip : *props_) EXPECT_LT(chip->getPositionY(), 0);
}

TEST_F(ContactDispatchTest, BulletTouchingTheHeroIsDispatchedOnceForFixtureA) {
    Player* hero = standingHero(96);
    BulletObject* bullet = addObject<BulletObject>(eng::Vec2(300, 120), eng::Size(12, 12));
    bullet->getBody()->SetLinearVelocity(b2Vec2(-5, 0));
    frames(120);
    std::vector<Call> meetings;
    for (const Call& c : recorder_->calls)
        if (c.self == bullet || c.other == bullet) meetings.push_back(c);
    // Exactly one entry of any kind means the meeting is not reported once per side, and that no
    // pre-solve call follows it.
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_EQ(meetings[0].self, meetings[0].spriteOfA);
    // Either body may be fixture A, so the test accepts both outcomes: a hero there gives "player
    // begin", a bullet there gives "bullet begin".
    EXPECT_EQ(meetings[0].kind, meetings[0].self == hero ? "player begin" : "bullet begin");
}

// A slime records ground only when it lands, and lets go of it when it walks off.
TEST_F(ContactDispatchTest, SlimeForgetsTheTileItWalkedOff) {
    SlimeObject* slime = addObject<SlimeObject>(eng::Vec2(312, 130), eng::Size(24, 24));
    slime->setFriction(0);
    ASSERT_TRUE(framesUntil([&] { return slime->getAirState() == 0; }, 60));
    ASSERT_EQ(slime->getObjectOnFoot()->count(), 1u);
    // The tile is remembered before the walk, as the array may hold another one later.
    eng::Sprite* landedOn = slime->getObjectOnFoot()->objectAtIndex(0);
    slime->moveLeft();
    // The wait asks Box2D about the contact, not the array, so the check after it is independent
    // of the list being tested.
    ASSERT_TRUE(framesUntil(
        [&] { return !touching(slime->getBody(), static_cast<GameObject*>(landedOn)->getBody()); }, 120));
    EXPECT_FALSE(slime->getObjectOnFoot()->containsObject(landedOn));
}

TEST_F(ContactDispatchTest, SlimesWalkThroughTheHero) {
    Player* hero = standingHero(96);
    SlimeObject* slime = addObject<SlimeObject>(eng::Vec2(300, 130), eng::Size(48, 48));
    slime->setFriction(0);
    ASSERT_TRUE(framesUntil([&] { return slime->getAirState() == 0; }, 60));
    EXPECT_FALSE(slime->getObjectOnFoot()->empty());
    float heroX = hero->getPositionX();
    slime->moveLeft();
    frames(240);
    EXPECT_LT(slime->getPositionX(), heroX - 48) << "passed him";
    EXPECT_NEAR(hero->getPositionX(), heroX, 1) << "not pushed";
    // The two pass without pushing, yet the meeting is still reported to the delegate.
    EXPECT_FALSE(recorder_->with("player begin", slime).empty());
}

}  // namespace
