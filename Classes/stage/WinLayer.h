#pragma once

#include "stage/NavigatorLayer.h"

// The win overlay: a happy head and the next button. Making one counts a win for the advert
// pacing.
class WinLayer : public NavigatorLayer {
public:
    ENG_CREATE(WinLayer)
    ~WinLayer() override;

    virtual eng::MenuItemSprite* getNextBtn() const { return nextBtn_; }
    virtual void setNextBtn(eng::MenuItemSprite* button) { nextBtn_ = button; }
    virtual eng::Sprite* getHead() const { return head_; }
    virtual void setHead(eng::Sprite* head) { head_ = head; }
    virtual eng::Action* getFlickerAction() const { return flickerAction_; }
    // Retained.
    virtual void setFlickerAction(eng::Action* action);

    // Slides the TV in and runs the win animation.
    void show() override;

protected:
    WinLayer() = default;
    bool init() override;

private:
    eng::MenuItemSprite* nextBtn_ = nullptr;  // children of the TV
    eng::Sprite* head_ = nullptr;
    eng::Action* flickerAction_ = nullptr;
};
