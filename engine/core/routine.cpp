/*
 * Runs coroutines that pause on a stored condition. The functions wait, nextFrame and until each
 * fill a RoutineWait, co_await moves it into the promise, and tick resumes the coroutine once
 * ready finds the condition met. A Routine is the sole owner of its coroutine frame.
 */
#include "engine/core/routine.h"

#include <cstdlib>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace mc {

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw; an exception escaping a routine is a programmer's mistake.
    log::error("routine ended by an exception");
    std::abort();
}

// Frees the frame held so far, then nulls the source so that two Routines never destroy the same
// frame.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::ready() const {
    if (done()) return false;
    const RoutineWait& w = handle_.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Seconds:
            // While timeScale is 0 the time stands still, and so does this wait. The 1e-9 absorbs
            // rounding in the summed time.
            return Time::frameCount >= w.resumeAtFrame && Time::time >= w.resumeAtTime - 1e-9;
        case RoutineWait::Kind::NextFrame:
            return Time::frameCount >= w.resumeAtFrame;
        case RoutineWait::Kind::Until:
            return w.predicate && w.predicate();
    }
    return true;
}

bool Routine::tick() {
    if (done()) return false;
    if (!ready()) return true;
    // Cleared before resuming, because the next co_await stores its wait during resume and
    // clearing afterwards would wipe it.
    handle_.promise().wait = {};
    handle_.resume();
    return !handle_.done();
}

WaitAwaiter wait(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.resumeAtTime = Time::time + seconds;
    w.resumeAtFrame = Time::frameCount + 1;  // even a zero wait lasts until the next frame
    return {std::move(w)};
}

WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.resumeAtFrame = Time::frameCount + 1;
    return {std::move(w)};
}

// Sets no frame limit, so a predicate that already holds lets the very next tick resume.
WaitAwaiter until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace mc
