/*
 * Shows one row per control action with a cell for its keys and a cell for its pad buttons, and
 * lets the player rebind them. Pressing a cell goes through cellCallback to wait, which starts a
 * capture in the shared bindings; update then polls for the captured code, binds it, saves and
 * redraws the texts. The pointer waiting_ is the whole state of this exchange: null means idle,
 * otherwise it points at an element of cells_, which is filled only during init.
 */
#include "menus/ControlsLayer.h"

#include <string>

#include "app/LocalizeManager.h"
#include "app/PlayerSettings.h"
#include "engine/FocusGroup.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "menus/MenuButton.h"
#include "menus/MenuFrame.h"

namespace {

constexpr int kFrameZOrder = 1;
constexpr int kFocusZOrder = 100;
constexpr float kFirstRowY = 270;
// Row n, counted from 0, sits at 270 - 42 * n: 270, 228, 186 and so on. More actions bring the
// rows closer to the bottom row at 48.
constexpr float kRowGap = 42;
// Left of centre: the frame's flower and signpost stand at the lower right.
constexpr float kLabelX = 185;
constexpr float kKeyX = 390;
constexpr float kPadX = 580;
constexpr float kBottomY = 48;
constexpr float kLabelScale = 0.85f;
constexpr float kButtonScale = 0.8f;
// The cell's icon sits at its left end, the text in the rest.
constexpr float kIconX = 20;
// Moves the text right of the cell's centre to leave room for the icon.
constexpr float kTextShift = 14;
constexpr float kTextSize = 16;

// A key's or button's name in the player's language where it is a word ("Space", "D-pad up");
// letters and the names printed on a pad's buttons stay as they are.
std::string shownName(int code, bool button) {
    const std::string name =
        button ? eng::ControlBindings::buttonName(code) : eng::ControlBindings::keyLabel(code);
    // The lookup gives an empty text for a name the table lacks; a key then shows the name itself,
    // a pad button its separate label.
    const std::string words = LocalizeManager::sharedInstance()->getStringByKey(
        (std::string(button ? "control_pad_" : "control_key_") + name).c_str());
    if (!words.empty()) return words;
    return button ? eng::ControlBindings::buttonLabel(code) : name;
}

std::string joined(const std::vector<int>& codes, bool buttons) {
    std::string text;
    for (int code : codes) {
        if (!text.empty()) text += ", ";
        text += shownName(code, buttons);
    }
    return text;
}

// The picture names of an action's row label: "Controls_lbl_raised_jump.png" and so on.
std::string rowLabel(eng::ControlAction action) {
    std::string name = eng::ControlBindings::actionName(action);
    // Picture names use underscores where action names have hyphens. The focus and dump names keep
    // the hyphens.
    for (char& c : name)
        if (c == '-') c = '_';
    return "Controls_lbl_" + name + ".png";
}

}  // namespace

// The bindings are shared and outlive this layer, so a capture still pending is dropped here even
// when onExit never ran.
ControlsLayer::~ControlsLayer() {
    eng::ControlBindings::getInstance().cancelCapture();
}

bool ControlsLayer::init() {
    if (!Layer::init()) return false;
    eng::Sprite* frame = MenuFrame::addTo(this, "Controls_lbl_title.png", false);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, kFrameZOrder);
    // Created before the rows, because addRow registers each cell with it.
    focus_ = eng::FocusGroup::create();
    float y = kFirstRowY;
    for (eng::ControlAction action : eng::ControlBindings::kActions) {
        addRow(menu, action, y);
        y -= kRowGap;
    }

    eng::MenuItemImage* reset =
        MenuButton::createLocalized("Controls_btn_reset.png", "Controls_btn_reset_pressed.png", this,
                                    menu_selector(ControlsLayer::resetCallback));
    eng::MenuItemImage* back =
        MenuButton::createLocalized("Option_btn_back.png", "Option_btn_back_pressed.png", this,
                                    menu_selector(ControlsLayer::backCallback));
    if (!reset || !back) return false;
    // These two have a menu of their own so that wait can hide them together while the prompt
    // takes their place at the same height.
    eng::Menu* bottom = eng::Menu::create({reset, back});
    bottom->setPosition(0, 0);
    frame->addChild(bottom, kFrameZOrder);
    bottomRow_ = bottom;
    reset->setScale(kButtonScale);
    reset->setPosition(300, kBottomY);
    back->setScale(kButtonScale);
    back->setPosition(560, kBottomY);
    prompt_ = eng::Sprite::create(LocalizeManager::makeResourceFileName("Controls_lbl_press.png"));
    prompt_->setPosition(400, kBottomY);
    prompt_->setVisible(false);
    frame->addChild(prompt_, kFrameZOrder);

    focus_->addItem(reset, "reset");
    focus_->addItem(back, "back");
    // Sends the back action through backCallback, so it ends a pending capture before it can close
    // the screen.
    focus_->setBackHandler([this] { backCallback(nullptr); });
    // Has to match a name built in addRow, the action name followed by "-key" or "-pad".
    focus_->setFocusByName("jump-key");
    addChild(focus_, kFocusZOrder);
    // addRow leaves the cell texts empty; this fills them for the first time.
    refresh();
    scheduleUpdate();
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

