#pragma once

// The scene router: every stage is entered through here, which raises the saved progress,
// and the last stage opens the ending through here. It has no state and is never shown.
class StageMap {
public:
    static StageMap* sharedInstance();

    // Raises the progress to (world, stage), replaces the running scene by that stage's scene
    // and hands it its identity before it is entered. A pair with no scene changes nothing.
    void gotoStage(int world, int stage);
    // Replaces the running scene by a new ending scene.
    void gotoStageGameOver();
    // Replaces the running scene by a new opening cutscene.
    void gotoStartupCG();

private:
    StageMap() = default;
};
