#pragma once

#include <box2d/box2d.h>

#include "engine/Array.h"

class MyContactListener;
using ContactListenerArray = eng::Array<MyContactListener>;

// The world's one contact listener: hands every contact event to its listeners, in the
// order they were added. The stage layer owns it and deletes it after the world.
class ContactListener : public b2ContactListener {
public:
    ContactListener();
    virtual ~ContactListener();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Appends a listener (retained); null is ignored. Not from inside a contact callback.
    void addListener(MyContactListener* listener);
    // Removes a listener; null is ignored. Not from inside a contact callback.
    void removeListener(MyContactListener* listener);
    void clearAllListeners();

    virtual ContactListenerArray* getListeners() const { return listeners_; }
    // Retains the new array, releases the old one.
    virtual void setListeners(ContactListenerArray* listeners);

private:
    template <class Call>
    void forEachListener(Call call);

    ContactListenerArray* listeners_ = nullptr;
};
