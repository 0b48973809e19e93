#pragma once
// Cooperative routines: C++20 coroutines owned by a component and resumed by
// the scene once per frame at most, after the timed callbacks.
//
//   plat::Routine fall() {
//       co_await plat::WaitSeconds{0.3};
//       co_await plat::NextFrame{};
//       co_await plat::WaitUntil{[this] { return done; }};
//       co_await settle();            // runs another routine to its end
//   }
//   startRoutine(fall());
//
// A routine never resumes in the frame it suspended in. It dies with its
// owner (destroyed or deactivated) and can be stopped by handle or name.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Ref.h"

namespace plat {

class Component;
struct RoutineState;

enum class WaitKind { None, Seconds, RealSeconds, Frame, FixedStep, Until, Child };

struct WaitSeconds {
    double seconds = 0;
};
struct WaitRealSeconds {
    double seconds = 0;
};
struct NextFrame {};
struct WaitFixed {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        int64_t suspendedFrame = -1;
        int64_t suspendedFixedStep = -1;
        std::function<bool()> condition;
        std::weak_ptr<RoutineState> child;
        RoutineState* state = nullptr;  // set when started
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitRealSeconds w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitFixed);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);

        struct ChildAwait {
            std::shared_ptr<RoutineState> child;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwait await_transform(Routine&& child);
        ChildAwait await_transform(const class RoutineHandle& running);

    private:
        void mark(WaitKind k);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> handle() const { return handle_; }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// What the scene keeps of a running routine.
struct RoutineState {
    Routine routine;
    Component* owner = nullptr;       // valid while the routine runs; the scene stops routines before owners die
    std::weak_ptr<Object> ownerLife;  // guards against an owner freed behind our back
    std::string name;
    bool done = false;
    bool running = false;  // inside resume(): its frame must not be destroyed now
    uint64_t id = 0;
};

// A handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool isRunning() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace plat
