#pragma once

// The object types, kept in the upper 16 bits of a node's tag (GameObject::getType). Stage
// rules switch on them first, then on the stage's own tag in the lower 16 bits.
namespace ObjectType {
constexpr int kPlain = 0;
// Debris of a break: every contact with it is disabled.
constexpr int kChip = 1;
// GroundObject, and every tile of a map's "Platform" layer.
constexpr int kGround = 2;
// The hero, on foot or flying.
constexpr int kPlayer = 3;
constexpr int kBrick = 4;
constexpr int kUnknownBrick = 5;
constexpr int kThorny = 6;
// Whatever a stage marks as its own trap or prop.
constexpr int kStageProp = 7;
constexpr int kSensor = 8;
constexpr int kBullet = 9;
constexpr int kGold = 10;
constexpr int kFloatPlatform = 11;
constexpr int kMonster = 12;
constexpr int kSlime = 13;
constexpr int kWinLady = 14;
// The keys of stage 3-3; their stage tag is the key's number.
constexpr int kStageKey = 15;
constexpr int kSaveFlag = 16;
}  // namespace ObjectType
