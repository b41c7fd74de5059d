#pragma once

#include <functional>
#include <memory>

#include "engine/Letterbox.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Scene;
class Renderer;
class Scheduler;
class ActionManager;

// Runs the game: one fixed step of 1/60 s at a time, in the frame phases
// input -> actions -> per-frame updates -> timers -> scene replacement -> pool drain,
// then draws. The live host paces steps against real time; headless runs them back to back.
class Director {
public:
    static Director& getInstance();

    static constexpr float kDesignWidth = 800;
    static constexpr float kDesignHeight = 480;
    static constexpr double kStep = 1.0 / 60.0;

    // Always the design size (800 x 480), whatever the window.
    Size getWinSize() const { return Size(kDesignWidth, kDesignHeight); }
    // The real window (or surface) size, in the units its pointer events come in.
    void setFrameSize(const Size& window);
    const Size& getFrameSize() const { return frameSize_; }
    // The design letterboxed into the window: one scale for both axes, centred, bars on the
    // sides left over. Window points have y down; a point on a bar maps outside the design.
    Vec2 convertWindowToDesign(const Vec2& window) const { return letterbox_.toDesign(window); }
    Vec2 convertDesignToWindow(const Vec2& design) const { return letterbox_.toTarget(design); }

    // Kept for the game's launch set-up; steps stay fixed at kStep.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // The first scene; entered at once.
    void runWithScene(Scene* scene);
    // Deferred to the end of the current step's update phase; the last request wins and an
    // earlier requested scene is released without ever entering.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // The scene a replaceScene of this step will enter; null when none is waiting.
    Scene* getNextScene() const { return nextScene_; }

    // While stopped, mainLoopStep does nothing; the running scene survives.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One fixed step: input dispatch, actions, updates, timers, pending scene, pool drain.
    void step();
    // Draws the running scene with the renderer, if any; the display backend clears and presents.
    void drawScene();
    // step() then drawScene(), when animating.
    void mainLoopStep();

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    Scheduler& getScheduler();
    ActionManager& getActionManager();

    // Steps run since start, and their game time in seconds.
    unsigned long long getFrameCount() const { return frames_; }
    double getGameTime() const { return frames_ * kStep; }

    // Called after each step's scene replacement with the scene now running (trace hook).
    void setSceneEnteredCallback(std::function<void(Scene*)> callback) {
        sceneEntered_ = std::move(callback);
    }

    // Ends the running scene and drops every timer and action (process exit, tests).
    void end();

private:
    Director();
    ~Director();
    void setNextScene();

    Size frameSize_{kDesignWidth, kDesignHeight};
    Letterbox letterbox_;
    double animationInterval_ = kStep;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool animating_ = true;
    Renderer* renderer_ = nullptr;
    unsigned long long frames_ = 0;
    std::function<void(Scene*)> sceneEntered_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
};

}  // namespace eng
