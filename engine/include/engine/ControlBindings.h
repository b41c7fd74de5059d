#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class UserDefault;

// What the player does in a stage with keys and gamepad buttons. Left, Right, Jump and
// RaisedJump press the pad's home spots (PadSpots.h); Pause opens and closes a stage's pause
// panel (and closes any other panel).
enum class ControlAction { Left, Right, Jump, RaisedJump, Pause };

// Which keys (SDL key codes) and gamepad buttons (SDL game-controller buttons) do each action,
// as the player set them on the controls screen. Rebinding an action gives it the one new key
// (or button); an action that had it takes the rebound action's old first one in exchange, so
// no action is ever left without. Kept in the key-value store with the saved progress.
class ControlBindings {
public:
    static ControlBindings& getInstance();

    static constexpr int kActionCount = 5;
    static constexpr ControlAction kActions[kActionCount] = {ControlAction::Left, ControlAction::Right,
                                                             ControlAction::Jump, ControlAction::RaisedJump,
                                                             ControlAction::Pause};
    // "left", "right", "jump", "raised-jump", "pause": store keys and trace names.
    static const char* actionName(ControlAction action);

    const std::vector<int>& getKeys(ControlAction action) const;
    const std::vector<int>& getButtons(ControlAction action) const;
    std::optional<ControlAction> actionOfKey(int key) const;
    std::optional<ControlAction> actionOfButton(int button) const;

    void bindKey(ControlAction action, int key);
    void bindButton(ControlAction action, int button);
    void resetToDefaults();

    // The controls screen waits for the next key (or gamepad button): DesktopInput then hands
    // that press over instead of acting on it.
    enum class Capture { None, Key, Button };
    void startCapture(Capture kind);
    void cancelCapture() { startCapture(Capture::None); }
    Capture getCapture() const { return capture_; }
    // DesktopInput's offer of a press; true when it was taken. Esc is never taken.
    bool offerKey(int key);
    bool offerButton(int button);
    // The press taken since startCapture, once (the capture then ends); nothing while none.
    std::optional<int> takeCaptured();

    // Reads the bindings kept in the store; a damaged entry is logged and that action keeps
    // its default.
    void load(const UserDefault& store);
    // Writes them to the store (the caller flushes).
    void save(UserDefault& store) const;

    // What a key or a button is called on screen: "Space", "Left", "A", "Start", "D-pad up".
    static std::string keyLabel(int key);
    static std::string buttonLabel(int button);
    // A gamepad button's SDL name: "a", "start", "dpup".
    static std::string buttonName(int button);
    // A key by its SDL name in any case ("return", "Space"); nothing for an unknown name.
    static std::optional<int> keyFromName(const std::string& name);
    // A gamepad button by its SDL name ("a", "start", "dpup"); nothing for an unknown name.
    static std::optional<int> buttonFromName(const std::string& name);

private:
    ControlBindings();
    struct Binding {
        std::vector<int> keys;
        std::vector<int> buttons;
    };
    static void rebind(std::vector<int> Binding::*list, Binding* bindings, ControlAction action, int code);

    Binding bindings_[kActionCount];
    Capture capture_ = Capture::None;
    std::optional<int> captured_;
};

}  // namespace eng
