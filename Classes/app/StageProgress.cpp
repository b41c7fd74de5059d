/*
 * Orders stages by world and then by stage, and keeps the furthest one in the user store. raiseTo
 * compares against a fresh load() and writes only a pair beyond it.
 */
#include "app/StageProgress.h"

#include "engine/UserDefault.h"

namespace {
const char* const kWorldKey = "Played_To_Big";
const char* const kStageKey = "Played_To_Small";
}  // namespace

StageId StageId::next() const {
    // The number counts from 1, so it is also the zero-based index of the following stage: 1-6
    // gives 6, then 6 / 6 + 1 = 2 and 6 % 6 + 1 = 1, which is 2-1.
    int n = linearNumber();
    return StageId{n / 6 + 1, n % 6 + 1};
}

bool StageId::isBeyond(const StageId& other) const {
    return world > other.world || (world == other.world && stage > other.stage);
}

bool StageId::isPlayable() const { return world >= 1 && world <= 4 && stage >= 1 && stage <= 6; }

StageId StageProgress::load() {
    auto& store = eng::UserDefault::getInstance();
    // Absent keys read as 1-1, so a new player has the first stage open.
    return StageId{store.getIntegerForKey(kWorldKey, 1), store.getIntegerForKey(kStageKey, 1)};
}

bool StageProgress::raiseTo(const StageId& reached) {
    if (!reached.isBeyond(load())) return false;
    auto& store = eng::UserDefault::getInstance();
    store.setIntegerForKey(kWorldKey, reached.world);
    store.setIntegerForKey(kStageKey, reached.stage);
    store.flush();
    return true;
}
