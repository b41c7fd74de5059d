#include "engine/DesktopInput.h"

#include <SDL.h>

#include <optional>

#include "engine/ControlBindings.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace eng {
namespace {

// The stage actions that press a spot of the pad, and the spot each presses.
std::optional<PadButton> spotOf(ControlAction action) {
    switch (action) {
        case ControlAction::Left:
            return PadButton::Left;
        case ControlAction::Right:
            return PadButton::Right;
        case ControlAction::Jump:
            return PadButton::Function;
        case ControlAction::RaisedJump:
            return PadButton::FunctionTop;
        case ControlAction::Pause:
            break;
    }
    return std::nullopt;
}

// The bound jump presses the focus and the bound pause pauses, whichever key or button it is.
std::optional<NavCommand> navCommandOfAction(std::optional<ControlAction> action) {
    if (action == ControlAction::Jump) return NavCommand::Press;
    if (action == ControlAction::Pause) return NavCommand::Pause;
    return std::nullopt;
}

// What a key tells a screen's focus. The arrows and WASD always move it, Return, Space and Z
// always press, Esc, Backspace and the phone's back key always go back; besides those, the jump
// keys press and the pause keys pause, whatever the player bound them to.
std::optional<NavCommand> navCommandOfKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_w:
            return NavCommand::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return NavCommand::Down;
        case SDLK_LEFT:
        case SDLK_a:
            return NavCommand::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return NavCommand::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
        case SDLK_z:
            return NavCommand::Press;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return NavCommand::Back;
        default:
            break;
    }
    return navCommandOfAction(ControlBindings::getInstance().actionOfKey(key));
}

// The same for a gamepad button: the d-pad moves, A presses, B and Back go back; the jump and
// pause buttons as for keys.
std::optional<NavCommand> navCommandOfButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return NavCommand::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return NavCommand::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return NavCommand::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return NavCommand::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return NavCommand::Press;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return NavCommand::Back;
        default:
            break;
    }
    return navCommandOfAction(ControlBindings::getInstance().actionOfButton(button));
}

// Gamepad controls with a touch source of their own: every button, then the stick's three
// directions.
enum StickControl {
    kStickLeft = SDL_CONTROLLER_BUTTON_MAX,
    kStickRight,
    kStickUp,
    kStickDown,
    kControlCount
};

// Each gamepad instance owns a block of seven sources: instance 2 with kPadUp is 2 * 7 + 2 = 16
// past the first.
int gamepadSource(int instance, int control) {
    return DesktopInput::kFirstGamepadSource + instance * kControlCount + control;
}

// Stick travel (of 32767) that presses, and the travel below which it lets go again.
constexpr int kStickPress = 16000;
// The gap between the two limits stops a stick resting near one threshold from pressing and
// releasing over and over.
constexpr int kStickRelease = 8000;

// Fingers come as shares of the window's width and height.
Vec2 fingerLocation(float x, float y) {
    const Size& window = Director::getInstance().getFrameSize();
    return Director::getInstance().convertWindowToDesign(Vec2(x * window.width, y * window.height));
}

Vec2 mouseLocation(int x, int y) {
    return Director::getInstance().convertWindowToDesign(Vec2(float(x), float(y)));
}

bool isOnPicture(const Vec2& design) {
    return Rect(0, 0, Director::kDesignWidth, Director::kDesignHeight).containsPoint(design);
}

// A touch dragged onto a bar stays at the picture's edge, as a thumb does at a phone's.
Vec2 keptOnPicture(const Vec2& design) {
    return Vec2(SDL_clamp(design.x, 0.0f, Director::kDesignWidth),
                SDL_clamp(design.y, 0.0f, Director::kDesignHeight));
}

}  // namespace

DesktopInput::~DesktopInput() {
    for (auto& entry : gamepads_) SDL_GameControllerClose(entry.second);
}

