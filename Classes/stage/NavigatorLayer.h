#pragma once

#include <initializer_list>
#include <string>

#include "engine/Layer.h"

namespace eng {
class Action;
class FocusGroup;
class LayerColor;
class MenuItemSprite;
class Sprite;
}  // namespace eng
class PlatformStageScene;

// The common part of the lose and win overlays: a dark tint and a TV that waits above the
// screen, slides down into the middle when shown and back up when restored. While shown its
// focus takes the keyboard and gamepad, on its main button (replay or next), so the jump key
// or the pad's A goes on at once.
class NavigatorLayer : public eng::Layer {
public:
    virtual PlatformStageScene* getScene() const { return scene_; }
    // Not retained: the scene owns the overlay.
    virtual void setScene(PlatformStageScene* scene) { scene_ = scene; }
    virtual eng::LayerColor* getColorLayer() const { return colorLayer_; }
    virtual void setColorLayer(eng::LayerColor* layer) { colorLayer_ = layer; }
    virtual eng::Sprite* getTV() const { return tv_; }
    virtual void setTV(eng::Sprite* tv) { tv_ = tv; }

    // Slides the TV into the middle of the screen and shows the tint.
    virtual void show();
    // Slides the TV up by one screen and hides the tint.
    void restore();
    bool isShown() const { return shown_; }

    // The replay button: only while shown, and once per showing.
    void restartCallback(eng::Ref* sender);
    // The next button: the same rule.
    void gotoNext(eng::Ref* sender);

    static constexpr float kSlideSeconds = 0.4f;

protected:
    NavigatorLayer() = default;
    bool init() override;
    // A button of the TV with normal, pressed and disabled images, in a menu of its own at
    // the TV's button spot. Null when the button cannot be made.
    // The button takes the focus under name; the first one added has it when shown.
    eng::MenuItemSprite* addTVButton(const char* normal, const char* pressed, eng::SEL_MENUHANDLER selector,
                                     const std::string& name);
    eng::FocusGroup* getFocus() const { return focus_; }
    // A repeat-forever animation of whole image files, 0.2 s a frame.
    static eng::Action* makeHeadAnimation(std::initializer_list<const char*> frames);
    // Stops what the head runs and runs the animation on it.
    static void playHeadAnimation(eng::Sprite* head, eng::Action* animation);

private:
    // Restores the overlay when a button may act now; false while hidden or without a scene.
    bool takeButtonPress();

    PlatformStageScene* scene_ = nullptr;
    eng::LayerColor* colorLayer_ = nullptr;  // children
    eng::Sprite* tv_ = nullptr;
    eng::FocusGroup* focus_ = nullptr;
    std::string mainButton_;
    bool shown_ = false;
};
