#pragma once
// Routines: the delayed sequences of the game, as C++20 coroutines.
//
//   Routine LevelEv::ScsControlIE() {
//       co_await wait(1.0f);      // seconds of game (scaled) time
//       co_await nextFrame();
//       co_await until([&] { return done; });
//   }
//
// A routine runs until its first wait when it is started, then each frame after `update`
// once its wait is over. It ends when it finishes, when its owner is destroyed, when its scene
// unloads, or when its owner stops it: Component::stopRoutines() ends every routine the component
// started (its invokeAfter calls included) at the wait it stands at, so nothing after that wait
// runs, and the locals of its frame are destroyed then. A routine that stops its own owner's
// routines runs on to its next wait and ends there. That is how an owner takes back what it has
// set going when it starts over (a board reset cancels the answers still pending).
#include <coroutine>
#include <functional>
#include <memory>

namespace mc {

struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until };
    Kind kind = Kind::None;
    double resumeAtTime = 0.0;  // scaled time
    long long resumeAtFrame = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Resumes when the wait is over; returns false once the routine has finished.
    bool tick();
    bool done() const { return !handle_ || handle_.done(); }
    bool ready() const;

private:
    Handle handle_ = nullptr;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter wait(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter until(std::function<bool()> predicate);

}  // namespace mc
