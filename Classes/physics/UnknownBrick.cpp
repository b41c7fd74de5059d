/*
 * Runs a knock as two action sequences, one moving the brick out and back and one lifting a coin.
 * The knock is spent only when the shake ends, through onShakeEnd() and then onKnockEnd(), so
 * several knocks can be under way at once. A count of running shakes and a stored resting place
 * keep such overlaps from shifting the brick.
 */
#include "physics/UnknownBrick.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/CallFunc.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "physics/UnknownBrickDelegate.h"

namespace {

const char* const kGoldSound = "Audio_gold.mp3";
const char* const kCoinImage = "gold.png";
const char* const kUsedUpImage = "UnknownBrickOver.png";
// The coin rises from just above the brick, in the brick's own coordinates.
const eng::Vec2 kCoinStart(24, 72);
const eng::Vec2 kCoinEnd(24, 132);
constexpr float kCoinRise = 0.2f;
constexpr float kShakeOut = 0.1f;
constexpr float kShakeBack = 0.05f;

}  // namespace

bool UnknownBrick::init() {
    if (!initWithImageAndType("Unknown.png", kTypeUnknownBrick)) return false;
    AudioManager::getSharedInstance()->preloadEffect(kGoldSound);
    return true;
}

UnknownBrick::~UnknownBrick() {
    setShakeAction(nullptr);
    setGold(nullptr);
}

void UnknownBrick::setShakeAction(eng::Action* action) {
    eng::assignRetained(shakeAction_, action);
}

void UnknownBrick::setGold(eng::Sprite* gold) {
    eng::assignRetained(gold_, gold);
}

void UnknownBrick::shakeIfNeeded() {
    if (usedUp_) return;
    AudioManager::getSharedInstance()->playEffect(kGoldSound);
    shakeAndPopCoin();
}

eng::Vec2 UnknownBrick::restingPosition() const {
    // During a shake the current position is off centre: a brick resting at y = 100 and hit again
    // at y = 106 must still return to 100.
    return shakesRunning_ > 0 ? restingPosition_ : getPosition();
}

void UnknownBrick::shakeAndPopCoin() {
    // Shakes stopped from outside never report their end.
    if (getNumberOfRunningActions() == 0) shakesRunning_ = 0;
    eng::Vec2 rest = restingPosition();
    restingPosition_ = rest;
    ++shakesRunning_;
    // From y = 100 the brick moves to 110, or to 90 when knocked from above.
    eng::Vec2 out = rest + eng::Vec2(0, knockFromAbove_ ? -kShakeHeight : kShakeHeight);
    runAction(
        eng::Sequence::create({eng::MoveTo::create(kShakeOut, out), eng::MoveTo::create(kShakeBack, rest),
                               eng::CallFunc::create(this, callfunc_selector(UnknownBrick::onShakeEnd))}));

    // Each coin takes itself away when it has risen, so overlapping knocks never remove
    // another knock's coin.
    eng::Sprite* coin = eng::Sprite::create(kCoinImage);
    setGold(coin);
    coin->setPosition(kCoinStart);
    addChild(coin);
    coin->runAction(
        eng::Sequence::create({eng::MoveTo::create(kCoinRise, kCoinEnd),
                               eng::CallFunc::create(coin, callfunc_selector(eng::Node::removeFromParent))}));
}

void UnknownBrick::goldDisappear() {
    if (gold_) gold_->removeFromParent();
    setGold(nullptr);
}

void UnknownBrick::onShakeEnd() {
    --shakesRunning_;
    onKnockEnd();
}

void UnknownBrick::onKnockEnd() {
    // With one knock left and two overlapping shakes, the first end reaches 0 and uses the brick
    // up; the second reaches -1 and does nothing.
    if (--knocksLeft_ != 0) return;
    usedUp_ = true;
    initWithFile(kUsedUpImage);
    // The delegate is told before the letter is read, so it can still set or clear the letter.
    if (delegate_) delegate_->onActivate(this);
    if (letter_) showLetter();
}

void UnknownBrick::showLetter() {
    if (!getParent()) return;
    eng::LabelTTF* label = eng::LabelTTF::create(std::string(1, letter_), "Arial", 24);
    label->setColor(eng::colors::black);
    label->setPosition(getPosition());
    // The label goes to the brick's parent because its position is in the parent's coordinates.
    getParent()->addChild(label, kLetterZOrder);
}
