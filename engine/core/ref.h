#pragma once
// Ref<T>: a handle to a scene object or component that reads as empty once its target is
// destroyed. Components refer to each other only through these, set from the scene file.
#include <memory>

namespace mc {

// Base of everything a Ref can point at: it owns the token whose expiry empties the handles.
class Trackable {
public:
    Trackable() = default;
    // A copy is a new thing with a life of its own.
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<char> lifeToken() const { return token_; }
    // Called when the owner destroys this thing: every handle to it reads as empty from now on.
    void expireHandles() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? static_cast<const Trackable*>(target)->lifeToken() : std::weak_ptr<char>();
    }
    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace mc
