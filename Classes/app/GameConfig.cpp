/*
 * Holds the advert thresholds and counters behind one lock and mirrors the review flag into the
 * store.
 */
#include "app/GameConfig.h"

#include "app/SharedInstance.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

const char* const kInReviewKey = "IsInReview";

}  // namespace

GameConfig::GameConfig() : isInReview_(eng::UserDefault::getInstance().getBoolForKey(kInReviewKey, false)) {}

GameConfig* GameConfig::getInstance() {
    return SharedInstance<GameConfig>::get();
}

void GameConfig::destroy() {
    SharedInstance<GameConfig>::destroy();
}

void GameConfig::initOnlineKey(int lose, int select, int main, int home, int win) {
    setLoseCount(lose);
    setSelectCount(select);
    setMainCount(main);
    setHomeCount(home);
    setWinCount(win);
    ENG_LOG_DEBUG(
        "lose_count------>%d,select_count------>%d,main_count------->%d,home_count-------->%d,win_count------"
        "->%d",
        lose, select, main, home, win);
}

bool GameConfig::countAdEvent(AdEvent event) {
    // Counting, comparing and resetting share one lock, so two threads cannot both claim the same
    // due advert. The arrays are used directly because the getters take this same non-recursive
    // mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    int& counter = counters_[static_cast<int>(event)];
    // Saturates rather than overflowing when the host never sends a threshold.
    if (counter < std::numeric_limits<int>::max()) ++counter;
    // With a threshold of 3, calls give false, false, true, and the count restarts at 0.
    if (counter < thresholds_[static_cast<int>(event)]) return false;
    counter = 0;
    return true;
}

void GameConfig::setIsInReview(bool on) {
    // write() releases the lock on return, so it is not held during the store's flush.
    write(isInReview_, on);
    auto& store = eng::UserDefault::getInstance();
    store.setBoolForKey(kInReviewKey, on);
    store.flush();
}
