#pragma once

#include "physics/MyContactListener.h"

class GameObject;
namespace eng {
class Sprite;
}

// A contact callback of the delegate: (self: the hero or a bullet, other: what it touches,
// the contact, the normal from self toward other). Called inside the world step: it may
// disable the contact (in pre-solve), set flags and queue work, never change bodies.
using SEL_PropsContact = void (eng::Ref::*)(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                            b2Vec2 normal);
#define props_contact_selector(fn) static_cast<SEL_PropsContact>(&fn)

// Turns contacts of the hero (type 3) or a bullet (type 9) with anything into calls on a
// delegate (the stage layer), and lets brick chips pass through everything.
class PropsListener : public MyContactListener {
public:
    ENG_CREATE(PropsListener)

    // Stores the delegate (not retained) and its four callbacks; any may be null.
    void initWithDelegate(eng::Ref* delegate, SEL_PropsContact playerBegin, SEL_PropsContact playerPreSolve,
                          SEL_PropsContact bulletBegin, SEL_PropsContact bulletPreSolve);

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Each calls the matching callback on the delegate; nothing when either is unset.
    virtual void PlayerWithPropsBeginContact(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                             b2Vec2 normal);
    virtual void PlayerWithPropsPreSolve(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                         b2Vec2 normal);
    virtual void BulletWithPropsBeginContact(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                             b2Vec2 normal);
    virtual void BulletWithPropsPreSolve(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                         b2Vec2 normal);

private:
    void call(SEL_PropsContact callback, GameObject* self, eng::Sprite* other, b2Contact* contact,
              b2Vec2 normal) const;
    // Begin and pre-solve share the dispatch: hero or bullet, with the oriented normal.
    void dispatch(b2Contact* contact, bool begin);

    SEL_PropsContact playerBegin_ = nullptr;
    SEL_PropsContact playerPreSolve_ = nullptr;
    SEL_PropsContact bulletBegin_ = nullptr;
    SEL_PropsContact bulletPreSolve_ = nullptr;
    eng::Ref* delegate_ = nullptr;
};
