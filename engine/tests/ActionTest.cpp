/*
 * Checks how actions run over time on a node: where they end, in which step call-backs fire, and
 * what happens when a call-back removes nodes or stops actions. The expected numbers rest on 60
 * steps to a second, so 0.4 s is 24 steps. Actor records the frame count or the calling node at
 * each call-back, and the tests compare those lists with steps worked out by hand.
 */
#include <vector>

#include "EngineTest.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

namespace eng {
namespace {

// Notes the step of each call-back.
class Actor : public Node {
public:
    ENG_CREATE(Actor)
    void mark() { marks.push_back(Director::getInstance().getFrameCount()); }
    // Marks first, because removal may free the node if nothing else retains it.
    void removeSelf() {
        mark();
        removeFromParent();
    }
    void stopEverything() {
        mark();
        stopAllActions();
    }
    // Notes which node reached its call-back.
    void noteArrival(Node* node) { arrivals.push_back(node); }
    // Frame counts in the order the call-backs ran; a step appears twice if two ran in it.
    std::vector<unsigned long long> marks;
    std::vector<Node*> arrivals;
};

using ActionTest = EngineTest;

TEST_F(ActionTest, MoveToEndsExactlyOnItsTargetAfterItsSteps) {
    Actor* actor = runInScene(Actor::create());
    actor->setPosition(10.1f, 400.3f);
    actor->runAction(MoveTo::create(0.4f, Vec2(400.7f, 240.9f)));
    // 0.4 s is 24 steps, so after 23 the move is still under way. The last step has to land on the
    // target itself, with no rounding left over from the fractions.
    steps(23);
    EXPECT_NE(actor->getPosition(), Vec2(400.7f, 240.9f));
    EXPECT_EQ(actor->getNumberOfRunningActions(), 1u);
    steps(1);
    EXPECT_EQ(actor->getPosition(), Vec2(400.7f, 240.9f));
    EXPECT_EQ(actor->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, IntervalActionsInterpolateFromTheirStartValues) {
    Actor* actor = runInScene(Actor::create());
    actor->setPosition(100, 200);
    actor->setOpacity(255);
    actor->runAction(MoveTo::create(2.0f, Vec2(235, 276)));
    actor->runAction(ScaleTo::create(1.0f, 0.2f));
    actor->runAction(FadeTo::create(1.0f, 0));
    // One second is half of the 2 s move: x is 100 + 135 / 2 = 167.5 and y is 200 + 76 / 2 = 238.
    steps(60);
    // The move is halfway; the others have ended on their values.
    EXPECT_FLOAT_EQ(actor->getPositionX(), 167.5f);
    EXPECT_FLOAT_EQ(actor->getPositionY(), 238);
    EXPECT_FLOAT_EQ(actor->getScaleX(), 0.2f);
    EXPECT_FLOAT_EQ(actor->getScaleY(), 0.2f);
    EXPECT_EQ(actor->getOpacity(), 0);
    EXPECT_EQ(actor->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, MoveByGoesFromWhereTheNodeIsWhenItStarts) {
    Actor* actor = runInScene(Actor::create());
    actor->setPosition(400, -240);
    actor->runAction(MoveBy::create(0.4f, Vec2(0, 480)));
    // Half of the 0.4 s move: -240 + 480 / 2 = 0.
    steps(12);
    EXPECT_FLOAT_EQ(actor->getPositionY(), 0);
    // Runs alongside the rest of the first move, which by itself would end at (400, 240) in the
    // same step. This one goes from (400, 0) to (340, 144).
    actor->runAction(MoveBy::create(0.2f, Vec2(-60, 144)));
    steps(12);
    // The second move started at y 0 and wrote last.
    EXPECT_EQ(actor->getPosition(), Vec2(340, 144));
}

TEST_F(ActionTest, SequenceCarriesTimeSoDurationsAddExactly) {
    Actor* actor = runInScene(Actor::create());
    // Builds a new action on each call, so every place in the sequence has its own.
    auto mark = [actor] { return CallFunc::create(actor, callfunc_selector(Actor::mark)); };
    actor->runAction(
        Repeat::create(Sequence::create({mark(), DelayTime::create(0.8f), mark(), DelayTime::create(0.8f),
                                         mark(), DelayTime::create(0.8f), mark(), DelayTime::create(0.8f)}),
                       3));
    // Three cycles end at step 576, so 600 leaves room to see that nothing runs on. A delay of 0.8
    // s is 48 steps, counted from the start of the cycle: the marks fall at 1, 48, 96 and 144. The
    // next cycle begins in step 192, where the last one ended, so its first mark is 192 and not
    // 193.
    steps(600);
    // Each cycle of 3.2 s takes 192 steps; the instant call-backs run in the step that reaches them.
    EXPECT_EQ(actor->marks,
              (std::vector<unsigned long long>{1, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528}));
    EXPECT_EQ(actor->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionRunInAStepStartsAtTheNextOne) {
    Actor* actor = runInScene(Actor::create());
    steps(10);
    // Ten steps have passed, so the delay's first step is the 11th and its 30th is the 40th.
    actor->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create(actor, callfunc_selector(Actor::mark))}));
    steps(40);
    EXPECT_EQ(actor->marks, std::vector<unsigned long long>{40});
}

TEST_F(ActionTest, OneCalleeHearsFromEachNodeItsSequenceReaches) {
    Actor* watcher = runInScene(Actor::create());
    Actor* slow = Actor::create();
    Actor* fast = Actor::create();
    watcher->addChild(slow);
    watcher->addChild(fast);
    // The moves take 30 and 12 steps, so the node added last arrives first. The call-back's
    // argument is the node that ran the sequence, not the watcher it is called on.
    for (auto [node, seconds] : {std::pair{slow, 0.5f}, std::pair{fast, 0.2f}}) {
        node->runAction(
            Sequence::create({MoveBy::create(seconds, Vec2(0, 48)),
                              CallFunc::create(watcher, callfuncN_selector(Actor::noteArrival))}));
    }
    steps(40);
    EXPECT_EQ(watcher->arrivals, (std::vector<Node*>{fast, slow}));
}

TEST_F(ActionTest, RepeatForeverRunsAgainAndAStoredActionCanBeRerun) {
    Actor* actor = runInScene(Actor::create());
    RepeatForever* loop = RepeatForever::create(
        Sequence::create({DelayTime::create(0.3f), CallFunc::create(actor, callfunc_selector(Actor::mark))}));
    // stopAllActions drops the node's hold on the loop; without this reference it could be freed
    // before it is run again.
    loop->retain();
    actor->runAction(loop);
    // A delay of 0.3 s is 18 steps, so 54 steps make three rounds.
    steps(54);
    EXPECT_EQ(actor->marks, (std::vector<unsigned long long>{18, 36, 54}));

    actor->stopAllActions();
    steps(10);
    actor->marks.clear();
    actor->runAction(loop);
    // The loop starts over with a full delay: 54 steps, 10 idle ones and 18 more make 82.
    steps(18);
    EXPECT_EQ(actor->marks, std::vector<unsigned long long>{82});
    loop->release();
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnTargetOrStopItsSequence) {
    Actor* remover = runInScene(Actor::create());
    // The removal comes after 6 steps. The call-back behind it would add a second mark if the
    // sequence went on.
    remover->runAction(Sequence::create({DelayTime::create(0.1f),
                                         CallFunc::create(remover, callfunc_selector(Actor::removeSelf)),
                                         CallFunc::create(remover, callfunc_selector(Actor::mark))}));
    Actor* stopper = Actor::create();
    remover->getParent()->addChild(stopper);
    // Both call-backs are instant and would run in the same step, so this shows that stopping
    // takes effect within the step, not just from the next one.
    stopper->runAction(Sequence::create({CallFunc::create(stopper, callfunc_selector(Actor::stopEverything)),
                                         CallFunc::create(stopper, callfunc_selector(Actor::mark))}));
    // Leaving the parent would otherwise free the node, and its marks are read afterwards.
    remover->retain();
    steps(30);
    // Removal with clean-up stopped the rest of the sequence.
    EXPECT_EQ(remover->marks, std::vector<unsigned long long>{6});
    EXPECT_EQ(remover->getParent(), nullptr);
    EXPECT_EQ(stopper->marks, std::vector<unsigned long long>{1});
    remover->release();
}

TEST_F(ActionTest, ACallbackMayFreeANodeWhoseActionsComeLater) {
    Actor* first = runInScene(Actor::create());
    Actor* second = Actor::create();
    first->getParent()->addChild(second);
    // The first node's action runs before those of the second, and the second has no owner but its
    // parent, so this call-back frees it in the middle of the step.
    first->runAction(CallFunc::create(second, callfunc_selector(Actor::removeSelf)));
    second->runAction(MoveBy::create(1, Vec2(10, 0)));
    // Would leave a mark on the first node if the actions of the freed node still ran.
    second->runAction(CallFunc::create(first, callfunc_selector(Actor::mark)));
    // Counted with both nodes alive, so exactly one fewer shows that the second was really freed,
    // not just detached.
    size_t before = Node::liveCount();
    steps(2);
    EXPECT_EQ(Node::liveCount(), before - 1);
    EXPECT_TRUE(first->marks.empty());
}

TEST_F(ActionTest, InvalidCompositesAreRefused) {
    // Bad input is turned down with null when the action is made, so it cannot reach a running
    // node. One null among valid actions is enough to refuse the whole sequence.
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr, callfunc_selector(Actor::mark)), nullptr);
    // The casts choose which overload is tried, since a bare nullptr would fit both kinds of
    // selector.
    EXPECT_EQ(CallFunc::create(Actor::create(), SEL_CALLFUNC(nullptr)), nullptr);
    EXPECT_EQ(CallFunc::create(Actor::create(), SEL_CALLFUNCN(nullptr)), nullptr);
}

}  // namespace
}  // namespace eng