void ControlsLayer::addRow(eng::Node* menu, eng::ControlAction action, float y) {
    eng::Sprite* label = eng::Sprite::create(LocalizeManager::makeResourceFileName(rowLabel(action).c_str()));
    label->setScale(kLabelScale);
    label->setPosition(kLabelX, y);
    // The label goes on the frame, reached through the menu, so the menu must be added to the
    // frame before any row is made.
    menu->getParent()->addChild(label, kFrameZOrder);
    // The key cell comes first, then the pad cell. The flag picks column, icon and focus name
    // here, and later the kind of capture and which list of codes is shown.
    for (bool button : {false, true}) {
        eng::MenuItemImage* item =
            eng::MenuItemImage::create("Controls_cell.png", "Controls_cell_pressed.png", this,
                                       menu_selector(ControlsLayer::cellCallback));
        item->setPosition(button ? kPadX : kKeyX, y);
        menu->addChild(item);
        const eng::Size size = item->getContentSize();
        eng::Sprite* icon =
            eng::Sprite::create(button ? "Controls_icon_pad.png" : "Controls_icon_keyboard.png");
        icon->setPosition(kIconX, size.height / 2);
        item->addChild(icon, 1);
        eng::LabelTTF* text = eng::LabelTTF::create("", "Arial", kTextSize);
        text->setColor(eng::Color3B(43, 36, 64));
        text->setPosition(size.width / 2 + kTextShift, size.height / 2);
        item->addChild(text, 1);
        cells_.push_back({item, text, action, button});
        focus_->addItem(item,
                        std::string(eng::ControlBindings::actionName(action)) + (button ? "-pad" : "-key"));
    }
}

void ControlsLayer::refresh() {
    const eng::ControlBindings& bindings = eng::ControlBindings::getInstance();
    // Rereads every cell instead of just the changed one, so it serves a single rebinding and a
    // reset alike.
    for (const Cell& cell : cells_) {
        cell.label->setString(joined(
            cell.button ? bindings.getButtons(cell.action) : bindings.getKeys(cell.action), cell.button));
    }
}

void ControlsLayer::cellCallback(eng::Ref* sender) {
    for (const Cell& cell : cells_) {
        if (cell.item == sender) {
            wait(&cell);
            return;
        }
    }
}

// Enters the waiting state for a cell, or leaves it when given null. Capture kind, prompt, bottom
// row and highlight all change here together, so other methods should not set waiting_ themselves.
void ControlsLayer::wait(const Cell* cell) {
    waiting_ = cell;
    eng::ControlBindings& bindings = eng::ControlBindings::getInstance();
    using Capture = eng::ControlBindings::Capture;
    bindings.startCapture(!cell ? Capture::None : cell->button ? Capture::Button : Capture::Key);
    prompt_->setVisible(cell != nullptr);
    bottomRow_->setVisible(cell == nullptr);
    // Every other cell is unselected, so moving the wait from one cell to another leaves a single
    // highlight.
    for (const Cell& each : cells_) {
        if (&each == cell)
            each.item->selected();
        else
            each.item->unselected();
    }
}

void ControlsLayer::update(float) {
    if (!waiting_) return;
    eng::ControlBindings& bindings = eng::ControlBindings::getInstance();
    const std::optional<int> code = bindings.takeCaptured();
    // Nothing captured yet; the wait goes on into the next frame.
    if (!code) return;
    // Copied because wait(nullptr) below clears waiting_, while the cell's action and kind are
    // still needed for the trace.
    const Cell cell = *waiting_;
    if (cell.button)
        bindings.bindButton(cell.action, *code);
    else
        bindings.bindKey(cell.action, *code);
    PlayerSettings::saveControls();
    wait(nullptr);
    refresh();
    // Emitted after the binding, so it carries the action's full new list, worded as on the cell.
    eng::Trace::getInstance().emit(
        "binding", {{"action", eng::ControlBindings::actionName(cell.action)},
                    {cell.button ? "buttons" : "keys",
                     joined(cell.button ? bindings.getButtons(cell.action) : bindings.getKeys(cell.action),
                            cell.button)}});
}

void ControlsLayer::resetCallback(eng::Ref*) {
    eng::ControlBindings::getInstance().resetToDefaults();
    PlayerSettings::saveControls();
    refresh();
    eng::Trace::getInstance().emit("binding", {{"action", "all"}, {"keys", "defaults"}});
}

void ControlsLayer::backCallback(eng::Ref*) {
    // While a capture is pending, going back only cancels it; a second call closes the screen.
    if (waiting_) {
        wait(nullptr);
        return;
    }
    if (!closeHandler_) return;
    // The call runs on a copy, since the handler may remove this layer and destroy closeHandler_
    // while it is still executing.
    const std::function<void()> close = closeHandler_;
    close();
}

void ControlsLayer::onExit() {
    // Ends the capture and brings the bottom row back, so the layer is not left showing the prompt
    // if it is entered again.
    wait(nullptr);
    Layer::onExit();
}

void ControlsLayer::dumpState(eng::TraceFields& fields) const {
    const eng::ControlBindings& bindings = eng::ControlBindings::getInstance();
    for (eng::ControlAction action : eng::ControlBindings::kActions) {
        const std::string name = eng::ControlBindings::actionName(action);
        // An action named "jump" gives the fields "jump-keys" and "jump-pad", with the same texts
        // as the cells and so in the player's language.
        fields.emplace_back(name + "-keys", joined(bindings.getKeys(action), false));
        fields.emplace_back(name + "-pad", joined(bindings.getButtons(action), true));
    }
    fields.emplace_back("waiting", waiting_ != nullptr);
}
