/*
 * Checks the node tree: the order of children, positions and boxes, entering and leaving a running
 * scene, and what removal does to timers and actions. Probes write a line to one shared journal
 * when they enter, exit or are called back, so a test can compare the exact order of events. The
 * fixture clears the journal before each test, and many tests clear it again to look only at what
 * follows.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"

namespace eng {
namespace {

std::vector<std::string> journal;

// Writes its enter, exit and callbacks to the journal under its name.
class Probe : public Node {
public:
    static Probe* make(const std::string& name) {
        auto* probe = autoreleased(new Probe());
        probe->name = name;
        return probe;
    }
    // The base call enters the children, so their lines come before this one.
    void onEnter() override {
        Node::onEnter();
        journal.push_back("enter " + name);
    }
    // Logged before the base call takes the children out, so a parent's exit line comes before
    // theirs, the reverse of entering.
    void onExit() override {
        journal.push_back("exit " + name);
        Node::onExit();
    }
    void tick(float) { journal.push_back("tick " + name); }
    void update(float) override { journal.push_back("update " + name); }
    void act() { journal.push_back("act " + name); }
    std::string name;
};

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

std::vector<int> childTags(const Node* node) {
    std::vector<int> tags;
    for (const Node* child : node->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByOrderOfAdding) {
    Node* parent = Node::create();
    const int z[] = {10, -6, 11, 0, 10, -6, 0};
    // The tag is the order of adding. Sorted by z this gives 1 and 5 at -6, 3 and 6 at 0, 0 and 4
    // at 10, and 2 at 11.
    for (int i = 0; i < 7; ++i) parent->addChild(Node::create(), z[i], i);
    EXPECT_EQ(childTags(parent), (std::vector<int>{1, 5, 3, 6, 0, 4, 2}));
    // A reordered child goes last among its new z.
    parent->reorderChild(parent->getChildByTag(0), 0);
    // The list reads the same as before, but child 0 is now the last at z 0 and no longer the
    // first at z 10.
    EXPECT_EQ(childTags(parent), (std::vector<int>{1, 5, 3, 6, 0, 4, 2}));
    // Child 3 already has z 0; asking for it again still moves it behind 6 and 0.
    parent->reorderChild(parent->getChildByTag(3), 0);
    EXPECT_EQ(childTags(parent), (std::vector<int>{1, 5, 6, 0, 3, 4, 2}));
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotationAndIsNormalised) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect expected;
    };
    // A 40 x 20 node at (100, 50).
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, Rect(80, 40, 40, 20)},
        {{0, 0}, 1, 1, 0, Rect(100, 50, 40, 20)},
        {{0.5f, 0.5f}, -1, 1, 0, Rect(80, 40, 40, 20)},
        {{0.5f, 0.5f}, 2, -1, 0, Rect(60, 40, 80, 20)},
        {{0, 0}, -1, 1, 0, Rect(60, 50, 40, 20)},
        {{0, 0}, 1, -1, 0, Rect(100, 30, 40, 20)},
        {{0.5f, 0.5f}, 1, 1, 90, Rect(90, 30, 20, 40)},
        // Clockwise: the lower-left anchor stays, the box hangs below it.
        {{0, 0}, 1, 1, 90, Rect(100, 10, 20, 40)},
    };
    // A negative scale mirrors the node about its anchor: with anchor (0, 0) and scaleX -1 the box
    // runs from 100 - 40 = 60 to 100, and its width is still 40. A quarter turn about the centre
    // swaps the sides, giving 90..110 by 30..70.
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setPosition(100, 50);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        Rect box = node->getBoundingBox();
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.scaleY << " " << c.rotation);
        // Compared with a tolerance, as the rotated corners come from rounded float arithmetic.
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, ChildSpaceStartsAtTheParentsLowerLeftCornerAndFollowsItsFlips) {
    Node* brick = Node::create();
    brick->setContentSize(Size(48, 48));
    brick->setAnchorPoint(Vec2(0.5f, 0.5f));
    brick->setPosition(200, 300);
    Node* coin = Node::create();
    coin->setPosition(24, 72);
    brick->addChild(coin);
    // The brick's lower-left corner is at (200 - 24, 300 - 24) = (176, 276), and the coin's (24,
    // 72) is counted from there. That puts it 48 above the brick's centre, so the flip below moves
    // it to 300 - 48 = 252.
    EXPECT_EQ(coin->convertToWorldSpace(Vec2()), Vec2(200, 348));
    // Upside down, the coin shows below the brick.
    brick->setScaleY(-1);
    EXPECT_EQ(coin->convertToWorldSpace(Vec2()), Vec2(200, 252));
    EXPECT_EQ(coin->convertToNodeSpace(Vec2(200, 252)), Vec2());

    // Layers and scenes are placed by their lower-left corner whatever their anchor.
    Scene* scene = Scene::create();
    scene->setPosition(-800, 0);
    scene->addChild(brick);
    // With the anchor at work the box would not start at the position itself. The brick inside
    // moves along by -800, from 200 to -600.
    EXPECT_EQ(scene->getBoundingBox(), Rect(-800, 0, 800, 480));
    EXPECT_EQ(coin->convertToWorldSpace(Vec2()), Vec2(-600, 252));
}

TEST_F(NodeTest, AddingToARunningParentEntersAndRemovingExits) {
    Scene* scene = runScene();
    Probe* a = Probe::make("a");
    a->addChild(Probe::make("a1"));
    // The parent is not running yet, so its new child does not enter.
    EXPECT_TRUE(journal.empty());
    scene->addChild(a);
    // The probe logs after the base has entered its children.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a1", "enter a"}));
    EXPECT_TRUE(a->isRunning());
    journal.clear();
    scene->removeChild(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit a1"}));
}

// The first pass lets the removed subtree go; the second keeps it with an extra reference and puts
// it back in the scene. In neither may a timer, an update or an action fire after the removal.
TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersOfTheWholeSubtree) {
    for (bool keptElsewhere : {false, true}) {
        SCOPED_TRACE(keptElsewhere);
        journal.clear();
        Scene* scene = runScene();
        Probe* layer = Probe::make("layer");
        Probe* child = Probe::make("child");
        layer->addChild(child);
        scene->addChild(layer);
        for (Probe* p : {layer, child}) {
            p->scheduleUpdate();
            p->schedule(schedule_selector(Probe::tick), 0.1f);
            p->runAction(Sequence::create(
                {DelayTime::create(0.05f), CallFunc::create(p, callfunc_selector(Probe::act))}));
        }
        // Lets the timers and actions get going, then drops the lines written so far.
        steps(2);
        journal.clear();
        // Kept by an array, say: it lives on, and even a later entry does not wake its timers.
        if (keptElsewhere) layer->retain();
        scene->removeChild(layer);
        if (keptElsewhere) {
            EXPECT_FALSE(child->isScheduled(schedule_selector(Probe::tick)));
            EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
            scene->addChild(layer);
            // The scene holds the layer again, so the test's own reference can go.
            layer->release();
        }
        // Long enough for a surviving tick, update or act to show up in the journal.
        steps(30);
        std::vector<std::string> expected{"exit layer", "exit child"};
        if (keptElsewhere) expected.insert(expected.end(), {"enter child", "enter layer"});
        EXPECT_EQ(journal, expected);
        // The next pass runs a new scene and must not meet anything left by this one.
        resetEngine();
    }
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersForALaterEntry) {
    Scene* scene = runScene();
    Probe* p = Probe::make("p");
    scene->addChild(p);
    p->schedule(schedule_selector(Probe::tick), 0.1f);
    p->runAction(MoveBy::create(1, Vec2(60, 0)));
    // A reference of the test's own, so the probe can still be asked about its timers once it has
    // left the scene.
    p->retain();
    p->removeFromParentAndCleanup(false);
    EXPECT_TRUE(p->isScheduled(schedule_selector(Probe::tick)));
    EXPECT_EQ(p->getNumberOfRunningActions(), 1u);
    p->release();
}

// Removes a sibling and adds a new child while the scene enters.
class Meddler : public Probe {
public:
    static Meddler* make() {
        auto* m = autoreleased(new Meddler());
        m->name = "meddler";
        return m;
    }
    // Runs while the scene is still going through its children, so both calls change the list
    // being walked.
    void onEnter() override {
        Probe::onEnter();
        getParent()->removeChildByTag(7);
        getParent()->addChild(Probe::make("late"));
    }
};

TEST_F(NodeTest, EnterSurvivesSiblingsAddedOrRemovedOnTheWay) {
    Scene* scene = Scene::create();
    scene->addChild(Meddler::make(), 0);
    Probe* doomed = Probe::make("doomed");
    // Tag 7 is the one the meddler removes; z 1 puts this child after it, so it is gone before its
    // turn.
    scene->addChild(doomed, 1, 7);
    scene->addChild(Probe::make("stays"), 2);
    Director::getInstance().runWithScene(scene);
    // The removed child never enters, and the one added on the way enters exactly once.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter meddler", "enter late", "enter stays"}));
}

TEST_F(NodeTest, AnAutoreleasedNodeNobodyKeepsIsFreedAtTheEndOfTheStep) {
    size_t before = Node::liveCount();
    Node* orphan = Node::create();
    // The pool holds the only reference, which is why the end of the step frees the node.
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(orphan));
    steps(1);
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(NodeTest, VisibilityOfTheWholeAncestorChain) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleInTree());
    mid->setVisible(false);
    // isVisible() tells only the node's own flag; isVisibleInTree() also needs its ancestors to be
    // visible.
    EXPECT_TRUE(leaf->isVisible());
    EXPECT_FALSE(leaf->isVisibleInTree());
}

}  // namespace
}  // namespace eng
