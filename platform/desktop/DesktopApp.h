#pragma once

#include <cstdint>
#include <memory>

#include "desktop/CommandLine.h"
#include "desktop/FrameProfile.h"
#include "engine/DesktopInput.h"
#include "engine/ForegroundTracker.h"
#include "engine/FramePacer.h"
#include "engine/WindowBackend.h"

union SDL_Event;

// The live game in a window: sets up resources, store, language, window and input, launches
// the game (GameSession), then runs the frame loop until the window closes; the sound device
// is opened after the first frame is shown. Fixed
// steps of 1/60 s are paced against real time. Minimising the window or leaving it for another
// sends the game to the background (its hook, or else: loop stopped, music paused); coming
// back to it brings the game to the foreground.
class DesktopApp {
public:
    explicit DesktopApp(const CommandLine& options);
    ~DesktopApp();

    // The whole run; returns the exit status: 0 after a normal end, 2 when it could not start.
    int run();

    // The same run in pieces, for a caller that owns the frame loop (the browser's animation
    // frames): start(), then runFrame() until it says Ended, then finish().
    enum class Frame {
        Ended,    // the window closed or the game asked to end
        Stopped,  // the game is in the background: nothing ran
        Stepped,  // game steps ran and the frame was drawn
        Redrawn   // too soon for a step: the frame was drawn again
    };
    // Sets up and launches the game; false (said on stderr) when it could not start.
    bool start();
    // One pass of the loop: the events so far, the steps real time asks for, the drawing.
    Frame runFrame();
    // After the last frame: the profile, if asked for.
    void finish();
    eng::WindowBackend* getWindow() const { return window_.get(); }

private:
    bool setUp();
    // Handles one event; false when the game should end.
    bool handleEvent(const SDL_Event& event);
    void goToBackground();
    void comeToForeground();
    // Opens the sound device and hands it the game's sound.
    void openSound();
    // Real time since the frame before, in seconds.
    double secondsSinceLastTick() const;
    // Sleeps until real time owes the game its next step.
    void waitForNextStep();
    // Real time counts from now, with nothing owed.
    void restartClock();

    const CommandLine& options_;
    std::unique_ptr<eng::WindowBackend> window_;
    eng::DesktopInput input_;
    eng::FramePacer pacer_;
    uint64_t lastTick_ = 0;
    eng::ForegroundTracker foreground_;
    bool soundOpened_ = false;
    // Only with --profile.
    std::unique_ptr<FrameProfile> profile_;
};
