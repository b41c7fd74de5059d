#pragma once

// The application object: runs the launch set-up and reacts to the background and the
// foreground. Exactly one exists, made by the first renderer initialisation.
class AppDelegate {
public:
    // The host's renderer initialisation. The first call creates the application and launches
    // the game; a later one (the host rebuilt its surface) leaves the running scene in place.
    static void rendererInit(int widthPixels, int heightPixels);
    // Null before the first rendererInit.
    static AppDelegate* getInstance();
    // Ends the application object (shuts the audio engine down).
    static void shutdown();
    // Hands the desktop and headless hosts the game's launch and life-cycle callbacks.
    static void installHooks();

    // Launch set-up; the first scene is the opening cutscene on the first launch, the title after.
    bool applicationDidFinishLaunching();
    // Stops the frame loop and pauses the music; a stage being played waits behind its pause panel.
    void applicationDidEnterBackground();
    // Restarts both (the music not while a stage is paused), then counts the return for the
    // advert pacing.
    void applicationWillEnterForeground();

    ~AppDelegate();

private:
    AppDelegate() = default;
};
