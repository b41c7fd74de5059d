#pragma once

#include <box2d/box2d.h>

#include "engine/Types.h"
#include "physics/GameObject.h"

class AircraftPlayer;
class PlatformStageLayer;
namespace eng {
class LabelTTF;
}

// The set stages 1-3 and 4-5 share: the aircraft, the inverted pyramid of 25 slimes, the two
// counter panels with their labels and the clock. Each piece is added to the layer at the
// props' z-order; null when it cannot be made.
class SlimePyramidSet {
public:
    static constexpr int kRows = 5;
    static constexpr int kSlimes = kRows * kRows;

    // An aircraft with its box body, lower-left corner at corner, shooting into shots; the
    // caller stores it as the player and adds it.
    static AircraftPlayer* makeAircraft(b2World* world, GameObjectArray* shots, eng::Vec2 corner);
    // The pyramid, row by row from the bottom, each slime added to props; returns them in order.
    // The middle slime of each row gets middleTag as its stage tag (kLastStageTag: none).
    static GameObjectArray* placeSlimes(PlatformStageLayer* layer, GameObjectArray* props, int middleTag);
    // A black Arial 50 counter centred at centre.
    static eng::LabelTTF* makeCounter(PlatformStageLayer* layer, int value, eng::Vec2 centre);
    // Writes value into counter (may be null) and traces it as the label name.
    static void showCount(eng::LabelTTF* counter, const char* name, int value);
    // A picture without a body, of the localized image.
    static GameObject* makePanel(PlatformStageLayer* layer, const char* image);
    // The left panel at its place, then the right one.
    static void placePanels(PlatformStageLayer* layer);
    // The clock sensor at its place, with stage tag tag; dynamic, so the kinematic shots meet it.
    static GameObject* makeClock(PlatformStageLayer* layer, const char* image, int tag);
};
