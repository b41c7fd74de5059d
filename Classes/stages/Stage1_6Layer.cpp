/*
 * Runs a counting puzzle on a view that stays still: hits from below on three bricks lower a
 * number, and the lady appears when it reaches 0. The contact handlers change the tallies at once
 * and queue jobs, and refresh works out the number from those tallies when it runs. The second
 * brick appears only after the big one has taken its full number of knocks, and hitting it also
 * brings a monster. One knock too many on the big brick means death.
 */
#include "stages/Stage1_6Layer.h"

#include <cstdio>
#include <string>

#include "app/LocalizeManager.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Trace.h"
#include "physics/MonsterObject.h"
#include "physics/UnknownBrick.h"
#include "physics/WinObject.h"

namespace {

const char* const kCountFont = "Arial";
constexpr float kCountFontSize = 30;
const eng::Vec2 kCountPosition(250, 288);
const eng::Vec2 kHelloCorner(-120, 96);
const eng::Vec2 kBigBrickCorner(360, 192);
const eng::Vec2 kHiddenBrickCorner(325, 317);
const eng::Vec2 kSecondBrickCorner(600, 216);
const eng::Vec2 kLadyCorner(720, 96);
const eng::Vec2 kMonsterCorner(792, 96);
// Metres per second: 240 points a second, across the screen in about three seconds.
const b2Vec2 kMonsterVelocity(-10, 0);
constexpr int kPropZOrder = 10;
constexpr int kDecorationZOrder = 0;

std::string countText(int count) {
    // The longest 32-bit int, -2147483648, takes 11 characters and a terminator, so 16 bytes are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    return text;
}

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage1_6Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    initHelloBlock();
    initUnknownBrick();
}

void Stage1_6Layer::initHelloBlock() {
    if (GameObject* hello = GameObject::create()) {
        hello->initWithFile(LocalizeManager::makeResourceFileName("Stage1_6_hello.png"));
        hello->setLeftBottomPostion(kHelloCorner);
        setStageTag(hello, kLastStageTag);
        addChild(hello, kDecorationZOrder);
    }
    eng::LabelTTF* label = eng::LabelTTF::create(countText(kStartCount), kCountFont, kCountFontSize);
    // The stage can be played without a label: refresh checks countLabel_ for null and goes on
    // counting.
    if (!label) {
        ENG_LOG_ERROR("stage 1-6: the counter cannot be made");
        return;
    }
    label->setColor(eng::Color3B(0, 0, 0));
    label->setPosition(kCountPosition);
    if (eng::Texture* texture = label->getTexture()) texture->setAliasTexParameters();
    setCountLabel(label);
    addChild(label, kPropZOrder);
}

void Stage1_6Layer::initUnknownBrick() {
    if (UnknownBrick* big = makeBrick(kBigBrickCorner, kBigBrickTag)) big->setKnocksLeft(kBigBrickKnocks);
    // With 48-point bricks, the hidden one spans x 325 to 373 at y 317, and the big one x 360 to
    // 408 with its top at 240, so most of the hidden brick's underside is clear of the big one.
    if (UnknownBrick* hidden = makeBrick(kHiddenBrickCorner, kHiddenBrickTag)) hidden->setVisible(false);
}

UnknownBrick* Stage1_6Layer::makeBrick(eng::Vec2 corner, int tag) {
    UnknownBrick* brick = UnknownBrick::create();
    if (!brick) return nullptr;
    brick->setLeftBottomPostion(corner);
    brick->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    setStageTag(brick, tag);
    addChild(brick, kPropZOrder);
    return brick;
}

// --- contacts --------------------------------------------------------------------------------

const Stage1_6Layer::Rule* Stage1_6Layer::ruleFor(const eng::Sprite* prop) {
    static const Rule kRules[] = {
        {GameObject::kTypeUnknownBrick, kBigBrickTag, kBigBrickTag, &Stage1_6Layer::onBigBrick},
        {GameObject::kTypeUnknownBrick, kSecondBrickTag, kSecondBrickTag, &Stage1_6Layer::onSecondBrick},
        {GameObject::kTypeUnknownBrick, kHiddenBrickTag, kHiddenBrickTag, &Stage1_6Layer::onHiddenBrick},
        {GameObject::kTypeMonster, 0, kLastStageTag, &Stage1_6Layer::onMonster},
    };
    return findPropRule(kRules, prop);
}

void Stage1_6Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    if (auto* object = dynamic_cast<GameObject*>(prop)) {
        if (const Rule* rule = ruleFor(object))
            (this->*rule->react)(PropTouch{player, object, contact, normal});
    }
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage1_6Layer::onBigBrick(const PropTouch& touch) {
    if (touch.normal.y <= 0) return;
    // Every hit from below counts, also after the brick is used up: the first one past 28 kills.
    ++bigBrickKnocks_;
    // Hits 1 to 27 queue refresh, hit 28 queues refresh and then showAnother, and from hit 29 on
    // only the deadly job is queued. The equality test makes the second brick appear a single
    // time.
    if (bigBrickKnocks_ <= kBigBrickKnocks) addCachedJob(cache_job(Stage1_6Layer::refresh));
    if (bigBrickKnocks_ == kBigBrickKnocks) addCachedJob(cache_job(Stage1_6Layer::showAnother));
    if (bigBrickKnocks_ > kBigBrickKnocks) addCachedJob(cache_job(Stage1_6Layer::tooYoungTooSimple));
}

