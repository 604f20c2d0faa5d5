#pragma once
// Component: behaviour attached to a GameObject. A component is live while it is enabled and its
// object is active in the hierarchy; a component that is not live gets no callbacks of any kind.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace mc {

template <class T>
class Schema;

// What a trigger callback learns about the other side of the pair.
struct Contact {
    GameObject* object = nullptr;        // the other collider's object
    Component* otherCollider = nullptr;  // the other collider component
    const std::string& tag() const { return object->tag; }
};

class Component : public Trackable {
public:
    Component() = default;
    Component(const Component& other);  // copies fields; the copy belongs to no object yet
    ~Component() override;

    virtual const char* typeName() const = 0;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // The game's commit switch: a mirror writes only while it is switched on.
    void setEnabled(bool on);
    bool isLive() const { return enabled_ && object_ && object_->activeInHierarchy() && !object_->destroyed(); }
    bool started() const { return started_; }

    // Callbacks. Defaults do nothing.
    virtual void awake() {}  // once, when the object is first live after creation
    virtual void start() {}  // once per component per scene visit, before its first update
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}

    // Runs the routine at once up to its first wait; it then belongs to this component and ends
    // with it (destroyed object, unloaded scene).
    void startRoutine(Routine routine);
    // Ends every routine this component started, at the wait each stands at (routine.h).
    void stopRoutines();
    // Calls a handler of this component by name after a delay of game time.
    void invokeAfter(float delaySeconds, std::function<void()> call);
    void invoke(const std::string& handlerName, float delaySeconds);

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool wasLive_ = false;           // last live state announced through onEnable/onDisable
    std::uint32_t classNumber_ = 0;  // see componentClassNumber; 0 until attached

    template <class T>
    friend T* componentAs(Component* c);
};

}  // namespace mc

// Declares the reflection hooks of a component type; `describe` lists its fields and handlers.
// Scene files name the type as the class is named, or by the name given to MC_COMPONENT_AS.
#define MC_COMPONENT_AS(Type, Name)                             \
public:                                                         \
    static constexpr const char* kTypeName = Name;              \
    const char* typeName() const override { return kTypeName; } \
    static void describe(::mc::Schema<Type>& schema);
#define MC_COMPONENT(Type) MC_COMPONENT_AS(Type, #Type)

namespace mc {

// Component classes numbered from 1 in the order their first component is attached, so that
// "is this component a T" is asked of dynamic_cast once per class and T and then read from a table:
// a failed dynamic_cast walks the class tree comparing type names, and the look-ups every frame
// makes (the sound system's, the UI's) spent half of a headless frame in it.
constexpr std::uint32_t kMaxComponentClasses = 1024;
std::uint32_t componentClassNumber(const std::type_info& type);

// Per T and class number: 0 not asked yet, 1 a T, 2 not a T.
template <class T>
inline std::array<std::atomic<std::uint8_t>, kMaxComponentClasses> componentIsAnswers{};

// The component as a T, or nullptr; the same answer as dynamic_cast.
template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    const std::uint32_t n = c->classNumber_;
    if (n == 0 || n >= kMaxComponentClasses) return dynamic_cast<T*>(c);
    std::atomic<std::uint8_t>& answer = componentIsAnswers<T>[n];
    std::uint8_t is = answer.load(std::memory_order_relaxed);
    if (is == 0) {
        is = dynamic_cast<T*>(c) ? 1 : 2;
        answer.store(is, std::memory_order_relaxed);
    }
    if (is == 2) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);  // an interface beside Component: cast across once known
}

}  // namespace mc
