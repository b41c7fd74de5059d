#pragma once

#include <algorithm>
#include <vector>

#include "engine/Ref.h"

namespace eng {

// Ordered array that retains its elements. Duplicates are allowed; removeObject drops the
// first occurrence only, so one EndContact undoes one BeginContact.
template <class T>
class Array : public Ref {
public:
    static Array* create(size_t capacityHint = 0) {
        auto* a = new Array();
        a->objects_.reserve(capacityHint);
        a->autorelease();
        return a;
    }
    ~Array() override { removeAllObjects(); }

    void addObject(T* object) {
        if (!object) return;
        object->retain();
        objects_.push_back(object);
    }
    // Removes the first occurrence; returns whether one was found.
    bool removeObject(T* object) {
        auto it = std::find(objects_.begin(), objects_.end(), object);
        if (it == objects_.end()) return false;
        objects_.erase(it);
        object->release();
        return true;
    }
    void removeObjectAtIndex(size_t index) {
        T* object = objects_.at(index);
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    void removeAllObjects() {
        std::vector<T*> old;
        old.swap(objects_);
        for (T* o : old) o->release();
    }
    bool containsObject(const T* object) const {
        return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
    }
    T* objectAtIndex(size_t index) const { return objects_.at(index); }
    size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    // A copy of the element list, for passes during which the array may change.
    std::vector<T*> snapshot() const { return objects_; }

    typename std::vector<T*>::const_iterator begin() const { return objects_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return objects_.end(); }

private:
    Array() = default;
    std::vector<T*> objects_;
};

}  // namespace eng
