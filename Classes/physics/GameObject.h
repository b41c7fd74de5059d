#pragma once

#include <box2d/box2d.h>

#include "engine/Array.h"
#include "engine/Sprite.h"

class GameObject;
using GameObjectArray = eng::Array<GameObject>;
// What a creature stands on: game objects and map tiles.
using SpriteArray = eng::Array<eng::Sprite>;

// A sprite that owns one Box2D body. The body's user data is the object, the object's type
// sits in the upper 16 bits of its tag (the lower 16 are the stage's own numbering), the
// sprite follows the body once a frame, and the body only goes away in update(), never
// while the world steps.
class GameObject : public eng::Sprite {
public:
    ENG_CREATE(GameObject)
    ~GameObject() override;

    // --- placing (move the sprite only; call before making the body) ----------------
    void setLeftBottomPostion(const eng::Vec2& corner);
    void setLeftTopPostion(const eng::Vec2& corner);
    void setRightBottomPostion(const eng::Vec2& corner);
    void setRightTopPostion(const eng::Vec2& corner);

    // --- body --------------------------------------------------------------------------
    // A box body at the sprite's position; a negative width takes the bounding box size.
    // Type from getBodyType(), sensor flag from getSensor(). Call outside the world step.
    virtual void createBox2dObjectWithPolyShape(b2World* world, float width, float height);
    // The same with an edge outline (four edges).
    virtual void createBox2dObjectWithEdgeShape(b2World* world, float width, float height);
    // The same with a circle as wide as the bounding box's smaller side.
    void createBox2dObjectWithCircleShape(b2World* world);
    // The Box2D type the body creators give: 0 static, 1 kinematic, 2 dynamic.
    virtual int getBodyType() const { return b2_staticBody; }
    // Whether the body creators make sensors.
    virtual bool getSensor() const { return false; }
    // Every fixture's sensor flag; logs "Sensor set not well" without a body. Legal inside callbacks.
    void setSensor(bool sensor);
    // Every fixture's friction; nothing without a body.
    void setFriction(float friction);

    // --- type and tag --------------------------------------------------------------------
    // The object types the contact rules switch on.
    enum ObjectType {
        kTypePlain = 0,
        kTypeChip = 1,  // debris of a break: passes through everything
        kTypeGround = 2,
        kTypePlayer = 3,
        kTypeBrick = 4,
        kTypeUnknownBrick = 5,
        kTypeThorny = 6,
        kTypeStageProp = 7,  // a stage's own trap or prop
        kTypeSensor = 8,
        kTypeBullet = 9,
        kTypeGold = 10,
        kTypeFloatPlatform = 11,
        kTypeMonster = 12,
        kTypeSlime = 13,
        kTypeWin = 14,
        kTypeKey = 15,
        kTypeSaveFlag = 16,
    };
    int getType() const { return typeOf(this); }
    // Keeps the stage tag (the lower 16 bits).
    void setType(int type);
    // The object type of any node: its tag's upper 16 bits (tiles and plain sprites too).
    static int typeOf(const eng::Node* node) { return node->getTag() >> 16; }

    // --- per frame -----------------------------------------------------------------------
    // true: the sprite goes to the body's position; false: the body (angle 0) to the sprite's.
    void updatePostion(bool fromBody);
    using eng::Sprite::update;
    // Carries out a pending break, then a pending destruction. Call after the world step.
    virtual void update();

    // --- removal (legal inside callbacks: they only set flags or timers) ------------------
    // Removes the body at the first update at least delay seconds from now; the object then
    // leaves removal (if given) and hides. Ignored while a removal is pending or done.
    void destroy(SpriteArray* removal, float delay);
    // Like destroy, but the object bursts into four chips that go into chips and its parent.
    virtual void broken(GameObjectArray* chips, SpriteArray* removal, float delay);
    // Whether destroy or broken has been carried out.
    bool isDestroyed() const { return destroyed_; }
    // Clear it when a destroyed object is given a body again.
    void setDestroyed(bool destroyed) { destroyed_ = destroyed; }

    // --- accessors ---------------------------------------------------------------------
    // Owned by the world; take it away only with destroy() or broken(), never with
    // b2World::DestroyBody, so the object knows it is gone.
    b2Body* getBody() const { return body_; }
    b2World* getWorld() const { return world_; }
    // Free for stage scripts: a contact has been handled.
    bool getTriggered() const { return triggered_; }
    void setTriggered(bool triggered) { triggered_ = triggered; }
    // Whether a break plays "Audio_brick_broken.mp3".
    bool getBreakSound() const { return breakSound_; }
    void setBreakSound(bool breakSound) { breakSound_ = breakSound; }
    // Where chips (and an aircraft's bullets) go; not retained.
    GameObjectArray* getChipArray() const { return chipArray_; }
    void setChipArray(GameObjectArray* chips) { chipArray_ = chips; }

    static constexpr int kChipZOrder = 11;

protected:
    GameObject() = default;
    bool init() override;
    // The subclasses' initialisation: an image (a missing one leaves the sprite empty) and a type.
    bool initWithImageAndType(const char* image, int type);
    // Takes body (made at the sprite's position) as the object's own: type, user data,
    // sensor flag and world.
    void adoptBody(b2World* world, b2Body* body);
    // Remembers body and world and links the body to this object, changing nothing else.
    void attachBody(b2World* world, b2Body* body);
    // The size the body creators use: (width, height), or the bounding box's for width < 0.
    eng::Size bodySize(float width, float height) const;

private:
    void destroyInDelay(float dt);
    void brokenInDelay(float dt);
    void destroyInUpdate();
    void brokenInUpdate();
    bool isRemovalPending() const;
    // Destroys the body and hides the object, leaving removal (and chips).
    void vanish();
    void throwChips();

    b2Body* body_ = nullptr;
    b2World* world_ = nullptr;
    bool triggered_ = false;
    bool destroyPending_ = false;
    bool breakPending_ = false;
    bool breakSound_ = true;
    GameObjectArray* chipArray_ = nullptr;
    SpriteArray* removalArray_ = nullptr;
    bool destroyed_ = false;
};
