/*
 * Builds a small test scene out of engine parts and counts taps on its button. init stacks a
 * background, a walking block, a label and a menu, with rising z-orders so that later ones draw in
 * front. The block picture is cached under a key and shared by the walker and both button states,
 * and onButton writes the running count to the label and the log.
 */
#include "desktop/SmokeScene.h"

#include <SDL.h>

#include <string>

#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

// A 48 x 48 block with a dark two-pixel outline and a lighter top, the game's flat style.
eng::Texture* blockTexture() {
    const char* name = "smoke/block";
    // Found by key on later calls, so a second scene reuses the picture instead of painting it
    // again.
    if (eng::Texture* made = eng::TextureCache::getInstance().textureForKey(name)) return made;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 30, 20));
    // Two pixels of the outline stay visible on each side: 48 - 2 - 2 = 44.
    SDL_Rect body{2, 2, 44, 44};
    SDL_FillRect(surface, &body, SDL_MapRGB(surface->format, 240, 170, 40));
    SDL_Rect shine{2, 2, 44, 10};
    SDL_FillRect(surface, &shine, SDL_MapRGB(surface->format, 255, 215, 110));
    eng::Texture* texture = eng::TextureCache::getInstance().addSurface(name, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

bool SmokeScene::init() {
    if (!Scene::init()) return false;
    addChild(eng::LayerColor::create(eng::Color4B(120, 190, 240, 255)));

    eng::Texture* block = blockTexture();
    eng::Sprite* walker = eng::Sprite::createWithTexture(block);
    walker->setPosition(100, 120);
    // Each leg takes 2 seconds, so the block crosses 600 units and is back at x = 100 after 4
    // seconds, where the loop joins without a jump.
    walker->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(2, eng::Vec2(700, 120)),
        eng::MoveTo::create(2, eng::Vec2(100, 120)),
    })));
    addChild(walker, 1);

    label_ = eng::LabelTTF::create("Gullible", "Arial", 48);
    label_->setColor(eng::colors::black);
    label_->setPosition(400, 330);
    addChild(label_, 2);

    eng::Sprite* pressed = eng::Sprite::createWithTexture(block);
    pressed->setColor(eng::Color3B(180, 180, 180));
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(eng::Sprite::createWithTexture(block), pressed,
                                                              this, menu_selector(SmokeScene::onButton));
    button->setPosition(400, 230);
    addChild(eng::Menu::create({button}), 3);
    return true;
}

void SmokeScene::onButton(eng::Ref*) {
    label_->setString("Tapped " + std::to_string(++taps_));
    // Scripted runs see the tap in the trace.
    ENG_LOG_INFO("smoke button tapped %d", taps_);
}
