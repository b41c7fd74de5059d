/*
 * Checks how a FocusGroup moves the focus over a screen of buttons, presses the focused one and
 * shares commands with a second group. A test queues a command in the TouchDispatcher and runs a
 * step, which delivers it to a group; the group then changes its focus or activates an item, whose
 * handler notes the item's tag. Taps go through the touch queue in the same way. The noted tags
 * collect in a list outside the fixture, so it is emptied at each setup.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/FocusGroup.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"
#include "engine/Trace.h"

namespace eng {
namespace {

std::vector<std::string> pressed;

class Handler : public Node {
public:
    ENG_CREATE(Handler)
    void press(Ref* sender) { pressed.push_back(std::to_string(static_cast<Node*>(sender)->getTag())); }
};

Node* image() {
    Node* node = Node::create();
    // The gaps and overlaps in the frame test are worked out from this size.
    node->setContentSize(Size(100, 50));
    return node;
}

// A screen of buttons laid out as on a menu screen:
//        0 (200,400)           1 (600,420)
//        2 (200,250)  3 (400,250)
//        4 (200,100)           5 (600,100)
class FocusGroupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pressed.clear();
        scene = runScene();
        handler = Handler::create();
        scene->addChild(handler);
        menu = Menu::create();
        scene->addChild(menu);
        const Vec2 spots[] = {{200, 400}, {600, 420}, {200, 250}, {400, 250}, {200, 100}, {600, 100}};
        group = FocusGroup::create();
        for (int i = 0; i < 6; ++i) {
            auto* item =
                MenuItemSprite::create(image(), image(), image(), handler, menu_selector(Handler::press));
            item->setTag(i);
            item->setPosition(spots[i]);
            menu->addChild(item);
            items.push_back(item);
            group->addItem(item, std::to_string(i));
        }
        group->setFocusByName("2");
        scene->addChild(group, FocusGroup::kZOrder);
        // Added after the first focus is set, so traced holds what the test itself causes. The
        // observer refers to the fixture, so TearDown removes it before the fixture is gone.
        traceId = Trace::getInstance().addObserver([this](const std::string& ev, const TraceFields& fields) {
            if (ev == "focus") traced.push_back(std::get<std::string>(fields.at(0).second));
        });
    }
    void TearDown() override {
        Trace::getInstance().removeObserver(traceId);
        EngineTest::TearDown();
    }
    void send(NavCommand command) {
        TouchDispatcher::getInstance().queueNavigation(command);
        steps(1);
    }
    Scene* scene = nullptr;
    Handler* handler = nullptr;
    Menu* menu = nullptr;
    FocusGroup* group = nullptr;
    std::vector<MenuItemSprite*> items;
    std::vector<std::string> traced;
    int traceId = 0;
};

TEST_F(FocusGroupTest, DirectionsGoToTheNearestItemThatWayInLineFirst) {
    struct Case {
        const char* from;
        NavCommand command;
        const char* to;
    };
    // Going right from 3, items 5 and 1 are both 200 across, but 5 is 150 aside and 1 is 170, so 5
    // wins. Going up from 3, items 0 and 1 are both 200 aside, and 0 is nearer with 150 up against
    // 170.
    const Case cases[] = {
        {"2", NavCommand::Up, "0"},
        {"2", NavCommand::Down, "4"},
        {"2", NavCommand::Right, "3"},
        {"3", NavCommand::Right, "5"},
        {"0", NavCommand::Right, "1"},
        {"5", NavCommand::Left, "4"},
        {"1", NavCommand::Down, "5"},
        // Nothing in line: the nearest that way, a step aside counting twice.
        {"3", NavCommand::Up, "0"},
        {"0", NavCommand::Up, "1"},
        // Nothing that way at all: the focus stays.
        {"1", NavCommand::Up, "1"},
        {"2", NavCommand::Left, "2"},
    };
    for (const Case& c : cases) {
        group->setFocusByName(c.from);
        send(c.command);
        EXPECT_EQ(group->getFocusedName(), c.to) << c.from << " " << int(c.command);
    }
    // A disabled or hidden item is passed over.
    group->setFocusByName("4");
    items[2]->setEnabled(false);
    items[0]->setVisible(false);
    // With 2 and 0 passed over, 3 and 1 are left above item 4: 3 is 150 up and 200 aside, 1 is 320
    // up and 400 aside.
    send(NavCommand::Up);
    EXPECT_EQ(group->getFocusedName(), "3");
}

TEST_F(FocusGroupTest, PressActivatesTheFocusedItemAndATapMovesTheFocus) {
    send(NavCommand::Press);
    EXPECT_EQ(pressed, std::vector<std::string>{"2"});
    TouchDispatcher::getInstance().queueBegan(1, Vec2(600, 100));
    TouchDispatcher::getInstance().queueEnded(1, Vec2(600, 100));
    steps(1);
    EXPECT_EQ(group->getFocusedName(), "5");
    EXPECT_EQ(pressed, (std::vector<std::string>{"2", "5"}));
    // Press acts on the item that already has the focus, so the tap alone is traced.
    EXPECT_EQ(traced, std::vector<std::string>{"5"});
}

// The frame is whole where there is room; where a neighbour or the screen's edge comes close it
// grows thinner and keeps clear of them, but never vanishes.
TEST_F(FocusGroupTest, TheFrameKeepsClearOfItsNeighboursAndTheScreensEdge) {
    const auto onScreen = [](const Node* item) {
        return Node::transformRect(item->nodeToWorldTransform(),
                                   Rect(0, 0, item->getContentSize().width, item->getContentSize().height));
    };
    struct Case {
        const char* what;
        Vec2 spotOf3, spotOf4;
        float reach;  // around item 2
        bool clearOfTheOthers;
    };
    // Items are 100 wide and 50 high, so 308 - 200 leaves a gap of 8 across and 250 - 192 leaves 8
    // below. A reach of 7 keeps one point clear of the neighbour. In the last case the items
    // overlap by 10 and the reach is still 7, so the frame cannot be clear.
    const Case cases[] = {
        {"in the open", {400, 250}, {200, 100}, 17, true},
        {"8 points from item 3", {308, 250}, {200, 100}, 7, true},
        {"8 points over item 4", {400, 250}, {200, 192}, 7, true},
        {"overlapping item 3", {290, 250}, {200, 100}, 7, false},
    };
    for (const Case& c : cases) {
        items[3]->setPosition(c.spotOf3);
        items[4]->setPosition(c.spotOf4);
        const Rect item = onScreen(items[2]), frame = group->frameRect(items[2]);
        // The left and top sides are measured, although the crowding neighbour stands to the right
        // or below: the frame thins on these sides too, not just on the tight one.
        EXPECT_EQ(item.getMinX() - frame.getMinX(), c.reach) << c.what;
        EXPECT_EQ(frame.getMaxY() - item.getMaxY(), c.reach) << c.what;
        if (c.clearOfTheOthers) {
            for (int other : {0, 1, 3, 4, 5})
                EXPECT_FALSE(frame.intersectsRect(onScreen(items[size_t(other)]))) << c.what << " " << other;
        }
    }
    // Near the bottom edge the frame stays on the screen.
    items[4]->setPosition(200, 35);
    const Rect frame = group->frameRect(items[4]);
    EXPECT_GE(frame.getMinY(), 0);
    EXPECT_GE(onScreen(items[4]).getMinY() - frame.getMinY(), 7);
}

// A panel opened over the screen pauses it: the panel's group gets everything; Back only with a
// back handler, else the back key goes on to the layers.
TEST_F(FocusGroupTest, TheNewestActiveGroupThatIsNotPausedTakesTheCommands) {
    FocusGroup* panel = FocusGroup::create();
    // Item 5 now belongs to both groups, so the press below tells which group got the command: the
    // screen's group would have pressed 2.
    panel->addItem(items[5], "panel-5");
    panel->setFocusByName("panel-5");
    scene->addChild(panel, FocusGroup::kZOrder);
    send(NavCommand::Up);
    EXPECT_EQ(group->getFocusedName(), "2");
    send(NavCommand::Press);
    EXPECT_EQ(pressed, std::vector<std::string>{"5"});

    int backs = 0;
    panel->setBackHandler([&backs] { ++backs; });
    send(NavCommand::Back);
    EXPECT_EQ(backs, 1);

    panel->setActive(false);
    send(NavCommand::Up);
    EXPECT_EQ(group->getFocusedName(), "0");
    panel->setActive(true);
    panel->setPaused(true);
    // The panel is active again but paused, so the older group gets Down and goes from 0 back to
    // 2.
    send(NavCommand::Down);
    EXPECT_EQ(group->getFocusedName(), "2");
    group->setPaused(true);
    // With both groups paused nobody takes the command; otherwise Down would move the focus from 2
    // to 4.
    send(NavCommand::Down);
    EXPECT_EQ(group->getFocusedName(), "2");
    panel->setPaused(false);
    group->setPaused(false);
}

}  // namespace
}  // namespace eng
