/*
 * Checks how far the player has got: the numbering of stages, which stages that progress unlocks,
 * and how the stored pair is read, raised and guarded against bad numbers. Most cases open a fresh
 * TempStore, seed it through storeProgress, call the code under test and compare what
 * StageProgress or PermissionManager then reports. The key-value store is shared by the whole
 * process, so the TempStore has to exist before anything is seeded.
 */
#include <gtest/gtest.h>

#include <climits>

#include "TempStore.h"
#include "app/PermissionManager.h"
#include "app/StageMap.h"
#include "app/StageProgress.h"
#include "engine/UserDefault.h"

namespace {

// Writes the raw keys instead of going through StageProgress, so a test can store pairs that
// raiseTo would not lower to or that name no stage. The flush puts them in the file, where a later
// reload finds them even if the code under test writes nothing.
void storeProgress(int world, int stage) {
    eng::UserDefault::getInstance().setIntegerForKey("Played_To_Big", world);
    eng::UserDefault::getInstance().setIntegerForKey("Played_To_Small", stage);
    eng::UserDefault::getInstance().flush();
}

TEST(StageIdTest, LinearNumbersAndSuccessors) {
    struct Case {
        StageId stage;
        int linear;
        StageId next;
    };
    // Six stages make a world, so 3-6 is 2 * 6 + 6 = 18, and the successor of a sixth stage is the
    // first of the next world. 4-6 leads to 5-1, which gotoStage refuses but progress may hold.
    const Case cases[] = {
        {{1, 1}, 1, {1, 2}},  {{1, 6}, 6, {2, 1}},  {{2, 1}, 7, {2, 2}},
        {{3, 6}, 18, {4, 1}}, {{4, 6}, 24, {5, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.stage.linearNumber(), c.linear) << c.stage.world << "-" << c.stage.stage;
        EXPECT_EQ(c.stage.next(), c.next) << c.stage.world << "-" << c.stage.stage;
    }
}

TEST(PermissionManagerTest, UnlockTable) {
    struct Case {
        int storedWorld, storedStage;  // 0 = empty store
        int world, stage;
        bool allowed;
    };
    const Case cases[] = {
        {0, 0, 1, 1, true},  {0, 0, 1, 2, false}, {0, 0, 2, 1, false}, {2, 1, 1, 6, true}, {2, 1, 2, 1, true},
        {2, 1, 2, 2, false}, {2, 1, 3, 1, false}, {5, 1, 4, 6, true},  {5, 1, 1, 1, true}, {5, 1, 3, 4, true},
    };
    for (const Case& c : cases) {
        TempStore store;
        // A zero world skips the seeding, so those cases ask about a store with no keys, where
        // only 1-1 is open.
        if (c.storedWorld) storeProgress(c.storedWorld, c.storedStage);
        EXPECT_EQ(PermissionManager::getSharedInstance()->isStageAllowed(c.world, c.stage), c.allowed)
            << "progress " << c.storedWorld << "-" << c.storedStage << ", asking " << c.world << "-"
            << c.stage;
    }
}

TEST(StageProgressTest, RaisesButNeverLowers) {
    struct Case {
        StageId stored, reached, after;
    };
    const Case cases[] = {
        {{2, 1}, {1, 3}, {2, 1}},                // entering an earlier stage
        {{1, 6}, {2, 1}, {2, 1}},                // entering the next world
        {{1, 6}, StageId{1, 6}.next(), {2, 1}},  // winning 1-6
        {{4, 6}, StageId{4, 6}.next(), {5, 1}},  // winning 4-6
        {{3, 4}, StageId{1, 2}.next(), {3, 4}},  // winning an old stage
    };
    for (const Case& c : cases) {
        TempStore store;
        storeProgress(c.stored.world, c.stored.stage);
        StageProgress::raiseTo(c.reached);
        store.reload();  // what the next process reads
        StageId after = StageProgress::load();
        EXPECT_EQ(after, c.after) << "stored " << c.stored.world << "-" << c.stored.stage << ", reached "
                                  << c.reached.world << "-" << c.reached.stage << ", got " << after.world
                                  << "-" << after.stage;
    }
}

TEST(StageProgressTest, EmptyStoreReadsAsTheFirstStage) {
    TempStore store;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(StageProgress::load(), (StageId{1, 1}));
}

TEST(StageProgressTest, NumbersBelowOneStillOpenTheFirstStage) {
    struct Case {
        StageId stored, read;
    };
    // A stage below one falls back to the sixth stage of the world before, however far below it
    // is: 3 and -1 read as 2-6, not 2-5. In world 1 or lower the result stops at 1-1. INT_MIN is
    // there because subtracting from it would overflow.
    const Case cases[] = {
        {{0, 0}, {1, 1}},       {{1, 0}, {1, 1}},  {{0, 4}, {1, 1}},
        {{-3, -3}, {1, 1}},     {{1, -9}, {1, 1}}, {{INT_MIN, 2}, {1, 1}},
        {{INT_MIN, 0}, {1, 1}}, {{2, 0}, {1, 6}},  // world 1 stays open, nothing of world 2 opens
        {{3, -1}, {2, 6}},
    };
    for (const Case& c : cases) {
        TempStore store;
        storeProgress(c.stored.world, c.stored.stage);
        EXPECT_EQ(StageProgress::load(), c.read) << c.stored.world << "-" << c.stored.stage;
        EXPECT_TRUE(PermissionManager::getSharedInstance()->isStageAllowed(1, 1));
    }
}

TEST(StageMapTest, APairWithNoSceneNeverBecomesProgress) {
    for (const StageId& bad : {StageId{1, 7}, StageId{9, 9}, StageId{0, 1}, StageId{5, 1}}) {
        TempStore store;
        // Seeded with 1-6 so that 1-7, 5-1 and 9-9 all lie above it and would show up as raised
        // progress if they were accepted.
        storeProgress(1, 6);
        StageMap::sharedInstance()->gotoStage(bad.world, bad.stage);
        store.reload();
        EXPECT_EQ(StageProgress::load(), (StageId{1, 6})) << bad.world << "-" << bad.stage;
    }
}

}  // namespace
