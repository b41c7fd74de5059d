/*
 * Runs a stage where seven numbered bricks must be knocked in the order of kTune. onActivate
 * compares each knock with the next note: a wrong one kills, a right one raises notesMatched_ and
 * at set counts changes the sign. At 13 of the 14 notes the brick of note 1 flies off and a finger
 * shows up for a moment. From then on touchesBegan decides: a tap on the sign plays the closing
 * note and wins, a tap on the flown brick kills.
 */
#include "stages/Stage4_2Layer.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/CallFunc.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Trace.h"
#include "physics/B2Tool.h"
#include "physics/ScaleUnknownBrick.h"

// Indexed by notesMatched_, the number of notes already right. The closing 1 at index 13 is left
// for the tap on the sign, since its brick flies away after the thirteenth note.
const int Stage4_2Layer::kTune[kTuneLength] = {1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1};

namespace {

constexpr int kPropZOrder = 10;
constexpr int kFingerZOrder = 11;
constexpr int kWrongMarkZOrder = 13;
constexpr int kNotes = 7;
constexpr float kBrickStep = 96;
constexpr float kBrickBottom = 192;
const eng::Vec2 kBlockCorner(264, 312);
const eng::Vec2 kWrongMarkOffset(20, -20);

// The sign's picture after this many right notes.
struct SignStep {
    int matched;
    const char* image;
};
// Matched exactly, not as ranges: after 1, 1, 5, 5 the count is 4 and the second picture appears,
// and it stays until the count reaches 7.
const SignStep kSignSteps[] = {
    {4, "Stage4_2_hello_2.png"},
    {7, "Stage4_2_hello_3.png"},
    {11, "Stage4_2_hello_4.png"},
};
// The last note but one: the tune is complete but for its closing note.
constexpr int kTuneCompleteAt = 13;
const char* const kWinImage = "Stage4_2_hello_5.png";
const char* const kLastNoteSound = "Audio_scale_1.mp3";

// The brick of note 1 flies up-left, out of any jump from the floor.
const eng::Vec2 kFlight(-60, 144);
constexpr float kFlightTime = 0.2f;
// Counted from the start of the flight, so the finger comes 0.3 s after the brick has arrived.
constexpr float kFingerDelay = 0.5f;
const eng::Vec2 kFingerCentre(95, 300);
const eng::Vec2 kWiggle(20, -20);
const eng::Vec2 kWiggleBack(-20, 20);
constexpr float kWiggleTime = 0.4f;
const char* const kFingerImage = "Finger_normal.png";
const char* const kHurtFingerImage = "Finger_blood.png";

// The saw frame: each picture's corner, from the brick's centre.
enum class Corner { LeftBottom, RightBottom, LeftTop };
struct SawPiece {
    const char* image;
    Corner corner;
    eng::Vec2 offset;
};
// Two pieces for each side of a 48-point brick. The picture names do not tell the side: the left
// ones stand on the brick's right edge and the bottom ones on its top edge, each placed by a
// corner that touches the brick.
const SawPiece kSawFrame[] = {
    {"Saw2_24x12_left.png", Corner::LeftBottom, {24, -24}},
    {"Saw2_24x12_left.png", Corner::LeftBottom, {24, 0}},
    {"Saw2_24x12_right.png", Corner::RightBottom, {-24, -24}},
    {"Saw2_24x12_right.png", Corner::RightBottom, {-24, 0}},
    {"Saw2_24x12_bottom.png", Corner::LeftBottom, {-24, 24}},
    {"Saw2_24x12_bottom.png", Corner::LeftBottom, {0, 24}},
    {"Saw2_24x12_top.png", Corner::LeftTop, {-24, -24}},
    {"Saw2_24x12_top.png", Corner::LeftTop, {0, -24}},
};

std::string imageOf(const GameObject* object) {
    return object ? object->getImageName() : std::string();
}

}  // namespace

// --- building --------------------------------------------------------------------------------

