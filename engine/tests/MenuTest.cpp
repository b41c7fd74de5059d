/*
 * Drives a menu with queued touches and checks who gets them. The fixture puts two touch layers
 * and a menu in a running scene; touches wait in the dispatcher until the next step delivers them.
 * Layers and menu callbacks append a line to one shared list, which the tests compare in order. A
 * touch that no item takes goes on to both layers, the higher one first.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"

namespace eng {
namespace {

// Cleared by SetUp, and again inside tests that want to see only what follows.
std::vector<std::string> events;

// A touch layer like the stage layer or the pad: notes every touch it is given.
class TouchLayer : public Layer {
public:
    // Touch and keys are enabled before the layer has a parent. That is enough for it to receive
    // them once it runs in a scene.
    static TouchLayer* make(const std::string& name) {
        auto* layer = new TouchLayer();
        autoreleasedIfInitialized(layer, layer->init());
        layer->name_ = name;
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        return layer;
    }
    void touchesBegan(const TouchSet&) override { events.push_back(name_ + " began"); }
    void touchesEnded(const TouchSet&) override { events.push_back(name_ + " ended"); }
    void keyBackClicked() override { events.push_back(name_ + " back"); }

private:
    std::string name_;
};

// The owner of the menu callbacks.
class Handler : public Node {
public:
    ENG_CREATE(Handler)
    void pressed(Ref* sender) {
        auto* item = static_cast<Node*>(sender);
        events.push_back("item " + std::to_string(item->getTag()));
    }
    // Notes the index as it stands during the call, which shows whether the toggle had already
    // moved on.
    void toggled(Ref* sender) {
        auto* toggle = static_cast<MenuItemToggle*>(sender);
        events.push_back("toggle " + std::to_string(toggle->getSelectedIndex()));
    }
};

// An empty node in place of a picture: the items take their size from it, and the tests look at
// its visibility.
Node* image(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
}

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        scene = runScene();
        handler = Handler::create();
        // Its place in the scene keeps the handler alive for the length of the test.
        scene->addChild(handler);
        scene->addChild(TouchLayer::make("stage"), 0);
        scene->addChild(TouchLayer::make("pad"), 1);
        menu = Menu::create();
        scene->addChild(menu, 2);
    }
    // A 100 x 50 item centred on (x, y).
    MenuItemSprite* addItem(int tag, float x, float y, Node* parent = nullptr) {
        auto* item = MenuItemSprite::create(image(100, 50), image(100, 50), image(100, 50), handler,
                                            menu_selector(Handler::pressed));
        item->setTag(tag);
        item->setPosition(x, y);
        (parent ? parent : menu)->addChild(item);
        return item;
    }
    // Queues a press and its release at one point; a single step delivers both.
    void tap(float x, float y) {
        queueTap(1, Vec2(x, y));
        steps(1);
    }
    Scene* scene = nullptr;
    Handler* handler = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, ATapOnAnEnabledVisibleItemIsSwallowedAndOthersReachEveryLayer) {
    addItem(1, 400, 240);
    tap(400, 240);
    EXPECT_EQ(events, std::vector<std::string>{"item 1"});
    events.clear();
    tap(50, 48);
    EXPECT_EQ(events, (std::vector<std::string>{"pad began", "stage began", "pad ended", "stage ended"}));
}

// Four ways to be out of reach: disabled, hidden, inside a hidden frame and inside a hidden menu.
// Each tap must go through to the layers as if no item were there.
TEST_F(MenuTest, HiddenOrDisabledItemsNeverReact) {
    Node* frame = Node::create();
    menu->addChild(frame);
    addItem(1, 100, 100)->setEnabled(false);
    addItem(2, 300, 100)->setVisible(false);
    addItem(3, 500, 100, frame);
    frame->setVisible(false);
    Menu* hiddenMenu = Menu::create();
    scene->addChild(hiddenMenu);
    addItem(4, 700, 100, hiddenMenu);
    hiddenMenu->setVisible(false);
    for (float x : {100, 300, 500, 700}) {
        events.clear();
        tap(x, 100);
        EXPECT_EQ(events, (std::vector<std::string>{"pad began", "stage began", "pad ended", "stage ended"}))
            << x;
    }
}

TEST_F(MenuTest, TheCallbackFiresOnReleaseOverThePressedItemOnly) {
    MenuItemSprite* item = addItem(1, 400, 240);
    addItem(2, 600, 240);
    TouchDispatcher& touches = TouchDispatcher::getInstance();
    touches.queueBegan(1, Vec2(400, 240));
    steps(1);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // The held touch still belongs to item 1, which loses its pressed look when the finger leaves
    // it. Item 2 does not take the touch over, so the release there fires neither callback.
    touches.queueMoved(1, Vec2(600, 240));
    steps(1);
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    touches.queueEnded(1, Vec2(600, 240));
    steps(1);
    EXPECT_TRUE(events.empty());

    touches.queueBegan(1, Vec2(400, 240));
    touches.queueMoved(1, Vec2(0, 0));
    // Item 1 covers 350..450 by 215..265, so this point is just inside. Leaving the item and
    // coming back before the release still counts as a press.
    touches.queueMoved(1, Vec2(449, 264));
    touches.queueEnded(1, Vec2(449, 264));
    steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"item 1"});
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, OneTouchAtATimeAndTheOthersGoToTheLayers) {
    addItem(1, 400, 240);
    TouchDispatcher& touches = TouchDispatcher::getInstance();
    touches.queueBegan(1, Vec2(400, 240));
    // This point is on the item too, but the menu is already following touch 1, so touch 2 goes to
    // the layers.
    touches.queueBegan(2, Vec2(410, 250));
    touches.queueEnded(2, Vec2(410, 250));
    touches.queueEnded(1, Vec2(400, 240));
    steps(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"pad began", "stage began", "pad ended", "stage ended", "item 1"}));
}

TEST_F(MenuTest, HitTestUsesTheItemsRectangleOnScreenBordersIncluded) {
    // A card inside a moved, half-size parent: the item covers (250..300, 137.5..162.5) on screen.
    Node* card = Node::create();
    card->setPosition(200, 100);
    card->setNodeScale(0.5f);
    Menu* cardMenu = Menu::create();
    card->addChild(cardMenu);
    scene->addChild(card);
    addItem(1, 150, 100, cardMenu);
    struct Case {
        Vec2 at;
        bool hits;
    };
    // The item's centre lands at (200 + 150 * 0.5, 100 + 100 * 0.5) = (275, 150), with half sizes
    // of 25 and 12.5. The first two points are opposite corners. The last one is the item's
    // position within its menu, which is not where it shows on screen.
    for (Case c : {Case{{250, 137.5f}, true}, Case{{300, 162.5f}, true}, Case{{275, 143}, true},
                   Case{{249.9f, 140}, false}, Case{{275, 162.6f}, false}, Case{{150, 100}, false}}) {
        events.clear();
        tap(c.at.x, c.at.y);
        // A hit leaves the item's line alone; a miss leaves four lines from the two layers.
        EXPECT_EQ(events.size() == 1, c.hits) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MenuTest, OverlappingItemsAreTriedInZThenInsertionOrder) {
    addItem(1, 400, 240);
    addItem(2, 420, 240);
    MenuItemSprite* low = addItem(3, 440, 240);
    // The lowest z is tried first. The items start at x = 350, 370 and 390, so a tap at 420 is on
    // all three and goes to item 3. A tap at 380 is on items 1 and 2 only, which share a z, and
    // goes to the one added first.
    menu->reorderChild(low, -1);
    tap(420, 240);
    tap(380, 240);
    EXPECT_EQ(events, (std::vector<std::string>{"item 3", "item 1"}));
}

TEST_F(MenuTest, AToggleMovesOnBeforeItsCallbackAndWraps) {
    auto* toggle = MenuItemToggle::create(handler, menu_selector(Handler::toggled),
                                          {MenuItemSprite::create(image(60, 30), nullptr, nullptr, nullptr),
                                           MenuItemSprite::create(image(80, 40), nullptr, nullptr, nullptr)});
    ASSERT_NE(toggle, nullptr);
    toggle->setPosition(400, 240);
    menu->addChild(toggle);
    // Setting the index from code changes the shown item and the size but does not call back.
    toggle->setSelectedIndex(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(toggle->getContentSize(), Size(80, 40));
    // From index 1 of two, the first tap wraps to 0 and the second moves on to 1.
    tap(400, 240);
    tap(400, 240);
    EXPECT_EQ(events, (std::vector<std::string>{"toggle 0", "toggle 1"}));
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledImageOrElseItsNormalOne) {
    MenuItemSprite* item = addItem(1, 400, 240);
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // The item is still disabled, but with no image for that state it falls back on the normal
    // one.
    item->setDisabledImage(nullptr);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    item->selected();
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ReplacingTheNormalImageResizesTheItem) {
    MenuItemSprite* item = addItem(1, 400, 240);
    item->setNormalImage(image(200, 20));
    EXPECT_EQ(item->getContentSize(), Size(200, 20));
    // The new image covers 300..500 across. The old one ended at 450, so a hit here shows that the
    // touch area has grown as well.
    tap(495, 240);
    EXPECT_EQ(events, std::vector<std::string>{"item 1"});
    // A normal image is required: without one there is no item.
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, LayersRegisterWhileRunningOnly) {
    TouchLayer* late = TouchLayer::make("late");  // enabled before it runs
    // The step inside tap() empties the pool at its end, so the test needs a reference of its own
    // until the scene holds the layer.
    late->retain();
    tap(10, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"pad began", "stage began", "pad ended", "stage ended"}));
    events.clear();
    scene->addChild(late, 5);
    late->release();
    // The key and the tap are delivered in the same step, in the order queued, and each goes
    // through the layers from the highest z down.
    TouchDispatcher::getInstance().queueBackKey();
    tap(10, 10);
    EXPECT_EQ(events,
              (std::vector<std::string>{"late back", "pad back", "stage back", "late began", "pad began",
                                        "stage began", "late ended", "pad ended", "stage ended"}));
    events.clear();
    // Switched off while still in the scene, then removed: neither the key nor the touch may reach
    // the layer after that.
    late->setTouchEnabled(false);
    late->setKeypadEnabled(false);
    scene->removeChild(late);
    TouchDispatcher::getInstance().queueBackKey();
    tap(10, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"pad back", "stage back", "pad began", "stage began",
                                                "pad ended", "stage ended"}));
}

}  // namespace
}  // namespace eng
