#pragma once

// What the host's renderer initialisation does. The first call of the process sets the frame
// size and launches the game; a later call means the host rebuilt its surface after a trip to
// the background, so the graphics state is restored and "event_come_to_foreground" is posted,
// with no scene change.
class RendererInitializer {
public:
    // Creates the application object and runs its launch set-up. Installed by the app shell.
    using LaunchHook = void (*)();
    static void setLaunchHook(LaunchHook hook);

    // Call each time the host's rendering surface is created, with its size in pixels.
    static void initialize(int width, int height);
    // True once the first initialisation has run.
    static bool hasStarted();
};
