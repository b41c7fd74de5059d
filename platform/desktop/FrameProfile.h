#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// The frame timing of one run (--profile): how long after the start the first frame was
// drawn, and scene by scene how long its frames took. The first frame that shows a scene is kept
// apart: when a button or the router opened the scene in that frame, it holds the scene's
// building, its entering and its first drawing, the cost of opening it. Peak memory is the
// process's largest resident set.
class FrameProfile {
public:
    using Clock = std::chrono::steady_clock;

    // Starts timing a frame: before its steps.
    void beginFrame();
    // Ends the frame begun last, once it is drawn; scene is the one running after it.
    void endFrame(const eng::Scene* scene);
    // The sound device was opened (after the first frame), taking that long.
    void soundOpened(double ms);
    // The whole table, a line a row, each starting "profile: ".
    std::string report() const;

private:
    struct SceneFrames {
        std::string name;
        // Milliseconds of each frame that entered the scene, and of every other frame.
        std::vector<double> entries;
        std::vector<double> frames;
    };
    SceneFrames& framesOf(const std::string& name);

    // Set while the program starts, before main: the first drawn frame is timed from here.
    static const Clock::time_point processStart_;
    Clock::time_point frameStart_;
    std::string lastScene_;
    double firstFrameMs_ = -1;
    // When the sound device was opened, and how long that took; negative until it is.
    double soundOpenedAtMs_ = -1, soundOpeningMs_ = 0;
    std::vector<SceneFrames> scenes_;
};
