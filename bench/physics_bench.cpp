// Costs of the physics layer that every stage pays: building the hero (its shape file is
// parsed again each time) and one world step with the game's contact chain while the hero
// walks over a row of map tiles among falling chips.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "physics/B2Tool.h"
#include "physics/BrickObject.h"
#include "physics/ContactListener.h"
#include "physics/Player.h"
#include "physics/PlayerWithPlatformContactListener.h"
#include "physics/PropsListener.h"

namespace {

namespace fs = std::filesystem;

// The hero's outline as the game ships it: one six-point polygon.
const char* const kHeroShape = R"(<plist version="1.0"><dict>
<key>metadata</key><dict><key>format</key><integer>1</integer><key>ptm_ratio</key><real>24</real></dict>
<key>bodies</key><dict><key>Hero_idle</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string>
<key>fixtures</key><array><dict><key>filter_categoryBits</key><integer>1</integer>
<key>filter_maskBits</key><integer>65535</integer><key>filter_groupIndex</key><integer>0</integer>
<key>friction</key><real>0.2</real><key>density</key><real>1</real><key>restitution</key><real>0</real>
<key>isSensor</key><integer>0</integer><key>fixture_type</key><string>POLYGON</string>
<key>polygons</key><array><array><string>{-10,-24}</string><string>{10,-24}</string>
<string>{14,-20}</string><string>{14,20}</string><string>{-14,20}</string><string>{-14,-20}</string>
</array></array></dict></array></dict></dict></dict></plist>)";

// A resource folder holding only the hero's shape file; the game's log is silenced.
class Stage {
public:
    Stage() {
        dir_ = fs::temp_directory_path() / ("physics-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "Hero.plist") << kHeroShape;
        eng::FileUtils::getInstance().setSearchPaths({dir_.string()});
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        eng::setLogLevel(eng::LogLevel::Error);
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_);
        world_ = B2Tool::createWorld(b2Vec2(0, -45));
        world_->SetContactListener(&contacts_);
        contacts_.addListener(PlayerWithPlatformContactListener::create());
        contacts_.addListener(PropsListener::create());
    }
    ~Stage() {
        B2Tool::destroyWorld(world_);
        eng::Director::getInstance().end();
        eng::AutoreleasePool::getInstance().drain();
        fs::remove_all(dir_);
    }
    eng::Scene* scene_ = nullptr;
    b2World* world_ = nullptr;
    ContactListener contacts_;

private:
    fs::path dir_;
};

void BM_BuildHero(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        Player* hero = Player::create();
        hero->setLeftBottomPostion(eng::Vec2(96, 96));
        hero->createPlayerBox2dObjectWithPolyShape(stage.world_);
        hero->destroy(nullptr, 0);
        hero->update();
        eng::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_BuildHero);

// One step of a world with state.range(0) tiles, 40 chips in flight and the hero walking.
void BM_StepWithContactChain(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* tile = GameObject::create();
        tile->setType(2);
        tile->setContentSize(eng::Size(48, 48));
        tile->setLeftTopPostion(eng::Vec2(48.0f * float(i), 96));
        tile->createBox2dObjectWithEdgeShape(stage.world_, -1, -1);
        stage.scene_->addChild(tile);
    }
    auto* chips = GameObjectArray::create();
    chips->retain();
    for (int i = 0; i < 10; ++i) {
        BrickObject* brick = BrickObject::create();
        brick->setContentSize(eng::Size(48, 48));
        brick->setPosition(eng::Vec2(200.0f + 96 * float(i), 300));
        brick->createBox2dObjectWithPolyShape(stage.world_, -1, -1);
        stage.scene_->addChild(brick);
        brick->broken(chips, nullptr, 0);
        brick->update();
    }
    Player* hero = Player::create();
    hero->setLeftBottomPostion(eng::Vec2(96, 96));
    hero->createPlayerBox2dObjectWithPolyShape(stage.world_);
    stage.scene_->addChild(hero);
    hero->setDirection(Player::kDirectionRight);
    for (auto _ : state) {
        stage.world_->Step(1.0f / 60, 6, 1);
        hero->updatePostion(true);
        hero->update();
        // Walk back and forth over the same stretch so every step looks alike.
        if (hero->getPositionX() > 1000) hero->setDirection(Player::kDirectionLeft);
        if (hero->getPositionX() < 200) hero->setDirection(Player::kDirectionRight);
    }
    chips->release();
}
BENCHMARK(BM_StepWithContactChain)->Arg(100)->Arg(1000);

}  // namespace
