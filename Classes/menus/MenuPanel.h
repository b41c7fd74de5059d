#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layer.h"
#include "engine/Touch.h"

namespace eng {
class FocusGroup;
class MenuItem;
class Menu;
}  // namespace eng

// A question or menu on a board over a darkened screen (the pause panel, the quit question).
// While it is open it takes every touch that none of its own buttons (or a screen opened over
// it) takes, so nothing under it is pressed through it, and its focus takes the keyboard and
// gamepad; the back key calls its back action. It is traced as "overlay" with its kind when it
// opens. What lies under it is the caller's to pause.
class MenuPanel : public eng::Layer, public eng::ClaimingTouchListener {
public:
    // A closed panel on the board picture, with the localized title picture at its top edge.
    static MenuPanel* create(const char* boardImage, const char* titleImage, const std::string& kind);
    ~MenuPanel() override;

    // A button of the two localized pictures at a point of the screen; name is its name for the
    // focus. Null when a picture is missing.
    eng::MenuItem* addButton(const char* image, const char* pressedImage, const std::string& name,
                             const eng::Vec2& position, std::function<void()> action);
    void setBackAction(std::function<void()> action);

    // Shows the panel with the focus on the button of that name.
    void open(const std::string& focusName);
    void close();
    bool isOpen() const { return open_; }

    // Swallows the touches that reach it while open.
    bool touchBegan(eng::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    MenuPanel() = default;
    bool initWithImages(const char* boardImage, const char* titleImage, const std::string& kind);
    // A closed panel with no pictures yet: its focus and back action are there; the board and
    // buttons may come later, before it first opens.
    bool initWithKind(const std::string& kind);
    // The darkened screen, the board picture and the localized title picture at its top edge.
    void addBoard(const char* boardImage, const char* titleImage);

private:
    void buttonCallback(eng::Ref* sender);

    std::string kind_;
    eng::Menu* menu_ = nullptr;  // children
    eng::FocusGroup* focus_ = nullptr;
    std::vector<std::pair<eng::MenuItem*, std::function<void()>>> actions_;
    bool open_ = false;
};
