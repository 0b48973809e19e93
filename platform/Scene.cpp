/*
 * Runs a tree of objects through its whole life: hooks on the way in, passes each frame, and
 * teardown in the order the hooks need. Hierarchy changes set liveDirty_, and the next outermost
 * pass then rebuilds the lists of live components that the frame loop walks. Hooks, timed
 * callbacks and routine conditions run through a catch-and-log wrapper, so one failing component
 * does not stop the frame. Destruction requests are only queued and are carried out at the end of
 * step. Timed callbacks and routines may be cancelled while they run, so both are marked first and
 * dropped later.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace plat {

namespace {
Scene* g_current = nullptr;
// Slack for times built by adding up frame deltas: a sum that lands a hair under a due time still
// counts as having reached it.
constexpr double kEps = 1e-9;
constexpr int kMaxFixedStepsPerFrame = 50;
// Counts callbacks of all owners together within one frame, so a chain that keeps rescheduling
// itself with no delay cannot hang the loop.
constexpr int kMaxInvokesPerFrame = 100000;

// Runs a hook and turns any exception into a log line such as "start of 'Door' failed: ...".
// Passes rely on it: an exception escaping a hook would skip the bookkeeping after the loop and
// the rest of the frame.
template <class F>
void guarded(const char* what, const std::string& who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " of '" + who + "' failed: " + e.what());
    } catch (...) {
        Log::error(std::string(what) + " of '" + who + "' failed");
    }
}

// Parent before children, as shared pointers: the hooks run later may rearrange the tree, and this
// snapshot keeps each object alive and the iteration valid meanwhile.
void collect(GameObject* o, std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(o->shared());
    for (auto& c : o->children()) collect(c.get(), out);
}
}  // namespace

Scene::Scene() : root_(GameObject::create("SceneRoot")) {
    root_->sceneRoot_ = this;
    Transform::changed();
    // Scenes nest: the one replaced here becomes current again when this one is destroyed.
    previous_ = g_current;
    g_current = this;
    Time::reset();
}

Scene::~Scene() {
    // Coroutine frames go before any hook runs, while the components their code refers to still
    // exist. The pass lists hold raw pointers, so they are emptied early too.
    for (auto& r : routines_) {
        r->done = true;
        r->routine = Routine{};
    }
    routines_.clear();
    for (auto& l : passLists_.lists) l.clear();
    invokes_.clear();
    invokeQueue_ = {};
    std::vector<std::shared_ptr<GameObject>> all;
    collect(root_.get(), all);
    // Unloading the scene destroys everything in it: components get their
    // onDisable / onDestroy, so whatever they registered outside is undone.
    for (auto& o : all) {
        auto comps = o->components_;
        for (auto& c : comps) {
            if (c->destroyed_) continue;
            // live_ drops before the hook, so a component that was enabled gets exactly one
            // onDisable. One that never awoke gets no onDestroy either.
            if (c->live_) {
                c->live_ = false;
                guarded("onDisable", o->name, [&] { c->onDisable(); });
            }
            if (c->awoken_) guarded("onDestroy", o->name, [&] { c->onDestroy(); });
        }
    }
    // The hooks above may have started new routines, so the list is swept a second time.
    for (auto& r : routines_) {
        r->done = true;
        r->routine = Routine{};
    }
    routines_.clear();
    // Marking waits until all hooks have run, so an onDestroy here still sees the scene's other
    // objects as not destroyed. destroyNow differs: it marks each object right after that object's
    // own hooks.
    for (auto& o : all) {
        for (auto& c : o->components_) c->destroyed_ = true;
        GameObject::componentsChanged();
        o->destroyed_ = true;
    }
    root_->sceneRoot_ = nullptr;
    Transform::changed();
    if (g_current == this) g_current = previous_;
}

Scene* Scene::current() { return g_current; }

GameObject* Scene::addRoot(std::shared_ptr<GameObject> obj) {
    // Taken before the move, which empties obj. The tree owns the object; callers get a plain
    // pointer.
    GameObject* raw = obj.get();
    root_->addChild(std::move(obj));
    return raw;
}

GameObject* Scene::createObject(const std::string& name, GameObject* parent) {
    auto o = GameObject::create(name);
    GameObject* raw = o.get();
    (parent ? parent : root_.get())->addChild(std::move(o));
    return raw;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // For "A/B/C" the first part is "A" and the remainder "B/C" is looked up below each active
        // root of that name. Several roots may share a name, so a miss under one goes on to the
        // next.
        std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
        for (auto& r : root_->children())
            if (r->name == first && r->activeInHierarchy())
                if (GameObject* g = r->findChild(nameOrPath.substr(first.size() + 1)); g && g->activeInHierarchy())
                    return g;
        // A path that fails is not retried as a plain name.
        return nullptr;
    }
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* o) -> GameObject* {
        for (auto& c : o->children()) {
            // Skipping an inactive object also skips its whole subtree, which is why testing
            // activeSelf at each level is enough.
            if (c->isDestroyed() || !c->activeSelf()) continue;
            if (c->name == nameOrPath) return c.get();
            if (GameObject* g = walk(c.get())) return g;
        }
        return nullptr;
    };
    return root_->activeSelf() ? walk(root_.get()) : nullptr;
}

// The hidden root itself is left out, and a destroyed object hides everything below it.
std::vector<GameObject*> Scene::allObjects() const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        for (auto& c : o->children()) {
            if (c->isDestroyed()) continue;
            out.push_back(c.get());
            walk(c.get());
        }
    };
    walk(root_.get());
    return out;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects())
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
    return out;
}

std::vector<GameObject*> Scene::findWithTagContaining(std::string_view text) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects())
        if (o->tag.find(text) != std::string::npos && o->activeInHierarchy()) out.push_back(o);
    return out;
}

// ---- lifecycle ----

void Scene::refreshLifecycle(GameObject* subtree) {
    if (!subtree) return;
    liveDirty_ = true;
    std::vector<std::shared_ptr<GameObject>> objs;
    collect(subtree, objs);
    for (auto& o : objs) {
        // A copy, because awake and the enable hooks may add or remove components. The owner test
        // below skips those that left this object in the meantime.
        auto comps = o->components_;
        for (auto& c : comps) {
            if (c->destroyed_ || c->owner_ != o.get()) continue;
            // enabled_ plays no part here: a disabled component on an active object is still wired
            // and awoken, it just gets no onEnable.
            bool exists = !o->destroyed_ && o->inScene() && o->activeInHierarchy();
            if (exists && !c->awoken_) {
                // Set before the calls, so a hook that triggers another refresh does not awake the
                // component twice. live_ below is set ahead of its hook for the same reason.
                c->awoken_ = true;
                guarded("wiring", o->name, [&] { c->wireOnce(); });
                guarded("awake", o->name, [&] { c->awake(); });
            }
            // Worked out again because awake may have deactivated or destroyed its own object.
            exists = !o->destroyed_ && o->inScene() && o->activeInHierarchy();
            bool live = exists && c->enabled_ && !c->destroyed_;
            if (live != c->live_) {
                c->live_ = live;
                if (live) guarded("onEnable", o->name, [&] { c->onEnable(); });
                else guarded("onDisable", o->name, [&] { c->onDisable(); });
            }
            if (!exists) {
                // A deactivated object's routines and timed callbacks stop.
                stopRoutines(c.get(), nullptr, nullptr);
                // Merely disabling a component does not get here: its routines and timed callbacks
                // go on while the object stays active.
                cancelInvokes(c.get(), nullptr);
            }
        }
    }
}

// An explicit stack instead of recursion. One component can land in several lists, and the lists
// hold only what was live at this moment, so users must check live_ again.
void Scene::gatherLive(PassLists& out) const {
    for (auto& l : out.lists) l.clear();
    std::vector<GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            if (!c->live_) continue;
            out.lists[kAllLive].push_back(c);
            if (!c->started_) out.lists[kStarting].push_back(c);
            if (c->usesPass(Component::kUpdatePass)) out.lists[kUpdating].push_back(c);
            if (c->usesPass(Component::kLatePass)) out.lists[kLate].push_back(c);
            if (c->usesPass(Component::kFixedPass)) out.lists[kFixed].push_back(c);
        }
        // Children in reverse so the walk stays in hierarchy order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

// Calls fn for the live components of one list. Changes made by fn only set liveDirty_: a
// component switched off mid-pass is skipped by the check, while one that becomes live is first
// seen when a later pass rebuilds the lists.
template <class F>
void Scene::forEachLive(int list, F&& fn) {
    // A pass inside a pass (a quit hook run from an update) walks its own lists,
    // so the kept ones are never rebuilt under a running loop.
    if (passDepth_ > 0) {
        PassLists local;
        gatherLive(local);
        for (Component* c : local.lists[list])
            if (c->live_ && !c->destroyed_) fn(c);
        return;
    }
    if (liveDirty_) {
        gatherLive(passLists_);
        liveDirty_ = false;
    }
    ++passDepth_;
    // Raw pointers are safe here: nothing is freed before the frame ends, and
    // every free marks the lists dirty first.
    const auto& l = passLists_.lists[list];
    for (std::size_t i = 0; i < l.size(); ++i) {
        Component* c = l[i];
        if (c->live_ && !c->destroyed_) fn(c);
    }
    // Reached only if fn does not throw, so callers wrap their hooks in guarded. A depth stuck
    // above zero would make all later passes gather their own lists.
    --passDepth_;
}

void Scene::runStarts() {
    // Clean lists with nobody waiting mean there is nothing to start; dirty ones must be gathered
    // before that can be known.
    if (!liveDirty_ && passLists_.lists[kStarting].empty()) return;
    bool any = false;
    forEachLive(kStarting, [&any](Component* c) {
        if (!c->started_) {
            // Set before the hook, so a start that throws is not tried again next frame.
            c->started_ = true;
            any = true;
            guarded("start", c->name(), [&] { c->start(); });
        }
    });
    if (any) liveDirty_ = true;  // the started ones leave the starting list
}

// ---- frame ----

void Scene::step(float dt) {
    if (dt < 0) dt = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    Input::get().beginFrame();

    runStarts();

    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    // With a fixed step of 0.02 and a delta of 0.05, two steps run and 0.01 stays for the next
    // frame. The test for a positive step size prevents an endless loop at zero.
    while (fixedAccumulator_ + kEps >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // a long stall: drop the backlog instead of spiralling
            break;
        }
        Time::inFixedStep = true;
        ++Time::fixedStepCount;
        Time::fixedTime += Time::fixedDeltaTime;
        forEachLive(kFixed, [](Component* c) {
            if (c->started_ && c->usesPass(Component::kFixedPass)) guarded("fixedUpdate", c->name(), [&] { c->fixedUpdate(); });
        });
        runRoutines(true);
        Time::inFixedStep = false;
    }

    forEachLive(kUpdating, [](Component* c) {
        // A component made live after runStarts can already be in this list. The started_ test
        // holds it back until its start has run at the beginning of the next frame.
        if (c->started_ && c->usesPass(Component::kUpdatePass)) guarded("update", c->name(), [&] { c->update(); });
    });
    runInvokes();
    runRoutines(false);
    forEachLive(kLate, [](Component* c) {
        if (c->started_ && c->usesPass(Component::kLatePass)) guarded("lateUpdate", c->name(), [&] { c->lateUpdate(); });
    });
    flushDestroys();
    Input::get().endFrame();
}

void Scene::runFor(double seconds, float dt) {
    // Measured in scaled time: at half time scale the same span takes about twice as many frames.
    double end = Time::time + seconds - kEps;
    while (Time::time < end && !quitRequested_) step(dt);
}

bool Scene::runUntil(const std::function<bool()>& cond, double maxSeconds, float dt) {
    double end = Time::time + maxSeconds;
    while (!cond()) {
        // Time is up or a quit was asked for: the condition is asked once more and its answer
        // returned, so it may be called twice without a frame between.
        if (Time::time >= end || quitRequested_) return cond();
        step(dt);
    }
    return true;
}

void Scene::quit() {
    if (!quitHooksRun_) {
        // Set first, so a hook that itself calls quit does not run the hooks again.
        quitHooksRun_ = true;
        forEachLive(kAllLive, [](Component* c) { guarded("onApplicationQuit", c->name(), [&] { c->onApplicationQuit(); }); });
    }
    quitRequested_ = true;
}

void Scene::pause(bool paused) {
    forEachLive(kAllLive, [paused](Component* c) { guarded("onApplicationPause", c->name(), [&] { c->onApplicationPause(paused); }); });
}

// ---- timed callbacks ----

void Scene::scheduleInvoke(Component* owner, const std::string& name, double delay, double rate,
                           std::function<void()> fn) {
    auto e = std::make_shared<Invoke>();
    e->owner = owner;
    // The raw owner pointer serves for matching in cancel and lookup; whether the owner still
    // lives is decided through this weak pointer.
    e->life = owner->weak_from_this();
    e->name = name;
    // A negative delay counts as zero. Something scheduled with no delay from inside a running
    // callback is due at once and runs in the same frame.
    e->due = Time::time + std::max(0.0, delay);
    e->rate = rate;
    // Breaks ties: callbacks due at the same time run in the order they were scheduled.
    e->seq = ++seq_;
    e->fn = std::move(fn);
    invokeQueue_.push(e);
    invokes_.push_back(e);
}

void Scene::cancelInvokes(const Component* owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e->owner == owner && (!name || e->name == *name)) e->cancelled = true;
    // A priority queue cannot drop entries from its middle, so the queue keeps its copy and
    // runInvokes throws it away when it surfaces.
    std::erase_if(invokes_, [](const std::shared_ptr<Invoke>& e) { return e->cancelled; });
}

bool Scene::hasInvoke(const Component* owner, const std::string* name) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->owner == owner && (!name || e->name == *name)) return true;
    return false;
}

void Scene::runInvokes() {
    int ran = 0;
    while (!invokeQueue_.empty() && invokeQueue_.top()->due <= Time::time + kEps) {
        // This local pointer keeps the entry and its function alive even if the callback cancels
        // itself.
        auto e = invokeQueue_.top();
        invokeQueue_.pop();
        if (e->cancelled) continue;
        auto life = e->life.lock();
        if (!life || life->isDestroyed()) {
            e->cancelled = true;
            continue;
        }
        if (++ran > kMaxInvokesPerFrame) {
            Log::error("timed callback '" + e->name + "' ran too often in one frame; stopped");
            e->cancelled = true;
            break;
        }
        // A failing step is caught and the chain goes on.
        guarded("timed callback", e->name, [&] { e->fn(); });
        if (e->rate > 0 && !e->cancelled) {
            // Counted from the old due time, not from now, so the rhythm does not drift. With a
            // rate of 0.1, first due at 0.1, a frame at time 0.25 runs it for 0.1 and 0.2 and
            // leaves it due at 0.3.
            e->due += e->rate;
            e->seq = ++seq_;
            invokeQueue_.push(e);
        } else {
            e->cancelled = true;
        }
    }
    std::erase_if(invokes_, [](const std::shared_ptr<Invoke>& e) { return e->cancelled; });
}

// ---- routines ----

RoutineHandle Scene::startRoutine(Component* owner, Routine r, const std::string& name) {
    // An empty routine yields an empty handle, which reports that it is not running.
    if (!r.valid()) return {};
    auto s = std::make_shared<RoutineState>();
    s->routine = std::move(r);
    s->owner = owner;
    s->ownerLife = owner->weak_from_this();
    s->name = name;
    s->id = ++routineSeq_;
    s->routine.handle().promise().state = s.get();
    // Listed before its first run, so code in the routine can already stop it by owner or name.
    routines_.push_back(s);
    resume(s);  // runs up to its first wait, like the engine does
    // Without this count the next fixed pass could return early and miss the new waiter.
    if (!s->done && s->routine.handle().promise().wait == WaitKind::FixedStep) ++fixedWaiters_;
    return RoutineHandle(s);
}

void Scene::resume(const std::shared_ptr<RoutineState>& s) {
    auto h = s->routine.handle();
    if (!h || h.done() || s->done) return;
    s->running = true;
    h.resume();
    // While the flag was set, stopRoutines only marked the routine done, since destroying a
    // coroutine frame that is executing is undefined. The last line here then frees it.
    s->running = false;
    if (h.done()) {
        if (auto err = h.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::error("routine '" + s->name + "' failed: " + e.what());
            } catch (...) {
                Log::error("routine '" + s->name + "' failed");
            }
        }
        s->done = true;
    }
    if (s->done) s->routine = Routine{};
}

// A null name or a null only means no filter on that point, so passing both as null stops
// everything the owner runs.
void Scene::stopRoutines(const Component* owner, const std::string* name, const RoutineState* only) {
    for (auto& s : routines_) {
        if (s->done || s->owner != owner) continue;
        if (name && s->name != *name) continue;
        if (only && s.get() != only) continue;
        s->done = true;
        if (!s->running) s->routine = Routine{};
    }
}

void Scene::runRoutines(bool fixedPass) {
    // Saves walking the routines on each fixed step when none waits for one. The count is rebuilt
    // by the loop below, and startRoutine adds to it for routines started meanwhile.
    if (fixedPass && fixedWaiters_ == 0) return;
    fixedWaiters_ = 0;
    // By index: routines started while this runs are appended and wait for the next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->done) continue;
        auto life = s->ownerLife.lock();
        if (!life || life->isDestroyed() || !s->owner->gameObject() || !s->owner->gameObject()->activeInHierarchy()) {
            s->done = true;
            s->routine = Routine{};
            continue;
        }
        auto& p = s->routine.handle().promise();
        bool ready = false;
        if (fixedPass) {
            // The comparison is strict: a routine that suspended during this fixed step waits for
            // the next one. The frame test below does the same for ordinary waits.
            ready = p.wait == WaitKind::FixedStep && p.suspendedFixedStep < Time::fixedStepCount;
        } else if (p.suspendedFrame < Time::frameCount) {
            switch (p.wait) {
                case WaitKind::None:
                case WaitKind::Frame: ready = true; break;
                case WaitKind::Seconds: ready = Time::time + kEps >= p.until; break;
                case WaitKind::RealSeconds: ready = Time::unscaledTime + kEps >= p.until; break;
                case WaitKind::FixedStep: ready = false; break;
                case WaitKind::Until: {
                    bool ok = false;
                    // A condition that throws leaves ok false, so the routine keeps waiting and
                    // asks again next frame.
                    guarded("routine condition", s->name, [&] { ok = p.condition(); });
                    ready = ok;
                    break;
                }
                case WaitKind::Child: {
                    auto c = p.child.lock();
                    // An expired pointer also counts as finished, because done routines are
                    // removed from the list and their state may be gone.
                    ready = !c || c->done;
                    break;
                }
            }
        }
        if (ready) {
            std::shared_ptr<RoutineState> keep = routines_[i];  // resume may grow the list
            resume(keep);
        }
        // done is tested first: a finished or stopped routine has given up its coroutine frame and
        // has no promise to read.
        if (!s->done && s->routine.handle().promise().wait == WaitKind::FixedStep) ++fixedWaiters_;
    }
    // Only the frame pass shrinks the list.
    if (!fixedPass) std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// ---- destruction ----

void Scene::queueDestroy(GameObject* obj, double delay) {
    if (delay > 0) {
        // The delay runs in scaled time: 0.5 asked for at time 2 falls due in the first flush at
        // 2.5 or later.
        delayedDestroys_.push_back({obj->ref(), Time::time + delay});
        return;
    }
    // Repeated requests in one frame queue the object once. Components have no such flag;
    // destroyComponentNow ignores the second call instead.
    if (obj->destroyQueued_) return;
    obj->destroyQueued_ = true;
    destroyQueue_.push_back(obj->ref());
}

void Scene::queueDestroy(Component* c) { componentDestroyQueue_.push_back(c->weak_from_this()); }

void Scene::flushDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (Time::time + kEps >= it->at) {
            // With zero delay this adds to destroyQueue_ and never to the list being walked, so
            // the iterator stays valid, and the object goes in this same flush.
            if (GameObject* o = it->obj.get()) queueDestroy(o, 0);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Destroying may queue more (onDestroy destroying others): loop until quiet.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // Moved out before the walk, since hooks may queue more while it runs. After 16 rounds
        // anything left waits for the next frame's flush.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) destroyComponentNow(c.get());
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) destroyNow(o);
    }
}

void Scene::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    liveDirty_ = true;
    // Keeps the component alive through its hooks and past its removal from the owner's list.
    auto keep = c->shared_from_this();
    if (c->live_) {
        c->live_ = false;
        guarded("onDisable", c->name(), [&] { c->onDisable(); });
    }
    if (c->awoken_) guarded("onDestroy", c->name(), [&] { c->onDestroy(); });
    // After the hooks, so routines or callbacks they start are stopped as well.
    stopRoutines(c, nullptr, nullptr);
    cancelInvokes(c, nullptr);
    c->destroyed_ = true;
    GameObject::componentsChanged();
    if (GameObject* o = c->owner_) std::erase(o->components_, keep);
}

void Scene::destroyNow(GameObject* obj) {
    if (obj->destroyed_) return;
    liveDirty_ = true;
    auto keep = obj->shared();
    std::vector<std::shared_ptr<GameObject>> objs;
    // Objects queued together may be parent and child. The whole subtree is marked destroyed here,
    // so a later request for the child returns at the first check.
    collect(obj, objs);
    for (auto& o : objs) {
        auto comps = o->components_;
        for (auto& c : comps) {
            if (c->destroyed_) continue;
            if (c->live_) {
                c->live_ = false;
                guarded("onDisable", o->name, [&] { c->onDisable(); });
            }
            if (c->awoken_) guarded("onDestroy", o->name, [&] { c->onDestroy(); });
            stopRoutines(c.get(), nullptr, nullptr);
            cancelInvokes(c.get(), nullptr);
            c->destroyed_ = true;
            GameObject::componentsChanged();
        }
        o->destroyed_ = true;
    }
    // Only the top object is unlinked; its descendants stay attached to it and go when the last
    // references do.
    if (GameObject* p = obj->parent_) {
        std::erase(p->children_, keep);
        obj->parent_ = nullptr;
        ++GameObject::parentsEpoch_;
        Transform::changed();
    }
}

}  // namespace plat
