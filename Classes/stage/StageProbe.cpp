/*
 * Links the headless runner to whichever stage is running. install() registers the hooks and the
 * dump provider; after that, dumps and hero moves look the stage up again through runningStage(),
 * so no scene pointer is kept that a scene change could leave stale. Each step from scene to layer
 * to hero may yield null, and then the fields or the move that depend on it are skipped.
 */
#include "stage/StageProbe.h"

#include "app/StageMap.h"
#include "engine/Director.h"
#include "engine/GameHooks.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "physics/B2Tool.h"
#include "physics/Player.h"
#include "stage/DPadLayer.h"
#include "stage/MapStageScene.h"
#include "stage/PlatformStageLayer.h"
#include "stage/PlatformStageScene.h"

void StageProbe::install() {
    eng::GameHooks& hooks = eng::GameHooks::getInstance();
    hooks.placeHero = &StageProbe::placeHero;
    hooks.openStage = &StageProbe::openStage;
    hooks.openMap = &MapStageScene::openMap;
    // A local static is initialised once, so calling install() again sets the hooks anew but does
    // not add a second provider, which would repeat the fields.
    static const int dumpProvider = eng::Trace::getInstance().addDumpProvider(&StageProbe::addDumpFields);
    (void)dumpProvider;
}

PlatformStageScene* StageProbe::runningStage() {
    // The cast also gives null for a menu or when no scene is running.
    return dynamic_cast<PlatformStageScene*>(eng::Director::getInstance().getRunningScene());
}

void StageProbe::addDumpFields(eng::TraceFields& fields) {
    PlatformStageScene* scene = runningStage();
    if (!scene) return;
    PlatformStageLayer* layer = scene->getPlatformStageLayer();
    Player* hero = layer ? layer->getPlayer() : nullptr;
    if (hero) {
        const eng::Rect box = hero->getBoundingBox();
        // A hero without a body is reported as standing still. Box2D velocity is in metres per
        // second, unlike x and y, which come from the sprite's box.
        const b2Vec2 velocity = hero->getBody() ? hero->getBody()->GetLinearVelocity() : b2Vec2(0, 0);
        const SpriteArray* onFoot = hero->getObjectOnFoot();
        fields.emplace_back("x", double(box.getMinX()));
        fields.emplace_back("y", double(box.getMinY()));
        fields.emplace_back("vx", double(velocity.x));
        fields.emplace_back("vy", double(velocity.y));
        fields.emplace_back("air", static_cast<long long>(hero->getAirState()));
        fields.emplace_back("dead", hero->isDead());
        fields.emplace_back("control", hero->isControlEnabled());
        fields.emplace_back("onfoot", static_cast<long long>(onFoot ? onFoot->count() : 0));
    }
    // The score and save point belong to the scene, so they are reported even without a layer or a
    // hero.
    fields.emplace_back("iq", static_cast<long long>(scene->getIQ()));
    if (layer) fields.emplace_back("props", static_cast<long long>(layer->getPropsArray()->count()));
    fields.emplace_back("save_x", double(scene->getSavePoint().x));
    fields.emplace_back("save_y", double(scene->getSavePoint().y));
    if (layer) {
        fields.emplace_back("view_x", double(layer->getPositionX()));
        fields.emplace_back("view_y", double(layer->getPositionY()));
        fields.emplace_back("layer_nodes", static_cast<long long>(layer->getChildren().size()));
    }
    fields.emplace_back("scene_nodes", static_cast<long long>(scene->getChildren().size()));
    if (const DPadLayer* dpad = scene->getDPadLayer()) {
        fields.emplace_back("func", static_cast<long long>(dpad->getFunc1Kind()));
    }
    if (layer) layer->addDumpFields(fields);
}

bool StageProbe::openStage(int world, int stage) {
    StageMap::sharedInstance()->gotoStage(world, stage);
    // The requested scene is looked for as the director's next scene, not the running one, so this
    // must directly follow gotoStage().
    return dynamic_cast<PlatformStageScene*>(eng::Director::getInstance().getNextScene()) != nullptr;
}

bool StageProbe::placeHero(const eng::Vec2& leftBottom) {
    PlatformStageScene* scene = runningStage();
    PlatformStageLayer* layer = scene ? scene->getPlatformStageLayer() : nullptr;
    Player* hero = layer ? layer->getPlayer() : nullptr;
    if (!hero) return false;
    // The sprite moves first because the body then takes its place from the sprite's new position;
    // moving only one would leave them apart.
    hero->setLeftBottomPostion(leftBottom);
    if (b2Body* body = hero->getBody()) {
        body->SetTransform(B2Tool::toMeters(hero->getPosition()), 0);
        body->SetLinearVelocity(b2Vec2(0, 0));
        // SetTransform() does not wake a sleeping body, and a sleeping one would hang in the air
        // instead of falling.
        body->SetAwake(true);
    }
    return true;
}

std::string StageProbe::imageNameOf(const eng::Sprite* sprite) {
    const eng::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return std::string();
    const std::string& path = texture->getPath();
    // For "a/b.png" this gives "b.png". Without a slash, npos + 1 wraps to 0 and the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}
