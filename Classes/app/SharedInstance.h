#pragma once

#include <mutex>

// The one reference-counted T of the process, made on first use. The host may reach it from a
// thread of its own, so making and dropping it are locked. T befriends this class.
template <typename T>
class SharedInstance {
public:
    static T* get() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!instance_) instance_ = new T();
        return instance_;
    }

    // Releases the instance; the next get() makes a fresh one.
    static void destroy() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (instance_) instance_->release();
        instance_ = nullptr;
    }

private:
    static inline std::mutex mutex_;
    static inline T* instance_ = nullptr;
};
