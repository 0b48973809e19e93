/*
 * Drives a Scene by hand with step() and runFor() and checks what happens in which frame. It
 * covers lifecycle calls, timed callbacks, routines, destruction, cloning, searches and
 * transforms. Time advances by the amounts passed in, so no test waits on a real clock. Two small
 * components serve most tests: one writes its lifecycle calls to a trace, the other holds counters
 * for callbacks and routines. Where a trace is used it is declared before the scene, because
 * unloading the scene still writes to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace plat;

namespace {

// Records every lifecycle call into a shared trace.
struct Probe : ComponentOf<Probe> {
    std::vector<std::string>* trace = nullptr;
    std::string label;
    int value = 0;
    // Without a trace the call is dropped, so calls made before the test has set the pointer leave
    // no entry.
    void log(const std::string& what) {
        if (trace) trace->push_back(label + ":" + what);
    }
    void awake() override { log("awake"); }
    void onEnable() override { log("enable"); }
    void start() override { log("start"); }
    void update() override { log("update"); }
    void lateUpdate() override { log("late"); }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }
    void onApplicationQuit() override { log("quit"); }
};

// Overrides no lifecycle call. It gives tests an object to schedule callbacks and routines on,
// with plain state for them to change.
struct Worker : ComponentOf<Worker> {
    std::vector<std::string> events;
    int ticks = 0;
    bool flag = false;
};

}  // namespace

TEST(Scene, LifecycleOrderAndActivation) {
    std::vector<std::string> trace;  // outlives the scene: unloading it still reports
    Scene scene;
    auto obj = GameObject::create("A");
    auto* p = obj->addComponent<Probe>();
    p->trace = &trace;
    p->label = "a";
    EXPECT_TRUE(trace.empty()) << "nothing runs before the object joins the scene";
    scene.addRoot(obj);
    scene.step(0.016f);
    // The step that follows must add nothing to the trace, as the object is inactive during it.
    obj->setActive(false);
    scene.step(0.016f);
    obj->setActive(true);
    scene.step(0.016f);
    scene.quit();
    // The second activation gives "enable" but no second "awake" or "start": those two happen
    // once, while enable and disable follow the active state.
    std::vector<std::string> expected{"a:awake", "a:enable", "a:start",  "a:update", "a:late", "a:disable",
                                      "a:enable", "a:update", "a:late", "a:quit"};
    EXPECT_EQ(trace, expected);
}

TEST(Scene, InactiveAtLoadAwakesOnFirstActivation) {
    std::vector<std::string> trace;  // outlives the scene: unloading it still reports
    Scene scene;
    auto obj = GameObject::create("Hidden");
    obj->setActive(false);
    // The label stays empty, so the entries expected below begin with the colon.
    obj->addComponent<Probe>()->trace = &trace;
    scene.addRoot(obj);
    scene.step(0.01f);
    EXPECT_TRUE(trace.empty());
    // No frame is stepped after this: awake and enable run inside setActive itself.
    obj->setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{":awake", ":enable"}));
}

TEST(Scene, TwoComponentsSchedulingTheSameNameAreIndependent) {
    Scene scene;
    auto* a = scene.createObject("A")->addComponent<Worker>();
    auto* b = scene.createObject("B")->addComponent<Worker>();
    a->invokeRepeating("timer", 1, 1, [a] { ++a->ticks; });
    b->invokeRepeating("timer", 1, 1, [b] { ++b->ticks; });
    // The timers fire at 1 and 2 seconds, which gives both workers 2 ticks. Stopping at 2.5 keeps
    // the check away from the moment a timer is due.
    scene.runFor(2.5, 0.1f);
    // Cancels by name on this component alone. The other worker goes on to fire at 3 and 4 seconds
    // and ends with 4 ticks.
    a->cancelInvoke("timer");
    EXPECT_FALSE(a->isInvoking("timer"));
    EXPECT_TRUE(b->isInvoking("timer"));
    scene.runFor(2.0, 0.1f);
    EXPECT_EQ(a->ticks, 2);
    EXPECT_EQ(b->ticks, 4);
}

TEST(Scene, CallbacksDueTogetherRunInSchedulingOrder) {
    Scene scene;
    std::vector<std::string> order;
    auto* a = scene.createObject("A")->addComponent<Worker>();
    auto* b = scene.createObject("B")->addComponent<Worker>();
    // The callbacks of the two workers are interleaved, and the worker created second schedules
    // first, so neither creation order nor grouping by component would give the expected result.
    b->invoke("x", 0.5, [&] { order.push_back("b1"); });
    a->invoke("y", 0.5, [&] { order.push_back("a1"); });
    b->invoke("z", 0.5, [&] { order.push_back("b2"); });
    a->invoke("early", 0.25, [&] { order.push_back("early"); });
    scene.step(1.0f);  // one long frame: all four are due, in time then scheduling order
    EXPECT_EQ(order, (std::vector<std::string>{"early", "b1", "a1", "b2"}));
}

TEST(Scene, RepeatingCallbackCatchesUpWithinALongFrameAndAFailureKeepsTheChain) {
    Scene scene;
    auto* w = scene.createObject("W")->addComponent<Worker>();
    w->invokeRepeating("timer", 0.1, 0.1, [w] {
        ++w->ticks;
        // Thrown after the count was raised, so the failing call is counted as well. The exception
        // must be caught and logged by the scene and must not end the repetition.
        if (w->ticks == 3) throw std::runtime_error("boom");
    });
    // With the first call at 0.1 and one more each 0.1, ten calls fall within this single frame,
    // the last of them right at its end.
    scene.step(1.0f);
    EXPECT_EQ(w->ticks, 10);
    EXPECT_TRUE(Log::contains("boom"));
    EXPECT_TRUE(w->isInvoking("timer"));
}

TEST(Scene, DestroyedHandleReadsNoneOnlyAfterTheFrame) {
    Scene scene;
    struct Killer : ComponentOf<Killer> {
        // A handle and not a raw pointer, so that in later frames it reads as none and update()
        // does nothing.
        Ref<GameObject> victim;
        bool sawAlive = false;
        void update() override {
            if (GameObject* v = victim.get()) {
                destroy(v);
                sawAlive = victim.get() != nullptr;  // still there until the frame ends
            }
        }
    };
    GameObject* victim = scene.createObject("Victim");
    auto* comp = victim->addComponent<Worker>();
    // Refers to the component and not to its object, to show that both kinds of handle turn to
    // none together.
    Ref<Worker> compRef = comp->ref<Worker>();
    auto* killer = scene.createObject("Killer")->addComponent<Killer>();
    killer->victim = victim->ref();
    Ref<GameObject> handle = victim->ref();
    scene.step(0.016f);
    EXPECT_TRUE(killer->sawAlive);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(scene.find("Victim"), nullptr);
}

TEST(Scene, DelayedDestroyHappensAtItsTime) {
    Scene scene;
    GameObject* fx = scene.createObject("Effect");
    Ref<GameObject> h = fx->ref();
    destroy(fx, 0.4);
    // The steps stop at 0.3 and then at 0.5, on either side of the 0.4 delay, so the result does
    // not hang on which exact frame passes it.
    scene.runFor(0.3, 0.05f);
    EXPECT_TRUE(h);
    scene.runFor(0.2, 0.05f);
    EXPECT_FALSE(h);
}

TEST(Scene, RoutineOfADestroyedObjectNeverResumes) {
    Scene scene;
    GameObject* o = scene.createObject("R");
    auto* w = o->addComponent<Worker>();
    int resumed = 0;
    // The worker and the counter come in as parameters, which a coroutine copies into its own
    // frame. Captures would stay in the lambda object and be reached through it on each resume.
    auto body = [](Worker* self, int* counter) -> Routine {
        self->events.push_back("started");
        co_await WaitSeconds{0.5};
        ++*counter;
    };
    // The routine runs at once up to its first wait, so it is already running here and waiting for
    // its half second.
    RoutineHandle h = w->startRoutine(body(w, &resumed));
    EXPECT_TRUE(h.isRunning());
    destroy(o);
    scene.step(0.016f);
    // Goes well past the 0.5 seconds, so the routine would have resumed by now if it had survived
    // its object.
    scene.runFor(1.0);
    EXPECT_EQ(resumed, 0);
    EXPECT_FALSE(h.isRunning());
}

TEST(Scene, RoutineWaitsSecondsFramesConditionsAndChildren) {
    Scene scene;
    auto* w = scene.createObject("R")->addComponent<Worker>();
    std::vector<std::string> steps;
    // The routines use the captures of these lambdas after each wait, so the lambda objects have
    // to live as long as the routines run.
    auto child = [&steps]() -> Routine {
        steps.push_back("child-in");
        co_await NextFrame{};
        steps.push_back("child-out");
    };
    auto body = [&]() -> Routine {
        steps.push_back("begin@" + std::to_string(Time::frameCount));
        co_await NextFrame{};
        steps.push_back("frame@" + std::to_string(Time::frameCount));
        co_await WaitSeconds{0.5};
        steps.push_back("half-second");
        co_await WaitUntil{[w] { return w->flag; }};
        steps.push_back("flag");
        co_await child();
        steps.push_back("after-child");
    };
    w->startRoutine(body(), "main");
    // One entry is there before any step: startRoutine runs the body straight away until the first
    // wait.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin@0"}));
    scene.step(0.1f);
    EXPECT_EQ(steps.back(), "frame@1");
    // The half second began in the first frame, at 0.1, so it ends at 0.6. This brings the time to
    // 0.4, which is too early; the next 0.3 brings it to 0.7.
    scene.runFor(0.3, 0.1f);
    EXPECT_EQ(steps.back(), "frame@1");
    scene.runFor(0.3, 0.1f);
    EXPECT_EQ(steps.back(), "half-second");
    // Time alone does not end this wait, however many frames pass, as the flag is still false.
    scene.runFor(0.5, 0.1f);
    EXPECT_EQ(steps.back(), "half-second");
    w->flag = true;
    scene.step(0.1f);
    // In one frame the condition was met, "flag" was recorded and the child ran up to its first
    // wait.
    EXPECT_EQ(steps.back(), "child-in");
    scene.step(0.1f);
    // The second step leaves room for the parent to resume in the frame after the child has ended.
    scene.step(0.1f);
    EXPECT_EQ(steps.back(), "after-child");
}

TEST(Scene, StopRoutineByNameAndDeactivationStopsRoutines) {
    Scene scene;
    GameObject* o = scene.createObject("R");
    auto* w = o->addComponent<Worker>();
    int n = 0;
    auto loop = [&n]() -> Routine {
        // This loop has no end of its own, so the routine stops solely from outside, by name or by
        // deactivation.
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    w->startRoutine(loop(), "spin");
    scene.step(0.01f);
    scene.step(0.01f);
    // One pass when it started and one in each of the two steps.
    EXPECT_EQ(n, 3);
    w->stopRoutine("spin");
    scene.step(0.01f);
    EXPECT_EQ(n, 3);
    RoutineHandle h = w->startRoutine(loop(), "spin2");
    // Ends the routine at once; the handle is checked without another frame.
    o->setActive(false);
    EXPECT_FALSE(h.isRunning());
}

TEST(Scene, CloneKeepsChildOrderAndComponentValues) {
    Scene scene;
    auto tmpl = GameObject::create("Row");
    tmpl->tag = "Item";
    for (auto n : {"Text_Name", "Icon", "Button_Buy"}) tmpl->addChild(GameObject::create(n));
    tmpl->findChild("Icon")->setActive(false);
    tmpl->findChild("Button_Buy")->addComponent<Worker>()->ticks = 42;
    // The new parent has a scale of 1, so the copy must show this same local scale.
    tmpl->transform.setLocalScale({2, 2, 2});
    GameObject* parent = scene.createObject("Content");
    // The template itself is in no scene; the copy joins it through the parent. The template stays
    // unchanged and can be used again.
    GameObject* copy = instantiate(*tmpl, parent, Vec3{1, 2, 3});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Row(Clone)");
    EXPECT_EQ(copy->tag, "Item");
    ASSERT_EQ(copy->childCount(), 3u);
    EXPECT_EQ(copy->child(0)->name, "Text_Name");
    EXPECT_EQ(copy->child(2)->name, "Button_Buy");
    EXPECT_FALSE(copy->child(1)->activeSelf());
    auto* w = copy->findChild("Button_Buy")->getComponent<Worker>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ticks, 42);
    // The value was copied into a new component. Sharing the template's component would let one
    // row change another.
    EXPECT_NE(w, tmpl->findChild("Button_Buy")->getComponent<Worker>());
    EXPECT_EQ(copy->transform.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->transform.localScale(), (Vec3{2, 2, 2}));
}

TEST(Scene, FindByNameSeesActiveObjectsOnlyChildPathSeesAll) {
    Scene scene;
    GameObject* ui = scene.createObject("CanvasGlobal");
    GameObject* panel = scene.createObject("Panel_Bank", ui);
    GameObject* text = scene.createObject("Text_Name", scene.createObject("ImageLayer", panel));
    // Only the panel is switched off. The text below it is still active by its own flag, but it
    // counts as inactive through its parent.
    panel->setActive(false);
    EXPECT_EQ(scene.find("Text_Name"), nullptr);
    EXPECT_EQ(scene.find("Panel_Bank"), nullptr);
    // The path starts below the object it is asked on, so "CanvasGlobal" is not part of it. A
    // search by path in the scene, further down, does start with the root's name.
    EXPECT_EQ(ui->findChild("Panel_Bank/ImageLayer/Text_Name"), text);
    EXPECT_EQ(panel->findChild("ImageLayer/Text_Name"), text);
    EXPECT_EQ(panel->findChild("ImageLayer/Missing"), nullptr);
    panel->setActive(true);
    EXPECT_EQ(scene.find("Text_Name"), text);
    EXPECT_EQ(scene.find("CanvasGlobal/Panel_Bank/ImageLayer"), text->parent());
    EXPECT_EQ(text->path(), "CanvasGlobal/Panel_Bank/ImageLayer/Text_Name");
}

// Components are found in tree order under active objects only, however deep
// the inactive one sits, unless inactive ones are asked for.
TEST(Scene, ComponentSearchesSkipWhatLiesUnderAnInactiveObject) {
    Scene scene;
    GameObject* city = scene.createObject("City");
    GameObject* block = scene.createObject("Block", city);
    GameObject* deep = scene.createObject("Deep", scene.createObject("Floor", block));
    GameObject* side = scene.createObject("Side", city);
    Worker* inDeep = deep->addComponent<Worker>();
    Worker* inSide = side->addComponent<Worker>();
    // Deep sits three levels below City and Side just one, yet Deep comes first: a branch is
    // followed to its end before the next sibling.
    EXPECT_EQ(scene.findObjectsOfType<Worker>(), (std::vector<Worker*>{inDeep, inSide}));
    block->setActive(false);
    EXPECT_EQ(scene.findObjectsOfType<Worker>(), (std::vector<Worker*>{inSide}));
    EXPECT_EQ(scene.findObjectOfType<Worker>(), inSide);
    EXPECT_EQ(scene.findObjectsOfType<Worker>(true), (std::vector<Worker*>{inDeep, inSide}));
    EXPECT_TRUE(deep->getComponentsInChildren<Worker>().empty()) << "searched from inside the inactive part";
    EXPECT_EQ(deep->getComponentInChildren<Worker>(), nullptr);
    EXPECT_EQ(deep->getComponentInChildren<Worker>(true), inDeep);
    city->setActive(false);
    EXPECT_EQ(scene.findObjectOfType<Worker>(), nullptr);
}

TEST(Scene, TagsAndNameSearches) {
    Scene scene;
    GameObject* city = scene.createObject("BuildingsActive");
    for (auto n : {"build_bank_1", "build_cafe_2", "build_cafe_1"}) scene.createObject(n, city)->tag = "Build";
    scene.createObject("Smoke_Grey_1", city);
    city->findChild("build_cafe_2")->setActive(false);
    auto builds = scene.findWithTag("Build");
    // Three objects carry the tag, but build_cafe_2 is inactive and left out. The search by part
    // of a tag below gives two for the same reason.
    ASSERT_EQ(builds.size(), 2u);
    EXPECT_EQ(builds[0]->name, "build_bank_1");
    EXPECT_EQ(city->findChildrenContaining("Smoke_Grey").size(), 1u);
    EXPECT_EQ(scene.findWithTagContaining("Bui").size(), 2u);
}

TEST(Transform, WorldPositionThroughParents) {
    Scene scene;
    GameObject* parent = scene.createObject("P");
    parent->transform.setLocalPosition({10, 0, 0});
    parent->transform.setLocalEulerAngles({0, 90, 0});
    parent->transform.setLocalScale({2, 2, 2});
    GameObject* c = scene.createObject("C", parent);
    c->transform.setLocalPosition({0, 0, 1});
    Vec3 w = c->transform.position();
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), and moved by the parent's (10, 0, 0) to x = 12.
    EXPECT_NEAR(w.x, 12, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    c->transform.setPosition({10, 5, 0});
    // The new place lies 5 above the parent, and the parent's scale of 2 is divided out, which
    // leaves 2.5.
    EXPECT_NEAR(c->transform.localPosition().y, 2.5f, 1e-4);
    Vec3 e = parent->transform.localEulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    parent->transform.setLocalEulerAngles({0, -30, 0});
    // Angles are read back between 0 and 360, so -30 comes out as 330.
    EXPECT_NEAR(parent->transform.localEulerAngles().y, 330, 1e-3);
    // The second argument keeps the place in the world: y stays 5. Keeping the local value would
    // give 2.5.
    c->setParent(nullptr, true);
    EXPECT_NEAR(c->transform.position().y, 5, 1e-4);
}

TEST(Scene, UnloadingTheSceneRunsOnDestroy) {
    std::vector<std::string> trace;
    {
        // The scene lives in this inner block, so it is unloaded before the trace is compared and
        // while the trace still exists.
        Scene scene;
        auto* p = scene.createObject("A")->addComponent<Probe>();
        p->trace = &trace;
        p->label = "a";
        auto* hidden = scene.createObject("B");
        hidden->setActive(false);
        auto* q = hidden->addComponent<Probe>();  // never awoken: no onDestroy
        q->trace = &trace;
        q->label = "b";
        scene.step(0.01f);
        // Drops the calls from starting up and from the frame, so that what remains comes from
        // unloading alone.
        trace.clear();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST(Scene, AComponentWithoutAFramePassIsLeftOutButOneThatHasItKeepsRunning) {
    struct Quiet : ComponentOf<Quiet> {};
    struct Busy : ComponentOf<Busy> {
        int frames = 0;
        void update() override { ++frames; }
    };
    Scene scene;
    GameObject* o = scene.createObject("O");
    auto* quiet = o->addComponent<Quiet>();
    auto* busy = o->addComponent<Busy>();
    for (int i = 0; i < 5; ++i) scene.step(0.01f);
    EXPECT_EQ(busy->frames, 5);
    // After the frames the scene knows that this kind has no update() of its own and leaves it out
    // of that pass.
    EXPECT_FALSE(quiet->usesPass(Component::kUpdatePass));
    EXPECT_TRUE(busy->usesPass(Component::kUpdatePass));
    auto copy = o->clone();  // a clone starts with every pass again and learns its own
    EXPECT_TRUE(copy->getComponent<Quiet>()->usesPass(Component::kUpdatePass));
}

// World values are kept between reads; every change that moves an object must
// be seen by the next read of it and of everything under it.
TEST(Transform, WorldValuesFollowEveryChangeAfterBeingRead) {
    Scene scene;
    // The four objects form the chain A, C, D, with B as a second parent that C is moved to later.
    GameObject* a = scene.createObject("A");
    GameObject* b = scene.createObject("B");
    b->transform.setLocalPosition({100, 0, 0});
    GameObject* c = scene.createObject("C", a);
    GameObject* d = scene.createObject("D", c);
    d->transform.setLocalPosition({1, 0, 0});
    // Turning an object brings small rounding errors, so the values are compared with a tolerance.
    auto near = [](Vec3 got, Vec3 want) {
        return std::abs(got.x - want.x) < 1e-4f && std::abs(got.y - want.y) < 1e-4f && std::abs(got.z - want.z) < 1e-4f;
    };
    // This read matters: it makes the object keep a world value. Without a read before each
    // change, an outdated value could not show up.
    EXPECT_TRUE(near(d->transform.position(), {1, 0, 0}));
    a->transform.setLocalPosition({0, 5, 0});  // a grandparent moves
    EXPECT_TRUE(near(d->transform.position(), {1, 5, 0}));
    // D is not touched itself. Its offset of 1 becomes 3 through its parent, which gives (3, 5,
    // 0).
    c->transform.setLocalScale({3, 3, 3});  // a parent grows
    EXPECT_TRUE(near(d->transform.position(), {3, 5, 0}));
    EXPECT_TRUE(near(d->transform.lossyScale(), {3, 3, 3}));
    // The turn about z carries the offset (3, 0, 0) to (0, 3, 0), and with the 5 from the
    // grandparent y becomes 8.
    c->transform.setLocalEulerAngles({0, 0, 90});  // and turns
    EXPECT_TRUE(near(d->transform.position(), {0, 8, 0}));
    c->setParent(b);  // moved under another parent, keeping its local values
    EXPECT_TRUE(near(d->transform.position(), {100, 3, 0}));
    c->setParent(nullptr);  // to the top of the scene
    EXPECT_TRUE(near(d->transform.position(), {0, 3, 0}));
    auto copy = c->clone();  // a copy outside the scene stands where its locals say
    EXPECT_TRUE(near(copy->findChild("D")->transform.position(), {0, 3, 0}));
    d->transform.setPosition({7, 7, 7});
    EXPECT_TRUE(near(d->transform.position(), {7, 7, 7}));
}

// Lookups by type are kept per object; they must follow every component added
// or destroyed, also the same lookup asked again in one frame.
TEST(Scene, ComponentLookupsFollowComponentsAddedAndDestroyed) {
    struct Base : ComponentOf<Base> {};
    struct Derived : ComponentOf<Derived, Base> {};
    struct Other : ComponentOf<Other> {};
    Scene scene;
    GameObject* o = scene.createObject("O");
    GameObject* child = scene.createObject("Child", o);
    // Asked before there is anything to find, since an answer of "none" may be kept too and must
    // be dropped when a component arrives.
    EXPECT_EQ(o->getComponent<Base>(), nullptr);
    EXPECT_EQ(child->getComponentInParent<Base>(), nullptr);
    // Adding an unrelated kind must not make the lookup for Base succeed.
    auto* other = o->addComponent<Other>();
    EXPECT_EQ(o->getComponent<Base>(), nullptr);
    EXPECT_EQ(o->getComponent<Other>(), other);
    auto* d = o->addComponent<Derived>();
    EXPECT_EQ(o->getComponent<Base>(), d) << "a derived component answers for its base";
    EXPECT_EQ(child->getComponentInParent<Base>(), d);
    destroy(d);
    // The component is removed when the frame ends, so the lookups are repeated after a step.
    scene.step(0.02f);
    EXPECT_EQ(o->getComponent<Base>(), nullptr) << "gone after the frame it was destroyed in";
    EXPECT_EQ(child->getComponentInParent<Base>(), nullptr);
    auto* b = child->addComponent<Base>();
    // The search for a parent's component starts at the object itself, so the child's own
    // component is the answer.
    EXPECT_EQ(child->getComponentInParent<Base>(), b);
    EXPECT_EQ(o->getComponent<Other>(), other);
}
