/*
 * Turns pairs of beginFrame and endFrame calls into one duration each and files it under the name
 * of the scene running at the end. A name that differs from the previous frame's puts the duration
 * among that scene's entries, an unchanged one among its ordinary frames. The two calls share one
 * start time, so they must alternate. The report is computed from the raw durations on request and
 * changes nothing.
 */
#include "desktop/FrameProfile.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <numeric>

#include "desktop/SceneName.h"

const FrameProfile::Clock::time_point FrameProfile::processStart_ = FrameProfile::Clock::now();

namespace {

double millisecondsSince(FrameProfile::Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(FrameProfile::Clock::now() - start).count();
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// The value that share of the sorted values lies at or below.
double percentile(std::vector<double> values, double share) {
    // Needed before the rank is computed: size() - 1 would wrap around for an empty list.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest index: 201 values at share 0.99 give 198.5, so index 198; 10 values
    // give 9.41, so index 9, the largest.
    const size_t rank = size_t(share * double(values.size() - 1) + 0.5);
    return values[rank];
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatLine(const char* format, ...) {
    // A longer row is cut to 255 characters; the newline is added afterwards, so a cut row still
    // ends its line.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return std::string("profile: ") + line + "\n";
}

}  // namespace

void FrameProfile::beginFrame() {
    frameStart_ = Clock::now();
}

void FrameProfile::endFrame(const eng::Scene* scene) {
    const double ms = millisecondsSince(frameStart_);
    // Negative means no frame has been drawn yet, so later frames leave the value alone.
    if (firstFrameMs_ < 0) firstFrameMs_ = millisecondsSince(processStart_);
    const std::string name = sceneName(scene);
    SceneFrames& frames = framesOf(name);
    (name == lastScene_ ? frames.frames : frames.entries).push_back(ms);
    lastScene_ = name;
}

void FrameProfile::soundOpened(double ms) {
    // The call comes after the opening, so its start is worked back: called at 900 ms with ms =
    // 120, it stores 780.
    soundOpenedAtMs_ = millisecondsSince(processStart_) - ms;
    soundOpeningMs_ = ms;
}

FrameProfile::SceneFrames& FrameProfile::framesOf(const std::string& name) {
    for (SceneFrames& frames : scenes_) {
        if (frames.name == name) return frames;
    }
    // The returned reference holds until the next scene is added, as growing the vector may move
    // its elements.
    scenes_.push_back(SceneFrames{name, {}, {}});
    return scenes_.back();
}

std::string FrameProfile::report() const {
    std::string text = formatLine("first frame drawn %.1f ms after the start", firstFrameMs_);
    if (soundOpenedAtMs_ >= 0)
        text += formatLine("sound device opened %.1f ms after the start, in %.1f ms (between frames)",
                           soundOpenedAtMs_, soundOpeningMs_);
    text += formatLine("%-22s %7s %9s %9s %7s %8s %8s %8s", "scene", "entries", "entry ms", "max", "frames",
                       "mean ms", "p99 ms", "max ms");
    for (const SceneFrames& s : scenes_) {
        text += formatLine("%-22s %7zu %9.2f %9.2f %7zu %8.3f %8.3f %8.3f", s.name.c_str(), s.entries.size(),
                           mean(s.entries), largest(s.entries), s.frames.size(), mean(s.frames),
                           percentile(s.frames, 0.99), largest(s.frames));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51200 prints as 50.0.
    text += formatLine("peak memory %.1f MB (largest resident set)", double(usage.ru_maxrss) / 1024.0);
    return text;
}
