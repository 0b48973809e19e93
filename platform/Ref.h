#pragma once
// Handles to scene objects and components. A handle reads as none once its
// target is destroyed (destruction happens at the end of a frame), the same
// way the original engine's destroyed objects compare equal to null.
#include <memory>
#include <type_traits>

namespace plat {

// Base of everything a Ref can point at.
class Object {
public:
    virtual ~Object() = default;
    bool isDestroyed() const { return destroyed_; }

protected:
    Object() = default;
    Object(const Object&) {}  // a copy is a new, living object
    Object& operator=(const Object&) { return *this; }

private:
    friend class Scene;
    friend class GameObject;
    bool destroyed_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.weak()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& p) : ptr_(std::shared_ptr<T>(p)) {}

    T* get() const {
        auto p = ptr_.lock();
        if (!p || p->isDestroyed()) return nullptr;
        return p.get();  // the scene keeps it alive until the end of the frame
    }
    std::shared_ptr<T> lock() const {
        auto p = ptr_.lock();
        return p && !p->isDestroyed() ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace plat
