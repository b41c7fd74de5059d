#pragma once

#include <limits>
#include <mutex>
#include <string>

#include "app/SharedInstance.h"
#include "engine/Ref.h"

// The host's settings and the five advert pacing counters, one per process. The host may push
// settings from a thread of its own, so every member is read and written under one lock.
class GameConfig : public eng::Ref {
public:
    // The events that may ask the host for a full-screen advert, each with its own counter
    // and threshold.
    enum class AdEvent { Lose, Select, Main, Home, Win };
    // Thresholds before the host has sent its own: no advert is ever due.
    static constexpr int kNoAdvertThreshold = std::numeric_limits<int>::max();

    // Created (reading "IsInReview" from the store) on first use; lives until destroy().
    static GameConfig* getInstance();
    // Releases the instance; the next getInstance() makes a fresh one.
    static void destroy();

    // The host's thresholds: lose, select, main, home and win count, in that order.
    void initOnlineKey(int lose, int select, int main, int home, int win);
    // Counts one event. True when the counter reached its threshold; it is then back at 0.
    // A threshold of 1 or less makes every event due.
    bool countAdEvent(AdEvent event);

    virtual std::string getChannels() const { return read(channels_); }
    virtual void setChannels(std::string channels) { write(channels_, std::move(channels)); }
    virtual int getVersion() const { return read(version_); }
    virtual void setVersion(int version) { write(version_, version); }
    virtual bool getIsMoreGame() const { return read(isMoreGame_); }
    virtual void setIsMoreGame(bool on) { write(isMoreGame_, on); }
    virtual bool getIsNamed() const { return read(isNamed_); }
    virtual void setIsNamed(bool on) { write(isNamed_, on); }
    virtual bool getIsDebug() const { return read(isDebug_); }
    virtual void setIsDebug(bool on) { write(isDebug_, on); }
    virtual bool getIsMusic() const { return read(isMusic_); }
    virtual void setIsMusic(bool on) { write(isMusic_, on); }
    virtual bool getIsAndGame3() const { return read(isAndGame3_); }
    virtual void setIsAndGame3(bool on) { write(isAndGame3_, on); }
    virtual std::string getAdList() const { return read(adList_); }
    virtual void setAdList(std::string list) { write(adList_, std::move(list)); }
    virtual std::string getAdList_default() const { return read(adListDefault_); }
    virtual void setAdList_default(std::string list) { write(adListDefault_, std::move(list)); }
    virtual std::string getBannerAdList() const { return read(bannerAdList_); }
    virtual void setBannerAdList(std::string list) { write(bannerAdList_, std::move(list)); }
    virtual std::string getBannerAdList_default() const { return read(bannerAdListDefault_); }
    virtual void setBannerAdList_default(std::string list) { write(bannerAdListDefault_, std::move(list)); }
    virtual bool getisStart() const { return read(isStart_); }
    virtual void setisStart(bool on) { write(isStart_, on); }
    virtual bool getIsInReview() const { return read(isInReview_); }
    // Also writes "IsInReview" to the store and flushes.
    virtual void setIsInReview(bool on);

    virtual int getLoseCount() const { return readCount(thresholds_, AdEvent::Lose); }
    virtual void setLoseCount(int count) { writeCount(thresholds_, AdEvent::Lose, count); }
    virtual int getSelectCount() const { return readCount(thresholds_, AdEvent::Select); }
    virtual void setSelectCount(int count) { writeCount(thresholds_, AdEvent::Select, count); }
    virtual int getMainCount() const { return readCount(thresholds_, AdEvent::Main); }
    virtual void setMainCount(int count) { writeCount(thresholds_, AdEvent::Main, count); }
    virtual int getHomeCount() const { return readCount(thresholds_, AdEvent::Home); }
    virtual void setHomeCount(int count) { writeCount(thresholds_, AdEvent::Home, count); }
    virtual int getWinCount() const { return readCount(thresholds_, AdEvent::Win); }
    virtual void setWinCount(int count) { writeCount(thresholds_, AdEvent::Win, count); }

    virtual int getLoseNum() const { return readCount(counters_, AdEvent::Lose); }
    virtual void setLoseNum(int num) { writeCount(counters_, AdEvent::Lose, num); }
    virtual int getSelectNum() const { return readCount(counters_, AdEvent::Select); }
    virtual void setSelectNum(int num) { writeCount(counters_, AdEvent::Select, num); }
    virtual int getMainNum() const { return readCount(counters_, AdEvent::Main); }
    virtual void setMainNum(int num) { writeCount(counters_, AdEvent::Main, num); }
    virtual int getHomeNum() const { return readCount(counters_, AdEvent::Home); }
    virtual void setHomeNum(int num) { writeCount(counters_, AdEvent::Home, num); }
    virtual int getWinNum() const { return readCount(counters_, AdEvent::Win); }
    virtual void setWinNum(int num) { writeCount(counters_, AdEvent::Win, num); }

private:
    static const int kEvents = 5;
    using Counts = int[kEvents];

    friend class SharedInstance<GameConfig>;
    GameConfig();

    template <typename T>
    T read(const T& member) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return member;
    }
    template <typename T>
    void write(T& member, T value) {
        std::lock_guard<std::mutex> lock(mutex_);
        member = std::move(value);
    }
    int readCount(const Counts& counts, AdEvent event) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return counts[static_cast<int>(event)];
    }
    void writeCount(Counts& counts, AdEvent event, int value) {
        std::lock_guard<std::mutex> lock(mutex_);
        counts[static_cast<int>(event)] = value;
    }

    mutable std::mutex mutex_;
    std::string channels_ = "appstore";
    int version_ = 1001;
    bool isMoreGame_ = false;
    bool isNamed_ = false;
    bool isDebug_ = false;
    bool isMusic_ = false;
    bool isAndGame3_ = false;
    std::string adList_;
    std::string adListDefault_;
    std::string bannerAdList_;
    std::string bannerAdListDefault_;
    bool isStart_ = false;
    bool isInReview_ = false;
    Counts thresholds_ = {kNoAdvertThreshold, kNoAdvertThreshold, kNoAdvertThreshold, kNoAdvertThreshold,
                          kNoAdvertThreshold};
    Counts counters_ = {0, 0, 0, 0, 0};
};