// Returns true for events taken here, even if they cause no touch, and false for those left to the
// caller.
bool DesktopInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            return true;
        // Touch screens also send mouse events of their own; the fingers are delivered already.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            press(kMouseSource, mouseLocation(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Has no effect unless the button is down, because move ignores sources that are not
            // held.
            move(kMouseSource, mouseLocation(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            // Moves first, so the touch ends where the button came up and not at the last motion
            // event.
            move(kMouseSource, mouseLocation(event.button.x, event.button.y));
            release(kMouseSource);
            return true;
        case SDL_FINGERDOWN: {
            // Each new contact gets a fresh source. If SDL repeats a down for a known finger,
            // emplace keeps the existing source and press then ignores it.
            auto [it, added] = fingerSources_.emplace(event.tfinger.fingerId, nextFingerSource_);
            if (added) ++nextFingerSource_;
            press(it->second, fingerLocation(event.tfinger.x, event.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingerSources_.find(event.tfinger.fingerId);
            // The finger is unknown after releaseAll has cleared the map; its remaining events are
            // swallowed until it touches down again.
            if (it == fingerSources_.end()) return true;
            move(it->second, fingerLocation(event.tfinger.x, event.tfinger.y));
            if (event.type == SDL_FINGERUP) {
                release(it->second);
                // Forgetting the finger now, even if its end is still deferred, gives a second tap
                // within the same step its own source, so the two taps stay separate.
                fingerSources_.erase(it);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handleGamepadButton(event);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            handleGamepadAxis(event);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            handleGamepadDevice(event);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            releaseAll();
            return true;
        default:
            return false;
    }
}

void DesktopInput::releaseAll() {
    pressedSinceStep_.clear();
    releasedBeforeStep_.clear();
    while (!held_.empty()) end(held_.begin()->first);
    fingerSources_.clear();
    for (int source : navigationHeld_) TouchDispatcher::getInstance().queueNavigationLetGo(source);
    navigationHeld_.clear();
}

void DesktopInput::navigate(int source, NavCommand command, bool down) {
    TouchDispatcher& dispatcher = TouchDispatcher::getInstance();
    const bool direction = command == NavCommand::Up || command == NavCommand::Down ||
                           command == NavCommand::Left || command == NavCommand::Right;
    if (!direction) {
        if (down) dispatcher.queueNavigation(command);
        return;
    }
    // A second press without a let-go (SDL's own repeats never come here) moves again.
    if (down) {
        navigationHeld_.insert(source);
        dispatcher.queueHeldNavigation(source, command);
    } else if (navigationHeld_.erase(source)) {
        dispatcher.queueNavigationLetGo(source);
    }
}

// Call after each step. From here on, a release of anything pressed earlier takes effect
// immediately, and the releases held back during the step are now queued as ended.
void DesktopInput::stepped() {
    pressedSinceStep_.clear();
    // Taken into a local set and the member cleared, since a moved-from set has no guaranteed
    // contents.
    const std::set<int> released = std::move(releasedBeforeStep_);
    releasedBeforeStep_.clear();
    for (int source : released) end(source);
}

void DesktopInput::handleKey(const SDL_Event& event) {
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    ControlBindings& bindings = ControlBindings::getInstance();
    if (down && bindings.offerKey(key)) return;
    const std::optional<ControlAction> action = bindings.actionOfKey(key);
    const std::optional<PadButton> spot = action ? spotOf(*action) : std::nullopt;
    if (spot) {
        const int source = keySource(key);
        if (down)
            pressSpot(source, *spot);
        else
            release(source);
    }
    // After the spot, so a key that both jumps and presses reaches the pad first.
    const std::optional<NavCommand> command = navCommandOfKey(key);
    if (command) navigate(keySource(key), *command, down);
}

int DesktopInput::keySource(int key) {
    auto [it, added] = keySources_.emplace(key, nextKeySource_);
    if (added) ++nextKeySource_;
    return it->second;
}

void DesktopInput::handleGamepadButton(const SDL_Event& event) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    const int button = event.cbutton.button;
    if (down && ControlBindings::getInstance().offerButton(button)) return;
    const std::optional<ControlAction> action = ControlBindings::getInstance().actionOfButton(button);
    const std::optional<PadButton> spot = action ? spotOf(*action) : std::nullopt;
    if (spot) {
        const int source = gamepadSource(event.cbutton.which, button);
        if (down)
            pressSpot(source, *spot);
        else
            release(source);
    }
    const std::optional<NavCommand> command = navCommandOfButton(button);
    if (command) navigate(gamepadSource(event.cbutton.which, button), *command, down);
}

void DesktopInput::handleGamepadAxis(const SDL_Event& event) {
    const int instance = event.caxis.which;
    const int value = event.caxis.value;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        updateStick(gamepadSource(instance, kStickLeft), PadButton::Left, NavCommand::Left, value, -1);
        updateStick(gamepadSource(instance, kStickRight), PadButton::Right, NavCommand::Right, value, 1);
    } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // y grows downwards. Down presses no spot but moves the focus.
        updateStick(gamepadSource(instance, kStickUp), PadButton::Function, NavCommand::Up, value, -1);
        const int down = gamepadSource(instance, kStickDown);
        if (value > kStickPress && !stickDown_.count(down)) {
            stickDown_.insert(down);
            navigate(down, NavCommand::Down, true);
        } else if (value < kStickRelease && stickDown_.erase(down)) {
            navigate(down, NavCommand::Down, false);
        }
    }
}

void DesktopInput::updateStick(int source, PadButton button, NavCommand command, int value, int sign) {
    const int travel = value * sign;
    if (travel > kStickPress) {
        if (held_.count(source)) return;
        pressSpot(source, button);
        navigate(source, command, true);
    } else if (travel < kStickRelease && held_.count(source)) {
        release(source);
        navigate(source, command, false);
    }
}

void DesktopInput::handleGamepadDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // For a removal, which is the instance id; for an addition it is a device index, so the
        // instance id has to be asked from the opened controller.
        releaseGamepad(event.cdevice.which);
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
    if (!controller) {
        ENG_LOG_WARN("gamepad not opened: %s", SDL_GetError());
        return;
    }
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (gamepads_.count(instance)) {
        // SDL counts opens of the same device, so this close only gives back the extra reference.
        SDL_GameControllerClose(controller);  // already open: SDL reports pads present at start twice
        return;
    }
    gamepads_[instance] = controller;
    ENG_LOG_INFO("gamepad connected: %s", SDL_GameControllerName(controller));
}

