#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class MenuItemSprite;
class Sprite;
}  // namespace eng

// The cutscene itself: one full-screen sprite that shows the four localized story pictures
// on a fixed timetable (3 s, 4 s, 6 s, 4 s) and then opens the title screen; a skip button
// (top right) and a speaker button (top left) that switches all sound and music. The back
// key is not taken.
class StageStartupCGLayer : public eng::Layer {
public:
    // Null when the skip or the speaker button could not be made.
    ENG_CREATE(StageStartupCGLayer)
    ~StageStartupCGLayer() override = default;

    // The picture on screen; held by the layer's children.
    virtual eng::Sprite* getBKG() const { return background_; }
    virtual void setBKG(eng::Sprite* background) { background_ = background; }
    // Held by the menu.
    virtual eng::MenuItemSprite* getSpeakerBtn() const { return speakerBtn_; }
    virtual void setSpeakerBtn(eng::MenuItemSprite* button) { speakerBtn_ = button; }

    // The timetable: pictures 2, 3 and 4, each scheduling the next step.
    void tick1(float dt);
    void tick2(float dt);
    void tick3(float dt);
    // Ends the cutscene: stops the timetable and opens the title screen.
    void skip(float dt);
    void skipCallback(eng::Ref* sender);
    // Turns all sound and music off, or on again.
    void menuSpeakerCallback(eng::Ref* sender);

protected:
    StageStartupCGLayer() = default;
    bool init() override;

private:
    // Shows story picture number (1 to 4) in the background sprite.
    void showPicture(int number);
    void dumpState(eng::TraceFields& fields) const;

    eng::Sprite* background_ = nullptr;
    eng::MenuItemSprite* speakerBtn_ = nullptr;
    // True while sound and music are on, as far as this button knows.
    bool speakerOn_ = true;
    int picture_ = 0;
    eng::DumpProviderHandle dump_;
};
