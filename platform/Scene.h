#pragma once
// The one scene: its roots, the frame loop, timed callbacks, routines and
// deferred destruction. Frame order: start of new components, fixed steps,
// update, due timed callbacks, routines, late update, then destruction.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace plat {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in (the most recently made one).
    static Scene* current();

    // The hidden holder whose children are the scene's roots.
    GameObject* root() const { return root_.get(); }
    GameObject* addRoot(std::shared_ptr<GameObject> obj);
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);

    // Active objects only, by name or by a path from a root ("A/B").
    GameObject* find(std::string_view nameOrPath) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findWithTagContaining(std::string_view text) const;
    // Every object in the scene, depth first, inactive ones too.
    std::vector<GameObject*> allObjects() const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        return root_->getComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        return root_->getComponentsInChildren<T>(includeInactive);
    }

    // One frame of `dt` game seconds (before time scale).
    void step(float dt);
    // Frames of `dt` until `seconds` of game time have passed.
    void runFor(double seconds, float dt = 1.0f / 60.0f);
    // Frames until the condition holds or `maxSeconds` pass; true when it held.
    bool runUntil(const std::function<bool()>& cond, double maxSeconds, float dt = 1.0f / 60.0f);

    void quit();  // runs the quit hooks once, then asks the loop to stop
    bool quitRequested() const { return quitRequested_; }
    void pause(bool paused);

    // Called by GameObject and Component; not for game code.
    void scheduleInvoke(Component* owner, const std::string& name, double delay, double rate, std::function<void()> fn);
    void cancelInvokes(const Component* owner, const std::string* name);
    bool hasInvoke(const Component* owner, const std::string* name) const;
    RoutineHandle startRoutine(Component* owner, Routine r, const std::string& name);
    void stopRoutines(const Component* owner, const std::string* name, const RoutineState* only);
    void queueDestroy(GameObject* obj, double delay);
    void queueDestroy(Component* c);
    void refreshLifecycle(GameObject* subtree);
    // Resumes a routine (used when a routine starts and by the frame pass).
    void resume(const std::shared_ptr<RoutineState>& s);
    // The hierarchy or a component's state changed: the list of live components is rebuilt before the next pass.
    void markHierarchyChanged() { liveDirty_ = true; }

private:
    struct Invoke {
        Component* owner;
        std::weak_ptr<Object> life;
        std::string name;
        double due;
        double rate;
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct InvokeOrder {
        bool operator()(const std::shared_ptr<Invoke>& a, const std::shared_ptr<Invoke>& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    struct DelayedDestroy {
        Ref<GameObject> obj;
        double at;
    };

    // Live components in hierarchy order, one list a pass; rebuilt only when something changed.
    enum PassList { kAllLive, kStarting, kUpdating, kLate, kFixed, kPassListCount };
    struct PassLists {
        std::vector<Component*> lists[kPassListCount];
    };
    template <class F>
    void forEachLive(int list, F&& fn);
    void gatherLive(PassLists& out) const;
    void runStarts();
    void runInvokes();
    void runRoutines(bool fixedPass);
    void flushDestroys();
    void destroyNow(GameObject* obj);
    void destroyComponentNow(Component* c);

    std::shared_ptr<GameObject> root_;
    PassLists passLists_;
    bool liveDirty_ = true;
    int passDepth_ = 0;
    std::size_t fixedWaiters_ = 0;  // routines waiting for a fixed step, counted by the last pass
    std::priority_queue<std::shared_ptr<Invoke>, std::vector<std::shared_ptr<Invoke>>, InvokeOrder> invokeQueue_;
    std::vector<std::shared_ptr<Invoke>> invokes_;  // live entries, for cancel and is-invoking
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    uint64_t seq_ = 0;
    uint64_t routineSeq_ = 0;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool quitHooksRun_ = false;
    Scene* previous_ = nullptr;
};

}  // namespace plat
