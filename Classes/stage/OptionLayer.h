#pragma once

#include "engine/Layer.h"

namespace eng {
class MenuItemSprite;
}
class OptionDelegate;

// The control strip at the top of a stage: back button, speaker switch and the level label
// in the top right corner.
class OptionLayer : public eng::Layer {
public:
    ENG_CREATE(OptionLayer)

    virtual OptionDelegate* getDelegate() const { return delegate_; }
    // Not retained: the delegate is the scene that owns this layer.
    virtual void setDelegate(OptionDelegate* delegate) { delegate_ = delegate; }
    eng::MenuItemSprite* getBackBtn() const { return backBtn_; }
    virtual eng::MenuItemSprite* getSpeakerBtn() const { return speakerBtn_; }
    virtual void setSpeakerBtn(eng::MenuItemSprite* button) { speakerBtn_ = button; }

    // Adds "Level W-S" on its border, centred at x (x < 0: the top right corner). Nothing
    // for a world or stage that is not positive. Each call adds another label.
    void setLevelLabel(int world, int stage, float x);
    bool isSpeakerOn() const { return speakerOn_; }

    void menuBackCallback(eng::Ref* sender);
    void menuSpeakerCallback(eng::Ref* sender);

protected:
    OptionLayer() = default;
    bool init() override;

private:
    OptionDelegate* delegate_ = nullptr;
    eng::MenuItemSprite* speakerBtn_ = nullptr;  // child of the strip's menu
    eng::MenuItemSprite* backBtn_ = nullptr;
    bool speakerOn_ = true;
};
