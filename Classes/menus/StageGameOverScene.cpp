/*
 * Puts the ending layer and the option strip above it into one scene, joins the buttons of both in
 * a single focus group and starts the end music. The scene is the strip's delegate, so presses on
 * the strip come back here as opGoBack or opSound.
 */
#include "menus/StageGameOverScene.h"

#include "app/AudioManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "menus/StageGameOverLayer.h"
#include "menus/StageSelectScene.h"
#include "stage/OptionLayer.h"

namespace {
constexpr int kOptionZOrder = 2;
}  // namespace

// A child that cannot be made ends the build before playBGM, so a failed scene does not change the
// music.
bool StageGameOverScene::init() {
    if (!eng::Scene::init()) return false;
    StageGameOverLayer* layer = StageGameOverLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("ending: the layer could not be made");
        return false;
    }
    setPlatformStageLayer(layer);
    addChild(layer);
    OptionLayer* options = OptionLayer::create();
    if (!options) {
        ENG_LOG_ERROR("ending: the option strip could not be made");
        return false;
    }
    setOptionLayer(options);
    addChild(options, kOptionZOrder);
    options->setDelegate(this);
    // Needs both children in place, as the group takes its buttons from them.
    eng::FocusGroup::addTo(this, {{layer->getButton(), "stages"},
                                  {options->getBackBtn(), "back"},
                                  {options->getSpeakerBtn(), "speaker"}});
    playBGM();
    return true;
}

void StageGameOverScene::playBGM() {
    AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_end.mp3");
}

void StageGameOverScene::opGoBack() {
    eng::Director::getInstance().replaceScene(StageSelectScene::create());
}

void StageGameOverScene::opSound(bool on) {
    AudioManager::getSharedInstance()->enableSoundAndMusic(on);
}
