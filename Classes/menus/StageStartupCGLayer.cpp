/*
 * Plays the story pictures in a single sprite that is reloaded at each step, then opens the title.
 * init shows the first picture and schedules tick1; each tick shows its own picture and schedules
 * the following step, and the last one schedules skip. The skip button ends in the same skip, so
 * there is one way out. The speaker button works from a flag that is read from the store once and
 * flipped at each press.
 */
#include "menus/StageStartupCGLayer.h"

#include "app/AudioManager.h"
#include "app/LocalizeManager.h"
#include "engine/Director.h"
#include "engine/FocusGroup.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "menus/MenuButton.h"
#include "menus/StartupScene.h"

namespace {

const char* const kPictures[] = {"StageCG_bkg1.png", "StageCG_bkg2.png", "StageCG_bkg3.png",
                                 "StageCG_bkg4.png"};
const char* const kSpeakerOnImage = "Thumb_speaker.png";
const char* const kSpeakerOffImage = "Thumb_speaker_disable.png";
// Puts the buttons over the picture, which is added without an order of its own.
constexpr int kMenuZOrder = 10;
// How long pictures 1, 2, 3 and 4 stay up.
constexpr float kPictureSeconds[] = {3.0f, 4.0f, 6.0f, 4.0f};

}  // namespace

bool StageStartupCGLayer::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance().getWinSize();

    // Starts without an image; showPicture loads each one into this same sprite, so it is placed
    // and added only once.
    setBKG(eng::Sprite::create());
    getBKG()->setPosition(window.width / 2, window.height / 2);
    addChild(getBKG());
    showPicture(1);
    // Left alone, the whole show lasts 3 + 4 + 6 + 4 = 17 seconds.
    scheduleOnce(schedule_selector(StageStartupCGLayer::tick1), kPictureSeconds[0]);

    eng::MenuItemImage* skipItem =
        MenuButton::createLocalized("StageCG_skip_normal.png", "StageCG_skip_pressed.png", this,
                                    menu_selector(StageStartupCGLayer::skipCallback));
    if (!skipItem) return false;
    skipItem->setPosition(window.width - 70, window.height - 50);
    eng::Menu* menu = eng::Menu::create({skipItem});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZOrder);

    // Only both switches off counts as off: one of them on still makes a sound.
    const eng::UserDefault& store = eng::UserDefault::getInstance();
    // Both keys default to true, so a store without them starts with the speaker on.
    speakerOn_ = store.getBoolForKey("Switch_Music", true) || store.getBoolForKey("Switch_Sounds", true);
    setSpeakerBtn(MenuButton::create(speakerOn_ ? kSpeakerOnImage : kSpeakerOffImage,
                                     "Thumb_speaker_pressed.png", this,
                                     menu_selector(StageStartupCGLayer::menuSpeakerCallback)));
    if (!getSpeakerBtn()) return false;
    getSpeakerBtn()->setPosition(35, window.height - 35);
    menu->addChild(getSpeakerBtn());
    eng::FocusGroup::addTo(this, {{skipItem, "skip"}, {getSpeakerBtn(), "speaker"}});
    // Set only after the speaker button is known to exist, because dumpState uses it unchecked.
    dump_.set([this](eng::TraceFields& fields) {
        if (isRunning()) dumpState(fields);
    });
    return true;
}

void StageStartupCGLayer::showPicture(int number) {
    picture_ = number;
    // Pictures count from 1 and the table from 0, so picture 4 takes entry 3; number has to stay
    // within 1 to 4.
    const std::string image = LocalizeManager::makeResourceFileName(kPictures[number - 1]);
    // A missing picture leaves the screen empty; the timetable goes on regardless.
    getBKG()->initWithFile(image);
    eng::Trace::getInstance().emit("picture", {{"index", static_cast<long long>(number)}, {"name", image}});
}

void StageStartupCGLayer::tick1(float) {
    showPicture(2);
    scheduleOnce(schedule_selector(StageStartupCGLayer::tick2), kPictureSeconds[1]);
}

void StageStartupCGLayer::tick2(float) {
    showPicture(3);
    scheduleOnce(schedule_selector(StageStartupCGLayer::tick3), kPictureSeconds[2]);
}

void StageStartupCGLayer::tick3(float) {
    // skip takes a float like the ticks, so it can be scheduled as the last step itself.
    scheduleOnce(schedule_selector(StageStartupCGLayer::skip), kPictureSeconds[3]);
    showPicture(4);
}

void StageStartupCGLayer::skip(float) {
    // When the button is pressed early, a tick is still pending; dropping it keeps the timetable
    // from going on after the title has been asked for.
    unscheduleAllSelectors();
    eng::Trace::getInstance().emit("skip", {{"picture", static_cast<long long>(picture_)}});
    eng::Director::getInstance().replaceScene(StartupScene::create());
}

void StageStartupCGLayer::skipCallback(eng::Ref*) {
    skip(0);
}

void StageStartupCGLayer::menuSpeakerCallback(eng::Ref*) {
    speakerOn_ = !speakerOn_;
    // Only the normal image follows the flag; the pressed image is the same for on and off.
    getSpeakerBtn()->setNormalImage(eng::Sprite::create(speakerOn_ ? kSpeakerOnImage : kSpeakerOffImage));
    AudioManager::getSharedInstance()->enableSoundAndMusic(speakerOn_);
}

void StageStartupCGLayer::dumpState(eng::TraceFields& fields) const {
    const auto* speakerImage = static_cast<const eng::Sprite*>(getSpeakerBtn()->getNormalImage());
    fields.emplace_back("picture", static_cast<long long>(picture_));
    fields.emplace_back("pictureImage", getBKG()->getImageName());
    fields.emplace_back("speakerOn", speakerOn_);
    fields.emplace_back("speakerImage", speakerImage->getImageName());
}
