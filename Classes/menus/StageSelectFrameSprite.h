#pragma once

#include <string>

#include "engine/Sprite.h"

// One page card of the stage selection: the world's title and logo over the card, and its six
// stage blocks in two rows of three.
class StageSelectFrameSprite : public eng::Sprite {
public:
    // The blocks call target->callback(block). The parent is not used; the caller adds the card.
    static StageSelectFrameSprite* create(eng::Node* parent, eng::Ref* target, eng::SEL_MENUHANDLER callback,
                                          int world, const std::string& titleImage,
                                          const std::string& logoImage);

private:
    StageSelectFrameSprite() = default;
    void addPage(eng::Ref* target, eng::SEL_MENUHANDLER callback, int world, const std::string& titleImage,
                 const std::string& logoImage);
};
