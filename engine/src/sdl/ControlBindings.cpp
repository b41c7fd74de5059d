/*
 * Maps keys and gamepad buttons to actions, starting from a table of defaults that stored lists
 * can replace one by one. Lookups go from a code to its action, and rebinding trades codes between
 * actions so that the new code ends with one action. For a rebind by the player, startCapture arms
 * a wait, the input side offers each press, and takeCaptured hands over the first one accepted.
 * Keys and buttons share the same rebind, load and save code, told apart by a member pointer or a
 * kind string.
 */
#include "engine/ControlBindings.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace eng {
namespace {

// The most keys or buttons one action may hold in the store; more is a damaged entry.
constexpr int kMaxCodes = 8;

struct Defaults {
    std::vector<int> keys;
    std::vector<int> buttons;
};

// The rows are found by the action's number, so their order must follow the values of
// ControlAction; a new action needs its row at the matching place.
const Defaults& defaultsOf(ControlAction action) {
    static const Defaults defaults[ControlBindings::kActionCount] = {
        {{SDLK_LEFT, SDLK_a}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
        {{SDLK_RIGHT, SDLK_d}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
        {{SDLK_SPACE, SDLK_UP, SDLK_w, SDLK_z}, {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP}},
        {{SDLK_e, SDLK_PAGEUP}, {SDL_CONTROLLER_BUTTON_Y}},
        {{SDLK_ESCAPE, SDLK_p}, {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK}},
    };
    return defaults[static_cast<int>(action)];
}

// SDL gives an empty name to a key code it doesn't know, so a code without a name counts as
// damaged.
bool isKnownKey(int key) {
    const char* name = SDL_GetKeyName(key);
    return name && *name;
}

bool isKnownButton(int button) {
    return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX;
}

// Without an index this names the count, with one a single code: "Control_jump_keys" holds 4 for
// the default jump keys, and "Control_jump_keys_0" to "Control_jump_keys_3" hold the codes.
std::string storeKey(ControlAction action, const char* kind, int index = -1) {
    std::string key = std::string("Control_") + ControlBindings::actionName(action) + "_" + kind;
    return index < 0 ? key : key + "_" + std::to_string(index);
}

// The codes stored for one action's keys or buttons; nothing when none are stored or the entry
// is damaged (logged).
std::optional<std::vector<int>> loadCodes(const UserDefault& store, ControlAction action, const char* kind,
                                          bool (*isKnown)(int)) {
    const int count = store.getIntegerForKey(storeKey(action, kind), 0);
    // Zero is also the fallback for a missing count, so it passes without a warning.
    if (count == 0) return std::nullopt;
    std::vector<int> codes;
    // The count is checked before any code is read, so a damaged count of a million costs no
    // lookups. An unknown code ends the loop early, which leaves the list shorter than the count
    // and fails the check below.
    for (int i = 0; count > 0 && count <= kMaxCodes && i < count; ++i) {
        const int code = store.getIntegerForKey(storeKey(action, kind, i), -1);
        if (!isKnown(code)) break;
        codes.push_back(code);
    }
    if (count < 0 || count > kMaxCodes || int(codes.size()) != count) {
        ENG_LOG_WARN("controls: the stored %s of %s are damaged; its defaults apply", kind,
                     ControlBindings::actionName(action));
        return std::nullopt;
    }
    return codes;
}

// When a list shrinks, say from 4 codes to 1, entries 1 to 3 stay in the store, but loadCodes
// reads no further than the count.
void saveCodes(UserDefault& store, ControlAction action, const char* kind, const std::vector<int>& codes) {
    store.setIntegerForKey(storeKey(action, kind), int(codes.size()));
    for (size_t i = 0; i < codes.size(); ++i)
        store.setIntegerForKey(storeKey(action, kind, int(i)), codes[i]);
}

}  // namespace

ControlBindings& ControlBindings::getInstance() {
    static ControlBindings bindings;
    return bindings;
}

ControlBindings::ControlBindings() {
    resetToDefaults();
}

// These names are part of the store keys: changing one makes the bindings stored under the old
// name unreachable.
const char* ControlBindings::actionName(ControlAction action) {
    switch (action) {
        case ControlAction::Left:
            return "left";
        case ControlAction::Right:
            return "right";
        case ControlAction::Jump:
            return "jump";
        case ControlAction::RaisedJump:
            return "raised-jump";
        case ControlAction::Pause:
            return "pause";
    }
    return "";
}

const std::vector<int>& ControlBindings::getKeys(ControlAction action) const {
    return bindings_[static_cast<int>(action)].keys;
}

const std::vector<int>& ControlBindings::getButtons(ControlAction action) const {
    return bindings_[static_cast<int>(action)].buttons;
}

// If two actions hold the same key, which stored lists can bring about, the one earlier in
// kActions wins.
std::optional<ControlAction> ControlBindings::actionOfKey(int key) const {
    for (ControlAction action : kActions) {
        const std::vector<int>& keys = getKeys(action);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return action;
    }
    return std::nullopt;
}

std::optional<ControlAction> ControlBindings::actionOfButton(int button) const {
    for (ControlAction action : kActions) {
        const std::vector<int>& buttons = getButtons(action);
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) return action;
    }
    return std::nullopt;
}

// The action ends with the new code alone. For example, binding Left to D from the defaults gives
// Left {D}, and Right goes from {Right arrow, D} to {Right arrow, Left arrow}; Left's second key,
// A, is dropped.
void ControlBindings::rebind(std::vector<int> Binding::*list, Binding* bindings, ControlAction action,
                             int code) {
    std::vector<int>& own = bindings[static_cast<int>(action)].*list;
    // An action without codes has nothing to trade. Taking the new code as the old one makes the
    // search below find it in the other list, so it is erased there.
    const int oldFirst = own.empty() ? code : own.front();
    for (ControlAction other : kActions) {
        if (other == action) continue;
        std::vector<int>& codes = bindings[static_cast<int>(other)].*list;
        auto it = std::find(codes.begin(), codes.end(), code);
        if (it == codes.end()) continue;
        // The exchange: the other action gets what this one had first.
        if (std::find(codes.begin(), codes.end(), oldFirst) == codes.end())
            *it = oldFirst;
        else
            codes.erase(it);
    }
    // Set last, since oldFirst had to be read from this list before it is replaced.
    own = {code};
}

void ControlBindings::bindKey(ControlAction action, int key) {
    rebind(&Binding::keys, bindings_, action, key);
}

void ControlBindings::bindButton(ControlAction action, int button) {
    rebind(&Binding::buttons, bindings_, action, button);
}

// Forgets a code left from an earlier wait, which would otherwise block the new one.
void ControlBindings::startCapture(Capture kind) {
    capture_ = kind;
    captured_.reset();
}

// True means the press is used up, and the caller must not act on it as a control. Once a key is
// caught, further keys pass through as usual until a new wait starts.
bool ControlBindings::offerKey(int key) {
    // Esc is how a player says no: it goes on as the back key and ends the wait.
    if (capture_ != Capture::Key || captured_ || key == SDLK_ESCAPE) return false;
    captured_ = key;
    return true;
}

bool ControlBindings::offerButton(int button) {
    if (capture_ != Capture::Button || captured_) return false;
    captured_ = button;
    return true;
}

std::optional<int> ControlBindings::takeCaptured() {
    if (!captured_) return std::nullopt;
    // Copied before the wait is cancelled, so the result doesn't depend on what cancelling clears.
    const std::optional<int> code = captured_;
    cancelCapture();
    return code;
}

void ControlBindings::resetToDefaults() {
    for (ControlAction action : kActions) {
        bindings_[static_cast<int>(action)] = {defaultsOf(action).keys, defaultsOf(action).buttons};
    }
}

// Defaults go in first, so a missing or damaged list falls back by itself: stored keys can apply
// while the buttons of the same action keep their defaults.
void ControlBindings::load(const UserDefault& store) {
    resetToDefaults();
    for (ControlAction action : kActions) {
        Binding& binding = bindings_[static_cast<int>(action)];
        if (auto keys = loadCodes(store, action, "keys", isKnownKey)) binding.keys = *keys;
        if (auto buttons = loadCodes(store, action, "buttons", isKnownButton)) binding.buttons = *buttons;
    }
}

void ControlBindings::save(UserDefault& store) const {
    for (ControlAction action : kActions) {
        saveCodes(store, action, "keys", getKeys(action));
        saveCodes(store, action, "buttons", getButtons(action));
    }
}

std::string ControlBindings::keyLabel(int key) {
    const char* name = SDL_GetKeyName(key);
    return name && *name ? name : "?";
}

std::string ControlBindings::buttonLabel(int button) {
    // The order follows SDL's button numbers, so 0 is "A" and 11 is "D-pad up". Buttons beyond the
    // table fall back to SDL's own name.
    static const char* const labels[] = {"A",     "B",        "X",          "Y",          "Back",
                                         "Guide", "Start",    "L3",         "R3",         "LB",
                                         "RB",    "D-pad up", "D-pad down", "D-pad left", "D-pad right"};
    if (button >= 0 && button < int(std::size(labels))) return labels[button];
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "?";
}

// Gives SDL's own string, which buttonFromName can read back; the text of buttonLabel is for
// display and can't be relied on for that.
std::string ControlBindings::buttonName(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "";
}

std::optional<int> ControlBindings::keyFromName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return int(key);
}

std::optional<int> ControlBindings::buttonFromName(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return int(button);
}

}  // namespace eng
