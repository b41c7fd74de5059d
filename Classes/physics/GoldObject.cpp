/*
 * Picking up a coin starts the sound at once, while its body stays until the next update().
 */
#include "physics/GoldObject.h"

#include "app/AudioManager.h"

bool GoldObject::init() {
    return initWithImageAndType("gold.png", kTypeGold);
}

void GoldObject::destroy(SpriteArray* removal) {
    GameObject::destroy(removal, 0);
    AudioManager::getSharedInstance()->playEffect("Audio_gold.mp3");
}
