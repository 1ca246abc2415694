#pragma once
// Reference counting for engine objects.
//
// A factory `create()` hands back an object with one reference owned by the frame's autorelease
// pool: it is released at the end of the frame unless someone retained it (adding a node as a
// child retains it). `RefPtr` retains for as long as it lives, for fields that must outlive
// their node's parent.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    uint32_t referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t refs_ = 1;
};

// Objects handed over with autorelease() are released when the frame's pool drains.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Releases everything added so far (objects added while draining wait for the next drain).
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Keeps an object alive while a handler runs on it, even if the handler removes it.
class RetainGuard {
public:
    explicit RetainGuard(Ref* object) : object_(object) { if (object_) object_->retain(); }
    ~RetainGuard() { if (object_) object_->release(); }
    RetainGuard(const RetainGuard&) = delete;
    RetainGuard& operator=(const RetainGuard&) = delete;

private:
    Ref* object_;
};

// Owning smart pointer over the engine's counts: retains on set, releases on reset.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.object_) {}
    RefPtr(RefPtr&& o) noexcept : object_(std::exchange(o.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(object_, o.object_); return *this; }

    void reset() { if (object_) { T* old = object_; object_ = nullptr; old->release(); } }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT: reads like the raw pointer it wraps

private:
    T* object_ = nullptr;
};

// Helper for the create() pattern: build with init(), hand back autoreleased, or nothing.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

}  // namespace eng
