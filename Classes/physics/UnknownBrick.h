#pragma once

#include "physics/GameObject.h"

namespace eng {
class Action;
}
class UnknownBrickDelegate;

// A question brick ("Unknown.png", type 5): each knock shakes it and pops a coin; the last
// knock turns it into "UnknownBrickOver.png", tells the delegate and shows the letter.
class UnknownBrick : public GameObject {
public:
    ENG_CREATE(UnknownBrick)
    ~UnknownBrick() override;

    // The knock: shake, coin sound and coin. Nothing once used up. Legal inside callbacks
    // (starts actions and adds a sprite only).
    virtual void shakeIfNeeded();
    // Runs when a shake ends: spends one knock; the last one uses the brick up.
    virtual void onKnockEnd();
    virtual eng::Action* getShakeAction() const { return shakeAction_; }
    // Retained.
    virtual void setShakeAction(eng::Action* action);
    virtual eng::Sprite* getGold() const { return gold_; }
    // The coin of the latest knock; retained, so it stays valid after it has risen away.
    virtual void setGold(eng::Sprite* gold);
    // Takes the latest coin off the brick.
    void goldDisappear();

    bool isUsedUp() const { return usedUp_; }
    // Knocked from above: the shake dips instead of rising.
    bool getKnockFromAbove() const { return knockFromAbove_; }
    void setKnockFromAbove(bool fromAbove) { knockFromAbove_ = fromAbove; }
    // Shown beside the brick once it is used up; 0 for none.
    char getLetter() const { return letter_; }
    void setLetter(char letter) { letter_ = letter; }
    int getKnocksLeft() const { return knocksLeft_; }
    void setKnocksLeft(int knocks) { knocksLeft_ = knocks; }
    UnknownBrickDelegate* getDelegate() const { return delegate_; }
    // Not retained.
    void setDelegate(UnknownBrickDelegate* delegate) { delegate_ = delegate; }

    static constexpr float kShakeHeight = 10.0f;
    static constexpr int kLetterZOrder = 14;

protected:
    bool init() override;
    // The shake and the rising coin shared by every kind of knock.
    void shakeAndPopCoin();

private:
    // Where the brick rests: a knock during a shake shakes around the same place.
    eng::Vec2 restingPosition() const;
    // The end of one shake, then onKnockEnd().
    void onShakeEnd();
    void showLetter();

    bool usedUp_ = false;
    bool knockFromAbove_ = false;
    char letter_ = 0;
    int knocksLeft_ = 1;
    UnknownBrickDelegate* delegate_ = nullptr;
    eng::Action* shakeAction_ = nullptr;
    eng::Sprite* gold_ = nullptr;
    eng::Vec2 restingPosition_;
    int shakesRunning_ = 0;
};
