#pragma once

#include <functional>
#include <vector>

#include "engine/ControlBindings.h"
#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class FocusGroup;
class LabelTTF;
class MenuItem;
class Sprite;
}  // namespace eng

// The controls screen, opened from the settings: each action with its keys and its gamepad
// buttons. Choosing a key or button cell waits for the next key (or button) and binds it to
// that action; an action that had it takes the old one in exchange. "Reset to defaults" puts
// every binding back. Every change is stored with the saved progress at once.
class ControlsLayer : public eng::Layer {
public:
    ENG_CREATE(ControlsLayer)
    ~ControlsLayer() override;

    // What back (the button, the back key, B) does: close this screen.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    void cellCallback(eng::Ref* sender);
    void resetCallback(eng::Ref* sender);
    void backCallback(eng::Ref* sender);
    // Takes the key or button pressed while a cell waits.
    void update(float dt) override;
    void onExit() override;

protected:
    ControlsLayer() = default;
    bool init() override;

private:
    struct Cell {
        eng::MenuItem* item;
        eng::LabelTTF* label;
        eng::ControlAction action;
        bool button;  // the gamepad column
    };
    void addRow(eng::Node* menu, eng::ControlAction action, float y);
    // Writes every cell's keys or buttons.
    void refresh();
    // Waits on the cell (or stops waiting: null).
    void wait(const Cell* cell);
    void dumpState(eng::TraceFields& fields) const;

    std::vector<Cell> cells_;
    const Cell* waiting_ = nullptr;
    eng::Node* bottomRow_ = nullptr;  // children; hidden while a cell waits
    eng::Sprite* prompt_ = nullptr;
    eng::FocusGroup* focus_ = nullptr;
    std::function<void()> closeHandler_;
    eng::DumpProviderHandle dump_;
};
