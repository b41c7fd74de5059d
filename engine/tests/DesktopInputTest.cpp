/*
 * Drives DesktopInput with hand-made SDL events and checks what reaches the listeners. An event
 * goes into handleEvent, the shared TouchDispatcher passes the resulting touches, back keys and
 * focus commands to the recorder when it dispatches, and stepped() then closes the step; deliver()
 * keeps this order for the tests. Key and button presses become touches at fixed design points,
 * while mouse and finger positions are mapped through the letterbox. Dispatcher, Director and
 * ControlBindings are shared objects, so the fixture puts them back after each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ControlBindings.h"
#include "engine/DesktopInput.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace eng {
namespace {

// Everything the dispatcher delivers, as "began 50,48" lines; focus commands apart, as numbers.
class Recorder : public TouchListener, public BackKeyListener, public NavigationListener {
public:
    // The answer says whether the command was taken. A held direction repeats just when it was, so
    // takesCommands switches the recorder between a menu and a stage.
    bool navigate(NavCommand command) override {
        commands.push_back(command);
        return takesCommands;
    }
    std::vector<NavCommand> commands;
    bool takesCommands = false;  // as a menu's focus does
    void touchesBegan(const TouchSet& touches) override { record("began", touches); }
    void touchesMoved(const TouchSet& touches) override { record("moved", touches); }
    void touchesEnded(const TouchSet& touches) override { record("ended", touches); }
    void touchesCancelled(const TouchSet& touches) override { record("cancelled", touches); }
    void keyBackClicked() override { lines.push_back("back"); }

    std::vector<std::string> lines;

private:
    void record(const char* what, const TouchSet& touches) {
        for (Touch* t : touches)
            lines.push_back(std::string(what) + " " + std::to_string(int(t->getLocation().x)) + "," +
                            std::to_string(int(t->getLocation().y)));
    }
};

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event gamepadButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    // The same id as in stick(), so one removal event with id 3 lets go what either of them
    // pressed.
    e.cbutton.which = 3;
    e.cbutton.button = button;
    return e;
}

SDL_Event stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TouchDispatcher::getInstance().reset();
        TouchDispatcher::getInstance().addListener(&recorder);
        TouchDispatcher::getInstance().addBackKeyListener(&recorder);
        TouchDispatcher::getInstance().addNavigationListener(&recorder);
        // 1600 x 600 is wider than the 800 x 480 design, so the scale is 600 / 480 = 1.25, the
        // picture is 1000 wide and a bar of 300 is left on each side.
        Director::getInstance().setFrameSize(Size(1600, 600));
    }
    void TearDown() override {
        ControlBindings::getInstance().resetToDefaults();
        // A capture still waiting would swallow the first key of a later test.
        ControlBindings::getInstance().cancelCapture();
        // The dispatcher was given the address of recorder, a member of the fixture, so it has to
        // forget it before the fixture is destroyed.
        TouchDispatcher::getInstance().reset();
        AutoreleasePool::getInstance().drain();
        Director::getInstance().setFrameSize(Size(800, 480));
    }
    // Feeds the events and returns what one step's dispatch delivered.
    std::vector<std::string> deliver(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.handleEvent(e);
        // Cleared after the events are handled and before the dispatch, so the result holds what
        // this one dispatch delivered.
        recorder.lines.clear();
        recorder.commands.clear();
        TouchDispatcher::getInstance().dispatch();
        // Comes after the dispatch, since it ends the step in which a fresh press was seen: a
        // release held back for that press is delivered by the next deliver().
        input.stepped();
        return recorder.lines;
    }
    using Lines = std::vector<std::string>;
    Recorder recorder;
    DesktopInput input;
};

TEST_F(DesktopInputTest, KeysPressTheirSpots) {
    struct Case {
        SDL_Keycode key;
        const char* spot;
    };
    const Case cases[] = {{SDLK_LEFT, "50,48"},    {SDLK_a, "50,48"},      {SDLK_RIGHT, "140,48"},
                          {SDLK_d, "140,48"},      {SDLK_SPACE, "718,48"}, {SDLK_UP, "718,48"},
                          {SDLK_w, "718,48"},      {SDLK_z, "718,48"},     {SDLK_e, "718,430"},
                          {SDLK_PAGEUP, "718,430"}};
    for (const Case& c : cases) {
        // The second event is the system's key repeat, marked 1, and must not begin a second
        // touch.
        EXPECT_EQ(deliver({key(SDL_KEYDOWN, c.key), key(SDL_KEYDOWN, c.key, 1)}),
                  Lines{std::string("began ") + c.spot});
        // The press has already lived through one step, so its release is delivered at once.
        EXPECT_EQ(deliver({key(SDL_KEYUP, c.key)}), Lines{std::string("ended ") + c.spot});
    }
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_q), key(SDL_KEYUP, SDLK_q)}), Lines{});
}

// The game reads the pad once a step, so a tap between two steps must not begin and end in one.
TEST_F(DesktopInputTest, ATapQuickerThanAStepIsHeldForOneStep) {
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE)}), Lines{"began 718,48"});
    EXPECT_EQ(deliver({}), Lines{"ended 718,48"});
    EXPECT_FALSE(input.isHolding());
    // Pressed, let go and pressed again between two steps: one press, held on.
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYUP, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_LEFT)}),
              Lines{"began 50,48"});
    // The second press took back the waiting release, so no ended comes now.
    EXPECT_EQ(deliver({}), Lines{});
    EXPECT_TRUE(input.isHolding());
    // Held over a step, a key lets go at once; a fresh one waits for its step.
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_RIGHT), key(SDL_KEYUP, SDLK_LEFT)}),
              (Lines{"began 140,48", "ended 50,48"}));
    EXPECT_EQ(deliver({}), Lines{"ended 140,48"});
    // Focus loss ends a fresh press at once.
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_SPACE), window(SDL_WINDOWEVENT_FOCUS_LOST)}),
              (Lines{"began 718,48", "ended 718,48"}));
    EXPECT_EQ(deliver({}), Lines{});
}

// Two keys on one spot are two thumbs: each has a touch of its own.
TEST_F(DesktopInputTest, EachKeyIsATouchOfItsOwn) {
    deliver({key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_a)});
    // Letting go of Left ends its own touch; A still holds the same spot, so isHolding() stays
    // true.
    EXPECT_EQ(deliver({key(SDL_KEYUP, SDLK_LEFT)}), Lines{"ended 50,48"});
    EXPECT_TRUE(input.isHolding());
    EXPECT_EQ(deliver({key(SDL_KEYUP, SDLK_a)}), Lines{"ended 50,48"});
    EXPECT_FALSE(input.isHolding());
}

TEST_F(DesktopInputTest, FocusLossEndsEverythingHeld) {
    // The mouse press lands at x = (800 - 300) / 1.25 = 400 and y = (600 - 300) / 1.25 = 240.
    deliver({key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYDOWN, SDLK_SPACE),
             mouseButton(SDL_MOUSEBUTTONDOWN, 800, 300)});
    Lines ended = deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // Sorted, because the order in which held sources are let go is not part of what is checked.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (Lines{"ended 140,48", "ended 400,240", "ended 718,48"}));
    EXPECT_FALSE(input.isHolding());
    // The releases that come after the focus loss must not end the same touches a second time.
    EXPECT_EQ(deliver({key(SDL_KEYUP, SDLK_RIGHT), mouseButton(SDL_MOUSEBUTTONUP, 0, 0)}), Lines{});
}

// The window is 1600 x 600: exact fit scales x by 1/2 and y by 4/5, y turned up.
// The fixture's 1600 x 600 window shows the design at 1.25 between two bars 300 wide.
TEST_F(DesktopInputTest, MouseIsOneTouchInDesignPoints) {
    // Design x is (window x - 300) / 1.25 and design y is (600 - window y) / 1.25. A press at x =
    // 100 is left of the picture, so it begins no touch and its release has nothing to end.
    EXPECT_EQ(deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300)}), Lines{}) << "a press on a bar";
    EXPECT_EQ(deliver({mouseButton(SDL_MOUSEBUTTONUP, 100, 300)}), Lines{});
    // The picture's edge counts as inside: this is its bottom left corner.
    EXPECT_EQ(deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 600)}), Lines{"began 0,0"});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 1300;
    motion.motion.y = 0;
    EXPECT_EQ(deliver({motion}), Lines{"moved 800,480"});
    motion.motion.x = 1550;
    motion.motion.y = 300;
    // (1550 - 300) / 1.25 would be 1000, so x is held at 800, the design's width.
    EXPECT_EQ(deliver({motion}), Lines{"moved 800,240"}) << "dragged onto a bar: held at the edge";
    // The release comes at another place than the last motion, so a move to (550 - 300) / 1.25 =
    // 200 and (600 - 150) / 1.25 = 360 is sent before the end.
    EXPECT_EQ(deliver({mouseButton(SDL_MOUSEBUTTONUP, 550, 150)}), (Lines{"moved 200,360", "ended 200,360"}));
    SDL_Event fromTouch = mouseButton(SDL_MOUSEBUTTONDOWN, 400, 10);
    // SDL can make mouse events out of finger touches and marks them with this id. Taking them
    // would give one finger a second touch. The point itself is inside the picture, so the id
    // alone keeps it out.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(deliver({fromTouch}), Lines{});
}

// Fingers come as shares of the window and take the same letterbox.
TEST_F(DesktopInputTest, FingersAreTouchesOfTheirOwn) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // A quarter of 1600 is 400, giving x = 100 / 1.25 = 80; three quarters of 600 is 450, giving y
    // = 150 / 1.25 = 120.
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f;
    SDL_Event edge = down;
    edge.tfinger.fingerId = 8;
    edge.tfinger.x = 0.8125f;
    edge.tfinger.y = 0;
    SDL_Event onBar = down;
    onBar.tfinger.fingerId = 9;
    // 0.05 * 1600 = 80 lies on the left bar, so finger 9 gets no touch and its lifting later
    // delivers nothing.
    onBar.tfinger.x = 0.05f;
    EXPECT_EQ(deliver({down, edge, onBar}), (Lines{"began 80,120", "began 800,480"}));
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    SDL_Event barUp = onBar;
    barUp.type = SDL_FINGERUP;
    EXPECT_EQ(deliver({up, barUp}), Lines{"ended 80,120"});
}

TEST_F(DesktopInputTest, BackKeysAndGamepad) {
    // Four events give three lines: Backspace comes as a repeat and is dropped.
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_BACKSPACE, 1),
                       key(SDL_KEYDOWN, SDLK_AC_BACK),
                       gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK)}),
              (Lines{"back", "back", "back"}));
    EXPECT_EQ(deliver({gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                       gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)}),
              (Lines{"began 50,48", "began 718,48"}));
    EXPECT_EQ(deliver({gamepadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)}),
              Lines{"ended 718,48"});
    // The stick presses past half way and lets go only near the middle.
    EXPECT_EQ(deliver({stick(SDL_CONTROLLER_AXIS_LEFTX, 20000)}), Lines{"began 140,48"});
    // 12000 is below half of 32767, yet the press made at 20000 stays. The point of release lies
    // lower than the point of press, so a stick trembling around one value does not press again
    // and again.
    EXPECT_EQ(deliver({stick(SDL_CONTROLLER_AXIS_LEFTX, 12000)}), Lines{});
    EXPECT_EQ(deliver({stick(SDL_CONTROLLER_AXIS_LEFTX, 1000)}), Lines{"ended 140,48"});
    EXPECT_EQ(deliver({stick(SDL_CONTROLLER_AXIS_LEFTY, -30000)}), Lines{"began 718,48"});
    SDL_Event unplugged{};
    unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
    unplugged.cdevice.which = 3;
    // Button A was let go above, so the removal ends the two spots still held: the d-pad's left
    // and the stick's push upwards, which SDL reports as a negative y.
    Lines ended = deliver({unplugged});
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (Lines{"ended 50,48", "ended 718,48"}));
}

// A pad plugged in while the game runs: SDL's virtual joystick goes through the real device
// and button events, from the arrival event to a pressed spot.
TEST_F(DesktopInputTest, GamepadPluggedInWhileRunningPlaysAtOnce) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full number of axes and buttons, the SDL_CONTROLLER constants can serve as the
    // virtual joystick's own indexes, as in the calls that set button A.
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // Everything SDL queued from here on goes to the input, as the frame loop does.
    auto pump = [this] {
        // A virtual button that was set turns into an event at the joystick update, so this has to
        // run before the polling.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        std::vector<SDL_Event> events;
        while (SDL_PollEvent(&event)) events.push_back(event);
        for (const SDL_Event& e : events) input.handleEvent(e);
        recorder.lines.clear();
        recorder.commands.clear();
        TouchDispatcher::getInstance().dispatch();
        input.stepped();
        return recorder.lines;
    };
    // Hands over the arrival event before any button is pressed. SDL sends controller button
    // events for controllers that have been opened, and the test itself opens just the joystick.
    pump();
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    EXPECT_EQ(pump(), Lines{"began 718,48"});
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED), 0);
    EXPECT_EQ(pump(), Lines{"ended 718,48"});
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    // The removal event is handled while the game controller subsystem is still up; quitting it
    // comes last.
    pump();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST_F(DesktopInputTest, KeysAndButtonsTellTheFocusWhereToGo) {
    struct Case {
        SDL_Event press;
        NavCommand command;
    };
    // Escape and P are both Pause's keys by default, yet they give different commands, Back and
    // Pause. The pad's Back and Start differ in the same way.
    const Case cases[] = {
        {key(SDL_KEYDOWN, SDLK_UP), NavCommand::Up},
        {key(SDL_KEYDOWN, SDLK_w), NavCommand::Up},
        {key(SDL_KEYDOWN, SDLK_s), NavCommand::Down},
        {key(SDL_KEYDOWN, SDLK_a), NavCommand::Left},
        {key(SDL_KEYDOWN, SDLK_RIGHT), NavCommand::Right},
        {key(SDL_KEYDOWN, SDLK_RETURN), NavCommand::Press},
        {key(SDL_KEYDOWN, SDLK_SPACE), NavCommand::Press},
        {key(SDL_KEYDOWN, SDLK_z), NavCommand::Press},
        {key(SDL_KEYDOWN, SDLK_ESCAPE), NavCommand::Back},
        {key(SDL_KEYDOWN, SDLK_p), NavCommand::Pause},
        {key(SDL_KEYDOWN, SDLK_BACKSPACE), NavCommand::Back},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN), NavCommand::Down},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), NavCommand::Press},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), NavCommand::Back},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), NavCommand::Pause},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK), NavCommand::Back},
        {stick(SDL_CONTROLLER_AXIS_LEFTY, 30000), NavCommand::Down},
        {stick(SDL_CONTROLLER_AXIS_LEFTX, -30000), NavCommand::Left},
    };
    for (const Case& c : cases) {
        deliver({c.press});
        EXPECT_EQ(recorder.commands, std::vector<NavCommand>{c.command}) << int(c.command);
        // Let go again; letting go tells the focus nothing.
        SDL_Event release = c.press;
        // The release is made from the press itself, so the next case does not meet a control that
        // is still held.
        if (release.type == SDL_KEYDOWN) release.type = SDL_KEYUP;
        if (release.type == SDL_CONTROLLERBUTTONDOWN) release.type = SDL_CONTROLLERBUTTONUP;
        if (release.type == SDL_CONTROLLERAXISMOTION) release.caxis.value = 0;
        deliver({release});
        EXPECT_TRUE(recorder.commands.empty()) << int(c.command);
    }
    // The stick moves the focus once per push, not every event past the threshold.
    deliver({stick(SDL_CONTROLLER_AXIS_LEFTY, 30000)});
    EXPECT_EQ(deliver({stick(SDL_CONTROLLER_AXIS_LEFTY, 31000)}), Lines{});
    EXPECT_TRUE(recorder.commands.empty());
}

// Held for a second on a menu, a direction moves at once, again at 0.4 s and then every 0.12 s
// (0.52, 0.64, 0.76, 0.88, 1.0); in a stage, where nothing takes it, it moves once and the hero
// just walks. Letting go or losing the window's focus stops it.
TEST_F(DesktopInputTest, AHeldDirectionRepeatsOnAMenuOnly) {
    struct Case {
        SDL_Event press;
        SDL_Event release;
        bool onMenu;
        // Seven is the move at the press and six repeats, at 0.4, 0.52, 0.64, 0.76, 0.88 and 1.0
        // seconds.
        size_t movesInASecond;
    };
    const SDL_Event stickDown = stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    const SDL_Event stickBack = stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    const Case cases[] = {
        {key(SDL_KEYDOWN, SDLK_DOWN), key(SDL_KEYUP, SDLK_DOWN), true, 7},
        {key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_RIGHT), true, 7},
        {gamepadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP),
         gamepadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP), true, 7},
        {stickDown, stickBack, true, 7},
        {key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_RIGHT), false, 1},
        {stickDown, stickBack, false, 1},
        // Press keys never repeat.
        {key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN), true, 1},
    };
    for (const Case& c : cases) {
        recorder.takesCommands = c.onMenu;
        std::vector<NavCommand> moves;
        deliver({c.press});
        moves = recorder.commands;
        // Starts at 1, because the press above already took one step; together they make 60.
        for (int step = 1; step < 60; ++step) {
            deliver({});
            moves.insert(moves.end(), recorder.commands.begin(), recorder.commands.end());
        }
        EXPECT_EQ(moves.size(), c.movesInASecond) << int(moves.front()) << (c.onMenu ? " on a menu" : "");
        deliver({c.release});
        // The comma runs a step first and then reads what it recorded; the inner parentheses keep
        // the macro from taking this as two arguments.
        for (int step = 0; step < 60; ++step) EXPECT_EQ((deliver({}), recorder.commands.size()), 0u);
    }
    // The recorder has to take the command, or there would be no repeat to stop and the check
    // after the focus loss would prove nothing.
    recorder.takesCommands = true;
    deliver({key(SDL_KEYDOWN, SDLK_UP)});
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    for (int step = 0; step < 60; ++step) EXPECT_EQ((deliver({}), recorder.commands.size()), 0u);
}

TEST_F(DesktopInputTest, ARebindingMovesWhatAKeyPressesAndAWaitingScreenTakesTheNextKey) {
    ControlBindings& bindings = ControlBindings::getInstance();
    // Jump's list becomes K alone, so K now presses the jump spot and also sends Press to the
    // focus.
    bindings.bindKey(ControlAction::Jump, SDLK_k);
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_k)}), Lines{"began 718,48"});
    EXPECT_EQ(recorder.commands, std::vector<NavCommand>{NavCommand::Press});
    deliver({key(SDL_KEYUP, SDLK_k)});
    // Space no longer jumps, but it still presses the focused button.
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_SPACE)}), Lines{});
    EXPECT_EQ(recorder.commands, std::vector<NavCommand>{NavCommand::Press});
    deliver({key(SDL_KEYUP, SDLK_SPACE)});

    bindings.startCapture(ControlBindings::Capture::Key);
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_LEFT)}), Lines{});
    EXPECT_TRUE(recorder.commands.empty());
    // Taking the code ends the capture but binds nothing: Left still presses its old spot below.
    EXPECT_EQ(bindings.takeCaptured(), std::optional<int>(SDLK_LEFT));
    EXPECT_EQ(bindings.getCapture(), ControlBindings::Capture::None);
    deliver({key(SDL_KEYUP, SDLK_LEFT)});
    EXPECT_EQ(deliver({key(SDL_KEYDOWN, SDLK_LEFT)}), Lines{"began 50,48"});
}

}  // namespace
}  // namespace eng
