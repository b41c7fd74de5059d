/*
 * Passes each Box2D contact event on to a list of listeners, so that several objects can follow
 * one world. The four callbacks share forEachListener, which calls the listeners in array order
 * with the same contact pointer.
 */
#include "physics/ContactListener.h"

#include "physics/MyContactListener.h"

namespace {
constexpr size_t kListenerCapacity = 5;
}

ContactListener::ContactListener() {
    setListeners(ContactListenerArray::create(kListenerCapacity));
}

ContactListener::~ContactListener() {
    // Passing null lets go of the array through the same setter that took it.
    setListeners(nullptr);
}

void ContactListener::setListeners(ContactListenerArray* listeners) {
    eng::assignRetained(listeners_, listeners);
}

void ContactListener::addListener(MyContactListener* listener) {
    // A null listener is not added, since a null entry would end each pass early.
    if (listener && listeners_) listeners_->addObject(listener);
}

void ContactListener::removeListener(MyContactListener* listener) {
    if (listener && listeners_) listeners_->removeObject(listener);
}

void ContactListener::clearAllListeners() {
    if (listeners_) listeners_->removeAllObjects();
}

template <class Call>
void ContactListener::forEachListener(Call call) {
    if (!listeners_) return;
    for (MyContactListener* listener : *listeners_) {
        // A null entry ends the pass, so listeners after it are not called.
        if (!listener) break;
        call(listener);
    }
}

void ContactListener::BeginContact(b2Contact* contact) {
    forEachListener([&](MyContactListener* l) { l->BeginContact(contact); });
}

void ContactListener::EndContact(b2Contact* contact) {
    forEachListener([&](MyContactListener* l) { l->EndContact(contact); });
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    forEachListener([&](MyContactListener* l) { l->PreSolve(contact, oldManifold); });
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    forEachListener([&](MyContactListener* l) { l->PostSolve(contact, impulse); });
}