void Stage4_2Layer::initStageProps() {
    PlatformStageLayer::initStageProps();
    if (GameObject* block = addPicture("Stage4_2_hello_1.png", kPropZOrder)) {
        block->setLeftBottomPostion(kBlockCorner);
        setBlock(block);
    }
    for (int note = 1; note <= kNotes; ++note) {
        ScaleUnknownBrick* brick = ScaleUnknownBrick::create();
        if (!brick) continue;
        brick->setDelegate(this);
        brick->setScale(note);
        // The place comes from the note itself, 96 for note 1 up to 672 for note 7, so a brick
        // that could not be made leaves a gap and does not shift the others.
        brick->setLeftBottomPostion(eng::Vec2(kBrickStep * float(note), kBrickBottom));
        brick->createBox2dObjectWithEdgeShape(getWorld(), -1, -1);
        addChild(brick, kPropZOrder);
        if (note == 1) setUnknown1(brick);
    }
    // Kept from the stage's first sound list; nothing here launches a missile.
    AudioManager::getSharedInstance()->preloadEffect("Audio_missile.mp3");
    setTouchEnabled(true);
}

// --- the tune --------------------------------------------------------------------------------

void Stage4_2Layer::onActivate(UnknownBrick* knocked) {
    auto* brick = dynamic_cast<ScaleUnknownBrick*>(knocked);
    if (!brick) return;
    // After 1, 1 the count is 2 and kTune[2] is 5, so a third knock on brick 1 is wrong.
    const int note = brick->getNote();
    // Past the tune's end every note is one too many; before it, only the tune's next one is right.
    const bool right = notesMatched_ < kTuneLength && note == kTune[notesMatched_];
    if (right) ++notesMatched_;
    // Sent after the count has moved, so matched includes this note: the first right knock reports
    // 1.
    eng::Trace::getInstance().emit("note", {{"n", static_cast<long long>(note)},
                                            {"right", right},
                                            {"matched", static_cast<long long>(notesMatched_)}});
    if (!right) {
        // A knock after the whole tune kills without the wrong mark.
        if (notesMatched_ >= kTuneLength)
            gotoDead();
        else
            showWrongNote(brick);
        return;
    }
    for (const SignStep& step : kSignSteps) {
        if (step.matched == notesMatched_) showOnBlock(step.image);
    }
    // The count passes 13 on a single knock, so the flight starts once.
    if (notesMatched_ == kTuneCompleteAt) {
        tuneComplete_ = true;
        beginUnknown1MoveTop();
    }
}

void Stage4_2Layer::showWrongNote(const GameObject* brick) {
    const eng::Vec2 centre = brick->getPosition() + kWrongMarkOffset;
    if (GameObject* mark = addPicture("Stage3_3_wrong.png", kWrongMarkZOrder)) mark->setPosition(centre);
    eng::Trace::getInstance().emit("wrong", {{"x", double(centre.x)}, {"y", double(centre.y)}});
    AudioManager::getSharedInstance()->playEffect("Audio_error.mp3");
    gotoDead();
}

void Stage4_2Layer::showOnBlock(const char* image) {
    if (!block_) return;
    block_->initWithFile(image);
    eng::Trace::getInstance().emit("sign", {{"image", std::string(image)}});
}

// --- the flown brick and the finger ----------------------------------------------------------

void Stage4_2Layer::beginUnknown1MoveTop() {
    // The action moves the picture; unknown1Moving_ tells update to bring the body after it. The
    // brick's centre goes from (120, 216) to (60, 360).
    if (unknown1_) unknown1_->runAction(eng::MoveBy::create(kFlightTime, kFlight));
    unknown1Moving_ = true;
    scheduleOnce(schedule_selector(Stage4_2Layer::showFinger), kFingerDelay);
}

void Stage4_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    // The flag is not lowered when the flight ends, so the body can still close any distance left
    // to the picture.
    if (unknown1Moving_) chasePicture(unknown1_, dt);
}

void Stage4_2Layer::showFinger(float) {
    GameObject* finger = addPicture(kFingerImage, kFingerZOrder);
    if (!finger) return;
    // From here on touchesBegan accepts taps. Hiding the finger does not clear finger_, so they
    // stay accepted afterwards.
    setFinger(finger);
    finger->setPosition(kFingerCentre);
    // The finger goes from (95, 300) to (115, 280), back, and out again: three moves of 0.4 s, so
    // it is hidden 1.2 s after it appeared.
    finger->runAction(eng::Sequence::create({
        eng::MoveBy::create(kWiggleTime, kWiggle),
        eng::MoveBy::create(kWiggleTime, kWiggleBack),
        eng::MoveBy::create(kWiggleTime, kWiggle),
        eng::CallFunc::create(this, callfunc_selector(Stage4_2Layer::hideFinger)),
    }));
    eng::Trace::getInstance().emit("finger", {{"image", std::string(kFingerImage)}, {"visible", true}});
}

