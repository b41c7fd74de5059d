#pragma once

#include "app/AudioManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// The title and the stage selection are each one layer over the same home music. Makes the
// screen's layer, adds it to the scene at z-order 0 and starts the music (which goes on
// without a restart when it already plays). Null, logged, when the layer could not be made.
template <class ScreenLayer>
ScreenLayer* addHomeScreenLayer(eng::Scene* scene, const char* screen) {
    ScreenLayer* layer = ScreenLayer::create();
    if (!layer) {
        ENG_LOG_ERROR("%s: the layer could not be made", screen);
        return nullptr;
    }
    scene->addChild(layer, 0);
    AudioManager::getSharedInstance()->playBackgroundMusic("Audio_bgm_home.mp3");
    return layer;
}
