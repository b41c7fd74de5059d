#pragma once

#include <string>

#include "stage/NavigatorLayer.h"

namespace eng {
class LabelTTF;
class MenuItemSprite;
}  // namespace eng

// The lose overlay: a crying head, the mock IQ and the replay button. When the stage has a
// hint, a small "?" button beside replay swaps the head for the hint text.
class RestartLayer : public NavigatorLayer {
public:
    ENG_CREATE(RestartLayer)
    ~RestartLayer() override;

    virtual eng::Sprite* getHead() const { return head_; }
    virtual void setHead(eng::Sprite* head) { head_ = head; }
    virtual eng::Action* getFlickerAction() const { return flickerAction_; }
    // Retained.
    virtual void setFlickerAction(eng::Action* action);
    virtual eng::LabelTTF* getIQLabel() const { return iqLabel_; }
    virtual void setIQLabel(eng::LabelTTF* label) { iqLabel_ = label; }
    // The hint label; null until the hint is first shown.
    virtual eng::LabelTTF* getPromptText() const { return promptLabel_; }
    virtual void setPromptText(eng::LabelTTF* label) { promptLabel_ = label; }

    // The score shown by the next show().
    void setIQ(int iq) { iq_ = iq; }
    int getIQ() const { return iq_; }

    // Writes the IQ, slides the TV in and runs the lose animation.
    void show() override;
    // Replaces the head by the scene's hint text.
    void showPrompt();
    // The hint button; null while the scene has no hint.
    eng::MenuItemSprite* getHintButton() const { return hintButton_; }
    void hintCallback(eng::Ref* sender);

protected:
    RestartLayer() = default;
    bool init() override;

private:
    // Adds the hint button once the scene has a hint to give.
    void offerHint();
    // The scene's hint, in the player's language where the string table has it ("hint_W_S").
    std::string hintText() const;

    eng::Sprite* head_ = nullptr;  // children of the TV
    eng::Action* flickerAction_ = nullptr;
    eng::LabelTTF* iqLabel_ = nullptr;
    eng::LabelTTF* promptLabel_ = nullptr;
    eng::MenuItemSprite* hintButton_ = nullptr;
    int iq_ = 250;
};
