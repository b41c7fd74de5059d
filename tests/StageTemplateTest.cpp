/*
 * Runs a stage built from the template classes alone on a generated map and checks what it holds,
 * how a sensor is set off by touch and which scene comes next.
 */
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/Director.h"
#include "physics/Player.h"
#include "physics/SensorObject.h"
#include "stage/StageLayerTemplate.h"
#include "stage/StageSceneTemplate.h"
#include "stages/Stage1_1Scene.h"

namespace {

class StageTemplateTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        std::vector<std::string> rows(16, std::string(80, '.'));
        // Four rows of 24 points put the ground's top at 96.
        for (int i = 0; i < 4; ++i) rows.push_back(std::string(80, '#'));
        writeMap("TMX_1_1.tmx", rows);
        scene = StageSceneTemplate::create();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance().runWithScene(scene);
        layer = dynamic_cast<StageLayerTemplate*>(scene->getPlatformStageLayer());
        ASSERT_NE(layer, nullptr);
    }
    StageSceneTemplate* scene = nullptr;
    StageLayerTemplate* layer = nullptr;
};

TEST_F(StageTemplateTest, TheSmallestStageHasAStartAndNothingElse) {
    EXPECT_EQ(layer->getTileMapFileName(), "TMX_1_1.tmx");
    ASSERT_NE(layer->getTileMap(), nullptr);
    // A hero without pictures has his lower-left corner on his position.
    EXPECT_EQ(layer->getPlayer()->getPosition(), eng::Vec2(96, 192));
    EXPECT_EQ(layer->getWinLady(), nullptr);
    EXPECT_TRUE(layer->getPropsArray()->empty()) << "no lady, no save flag";
}

TEST_F(StageTemplateTest, ATouchedSensorIsMarkedAndTheNextStageIsOneOne) {
    SensorObject* sensor = SensorObject::create();
    // The box spans x 60 to 140 and y 96 to 296 and so already covers the hero's start at (96,
    // 192); no movement is needed.
    sensor->createBox2dObjectWithLeftBottomRect(layer->getWorld(), eng::Rect(60, 96, 80, 200));
    layer->addChild(sensor);
    steps(5);
    EXPECT_TRUE(sensor->getTriggered());
    scene->gotoNext();
    // Looked up before any further step, while the new scene is still the pending one.
    EXPECT_NE(dynamic_cast<Stage1_1Scene*>(eng::Director::getInstance().getNextScene()), nullptr);
}

}  // namespace