void Stage1_6Layer::onSecondBrick(const PropTouch& touch) {
    if (touch.normal.y <= 0) return;
    // Set to 1, not added to, so further hits on this brick take nothing more off the count.
    secondBrickKnocked_ = 1;
    addCachedJob(cache_job(Stage1_6Layer::refresh));
    if (monsterShown_) return;
    // Raised before the job runs, so another hit cannot queue a second monster.
    monsterShown_ = true;
    addCachedJob(cache_job(Stage1_6Layer::showMonster));
}

void Stage1_6Layer::onHiddenBrick(const PropTouch& touch) {
    if (touch.normal.y <= 0) return;
    hiddenBrickKnocked_ = 1;
    addCachedJob(cache_job(Stage1_6Layer::refresh));
}

void Stage1_6Layer::onMonster(const PropTouch&) {
    gotoDead();
}

// --- jobs ------------------------------------------------------------------------------------

int Stage1_6Layer::getCount() const {
    // Worked out afresh on each call, so no stored number can drift from the tallies. 28 big
    // knocks and one for each of the other two bricks take 30 off.
    return kStartCount - bigBrickKnocks_ - secondBrickKnocked_ - hiddenBrickKnocked_;
}

void Stage1_6Layer::refresh() {
    // Reads the tallies when the job runs, not when the hit happened, so after two quick hits it
    // can show the later number straight away.
    const int count = getCount();
    const std::string text = countText(count);
    if (countLabel_) countLabel_->setString(text);
    eng::Trace::getInstance().emit("label", {{"name", std::string("count")}, {"text", text}});
    if (count != 0) return;
    // Each refresh that finds 0 brings one more lady; only one is needed.
    WinObject* lady = WinObject::create();
    if (!lady) return;
    lady->initWithFile("Lady.png");
    lady->setLeftBottomPostion(kLadyCorner);
    lady->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    addChild(lady, kGoalZOrder);
    eng::Trace::getInstance().emit("lady", {{"x", double(kLadyCorner.x)}, {"y", double(kLadyCorner.y)}});
}

void Stage1_6Layer::showAnother() {
    makeBrick(kSecondBrickCorner, kSecondBrickTag);
}

void Stage1_6Layer::showMonster() {
    MonsterObject* monster = MonsterObject::create();
    if (!monster) return;
    monster->initWithFile("Stage1_6_monster.png");
    monster->setLeftBottomPostion(kMonsterCorner);
    monster->createBox2dObjectWithPolyShape(getWorld(), -1, -1);
    if (b2Body* body = monster->getBody()) {
        // SetLinearVelocity does nothing on a static body, so the type is set first. A kinematic
        // body then keeps its speed, whatever gravity or other bodies do.
        body->SetType(b2_kinematicBody);
        body->SetLinearVelocity(kMonsterVelocity);
    }
    // As a sensor the monster reports the touch that onMonster turns into death, but does not
    // block the hero.
    monster->setSensor(true);
    getPropsArray()->addObject(monster);
    addChild(monster, kPropZOrder);
    eng::Trace::getInstance().emit("monster", {{"x", double(kMonsterCorner.x)},
                                               {"y", double(kMonsterCorner.y)},
                                               {"vx", double(kMonsterVelocity.x)}});
}

GameObject* Stage1_6Layer::makeSaw(const char* image) {
    GameObject* saw = GameObject::create();
    if (!saw) return nullptr;
    // The image is loaded before the caller places the saw, since placing by the right or top
    // corner needs its size. No body is made, so the saw is only for show.
    saw->initWithFile(image);
    addChild(saw, kDecorationZOrder);
    return saw;
}

void Stage1_6Layer::tooYoungTooSimple() {
    // The brick's own 48 x 48 box, ringed on all four sides by 24-point strips.
    const float left = kBigBrickCorner.x, bottom = kBigBrickCorner.y, size = 48, strip = 24;
    // Two passes, at steps 0 and 24, put two saws along each 48-point side. Those on the right
    // have their left edge at x 408, those on the left their right edge at 360; the upper ones
    // rest on y 240 and the lower ones hang from 192.
    for (float step : {0.0f, strip}) {
        if (GameObject* saw = makeSaw("Saw2_24x12_left.png"))
            saw->setLeftBottomPostion(eng::Vec2(left + size, bottom + step));
        if (GameObject* saw = makeSaw("Saw2_24x12_right.png"))
            saw->setRightBottomPostion(eng::Vec2(left, bottom + step));
        if (GameObject* saw = makeSaw("Saw2_24x12_bottom.png"))
            saw->setLeftBottomPostion(eng::Vec2(left + step, bottom + size));
        if (GameObject* saw = makeSaw("Saw2_24x12_top.png"))
            saw->setLeftTopPostion(eng::Vec2(left + step, bottom));
    }
    gotoDead();
}

// Ignores the requested centre, so the view does not follow the hero in this stage.
void Stage1_6Layer::setViewpointCenter(eng::Vec2) {}

void Stage1_6Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("big_knocks", static_cast<long long>(bigBrickKnocks_));
    fields.emplace_back("second_knocked", static_cast<long long>(secondBrickKnocked_));
    fields.emplace_back("hidden_knocked", static_cast<long long>(hiddenBrickKnocked_));
    fields.emplace_back("monster", monsterShown_);
}