// Releases every control first, so no touch stays down for a gamepad that is gone. A deferred end
// needs only the source number, not the open controller.
void DesktopInput::releaseGamepad(int instance) {
    for (int control = 0; control < kControlCount; ++control) release(gamepadSource(instance, control));
    auto it = gamepads_.find(instance);
    if (it == gamepads_.end()) return;
    SDL_GameControllerClose(it->second);
    gamepads_.erase(it);
}

void DesktopInput::press(int source, const Vec2& location) {
    // The bars beside the picture are not part of the screen.
    if (!isOnPicture(location)) return;
    // Let go and pressed again before a step saw either: it never stopped being held.
    if (releasedBeforeStep_.erase(source)) return;
    if (!held_.emplace(source, location).second) return;
    pressedSinceStep_.insert(source);
    TouchDispatcher::getInstance().queueBegan(source, location);
}

void DesktopInput::move(int source, const Vec2& location) {
    auto it = held_.find(source);
    const Vec2 kept = keptOnPicture(location);
    if (it == held_.end() || it->second == kept) return;
    it->second = kept;
    TouchDispatcher::getInstance().queueMoved(source, kept);
}

// For a source pressed since the last step, the end is only noted and stepped queues it later.
// Otherwise a quick tap would begin and end within one step, and code that looks at held state
// once per step would miss it.
void DesktopInput::release(int source) {
    if (!held_.count(source)) return;
    if (pressedSinceStep_.count(source)) {
        releasedBeforeStep_.insert(source);
        return;
    }
    end(source);
}

void DesktopInput::end(int source) {
    auto it = held_.find(source);
    if (it == held_.end()) return;
    // Copied before the erase, which destroys the entry it lives in.
    const Vec2 location = it->second;
    held_.erase(it);
    TouchDispatcher::getInstance().queueEnded(source, location);
}

}  // namespace eng
