#include "engine/core/Ref.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refs_ > 0 && "retain on a released object");
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0 && "release on a released object");
    if (--refs_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects may still be released while statics go away at exit.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) {
        objects_.push_back(object);
    }
}

void AutoreleasePool::drain() {
    // Swap so releases that autorelease new objects land in the next drain; both vectors keep
    // their capacity, so a steady frame allocates nothing here.
    draining_.swap(objects_);
    for (Ref* object : draining_) {
        object->release();
    }
    draining_.clear();
}

}  // namespace eng
