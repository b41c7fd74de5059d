#include <SDL.h>
#include <gtest/gtest.h>

#include "StageTestBed.h"
#include "engine/DesktopInput.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "stage/StageProbe.h"
#include "stages/Stage2_3Layer.h"
#include "stages/Stage2_3Scene.h"

namespace {

const char* const kHurtSound = "Audio_cnm_hurt.mp3";

// One screen, 34 x 20 tiles, ground at y 96 from edge to edge.
std::vector<std::string> screenMap() {
    std::vector<std::string> rows(16, std::string(34, '.'));
    rows.insert(rows.end(), 4, std::string(34, '#'));
    return rows;
}

class Stage2_3LayerTest : public StageTestBed {
protected:
    void SetUp() override {
        StageTestBed::SetUp();
        writeMap("TMX_2_3.tmx", screenMap());
        for (const char* horse :
             {"Caonima_toright.png", "Caonima_toright_angry.png", "Caonima_toright_cry.png"})
            writePicture(horse, 180, 380);
        writePicture("Stage2_3_prop1.png", 40, 40);
        writePicture("Stage2_3_prop2.png", 40, 40);
        writePicture("Stage2_3_hello.png", 240, 96);
    }
    Stage2_3Layer* start() {
        scene = Stage2_3Scene::create();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        eng::Director::getInstance().runWithScene(scene);
        steps(1);
        return layer();
    }
    Stage2_3Layer* layer() const { return static_cast<Stage2_3Layer*>(scene->getPlatformStageLayer()); }
    // A touch beginning at p, as the dispatcher hands it to the layer.
    void touchAt(const eng::Vec2& p) {
        eng::Touch* touch = eng::Touch::create(++touchId, p);
        layer()->touchesBegan({touch});
    }
    // Puts the horse's body (and so its picture, after the next frame) centred at x.
    static void moveHorseTo(GameObject* horse, float x) {
        b2Body* body = horse->getBody();
        body->SetTransform(b2Vec2(x / 24, body->GetPosition().y), 0);
    }
    size_t hurtSounds() const {
        size_t n = 0;
        for (const SeenEvent& sfx : events("sfx")) n += sfx.fields[0].second == eng::TraceValue(kHurtSound);
        return n;
    }
    // Children of the layer that are wall bricks and still standing.
    size_t standingWallBricks() const {
        size_t n = 0;
        for (eng::Node* child : layer()->getChildren())
            n += GameObject::typeOf(child) == GameObject::kTypeStageProp && child->isVisible();
        return n;
    }

