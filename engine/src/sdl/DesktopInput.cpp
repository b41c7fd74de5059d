#include "engine/DesktopInput.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace eng {
namespace {

struct KeySpot {
    SDL_Keycode key;
    PadButton button;
};

// The position in this table makes each key's touch source.
constexpr KeySpot kKeySpots[] = {
    {SDLK_LEFT, PadButton::Left},      {SDLK_a, PadButton::Left},
    {SDLK_RIGHT, PadButton::Right},    {SDLK_d, PadButton::Right},
    {SDLK_SPACE, PadButton::Function}, {SDLK_UP, PadButton::Function},
    {SDLK_w, PadButton::Function},     {SDLK_z, PadButton::Function},
    {SDLK_e, PadButton::FunctionTop},  {SDLK_PAGEUP, PadButton::FunctionTop},
};

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Gamepad controls that press a spot, in the order that makes their touch sources.
enum GamepadControl { kPadLeft, kPadRight, kPadUp, kSouth, kStickLeft, kStickRight, kStickUp, kControlCount };

int gamepadSource(int instance, int control) {
    return DesktopInput::kFirstGamepadSource + instance * kControlCount + control;
}

// Stick travel (of 32767) that presses, and the travel below which it lets go again.
constexpr int kStickPress = 16000;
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
            move(kMouseSource, mouseLocation(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            move(kMouseSource, mouseLocation(event.button.x, event.button.y));
            release(kMouseSource);
            return true;
        case SDL_FINGERDOWN: {
            auto [it, added] = fingerSources_.emplace(event.tfinger.fingerId, nextFingerSource_);
            if (added) ++nextFingerSource_;
            press(it->second, fingerLocation(event.tfinger.x, event.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingerSources_.find(event.tfinger.fingerId);
            if (it == fingerSources_.end()) return true;
            move(it->second, fingerLocation(event.tfinger.x, event.tfinger.y));
            if (event.type == SDL_FINGERUP) {
                release(it->second);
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
}

void DesktopInput::stepped() {
    pressedSinceStep_.clear();
    const std::set<int> released = std::move(releasedBeforeStep_);
    releasedBeforeStep_.clear();
    for (int source : released) end(source);
}

void DesktopInput::handleKey(const SDL_Event& event) {
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (isBackKey(key)) {
        if (event.type == SDL_KEYDOWN) TouchDispatcher::getInstance().queueBackKey();
        return;
    }
    for (size_t i = 0; i < sizeof kKeySpots / sizeof kKeySpots[0]; ++i) {
        if (kKeySpots[i].key != key) continue;
        const int source = kFirstKeySource + int(i);
        if (event.type == SDL_KEYDOWN)
            pressSpot(source, kKeySpots[i].button);
        else
            release(source);
        return;
    }
}

void DesktopInput::handleGamepadButton(const SDL_Event& event) {
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    int control = -1;
    PadButton button = PadButton::Function;
    switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_BACK:
            if (down) TouchDispatcher::getInstance().queueBackKey();
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            control = kPadLeft, button = PadButton::Left;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            control = kPadRight, button = PadButton::Right;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            control = kPadUp;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            control = kSouth;
            break;
        default:
            return;
    }
    const int source = gamepadSource(event.cbutton.which, control);
    if (down)
        pressSpot(source, button);
    else
        release(source);
}

void DesktopInput::handleGamepadAxis(const SDL_Event& event) {
    const int instance = event.caxis.which;
    const int value = event.caxis.value;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        updateStick(gamepadSource(instance, kStickLeft), PadButton::Left, value, -1);
        updateStick(gamepadSource(instance, kStickRight), PadButton::Right, value, 1);
    } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        updateStick(gamepadSource(instance, kStickUp), PadButton::Function, value, -1);  // y grows downwards
    }
}

void DesktopInput::updateStick(int source, PadButton button, int value, int sign) {
    const int travel = value * sign;
    if (travel > kStickPress)
        pressSpot(source, button);
    else if (travel < kStickRelease)
        release(source);
}

void DesktopInput::handleGamepadDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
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
        SDL_GameControllerClose(controller);  // already open: SDL reports pads present at start twice
        return;
    }
    gamepads_[instance] = controller;
    ENG_LOG_INFO("gamepad connected: %s", SDL_GameControllerName(controller));
}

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
    const Vec2 location = it->second;
    held_.erase(it);
    TouchDispatcher::getInstance().queueEnded(source, location);
}

}  // namespace eng
