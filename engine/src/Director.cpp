/*
 * Runs the game in fixed steps of kStep and owns the change from one scene to the next. A
 * requested scene waits in nextScene_ until the end of a step, when the old one exits and is
 * cleaned up before the new one enters. The director holds one reference to the running scene and
 * one to the waiting scene. Drawing is separate from stepping and is skipped without a renderer.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace eng {

Director& Director::getInstance() {
    // Never destroyed: nodes freed at process exit still unschedule through it.
    static Director* director = new Director();
    return *director;
}

Director::Director() : scheduler_(new Scheduler()), actionManager_(new ActionManager()) {}

Director::~Director() = default;

Scheduler& Director::getScheduler() {
    return *scheduler_;
}
ActionManager& Director::getActionManager() {
    return *actionManager_;
}

void Director::setFrameSize(const Size& window) {
    frameSize_ = window;
    letterbox_ = Letterbox(window);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENG_LOG_ERROR("runWithScene: no scene to run");
        return;
    }
    // With a scene already running, the new one is queued and enters at the end of a step, not
    // before this call returns.
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    if (sceneEntered_) sceneEntered_(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENG_LOG_ERROR("replaceScene: no scene, the running one stays");
        return;
    }
    // Retained before the waiting scene is released, so queuing the same scene twice cannot free
    // it. The latest request wins.
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::setNextScene() {
    if (!nextScene_) return;
    Scene* next = nextScene_;
    // Cleared before any scene callback runs, so a replaceScene() made from onExit or onEnter is
    // kept for the next step. The reference it held passes to runningScene_.
    nextScene_ = nullptr;
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanupSubtree();
        runningScene_->release();
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    if (sceneEntered_) sceneEntered_(next);
}

// The order matters: input is delivered before actions and timers run, the scene changes only once
// they are done with the old one, and the autorelease pool is drained last, so autoreleased
// objects last through the step.
void Director::step() {
    ++frames_;
    scheduler_->beginFrame();
    actionManager_->beginFrame();
    TouchDispatcher::getInstance().dispatch();
    actionManager_->update(kStep);
    scheduler_->tick(kStep);
    setNextScene();
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    if (renderer_ && runningScene_) runningScene_->visit(*renderer_, AffineTransform{});
}

void Director::mainLoopStep() {
    if (!animating_) return;
    step();
    drawScene();
}

// A waiting scene has never entered, so it is released without onExit. Actions and timers go after
// the running scene's own teardown.
void Director::end() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_) {
        Scene* scene = runningScene_;
        runningScene_ = nullptr;
        scene->onExit();
        scene->cleanupSubtree();
        scene->release();
    }
    actionManager_->removeAll();
    scheduler_->removeAll();
    frames_ = 0;
}

}  // namespace eng
