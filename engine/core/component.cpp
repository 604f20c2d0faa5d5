#include "engine/core/component.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace mc {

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
        wasLive_ = live;
        live ? onEnable() : onDisable();
    }
}

void Component::startRoutine(Routine routine) { scene().addRoutine(*this, std::move(routine)); }

void Component::stopRoutines() { scene().stopRoutines(*this); }

namespace {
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

}  // namespace mc
