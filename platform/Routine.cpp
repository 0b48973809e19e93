/*
 * Turns each co_await inside a routine into a note on its promise: the kind of wait, the frame and
 * fixed step it began in, and a due time, condition or child. Nothing here schedules a resume;
 * Scene::runRoutines polls the note and resumes the routine once it is met.
 */
#include "platform/Routine.h"

#include "platform/Component.h"
#include "platform/Time.h"

namespace plat {

void Routine::promise_type::mark(WaitKind k) {
    wait = k;
    suspendedFrame = Time::frameCount;
    suspendedFixedStep = Time::fixedStepCount;
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
    mark(WaitKind::Seconds);
    until = Time::time + w.seconds;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitRealSeconds w) {
    mark(WaitKind::RealSeconds);
    until = Time::unscaledTime + w.seconds;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    mark(WaitKind::Frame);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitFixed) {
    mark(WaitKind::FixedStep);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    mark(WaitKind::Until);
    condition = std::move(w.condition);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile w) {
    mark(WaitKind::Until);
    condition = [c = std::move(w.condition)] { return !c(); };
    return {};
}

bool Routine::promise_type::ChildAwait::await_ready() const noexcept { return !child || child->done; }

Routine::promise_type::ChildAwait Routine::promise_type::await_transform(Routine&& childRoutine) {
    ChildAwait a;
    // The scene runs the child up to its first wait before startRoutine returns, so a child that
    // ends at once makes await_ready true and the parent goes on without suspending. With no
    // owner, child stays null and the await is ready too.
    if (state && state->owner) {
        RoutineHandle h = state->owner->startRoutine(std::move(childRoutine), state->name);
        a.child = h.state().lock();
    }
    mark(WaitKind::Child);
    child = a.child;
    return a;
}

Routine::promise_type::ChildAwait Routine::promise_type::await_transform(const RoutineHandle& running) {
    ChildAwait a;
    a.child = running.state().lock();
    mark(WaitKind::Child);
    child = a.child;
    return a;
}

}  // namespace plat
