/*
 * Sorts contacts by who takes part and by phase, then forwards them through member function
 * pointers. Begin and pre-solve both go through dispatch(), which finds the hero or bullet, turns
 * the normal to point away from it and picks one of four virtual handlers. Each handler ends in
 * call(), the single place where the delegate is used. Contacts with a chip are cut off in
 * pre-solve only, so their begin still reaches the delegate.
 */
#include "physics/PropsListener.h"

#include "physics/GameObject.h"

namespace {

bool isPlayerOrBullet(int type) {
    return type == GameObject::kTypePlayer || type == GameObject::kTypeBullet;
}

}  // namespace

void PropsListener::initWithDelegate(eng::Ref* delegate, SEL_PropsContact playerBegin,
                                     SEL_PropsContact playerPreSolve, SEL_PropsContact bulletBegin,
                                     SEL_PropsContact bulletPreSolve) {
    // The pointer is kept without a retain, so the delegate has to outlive this listener or be
    // replaced before it goes.
    delegate_ = delegate;
    playerBegin_ = playerBegin;
    playerPreSolve_ = playerPreSolve;
    bulletBegin_ = bulletBegin;
    bulletPreSolve_ = bulletPreSolve;
}

void PropsListener::BeginContact(b2Contact* contact) {
    dispatch(contact, true);
}

void PropsListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    Sides sides = findSides(contact, [](int type) { return type == GameObject::kTypeChip; });
    // Chips fly through everything, the ground included.
    if (sides.found) {
        // Box2D enables a contact again at each step, so this has to be repeated in every
        // pre-solve while the two overlap.
        contact->SetEnabled(false);
        return;
    }
    dispatch(contact, false);
}

void PropsListener::dispatch(b2Contact* contact, bool begin) {
    Sides sides = findSides(contact, isPlayerOrBullet);
    auto* self = dynamic_cast<GameObject*>(sides.self);
    // Null when neither side is a hero or a bullet, and the contact is then ignored.
    if (!self) return;
    b2Vec2 normal = orientedNormal(contact, sides.selfIsA);
    if (self->getType() == GameObject::kTypePlayer) {
        if (begin) {
            PlayerWithPropsBeginContact(self, sides.other, contact, normal);
        } else {
            PlayerWithPropsPreSolve(self, sides.other, contact, normal);
        }
    } else if (begin) {
        // The filter admits two types only, so whatever is not the hero here is a bullet.
        BulletWithPropsBeginContact(self, sides.other, contact, normal);
    } else {
        BulletWithPropsPreSolve(self, sides.other, contact, normal);
    }
}

void PropsListener::call(SEL_PropsContact callback, GameObject* self, eng::Sprite* other, b2Contact* contact,
                         b2Vec2 normal) const {
    // The selector macro casts a derived class's method to a Ref method, so the delegate must
    // really be of that class.
    if (delegate_ && callback) (delegate_->*callback)(self, other, contact, normal);
}

void PropsListener::PlayerWithPropsBeginContact(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                                b2Vec2 normal) {
    call(playerBegin_, self, other, contact, normal);
}

void PropsListener::PlayerWithPropsPreSolve(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                            b2Vec2 normal) {
    call(playerPreSolve_, self, other, contact, normal);
}

void PropsListener::BulletWithPropsBeginContact(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                                b2Vec2 normal) {
    call(bulletBegin_, self, other, contact, normal);
}

void PropsListener::BulletWithPropsPreSolve(GameObject* self, eng::Sprite* other, b2Contact* contact,
                                            b2Vec2 normal) {
    call(bulletPreSolve_, self, other, contact, normal);
}
