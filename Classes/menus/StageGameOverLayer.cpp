/*
 * Plays the ending: two figures walk towards each other, then three hearts light up one after
 * another in a long loop, while a button leads to the stage selection. The hearts are started by a
 * timer as long as the walk, not by the walk itself. Each step of the loop sets all three hearts
 * through one method, which also counts and traces the step.
 */
#include "menus/StageGameOverLayer.h"

#include <string>

#include "app/LocalizeManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MoveTo.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "menus/MenuButton.h"
#include "menus/StageSelectScene.h"

namespace {

// Used both for the walk and for the delay before the hearts, so changing it keeps the two
// together.
constexpr float kWalkSeconds = 2.0f;
constexpr float kHeartSeconds = 0.8f;
// A cycle is four steps of 0.8 seconds, 3.2 in all, so 1000 cycles last 3200 seconds, a little
// over 53 minutes. After that the hearts stay hidden.
constexpr unsigned kHeartCycles = 1000;
constexpr int kMenuZOrder = 1;

eng::Sprite* addSprite(eng::Node* parent, const std::string& image, const eng::Vec2& position) {
    eng::Sprite* sprite = eng::Sprite::create(image);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

// Both walkers get the same time whatever their distance, so they arrive together: the man covers
// 135 points and the woman 160, at 67.5 and 80 points a second.
eng::Sprite* addWalker(eng::Node* parent, const char* image, const eng::Vec2& from, const eng::Vec2& to) {
    eng::Sprite* walker = addSprite(parent, image, from);
    walker->runAction(eng::MoveTo::create(kWalkSeconds, to));
    return walker;
}

eng::Sprite* addHeart(eng::Node* parent, const char* image, const eng::Vec2& position) {
    eng::Sprite* heart = addSprite(parent, image, position);
    // Hidden from the start, since the first heart is due only when the walk is over.
    heart->setVisible(false);
    return heart;
}

}  // namespace

bool StageGameOverLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance().getWinSize();
    addSprite(this, "Stage_gameover.png", eng::Vec2(window.width / 2, window.height / 2));

    setMan(addWalker(this, "Stage_gameover_man.png", eng::Vec2(100, 238), eng::Vec2(235, 238)));
    setWoman(addWalker(this, "Stage_gameover_woman.png", eng::Vec2(520, 223), eng::Vec2(360, 223)));
    setHeart1(addHeart(this, "Stage_gameover_heart1.png", eng::Vec2(310, 350)));
    setHeart2(addHeart(this, "Stage_gameover_heart2.png", eng::Vec2(330, 394)));
    setHeart3(addHeart(this, "Stage_gameover_heart3.png", eng::Vec2(320, 440)));
    // Runs beginHeart once; the repetition comes from the action started there.
    scheduleOnce(schedule_selector(StageGameOverLayer::beginHeart), kWalkSeconds);

    eng::MenuItemImage* button =
        MenuButton::createLocalized("Stage_gameover_btn_normal.png", "Stage_gameover_btn_pressed.png", this,
                                    menu_selector(StageGameOverLayer::gameOver));
    if (!button) return false;
    button_ = button;
    // Measured from the right edge, so the button keeps its distance from it in a wider window,
    // while the figures, hearts and label have fixed points.
    button->setPosition(window.width - 155, 55);
    eng::Menu* menu = eng::Menu::create({button});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZOrder);

    addSprite(this, LocalizeManager::makeResourceFileName("Stage_gameover_lbl.png"), eng::Vec2(247, 55));
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

void StageGameOverLayer::beginHeart(float) {
    // Shows 1, 2, 3 and then 0 hearts, each for 0.8 seconds. The last delay matters: without it
    // the empty step would give way to the first heart at once when the cycle repeats.
    eng::Sequence* cycle =
        eng::Sequence::create({eng::CallFunc::create(this, callfunc_selector(StageGameOverLayer::tick1)),
                               eng::DelayTime::create(kHeartSeconds),
                               eng::CallFunc::create(this, callfunc_selector(StageGameOverLayer::tick2)),
                               eng::DelayTime::create(kHeartSeconds),
                               eng::CallFunc::create(this, callfunc_selector(StageGameOverLayer::tick3)),
                               eng::DelayTime::create(kHeartSeconds),
                               eng::CallFunc::create(this, callfunc_selector(StageGameOverLayer::tick4)),
                               eng::DelayTime::create(kHeartSeconds)});
    runAction(eng::Repeat::create(cycle, kHeartCycles));
}

void StageGameOverLayer::tick1() {
    showHearts(1);
}

void StageGameOverLayer::tick2() {
    showHearts(2);
}

void StageGameOverLayer::tick3() {
    showHearts(3);
}

void StageGameOverLayer::tick4() {
    showHearts(0);
}

// Sets every heart from the count instead of changing one, so a step does not depend on the step
// before it. A count of 2 shows the first and second heart and hides the third.
void StageGameOverLayer::showHearts(int count) {
    getHeart1()->setVisible(count >= 1);
    getHeart2()->setVisible(count >= 2);
    getHeart3()->setVisible(count >= 3);
    // Counts steps, not cycles: a full cycle adds four, the step that hides all hearts included.
    ++heartSteps_;
    eng::Trace::getInstance().emit("hearts", {{"shown", static_cast<long long>(count)}});
}

void StageGameOverLayer::gameOver(eng::Ref*) {
    eng::Director::getInstance().replaceScene(StageSelectScene::create());
}

void StageGameOverLayer::dumpState(eng::TraceFields& fields) const {
    std::string hearts;
    // One digit per heart in order, 1 for visible: with two hearts shown the text is "110".
    for (const eng::Sprite* heart : {getHeart1(), getHeart2(), getHeart3()})
        hearts += heart->isVisible() ? '1' : '0';
    fields.emplace_back("manX", double(getMan()->getPositionX()));
    fields.emplace_back("manY", double(getMan()->getPositionY()));
    fields.emplace_back("womanX", double(getWoman()->getPositionX()));
    fields.emplace_back("womanY", double(getWoman()->getPositionY()));
    fields.emplace_back("hearts", hearts);
    fields.emplace_back("heartSteps", heartSteps_);
}