    Stage2_3Scene* scene = nullptr;
    GameObjectArray* wall = nullptr;
    int touchId = 0;
};

// The faces from the picture's box: 80 to 180 across on the horse facing right, 0 to 100 on
// the mirrored one, 190 to 350 up on both, edges included.
TEST_F(Stage2_3LayerTest, OnlyATapOnTheFaceMakesAHorseCry) {
    struct Case {
        bool toRight;
        float dx, dy;
        bool cries;
    } const kCases[] = {
        {true, 80, 190, true},   {true, 180, 350, true},  {true, 130, 270, true},   {true, 79, 270, false},
        {true, 181, 270, false}, {true, 130, 189, false}, {true, 130, 351, false},  {true, 40, 270, false},
        {false, 0, 190, true},   {false, 100, 350, true}, {false, 101, 270, false}, {false, 140, 270, false},
    };
    for (const Case& c : kCases) {
        start();
        GameObject* horse = c.toRight ? layer()->getHorseToRight() : layer()->getHorseToLeft();
        const eng::Rect box = horse->getBoundingBox();
        touchAt(eng::Vec2(box.getMinX() + c.dx, box.getMinY() + c.dy));
        const bool cried = c.toRight ? layer()->isRightHorseKilled() : layer()->isLeftHorseKilled();
        EXPECT_EQ(cried, c.cries) << (c.toRight ? "to right" : "to left") << " at +" << c.dx << ", +" << c.dy;
        EXPECT_EQ(horse->getBody()->GetLinearVelocity().x == 0, c.cries);
        EXPECT_FALSE(c.toRight ? layer()->isLeftHorseKilled() : layer()->isRightHorseKilled());
    }
}

TEST_F(Stage2_3LayerTest, ASecondTapOnACryingFaceIsSilentAndTwoFacesWin) {
    start();
    const eng::Rect right = layer()->getHorseToRight()->getBoundingBox();
    const eng::Vec2 rightFace(right.getMinX() + 130, right.getMinY() + 270);
    touchAt(rightFace);
    touchAt(rightFace);
    EXPECT_EQ(hurtSounds(), 1u);
    EXPECT_TRUE(events("win").empty());
    const eng::Rect left = layer()->getHorseToLeft()->getBoundingBox();
    touchAt(eng::Vec2(left.getMinX() + 50, left.getMinY() + 270));
    EXPECT_EQ(hurtSounds(), 2u);
    EXPECT_EQ(events("win").size(), 1u);
    touchAt(rightFace);
    EXPECT_EQ(hurtSounds(), 2u) << "touches after the win do nothing";
}

// The runner's taps and the desktop's mouse reach the stage the same way.
TEST_F(Stage2_3LayerTest, AMouseClickOnTheFaceCountsAsATap) {
    start();
    eng::Director::getInstance().setFrameSize(eng::Size(800, 480));
    // It walks in from beyond the left edge, where no mouse can reach: its face is brought into
    // view first, short of the hero.
    moveHorseTo(layer()->getHorseToRight(), 0);
    steps(1);
    const eng::Rect box = layer()->getHorseToRight()->getBoundingBox();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = int(box.getMinX() + 130);
    click.button.y = int(480 - (box.getMinY() + 270));
    eng::DesktopInput input;
    ASSERT_TRUE(input.handleEvent(click));
    click.type = SDL_MOUSEBUTTONUP;
    ASSERT_TRUE(input.handleEvent(click));
    steps(1);
    EXPECT_TRUE(layer()->isRightHorseKilled());
}

// The brick can be knocked again within its shake, so the job can run twice; the first wall
// must not be orphaned, or its bricks would stand through the burst.
TEST_F(Stage2_3LayerTest, AWallQueuedTwiceIsBuiltOnceAndBurstsWhole) {
    start();
    layer()->addCachedJob(cache_job(Stage2_3Layer::showLeftWall));
    layer()->addCachedJob(cache_job(Stage2_3Layer::showLeftWall));
    steps(1);
    ASSERT_NE(layer()->getLeftWallArray(), nullptr);
    EXPECT_EQ(layer()->getLeftWallArray()->count(), 8u);
    EXPECT_EQ(standingWallBricks(), 8u);
    moveHorseTo(layer()->getHorseToRight(), 120);
    steps(2);
    EXPECT_TRUE(layer()->isLeftWallCrashed());
    EXPECT_FALSE(layer()->isRightWallCrashed()) << "no right wall was built";
    EXPECT_EQ(standingWallBricks(), 0u);
    EXPECT_EQ(layer()->getHorseToRight()->getBody()->GetLinearVelocity().x, 8);
    EXPECT_EQ(layer()->getHorseToLeft()->getBody()->GetLinearVelocity().x, -1);
    EXPECT_EQ(hurtSounds(), 1u);
}

// Knocks through the real contacts: the brick over the hero's head builds its wall; once
// it is used up, another knock gives no coin and queues no second wall.
TEST_F(Stage2_3LayerTest, AUsedUpBrickBuildsNoMoreWalls) {
    start();
    for (int knock = 0; knock < 2; ++knock) {
        // Under the left brick (x 336-384), feet on the ground.
        ASSERT_TRUE(StageProbe::placeHero(eng::Vec2(360, 96 + 22)));
        steps(1);
        layer()->jumpTouchBeginOrMove();
        steps(3);
        layer()->jumpTouchEnd();
        seconds(1.2);
        ASSERT_NE(layer()->getLeftWallArray(), nullptr);
        if (knock == 0) wall = layer()->getLeftWallArray();
        EXPECT_EQ(layer()->getLeftWallArray(), wall);
        EXPECT_EQ(standingWallBricks(), 8u);
        EXPECT_EQ(layer()->getRightWallArray(), nullptr);
    }
    size_t coins = 0;
    for (const SeenEvent& sfx : events("sfx"))
        coins += sfx.fields[0].second == eng::TraceValue("Audio_gold.mp3");
    EXPECT_EQ(coins, 1u);
    EXPECT_EQ(events("job").size(), 1u) << "the used-up brick queues nothing";
}

TEST_F(Stage2_3LayerTest, DeathStopsBothHorses) {
    start();
    seconds(1);
    layer()->gotoDead();
    const float right = layer()->getHorseToRight()->getPositionX();
    const float left = layer()->getHorseToLeft()->getPositionX();
    seconds(0.5);
    EXPECT_EQ(layer()->getHorseToRight()->getPositionX(), right);
    EXPECT_EQ(layer()->getHorseToLeft()->getPositionX(), left);
}

// A horse that charged off the map loses its body beyond the band but stays the layer's
// child: the wall check, the taps and a death still read it.
TEST_F(Stage2_3LayerTest, AHorseGoneBeyondTheBandIsStillSafeToRead) {
    start();
    GameObject* horse = layer()->getHorseToRight();
    moveHorseTo(horse, 3000);
    steps(2);
    ASSERT_EQ(horse->getBody(), nullptr);
    EXPECT_EQ(horse->getParent(), layer());
    layer()->addCachedJob(cache_job(Stage2_3Layer::showLeftWall));
    steps(2);
    EXPECT_TRUE(layer()->isLeftWallCrashed());
    const eng::Rect box = horse->getBoundingBox();
    touchAt(eng::Vec2(box.getMinX() + 130, box.getMinY() + 270));
    EXPECT_TRUE(layer()->isRightHorseKilled());
    layer()->gotoDead();
    steps(1);
    EXPECT_EQ(events("dead").size(), 1u);
}

}  // namespace
