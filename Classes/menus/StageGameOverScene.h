#pragma once

#include "engine/Scene.h"
#include "stage/OptionDelegate.h"

class OptionLayer;
class StageGameOverLayer;

// The ending, shown after the last stage: the couple and the hearts to the end music, with
// the stages' option strip on top, whose back button returns to the stage selection.
class StageGameOverScene : public eng::Scene, public OptionDelegate {
public:
    // Null when the ending layer or the option strip could not be made.
    ENG_CREATE(StageGameOverScene)
    ~StageGameOverScene() override = default;

    virtual StageGameOverLayer* getPlatformStageLayer() const { return layer_; }
    virtual void setPlatformStageLayer(StageGameOverLayer* layer) { layer_ = layer; }
    virtual OptionLayer* getOptionLayer() const { return optionLayer_; }
    virtual void setOptionLayer(OptionLayer* layer) { optionLayer_ = layer; }

    // The option strip's back button: to the stage selection.
    void opGoBack() override;
    // The speaker button: all sound and music on or off.
    void opSound(bool on) override;

    // Starts "Audio_bgm_end.mp3".
    void playBGM();

protected:
    StageGameOverScene() = default;
    bool init() override;

private:
    StageGameOverLayer* layer_ = nullptr;  // children of the scene
    OptionLayer* optionLayer_ = nullptr;
};
