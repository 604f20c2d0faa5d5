/*
 * Announces changes of a component's live state, hands its routines to the scene and numbers
 * component classes for componentAs. A call by handler name becomes a delayed call, which becomes
 * a coroutine the scene holds for this component, so stopRoutines ends it too.
 */
#include "engine/core/component.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace mc {

// The object, class number and the awoken, started and live marks keep their defaults, so a clone
// of a running component begins as new.
Component::Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Scene& Component::scene() const {
    assert(object_ && object_->scene());
    return *object_->scene();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!awoken_ || !object_ || !object_->scene()) return;
    bool live = isLive();
    if (live != wasLive_) {
        // Stored before the callback, so a setEnabled made inside it compares against the new
        // state.
        wasLive_ = live;
        live ? onEnable() : onDisable();
    }
}

void Component::startRoutine(Routine routine) { scene().addRoutine(*this, std::move(routine)); }

void Component::stopRoutines() { scene().stopRoutines(*this); }

namespace {
// Parameters are taken by value because the coroutine outlives its caller's arguments.
Routine delayedCall(float delaySeconds, std::function<void()> call) {
    co_await wait(delaySeconds);
    call();
}
}  // namespace

void Component::invokeAfter(float delaySeconds, std::function<void()> call) {
    startRoutine(delayedCall(delaySeconds, std::move(call)));
}

void Component::invoke(const std::string& handlerName, float delaySeconds) {
    const HandlerInfo* h = Registry::instance().of(*this).handler(handlerName);
    if (!h) {
        log::error(std::string(typeName()) + " has no handler '" + handlerName + "' to invoke");
        return;
    }
    invokeAfter(delaySeconds, [this, h] { h->call(*this, {}); });
}

// Components are made on the loading thread too, hence the lock; it is taken once per attach.
std::uint32_t componentClassNumber(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    std::lock_guard<std::mutex> held(lock);
    auto [it, added] = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1));
    // Numbers past the table all become 1024, which componentAs answers with dynamic_cast.
    return std::min(it->second, kMaxComponentClasses);
}

}  // namespace mc
