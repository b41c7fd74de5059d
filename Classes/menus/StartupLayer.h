#pragma once

#include "engine/DumpProviderHandle.h"
#include "engine/Layer.h"
#include "engine/Trace.h"

namespace eng {
class MenuItemSprite;
}
class MenuPanel;

// The title screen: the framed poster (the lady's portrait, or the right key of stage 3-3 just
// after that stage was played), start, options and about, with the keyboard and gamepad focus
// on start. The back key asks whether to quit; yes ends the game.
class StartupLayer : public eng::Layer {
public:
    ENG_CREATE(StartupLayer)

    // Asks "Quit?"; its yes asks the host to end the game.
    void keyBackClicked() override;

    // Held by the menu, not by the layer.
    virtual eng::MenuItemSprite* getPosterItem() const { return posterItem_; }
    virtual void setPosterItem(eng::MenuItemSprite* item) { posterItem_ = item; }

    // The portrait only cries out; the key is handed to stage 3-3 and disappears.
    void posterItemCallback(eng::Ref* sender);
    void startCallback(eng::Ref* sender);
    void optionCallback(eng::Ref* sender);
    void aboutCallback(eng::Ref* sender);

protected:
    StartupLayer() = default;
    bool init() override;

private:
    // Adds the portrait or key poster, animated, to the menu; false when it could not be made.
    bool addPoster(eng::Node* menu);
    // Adds a button made from its two localized pictures; null when it could not be made.
    eng::MenuItemSprite* addButton(eng::Node* menu, const char* image, const char* pressedImage,
                                   eng::SEL_MENUHANDLER callback, const eng::Vec2& position);
    // The focus over the menu's items, on start.
    void addFocus(eng::Node* menu);
    // The quit question over the title, which waits paused under it.
    void openQuitQuestion();
    void closeQuitQuestion();
    // Which poster is up and the picture it shows, for the runner's dump.
    void dumpState(eng::TraceFields& fields) const;

    eng::MenuItemSprite* posterItem_ = nullptr;
    MenuPanel* quitQuestion_ = nullptr;  // held by the scene
    bool keyPoster_ = false;
    // Which build of its kind this layer is (1 for the first of the process), for the dump.
    long long visit_ = 0;
    eng::DumpProviderHandle dump_;
};