void Stage4_2Layer::hideFinger() {
    if (!finger_) return;
    finger_->stopAllActions();
    // A tap on the brick may have swapped in the hurt picture while the sequence was still
    // running; that one must stay in view.
    if (!fingerHurt_) finger_->setVisible(false);
    eng::Trace::getInstance().emit("finger",
                                   {{"image", finger_->getImageName()}, {"visible", finger_->isVisible()}});
}

// --- taps ------------------------------------------------------------------------------------

void Stage4_2Layer::touchesBegan(const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
        // Tested for each touch and not once before the loop, so a second touch in the same event
        // is dropped once the first has ended the game. Taps in the half second before the finger
        // appears are ignored too.
        if (isGameOver() || !finger_ || !tuneComplete_) return;
        // The view never moves, so touch and layer points are the same.
        const eng::Vec2 p = touch->getLocation();
        if (unknown1_ && unknown1_->getBoundingBox().containsPoint(p)) {
            finger_->initWithFile(kHurtFingerImage);
            finger_->setVisible(true);
            fingerHurt_ = true;
            eng::Trace::getInstance().emit("finger",
                                           {{"image", std::string(kHurtFingerImage)}, {"visible", true}});
            tooYoungTooSimple();
            gotoDead();
        } else if (block_ && block_->getBoundingBox().containsPoint(p)) {
            // notesMatched_ stays at 13 on a win: the last note is only played as a sound, never
            // compared with kTune.
            showOnBlock(kWinImage);
            AudioManager::getSharedInstance()->playEffect(kLastNoteSound);
            gotoWin();
        }
    }
}

// Lays the frame round the brick's centre at the moment of the tap. With the centre at (60, 360),
// the first piece gets its lower-left corner at (84, 336), the lower end of the brick's right
// edge.
void Stage4_2Layer::tooYoungTooSimple() {
    if (!unknown1_) return;
    const eng::Vec2 centre = unknown1_->getPosition();
    long long made = 0;
    for (const SawPiece& piece : kSawFrame) {
        GameObject* saw = addPicture(piece.image, 0);
        if (!saw) continue;
        const eng::Vec2 corner = centre + piece.offset;
        switch (piece.corner) {
            case Corner::LeftBottom:
                saw->setLeftBottomPostion(corner);
                break;
            case Corner::RightBottom:
                saw->setRightBottomPostion(corner);
                break;
            case Corner::LeftTop:
                saw->setLeftTopPostion(corner);
                break;
        }
        // Only pictures really made are counted, so the trace shows fewer than 8 if one failed.
        ++made;
    }
    eng::Trace::getInstance().emit("saws", {{"n", made}});
}

// --- the runner's view -----------------------------------------------------------------------

void Stage4_2Layer::addDumpFields(eng::TraceFields& fields) const {
    fields.emplace_back("notes", static_cast<long long>(notesMatched_));
    fields.emplace_back("tune_complete", tuneComplete_);
    fields.emplace_back("finger_hurt", fingerHurt_);
    fields.emplace_back("block", imageOf(block_));
    fields.emplace_back("finger", imageOf(finger_));
    fields.emplace_back("finger_visible", finger_ && finger_->isVisible());
    if (finger_) {
        fields.emplace_back("finger_x", double(finger_->getPositionX()));
        fields.emplace_back("finger_y", double(finger_->getPositionY()));
    }
    if (!unknown1_) return;
    fields.emplace_back("unknown1_x", double(unknown1_->getPositionX()));
    fields.emplace_back("unknown1_y", double(unknown1_->getPositionY()));
    const b2Body* body = unknown1_->getBody();
    if (!body) return;
    // Converted to points to compare with the picture's position above: a difference is the
    // distance the body still has to catch up.
    const eng::Vec2 centre = B2Tool::toPoints(body->GetPosition());
    fields.emplace_back("unknown1_body_x", double(centre.x));
    fields.emplace_back("unknown1_body_y", double(centre.y));
    // Every type other than kinematic is written as static, a dynamic body included.
    fields.emplace_back("unknown1_body",
                        std::string(body->GetType() == b2_kinematicBody ? "kinematic" : "static"));
}
