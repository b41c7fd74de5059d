/*
 * Checks how control bindings change in memory and how they survive a save and a load. The
 * bindings are one shared object, so the fixture resets them around each test, and it points the
 * UserDefault store at a temporary folder before a test saves anything. The first test looks at
 * the exchange of codes between two actions; the second sends the bindings through the store and
 * then spoils single entries to see which list falls back to its defaults.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ControlBindings.h"
#include "engine/UserDefault.h"

namespace eng {
namespace {

class ControlBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bindings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run is removed before the store is pointed here, so a test
        // does not start with old entries.
        std::filesystem::remove_all(folder_);
        UserDefault::getInstance().setDirectory(folder_.string());
        bindings().resetToDefaults();
    }
    void TearDown() override {
        // Later tests get the same ControlBindings object, so no rebinding may outlive the test.
        bindings().resetToDefaults();
        std::filesystem::remove_all(folder_);
    }
    static ControlBindings& bindings() { return ControlBindings::getInstance(); }
    using Codes = std::vector<int>;
    std::filesystem::path folder_;
};

TEST_F(ControlBindingsTest, ARebindingTakesTheCodeFromItsOldActionInExchange) {
    struct Case {
        ControlAction action;
        int key;
        Codes keys;  // of the rebound action afterwards
        ControlAction other;
        Codes otherKeys;  // of the action that had the key
    };
    const Case cases[] = {
        // A free key: nobody else changes.
        {ControlAction::Jump, SDLK_k, {SDLK_k}, ControlAction::Left, {SDLK_LEFT, SDLK_a}},
        // Left's second key: Left gets jump's first one in its place.
        {ControlAction::Jump, SDLK_a, {SDLK_a}, ControlAction::Left, {SDLK_LEFT, SDLK_SPACE}},
        // Pause's Escape to jump: pause keeps P and gets Space for Escape.
        {ControlAction::Jump, SDLK_ESCAPE, {SDLK_ESCAPE}, ControlAction::Pause, {SDLK_SPACE, SDLK_p}},
        // Its own key again: the others stay.
        {ControlAction::Jump, SDLK_w, {SDLK_w}, ControlAction::RaisedJump, {SDLK_e, SDLK_PAGEUP}},
    };
    for (const Case& c : cases) {
        bindings().resetToDefaults();
        // bindKey replaces the action's whole key list: Jump starts with Space, Up, W and Z and
        // ends with the one new key. Its former first key, Space, goes into the very slot the new
        // key left in the other action's list.
        bindings().bindKey(c.action, c.key);
        EXPECT_EQ(bindings().getKeys(c.action), c.keys) << c.key;
        EXPECT_EQ(bindings().getKeys(c.other), c.otherKeys) << c.key;
        EXPECT_EQ(bindings().actionOfKey(c.key), c.action) << c.key;
    }
    // Buttons the same way: Start to jump gives pause jump's A.
    bindings().resetToDefaults();
    bindings().bindButton(ControlAction::Jump, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(bindings().getButtons(ControlAction::Pause),
              (Codes{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_BACK}));
}

TEST_F(ControlBindingsTest, KeptInTheStoreAndDamagedEntriesFallBackToDefaults) {
    UserDefault& store = UserDefault::getInstance();
    bindings().bindKey(ControlAction::Jump, SDLK_k);
    bindings().bindButton(ControlAction::Pause, SDL_CONTROLLER_BUTTON_X);
    bindings().save(store);
    // The reset between save and load makes sure the values checked below come from the store and
    // not from memory.
    bindings().resetToDefaults();
    bindings().load(store);
    EXPECT_EQ(bindings().getKeys(ControlAction::Jump), Codes{SDLK_k});
    EXPECT_EQ(bindings().getButtons(ControlAction::Pause), Codes{SDL_CONTROLLER_BUTTON_X});

    struct Damage {
        const char* key;
        int value;
    };
    const Damage damages[] = {{"Control_jump_keys", 99},
                              {"Control_jump_keys", -2},
                              {"Control_jump_keys_0", -7},
                              {"Control_pause_buttons_0", 400}};
    for (const Damage& d : damages) {
        bindings().bindKey(ControlAction::Jump, SDLK_k);
        bindings().bindButton(ControlAction::Pause, SDL_CONTROLLER_BUTTON_X);
        // Saving afresh in each round overwrites the entry damaged in the round before, so one bad
        // value is tested at a time.
        bindings().save(store);
        store.setIntegerForKey(d.key, d.value);
        bindings().load(store);
        const bool jumpDamaged = std::string(d.key).rfind("Control_jump", 0) == 0;
        // One bad entry drops its whole list but not the other one: -7 in Control_jump_keys_0
        // brings back Jump's four keys while Pause keeps X, and 400 in Control_pause_buttons_0
        // does the reverse.
        EXPECT_EQ(bindings().getKeys(ControlAction::Jump),
                  jumpDamaged ? (Codes{SDLK_SPACE, SDLK_UP, SDLK_w, SDLK_z}) : Codes{SDLK_k})
            << d.key << " " << d.value;
        EXPECT_EQ(bindings().getButtons(ControlAction::Pause),
                  jumpDamaged ? Codes{SDL_CONTROLLER_BUTTON_X}
                              : (Codes{SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK}))
            << d.key << " " << d.value;
    }
}

}  // namespace
}  // namespace eng
