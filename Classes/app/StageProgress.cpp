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

bool StageId::isPlayable() const {
    return world >= 1 && world <= 4 && stage >= 1 && stage <= 6;
}

StageId StageProgress::load() {
    auto& store = eng::UserDefault::getInstance();
    StageId stored{store.getIntegerForKey(kWorldKey, 1), store.getIntegerForKey(kStageKey, 1)};
    // A damaged store may hold numbers below 1, which would lock even 1-1. Stage 0 of a world
    // opens what the last stage of the world before it opens; nothing below 1-1 exists.
    if (stored.world >= 1 && stored.stage < 1) stored = StageId{stored.world - 1, 6};
    if (stored.world < 1 || stored.stage < 1) stored = StageId{};
    return stored;
}

bool StageProgress::raiseTo(const StageId& reached) {
    if (!reached.isBeyond(load())) return false;
    auto& store = eng::UserDefault::getInstance();
    store.setIntegerForKey(kWorldKey, reached.world);
    store.setIntegerForKey(kStageKey, reached.stage);
    store.flush();
    return true;
}
