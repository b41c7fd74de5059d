/*
 * Keeps the window size and the full-screen choice in UserDefault and answers for them when
 * nothing usable is stored. Both getters read the store on each call. One size check guards
 * reading and writing alike, so a damaged entry ends as the design size and an unusable new size
 * is not stored.
 */
#include "engine/WindowSettings.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace eng {
namespace {

const char kWidthKey[] = "Window_Width";
const char kHeightKey[] = "Window_Height";
const char kFullscreenKey[] = "Window_Fullscreen";

// Wider or higher than any screen made; a larger kept value is damage, not a window.
constexpr int kLargestSide = 16384;

bool isUsableSize(int width, int height) {
    return width >= WindowSettings::kMinimumWidth && height >= WindowSettings::kMinimumHeight &&
           width <= kLargestSide && height <= kLargestSide;
}

}  // namespace

WindowSettings& WindowSettings::getInstance() {
    static WindowSettings settings;
    return settings;
}

bool WindowSettings::isFullscreen() const {
    return UserDefault::getInstance().getBoolForKey(kFullscreenKey, false);
}

bool WindowSettings::setFullscreen(bool fullscreen) {
    // The switcher goes first: if it refuses, the stored choice stays as it was. With no switcher
    // set, the choice is just stored.
    if (switcher_ && !switcher_(fullscreen)) return false;
    UserDefault& store = UserDefault::getInstance();
    store.setBoolForKey(kFullscreenKey, fullscreen);
    store.flush();
    return true;
}

Size WindowSettings::getWindowSize() const {
    const Size design(Director::kDesignWidth, Director::kDesignHeight);
    const UserDefault& store = UserDefault::getInstance();
    const int width = store.getIntegerForKey(kWidthKey, 0);
    const int height = store.getIntegerForKey(kHeightKey, 0);
    // Two zeros mean no size was stored, which is no damage and is not logged.
    if (width == 0 && height == 0) return design;
    if (!isUsableSize(width, height)) {
        ENG_LOG_WARN("kept window size %d x %d is unusable; opening at %d x %d", width, height,
                     int(design.width), int(design.height));
        return design;
    }
    return Size(float(width), float(height));
}

void WindowSettings::setWindowSize(const Size& size) {
    // Fractions are cut off before the check, so 1280.9 counts as 1280.
    const int width = int(size.width), height = int(size.height);
    if (!isUsableSize(width, height)) return;
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey(kWidthKey, width);
    store.setIntegerForKey(kHeightKey, height);
}

}  // namespace eng
