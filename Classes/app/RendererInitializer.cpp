/*
 * Launches the game on the first surface and treats later surfaces as a return to the foreground.
 * A flag shared by the whole process tells the two apart. The hook has to be installed before the
 * first initialize call, because the launch branch is entered only once.
 */
#include "app/RendererInitializer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

namespace {

RendererInitializer::LaunchHook& launchHook() {
    static RendererInitializer::LaunchHook hook = nullptr;
    return hook;
}

bool& started() {
    static bool value = false;
    return value;
}

}  // namespace

void RendererInitializer::setLaunchHook(LaunchHook hook) {
    launchHook() = hook;
}

void RendererInitializer::initialize(int width, int height) {
    if (started()) {
        // Textures live in the SDL renderer, which outlives the surface; only listeners need telling.
        eng::NotificationCenter::getInstance().postNotification("event_come_to_foreground");
        return;
    }
    // Set before the hook runs, so hasStarted() already answers true during the launch.
    started() = true;
    // The frame size comes before the hook so that launch code can lay out against it.
    eng::Director::getInstance().setFrameSize(
        eng::Size(static_cast<float>(width), static_cast<float>(height)));
    if (!launchHook()) {
        ENG_LOG_ERROR("renderer initialisation: no application to launch");
        return;
    }
    launchHook()();
}

bool RendererInitializer::hasStarted() {
    return started();
}
