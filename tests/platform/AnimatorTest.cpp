/*
 * Steps small scenes and checks the states, events and poses that come out, then tests curves and
 * parsed clip data by themselves. The AnimatorScene fixture puts an Animator and an EventLog on
 * one object; the log keeps the operations it accepts with the frame time they arrived at. A
 * trigger or parameter takes effect during the next step, and the clip entered there starts to
 * advance one step later, so expected times carry one extra frame. The assets root, animation
 * cache, log and zero-length switch are static state, which the fixture resets around its tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace plat;

namespace {
// Records the operations animation events call on its object.
struct EventLog : ComponentOf<EventLog> {
    std::vector<std::string> calls;
    std::vector<double> times;
    bool onMessage(const std::string& op) override {
        if (op == "Unknown") return false;
        calls.push_back(op);
        // This is the time of the frame that delivered the event, not the event's exact place in
        // the clip, so comparisons need a tolerance of about one frame.
        times.push_back(Time::time);
        return true;
    }
};

struct AnimatorScene : ::testing::Test {
    Scene scene;
    GameObject* item = nullptr;
    Animator* anim = nullptr;
    EventLog* events = nullptr;
    void SetUp() override {
        Log::clear();
        Assets::setRoot(std::string(VANTOREL_TESTS_DIR) + "/fixtures/scenes");
        // With an empty cache each test parses the fixture again. The test for bad data relies on
        // it: the log was just cleared, so the complaint about the 'broken' clip has to be written
        // anew.
        AnimationData::clearCache();
        item = scene.createObject("Item");
        events = item->addComponent<EventLog>();
        anim = item->addComponent<Animator>();
        anim->controllerName = "Item";
        // The controller's name is set after the component is added, and this first step brings
        // the animator to its "idle" state, from which the tests start.
        scene.step(0.01f);
    }
    void TearDown() override {
        // The switch is static and would otherwise stay on for later tests that expect real clip
        // lengths.
        Animator::setZeroLengthClips(false);
        Assets::setRoot({});
        AnimationData::clearCache();
    }
};
}  // namespace

TEST_F(AnimatorScene, ZeroLengthClipsEndAndFireOnTheNextFrame) {
    Animator::setZeroLengthClips(true);
    EXPECT_EQ(anim->currentState(), "idle");
    anim->setTrigger("destroy");
    scene.step(0.01f);
    EXPECT_EQ(anim->currentState(), "destroy");
    EXPECT_TRUE(events->calls.empty()) << "the clip starts this frame";
    EXPECT_FALSE(anim->triggerSet("destroy")) << "the transition used the trigger up";
    scene.step(0.01f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"ShowEffect", "SetAnimationDestroyingFinished"}));
    scene.step(0.01f);
    EXPECT_EQ(events->calls.size(), 2u) << "an ended clip fires once";

    // appear -> ends -> back to idle by its exit transition.
    anim->play("idle");
    anim->setTrigger("appear");
    // Two steps cover the whole round: the first enters "appear", the second ends its zero-length
    // clip, fires SetAppeared and takes the exit transition to "idle".
    scene.step(0.01f);
    scene.step(0.01f);
    EXPECT_EQ(events->calls.back(), "SetAppeared");
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorScene, RealLengthsFireEventsAtTheirTimes) {
    anim->setTrigger("destroy");
    double started = Time::time;
    scene.runFor(1.0, 0.05f);
    ASSERT_EQ(events->calls, (std::vector<std::string>{"ShowEffect", "SetAnimationDestroyingFinished"}));
    EXPECT_NEAR(events->times[0] - started, 0.15, 0.051) << "0.1 s into the clip, which starts a frame later";
    // One 0.05 s frame to enter the state plus 0.4 s of clip gives 0.45 s. The tolerance is one
    // frame and a little for rounding.
    EXPECT_NEAR(events->times[1] - started, 0.45, 0.051);
    EXPECT_TRUE(anim->clipEnded());

    // A looping clip fires its event once per pass.
    events->calls.clear();
    // The animator still stands in the finished "destroy" state, so it is put back to "idle" by
    // hand before the bool can lead it to "package".
    anim->play("idle");
    anim->setBool("package_idle", true);
    // The first 0.05 s goes on entering "package"; the other 2 s hold two passes of its clip,
    // hence two pulses.
    scene.runFor(2.05, 0.05f);
    EXPECT_EQ(anim->currentState(), "package");
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Pulse", "Pulse"}));
    anim->setBool("package_idle", false);
    scene.step(0.05f);
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorScene, BadDataAndMissingReceiversAreLoggedNotFatal) {
    EXPECT_TRUE(Log::contains("Animation clip 'broken'")) << "a malformed clip is reported when the file loads";
    anim->setInteger("color", 10);
    scene.step(0.01f);
    EXPECT_EQ(anim->currentState(), "gone");
    // The step before only entered "gone"; the missing clip is found, logged and counted as ended
    // on this one.
    scene.step(0.01f);
    EXPECT_TRUE(anim->clipEnded()) << "a state whose clip is missing ends at once";
    EXPECT_TRUE(Log::contains("no clip 'missing_clip'"));

    GameObject* other = scene.createObject("Other");
    auto* lone = other->addComponent<Animator>();
    lone->controllerName = "NoSuchController";
    scene.step(0.01f);
    EXPECT_TRUE(Log::contains("no controller 'NoSuchController'"));
    lone->setTrigger("x");
    EXPECT_TRUE(lone->triggerSet("x")) << "parameters still work";
}

TEST(Animation, ClipBuiltInCodeMovesAndEndsWithItsEvent) {
    Scene scene;
    GameObject* field = scene.createObject("GameField");
    auto* events = field->addComponent<EventLog>();
    auto* player = field->addComponent<Animation>();
    AnimationClip clip;
    clip.positionX = {{0, 3}, {0.7f, 2.8f}, {0.8f, 3}};
    clip.positionY = {{0, 1}, {1, 1}};
    clip.events.push_back({1, "EndAnimGamField"});
    player->addClip(clip, "appear");
    ASSERT_TRUE(player->play("appear"));
    for (int i = 0; i < 14; ++i) scene.step(0.05f);  // 0.65 s of the clip
    // After 0.65 s the x curve is between its keys at 0 s (3) and 0.7 s (2.8), with 0.05 s left to
    // fall: 2.8 + 0.2 * 0.05 / 0.7 is about 2.814.
    EXPECT_NEAR(field->transform.localPosition().x, 2.8f + 0.2f * (0.05f / 0.7f), 0.02);
    EXPECT_TRUE(events->calls.empty());
    // This runs past the clip's end at 1 s. The event sits exactly on that end and must still
    // fire, once, and x stays at its last key's value of 3.
    scene.runFor(0.5, 0.05f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"EndAnimGamField"}));
    EXPECT_NEAR(field->transform.localPosition().x, 3, 1e-4);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->play("nothing"));
}

TEST(Curves, LinearKeysHoldTheirEndsAndReadFromSceneData) {
    // The keys are given out of order on purpose, so loading has to sort them by time. At 0.25 the
    // value is then halfway from 0.2 to 1, which is 0.6.
    AnimationCurve c = AnimationCurve::fromJson(nlohmann::json::parse("[[0.5, 1], [0, 0.2], [1, 0.2]]"));
    const std::pair<float, float> table[] = {{-1, 0.2f}, {0, 0.2f}, {0.25f, 0.6f}, {0.5f, 1}, {0.75f, 0.6f}, {2, 0.2f}};
    for (auto [t, v] : table) EXPECT_NEAR(c.evaluate(t), v, 1e-5) << t;
    EXPECT_FLOAT_EQ(AnimationCurve{}.evaluate(0.3f), 0);

    Gradient g = Gradient::fromJson(nlohmann::json::parse(
        R"({"colors": [[0, "#000000"], [1, "#FF8000"]], "alphas": [[0, 1], [1, 0]]})"));
    Color mid = g.evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-3);
    // Green goes from 0 to 0x80, which is 128 / 255 or about 0.502, so halfway it is 0.251 and not
    // 0.25.
    EXPECT_NEAR(mid.g, 0.251f, 1e-3);
    EXPECT_NEAR(mid.a, 0.5f, 1e-3);
    EXPECT_THROW(AnimationCurve::fromJson(nlohmann::json::parse("[[0]]")), std::exception);
    EXPECT_THROW(Gradient::fromJson(nlohmann::json::parse(R"({"colors": [[0, "nocolour"]]})")), std::exception);
}

namespace {
// Curves are grouped by the part they move, "self" or a named one. The last two clips are
// malformed, one by an unknown property and one by a key without a value, to show that a bad clip
// does not take its neighbours with it.
std::shared_ptr<const AnimationData> clipsWithCurves() {
    return AnimationData::parse(nlohmann::json::parse(R"({
      "clips": {
        "burst": { "length": 0.4, "curves": {
            "self": { "scale": [[0, 1], [0.1, 1.2], [0.4, 0]], "scaleY": [[0, 1], [0.4, 0.5]],
                      "alpha": [[0.2, 1], [0.4, -0.5]], "x": [[0, 0], [0.4, 2]], "rotation": [[0, 0], [0.4, 90]] },
            "Head": { "rotationY": [[0, -10], [0.4, 10]], "y": [[0, 0.5]] } } },
        "still": { "length": 1.0 },
        "bad_property": { "length": 1.0, "curves": { "self": { "wobble": [[0, 1]] } } },
        "bad_keys": { "length": 1.0, "curves": { "self": { "scale": [[0]] } } }
      }, "controllers": {} })"), "curves");
}
}  // namespace

TEST(ClipCurves, SamplingGivesEachPropertyItsKeysAndLeavesTheRestAlone) {
    Log::clear();
    auto data = clipsWithCurves();
    const ClipInfo* burst = data->clips.find("burst");
    ASSERT_NE(burst, nullptr);
    const ClipPart* self = burst->part("self");
    const ClipPart* head = burst->part("Head");
    ASSERT_TRUE(self && head);
    EXPECT_EQ(burst->part("Legs"), nullptr);

    struct Case {
        float time;
        float scaleX, scaleY, x, rotation, alpha;
    };
    // scaleY multiplies the uniform scale; alpha is kept within 0..1; the ends hold.
    const Case cases[] = {
        {-1, 1, 1, 0, 0, 1},
        {0, 1, 1, 0, 0, 1},
        {0.05f, 1.1f, 1.1f * 0.9375f, 0.25f, 11.25f, 1},
        {0.1f, 1.2f, 1.2f * 0.875f, 0.5f, 22.5f, 1},
        {0.25f, 0.6f, 0.6f * 0.6875f, 1.25f, 56.25f, 0.625f},
        {0.4f, 0, 0, 2, 90, 0},
        {3, 0, 0, 2, 90, 0},
    };
    // Take the row for 0.25 s. The uniform scale is halfway from 1.2 to 0, so 0.6; scaleY has come
    // 0.625 of the way from 1 to 0.5, so 0.6875, and the two are multiplied. Alpha is a quarter of
    // the way from 1 to -0.5, so 0.625. At 0.4 s it would be -0.5 and is clamped to 0.
    for (const Case& c : cases) {
        const Pose p = self->sample(c.time);
        EXPECT_NEAR(p.scale.x, c.scaleX, 1e-4) << c.time;
        EXPECT_NEAR(p.scale.y, c.scaleY, 1e-4) << c.time;
        EXPECT_NEAR(p.offset.x, c.x, 1e-4) << c.time;
        EXPECT_NEAR(p.rotation, c.rotation, 1e-3) << c.time;
        EXPECT_NEAR(p.alpha, c.alpha, 1e-4) << c.time;
        EXPECT_FLOAT_EQ(p.offset.y, 0) << "no curve: no offset";
        EXPECT_FLOAT_EQ(p.rotationY, 0);
    }
    const Pose h = head->sample(0.2f);
    EXPECT_NEAR(h.rotationY, 0, 1e-4);
    EXPECT_NEAR(h.offset.y, 0.5f, 1e-6) << "a single key holds for the whole clip";
    EXPECT_EQ(h.scale, Vec3::one());
    EXPECT_TRUE(Pose{}.identity());
    // The turn from -10 to 10 passes zero at 0.2 s, but the y offset of 0.5 alone keeps this pose
    // from being the identity.
    EXPECT_FALSE(h.identity());

    // A clip with bad curves is reported and dropped alone.
    EXPECT_TRUE(data->clips.contains("still"));
    for (const char* bad : {"bad_property", "bad_keys"}) {
        EXPECT_FALSE(data->clips.contains(bad)) << bad;
        EXPECT_TRUE(Log::contains(std::string("Animation clip '") + bad + "'")) << bad;
    }
}

TEST_F(AnimatorScene, PoseFollowsTheStateTimeAndHoldsAFinishedClip) {
    Pose p;
    anim->play("idle");
    scene.step(0.05f);
    EXPECT_FALSE(anim->pose("self", p)) << "the idle clip has no curves";
    EXPECT_FALSE(anim->posesChildren());

    anim->setTrigger("destroy");
    scene.step(0.05f);  // the state begins; its clip starts with the next frame
    ASSERT_EQ(anim->currentState(), "destroy");
    ASSERT_TRUE(anim->pose("self", p));
    EXPECT_NEAR(p.scale.x, 1, 1e-4);
    scene.step(0.1f);
    ASSERT_TRUE(anim->pose("self", p));
    EXPECT_NEAR(p.scale.x, 0.75f, 1e-3) << "0.1 s into a shrink from 1 to 0 over 0.4 s";
    EXPECT_TRUE(anim->posesChildren());
    ASSERT_TRUE(anim->pose("Spark", p));
    EXPECT_NEAR(p.rotation, 45, 1e-2);
    // A part the clip does not name gives false even while the same clip poses others, so the
    // result must be checked before the pose is used.
    EXPECT_FALSE(anim->pose("Nobody", p));

    scene.runFor(1.0, 0.05f);
    EXPECT_TRUE(anim->clipEnded());
    ASSERT_TRUE(anim->pose("self", p));
    EXPECT_NEAR(p.scale.x, 0, 1e-4) << "an ended clip holds its last pose";

    // Shown again (a praise word, a pooled effect), it starts over rather than staying gone.
    item->setActive(false);
    item->setActive(true);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_FALSE(anim->clipEnded());

    // A looping clip's pose starts over with each pass.
    anim->setBool("package_idle", true);
    // package_idle has to be true by now: while it is false, the "package" state falls back to
    // "idle" on the next step.
    anim->play("package");
    scene.runFor(1.25, 0.05f);
    ASSERT_TRUE(anim->pose("self", p));
    // The tolerance covers one 0.05 s frame either way. A clip that held its end instead of
    // looping would give 1 here.
    EXPECT_NEAR(p.offset.y, 0.25f, 0.06f) << "a quarter into the second pass of a 0..1 rise";
}
