#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ForegroundTracker.h"

namespace eng {
namespace {

// The changes a run of window events makes, as "background"/"foreground" words.
std::string changesFor(std::vector<Uint8> windowEvents) {
    ForegroundTracker tracker;
    std::string changes;
    for (Uint8 what : windowEvents) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        switch (tracker.handleEvent(event)) {
            case ForegroundTracker::Change::ToBackground:
                changes += "background ";
                break;
            case ForegroundTracker::Change::ToForeground:
                changes += "foreground ";
                break;
            case ForegroundTracker::Change::None:
                break;
        }
    }
    return changes;
}

TEST(ForegroundTracker, FocusAndMinimisingMakeOneChangeEach) {
    struct Case {
        const char* name;
        std::vector<Uint8> events;
        const char* changes;
    };
    const Case cases[] = {
        {"focus lost and gained",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         "background foreground "},
        // Minimising also takes the focus: still one trip to the background and back.
        {"minimised and restored",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         "background foreground "},
        // Restored but not yet focused: the game waits for the focus.
        {"restored without focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         "background "},
        // Some window managers keep the focus on a minimised window.
        {"minimised keeping focus",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
         "background foreground "},
        {"focus gained at start", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, ""},
        {"other window events",
         {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED},
         ""},
    };
    for (const Case& c : cases) EXPECT_EQ(changesFor(c.events), c.changes) << c.name;
}

TEST(ForegroundTracker, IgnoresEverythingButWindowEvents) {
    ForegroundTracker tracker;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // the union's bytes must not be read as a window event
    EXPECT_EQ(tracker.handleEvent(key), ForegroundTracker::Change::None);
    EXPECT_FALSE(tracker.isInBackground());
}

}  // namespace
}  // namespace eng
