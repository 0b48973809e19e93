/*
 * Passes a component's timers, routines and enabled changes on to the scene its owning object is
 * in; the component itself keeps only its flags. The scene is looked up afresh on each call, so
 * moving the owner needs no bookkeeping here. Outside a scene, starting a timer or routine is
 * logged and dropped, while cancels do nothing and queries answer false.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace plat {

Transform& Component::transform() const { return owner_->transform; }

const std::string& Component::name() const {
    // Shared by all ownerless components, so the returned reference outlives the call.
    static const std::string none;
    return owner_ ? owner_->name : none;
}

void Component::noteUnusedPass(uint8_t pass) {
    // Bits only add up: after the base update (1) and lateUpdate (2) the mask is 3, and
    // usesPass(kFixedPass) still holds. A clone starts again at 0, as the copy constructor carries
    // over only enabled_.
    passesUnused_ |= pass;
    if (owner_)
        if (Scene* s = owner_->scene()) s->markHierarchyChanged();  // drop it from that pass's list
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the scene is told, so that it sees the new value.
    enabled_ = on;
    if (owner_)
        if (Scene* s = owner_->scene()) s->refreshLifecycle(owner_);
}

namespace {
Scene* sceneOf(const Component* c) {
    Scene* s = c->gameObject() ? c->gameObject()->scene() : nullptr;
    return s;
}
}  // namespace

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
    // A single call is a repeating one with rate 0.
    invokeRepeating(name, delay, 0, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn) {
    Scene* s = sceneOf(this);
    if (!s) {
        Log::warning("invoke '" + name + "' on a component outside the scene is ignored");
        return;
    }
    s->scheduleInvoke(this, name, delay, rate, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
    if (Scene* s = sceneOf(this)) s->cancelInvokes(this, &name);
}

void Component::cancelInvoke() {
    // A null name selects every timer of this component.
    if (Scene* s = sceneOf(this)) s->cancelInvokes(this, nullptr);
}

bool Component::isInvoking(const std::string& name) const {
    Scene* s = sceneOf(this);
    return s && s->hasInvoke(this, &name);
}

bool Component::isInvoking() const {
    Scene* s = sceneOf(this);
    return s && s->hasInvoke(this, nullptr);
}

RoutineHandle Component::startRoutine(Routine r, const std::string& name) {
    Scene* s = sceneOf(this);
    // A scene implies an owner, so testing s first guards owner_. The component's own enabled flag
    // is not consulted.
    if (!s || !owner_->activeInHierarchy() || isDestroyed()) {
        Log::warning("routine '" + name + "' not started: '" + this->name() + "' is not active in the scene");
        return {};
    }
    return s->startRoutine(this, std::move(r), name);
}

void Component::stopRoutine(const RoutineHandle& h) {
    // Holding the locked state keeps its address valid during the call; an expired handle has
    // nothing to stop.
    auto st = h.state().lock();
    if (!st) return;
    if (Scene* s = sceneOf(this)) s->stopRoutines(this, nullptr, st.get());
}

void Component::stopRoutine(const std::string& name) {
    if (Scene* s = sceneOf(this)) s->stopRoutines(this, &name, nullptr);
}

void Component::stopAllRoutines() {
    if (Scene* s = sceneOf(this)) s->stopRoutines(this, nullptr, nullptr);
}

}  // namespace plat
