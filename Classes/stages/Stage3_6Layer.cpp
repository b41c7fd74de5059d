#include "stages/Stage3_6Layer.h"

#include <iterator>
#include <string>

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "physics/SensorObject.h"
#include "physics/UnknownBrick.h"

namespace {

constexpr int kAnswerSpotTag = 4;
constexpr int kPropZOrder = 10;
constexpr int kWrongMarkZOrder = 13;

const eng::Vec2 kSignCorner(48, 264);
const eng::Vec2 kManCorner(528, 96);

// Answer bricks A to D (stage tags 0 to 3), 120 apart under the sign.
const char* const kAnswerImages[] = {"Stage3_6_a.png", "Stage3_6_b.png", "Stage3_6_c.png", "Stage3_6_d.png"};
const eng::Vec2 kAnswerCorners[] = {{48, 192}, {168, 192}, {288, 192}, {408, 192}};
// The answers as printed on the sign: A B on the upper row, C D on the lower.
const eng::Vec2 kWrongMarkCentres[] = {{164, 309}, {359, 309}, {164, 281}, {359, 281}};

// The right answer, in the man's speech bubble.
const eng::Rect kAnswerSpot(680, 236, 103, 44);
const eng::Vec2 kCircleCentre(729, 259);
const char* const kWrongMarkImage = "Stage3_3_wrong.png";
const char* const kCircleImage = "Stage3_6_circle.png";

std::string pointText(const eng::Vec2& p) {
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}

// Where the cross for the answer brick with this stage tag lands; off the screen for another tag.
eng::Vec2 wrongMarkCentre(int stageTag) {
    if (stageTag < 0 || size_t(stageTag) >= std::size(kWrongMarkCentres)) return eng::Vec2(-1, -1);
    return kWrongMarkCentres[stageTag];
}

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage3_6Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    if (GameObject* sign =
            addPicture(LocalizeManager::makeResourceFileName("Stage3_6_hello.png"), kPropZOrder))
        sign->setLeftBottomPostion(kSignCorner);
    if (GameObject* man = addPicture(LocalizeManager::makeResourceFileName("Stage3_6_man.png"), kPropZOrder))
        man->setLeftBottomPostion(kManCorner);
    for (size_t i = 0; i < std::size(kAnswerCorners); ++i) {
        // An outline body, as a hidden brick has, but shown from the start with its letter.
        UnknownBrick* brick = addUnknownBrick(kAnswerCorners[i], int(i), true);
        if (!brick) continue;
        brick->initWithFile(kAnswerImages[i]);
        brick->setVisible(true);
        brick->setDelegate(this);
    }
    addSensor(kAnswerSpot, kAnswerSpotTag, 0);
}

// --- contacts --------------------------------------------------------------------------------

void Stage3_6Layer::PlayerWithPropsBeginContactCallback(GameObject* player, eng::Sprite* prop,
                                                        b2Contact* contact, b2Vec2 normal) {
    static const Rule kRules[] = {
        {GameObject::kTypeSensor, kAnswerSpotTag, kAnswerSpotTag, &Stage3_6Layer::onAnswerSpot},
    };
    reactToPropTouch(this, kRules, player, prop, contact, normal);
    // The base knocks the answer bricks.
    PlatformStageLayer::PlayerWithPropsBeginContactCallback(player, prop, contact, normal);
}

void Stage3_6Layer::onAnswerSpot(const PropTouch& touch) {
    if (!touch.prop->getTriggered()) addCachedJob(cache_job(Stage3_6Layer::showCircle));
}

void Stage3_6Layer::onActivate(UnknownBrick* brick) {
    // A stage already won or lost keeps its picture: no cross after the circle.
    if (!brick || isGameOver()) return;
    if (GameObject* mark = addPicture(kWrongMarkImage, kWrongMarkZOrder))
        mark->setPosition(wrongMarkCentre(stageTagOf(brick)));
    AudioManager::getSharedInstance()->playEffect("Audio_error.mp3", false);
    gotoDead();
}

// --- jobs ------------------------------------------------------------------------------------

void Stage3_6Layer::showCircle() {
    // No circle over a lost answer.
    if (isGameOver()) return;
    if (GameObject* circle = addPicture(kCircleImage, kPropZOrder)) circle->setPosition(kCircleCentre);
    gotoWin();
}

// --- the runner's view -----------------------------------------------------------------------

void Stage3_6Layer::addDumpFields(eng::TraceFields& fields) const {
    std::string bricks;
    std::string marks;
    std::string circle = "none";
    for (const eng::Node* child : getChildren()) {
        if (const auto* brick = dynamic_cast<const UnknownBrick*>(child)) {
            bricks += brick->isUsedUp() ? 'u' : '?';
            continue;
        }
        const auto* picture = dynamic_cast<const GameObject*>(child);
        if (!picture) continue;
        if (picture->getImageName() == kWrongMarkImage) {
            marks += (marks.empty() ? "" : ";") + pointText(picture->getPosition());
        } else if (picture->getImageName() == kCircleImage) {
            circle = pointText(picture->getPosition());
        }
    }
    fields.emplace_back("bricks", bricks);
    fields.emplace_back("wrong", marks.empty() ? std::string("none") : marks);
    fields.emplace_back("circle", circle);
}
