#pragma once

#include "engine/Layer.h"
#include "stage/DPadDelegate.h"

namespace eng {
class Sprite;
}

// The kind of the function button; whatever the kind, it sends the jump calls.
enum eFunc { kFuncJump = 0, kFuncFire = 1, kFuncSwitch = 2 };

// The on-screen pad: two arrows at the bottom left, the function button at the bottom right.
// Touches are not tracked per finger: the half of the screen a touch is in decides what it
// does, so a finger lifted anywhere on the left half stops the hero.
class DPadLayer : public eng::Layer {
public:
    ENG_CREATE(DPadLayer)

    virtual eng::Sprite* getBtnLeft() const { return btnLeft_; }
    virtual void setBtnLeft(eng::Sprite* button) { btnLeft_ = button; }
    virtual eng::Sprite* getBtnRight() const { return btnRight_; }
    virtual void setBtnRight(eng::Sprite* button) { btnRight_ = button; }
    virtual eng::Sprite* getBtnJump() const { return btnJump_; }
    virtual void setBtnJump(eng::Sprite* button) { btnJump_ = button; }
    virtual DPadDelegate* getDelegate() const { return delegate_; }
    // Not retained: the delegate is the stage layer, which outlives the pad's use of it.
    virtual void setDelegate(DPadDelegate* delegate) { delegate_ = delegate; }

    // Replaces the function button by a new one of that kind, at its home spot.
    void setFunc1Button(eFunc kind);
    // true rebuilds the function button, false removes it; while removed, the right half of
    // the screen does nothing.
    void showFunc1Button(bool show);
    // Moves the function button to the top right corner (up) or back to its home spot.
    void moveJumpBtnLocation(bool up);
    // Removes both arrows; the left half of the screen then does nothing, not even end calls.
    void removeDirectionButtons();
    // The arrow under p, if any, becomes the held direction; elsewhere nothing changes.
    void updateDirectionForTouchLocation(const eng::Vec2& p);

    bool isFunc1ButtonShown() const { return funcShown_; }
    eFunc getFunc1Kind() const { return funcKind_; }

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A cancelled touch (system gesture, trip to the background) must not leave the hero
    // walking: it ends like a lifted one.
    void touchesCancelled(const eng::TouchSet& touches) override;

protected:
    DPadLayer() = default;
    bool init() override;

private:
    static bool isOnLeftHalf(const eng::Vec2& location);
    void touchEnded(const eng::Vec2& location);
    // Shows the two arrows' images, left or right pressed or neither.
    void showArrows(const char* left, const char* right);
    void removeButton(eng::Sprite*& button);

    eng::Sprite* btnLeft_ = nullptr;  // children of the pad
    eng::Sprite* btnRight_ = nullptr;
    eng::Sprite* btnJump_ = nullptr;
    DPadDelegate* delegate_ = nullptr;
    bool funcShown_ = true;
    eFunc funcKind_ = kFuncJump;
};
