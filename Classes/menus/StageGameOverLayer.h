#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class Sprite;
}

// The ending picture: the man and the woman walk towards each other for two seconds, then
// three hearts rise above them one by one, vanish and rise again (1000 times over, then
// they stay hidden). A button in the lower right returns to the stage selection.
class StageGameOverLayer : public eng::Layer {
public:
    // Null when the button could not be made.
    ENG_CREATE(StageGameOverLayer)
    ~StageGameOverLayer() override = default;

    // Held by the layer's children.
    virtual eng::Sprite* getMan() const { return man_; }
    virtual void setMan(eng::Sprite* man) { man_ = man; }
    virtual eng::Sprite* getWoman() const { return woman_; }
    virtual void setWoman(eng::Sprite* woman) { woman_ = woman; }
    virtual eng::Sprite* getHeart1() const { return heart1_; }
    virtual void setHeart1(eng::Sprite* heart) { heart1_ = heart; }
    virtual eng::Sprite* getHeart2() const { return heart2_; }
    virtual void setHeart2(eng::Sprite* heart) { heart2_ = heart; }
    virtual eng::Sprite* getHeart3() const { return heart3_; }
    virtual void setHeart3(eng::Sprite* heart) { heart3_ = heart; }

    // Starts the heart cycle once the walk is over.
    void beginHeart(float dt);
    // The four steps of a cycle: one, two, three hearts, then none.
    void tick1();
    void tick2();
    void tick3();
    void tick4();
    // The button: to the stage selection.
    void gameOver(eng::Ref* sender);
    // Held by its menu.
    eng::Node* getButton() const { return button_; }

protected:
    StageGameOverLayer() = default;
    bool init() override;

private:
    // Shows the first count hearts and hides the others.
    void showHearts(int count);
    void dumpState(eng::TraceFields& fields) const;

    eng::Sprite* man_ = nullptr;
    eng::Sprite* woman_ = nullptr;
    eng::Sprite* heart1_ = nullptr;
    eng::Sprite* heart2_ = nullptr;
    eng::Sprite* heart3_ = nullptr;
    eng::Node* button_ = nullptr;
    // Steps of the heart cycle so far, for the runner's dump.
    long long heartSteps_ = 0;
    eng::DumpProviderHandle dump_;
};
