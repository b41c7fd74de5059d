#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Node;

// Intrusive reference count. Objects start with one reference owned by their creator;
// autorelease() hands that reference to the pool, which gives it back when it drains at
// the end of the frame. Parents retain children, arrays retain elements.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Gives one reference to the current pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refCount_ = 1;
};

// Holds autoreleased objects until drain(), which the director calls once a frame after
// the frame's updates and before drawing.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased during the drain wait for the next one.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// For create(): hands a new object to the pool and returns it.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// For create() with a second-phase init: the object handed to the pool when initialized,
// otherwise deleted, giving null.
template <class T>
T* autoreleasedIfInitialized(T* object, bool initialized) {
    if (!initialized) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

// For retained members: keeps value (null allowed) in slot, retaining it and releasing what
// slot held before.
template <class T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// Member-function selectors, so that timers and callbacks can be keyed by (target, function).
// Cast derived member functions with the macros below.
using SEL_SCHEDULE = void (Ref::*)(float dt);
using SEL_CALLFUNC = void (Ref::*)();
using SEL_CALLFUNCN = void (Ref::*)(Node* node);
using SEL_MENUHANDLER = void (Ref::*)(Ref* sender);

#define schedule_selector(fn) static_cast<eng::SEL_SCHEDULE>(&fn)
#define callfunc_selector(fn) static_cast<eng::SEL_CALLFUNC>(&fn)
#define callfuncN_selector(fn) static_cast<eng::SEL_CALLFUNCN>(&fn)
#define menu_selector(fn) static_cast<eng::SEL_MENUHANDLER>(&fn)

}  // namespace eng
