#pragma once

#include <map>
#include <set>

#include "engine/PadSpots.h"
#include "engine/Touch.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace eng {

// Turns desktop input into touches for the TouchDispatcher, so the game only ever sees
// thumbs. The mouse is one touch; touch-screen fingers are touches, both mapped through the
// window's letterbox: a press on a bar beside the picture is no touch, and a touch dragged onto
// a bar stays at the picture's edge. Keys and gamepad buttons press the pad's fixed home spots
// (PadSpots.h), each with a touch of its own, as ControlBindings binds them (by default Left/A
// and Right/D the arrows, Space/Up/W/Z the function button, E/Page Up the raised function spot;
// on a gamepad the d-pad, the left stick, A and Y). Every key and button also tells the screen's
// focus where to go (NavCommand): arrows, WASD, the d-pad and the stick move it; Return, Space,
// Z, A and the jump keys press; Esc, Backspace, B and Back go back; P, Start and the other pause
// keys pause. Pads may come and go while the game runs.
// The system's key repeat is ignored; a direction held on a menu repeats at the pace of
// NavigationRepeat. A touch lasts at least one game step: a key tapped between two steps
// (quicker than a frame, or while a slow frame was drawn) still presses the pad for one step,
// since the game reads what is held once a step. Losing window focus ends (not cancels) every
// touch still held at once, so the pad never keeps walking on its own.
class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Feeds one SDL event; returns true when it was input this class handled.
    bool handleEvent(const SDL_Event& event);
    // Ends every touch still held (focus loss).
    void releaseAll();
    // Call after every game step: touches let go before any step saw them pressed end now.
    void stepped();
    // Whether any key, button, finger or the mouse holds a touch.
    bool isHolding() const { return !held_.empty(); }

    // Source ids given to the dispatcher: one for the mouse, one per key, one per finger, one
    // per gamepad control.
    static constexpr int kMouseSource = 1;
    static constexpr int kFirstKeySource = 100;
    static constexpr int kFirstFingerSource = 10000;
    static constexpr int kFirstGamepadSource = 1000000;

private:
    void handleKey(const SDL_Event& event);
    void handleGamepadButton(const SDL_Event& event);
    void handleGamepadAxis(const SDL_Event& event);
    void handleGamepadDevice(const SDL_Event& event);
    // Begins a touch of source at location, unless source holds one already.
    void press(int source, const Vec2& location);
    // Ends the touch of source at its last location, if it holds one; after the next step if
    // no step has seen it yet.
    void release(int source);
    // Ends the touch of source at once, if it holds one.
    void end(int source);
    void move(int source, const Vec2& location);
    void pressSpot(int source, PadButton button) { press(source, padSpot(button).location); }
    // A stick direction held past the press threshold and not yet back inside the release one.
    // Its first push past the threshold also moves the focus.
    void updateStick(int source, PadButton button, NavCommand command, int value, int sign);
    // Tells the screen's focus a command of source, pressed (down) or let go; only directions
    // are told when they are let go, so that their repeat stops.
    void navigate(int source, NavCommand command, bool down);
    // The touch source of a key, the same for every press of it.
    int keySource(int key);
    void releaseGamepad(int instance);

    std::map<int, Vec2> held_;  // source -> last location
    std::set<int> pressedSinceStep_;
    std::set<int> releasedBeforeStep_;
    std::map<long long, int> fingerSources_;
    std::map<int, int> keySources_;
    int nextKeySource_ = kFirstKeySource;
    std::set<int> stickDown_;       // stick sources pushed down (they press no spot)
    std::set<int> navigationHeld_;  // sources holding a focus direction
    int nextFingerSource_ = kFirstFingerSource;
    std::map<int, SDL_GameController*> gamepads_;  // instance id -> open controller
};

}  // namespace eng
