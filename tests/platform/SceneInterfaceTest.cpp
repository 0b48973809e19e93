/*
 * Checks that a component which lists its properties, links and operations in a static
 * sceneInterface() is filled from scene JSON and answers messages by name. The fixture registers
 * the probe kinds by name, a test hands JSON to SceneLoader::build, and then reads the probe's
 * fields and the shared Log. Registration has to come before building, and tests that need links
 * add the built tree to a Scene first. The later tests cover special value forms such as enum
 * texts and nested fields, then give one bad value to probes and to the platform's own kinds and
 * look at what the other values became.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneInterface.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
// Has a field for the plain kinds of entry: values, links to objects and components, lists,
// numbered slots and operations. The defaults of speed, laps and label are not zero or empty, so a
// property that was left alone can be told from one that was reset.
struct Probe : ComponentOf<Probe> {
    float speed = 1.5f;
    int laps = 3;
    std::string label = "none";
    Vec3 offset;
    GameObject* target = nullptr;
    Text* caption = nullptr;
    std::vector<GameObject*> rows;
    std::array<GameObject*, 2> marks{};
    int closed = 0;
    std::vector<std::string> shown;
    // Remembers the state of the link at the moment awake() ran. Looking at target afterwards
    // could not show whether wiring came before or after awake().
    bool targetAtAwake = false;

    void awake() override { targetAtAwake = target != nullptr; }
    void close() { ++closed; }
    // Keeps the arguments in call order, so that a call with an empty text still leaves an entry
    // and can be counted.
    void show(const std::string& what) { shown.push_back(what); }

    // Pairs the name used in the scene with the member it fills or calls. The numbered link counts
    // from 1 in the scene and from 0 in the array: "mark_1" fills marks[0] and "mark_2" fills
    // marks[1].
    static constexpr auto sceneInterface() {
        return std::tuple{prop("speed", &Probe::speed),        prop("laps", &Probe::laps),
                          prop("label", &Probe::label),        prop("offset", &Probe::offset),
                          link("target", &Probe::target),      link("caption", &Probe::caption),
                          link("rows", &Probe::rows),          linkNumbered("mark_", &Probe::marks),
                          op("close", &Probe::close),          opArg("show", &Probe::show)};
    }
};

// A kind that adds to another's interface: both lists count.
struct LoudProbe : ComponentOf<LoudProbe, Probe> {
    int shouted = 0;
    GameObject* echo = nullptr;
    void shout() { ++shouted; }
    // Holds just the two additions. Names such as "laps", "target" and "close" are reached through
    // the second argument of ComponentOf, which names Probe as the base.
    static constexpr auto sceneInterface() {
        return std::tuple{link("echo", &LoudProbe::echo), op("shout", &LoudProbe::shout)};
    }
};

// A plain base that lists operations for the kinds made from it.
struct AdvertBase : Component {
    // This base derives from Component directly and not through ComponentOf, which is the case the
    // test with CashAdvert is about.
    int shown = 0;
    void showAd() { ++shown; }
    static constexpr auto sceneInterface() { return std::tuple{op("showAd", &AdvertBase::showAd)}; }
};
// Adds no list of its own, so "showAd" can be found solely through the one inherited from
// AdvertBase.
struct CashAdvert : ComponentOf<CashAdvert, AdvertBase> {};

struct SceneInterfaceTest : ::testing::Test {
    void SetUp() override {
        // The "type" text in the JSON is matched against these names. CashAdvert is not
        // registered, because its test adds it in code.
        ComponentRegistry::instance().add<Probe>("Probe");
        ComponentRegistry::instance().add<LoudProbe>("LoudProbe");
        // The log is shared by the tests, so lines left from an earlier one could satisfy a check
        // for a message or spoil a check that there is none.
        Log::clear();
    }
    // A screen with a probe, a caption text, two rows and two marks.
    static nlohmann::json screen(nlohmann::json probe, bool active = true) {
        // The type falls back to "Probe" when the caller gives none; a caller that passes {"type",
        // "LoudProbe"} keeps its own. The JSON is taken by value, so this write does not reach the
        // caller.
        probe["type"] = probe.value("type", std::string("Probe"));
        // nlohmann::json turns a brace list into an object when its entries are all pairs that
        // start with a text, and into an array otherwise. The extra braces around the children are
        // what make them a list of objects.
        return {{"name", "Screen"},
                {"active", active},
                {"components", {probe}},
                {"children",
                 {{{"name", "Caption"}, {"components", {{{"type", "Text"}}}}},
                  {{"name", "Plain"}},
                  {{"name", "Row_1"}},
                  {{"name", "Row_2"}},
                  {{"name", "Mark"}}}}};
    }
};
}  // namespace

TEST_F(SceneInterfaceTest, PropertiesAreReadAndMissingOnesKeepTheirDefaults) {
    Scene scene;
    // The tree is not added to the scene here: plain values are read while building, with no need
    // for a running scene. "laps" is left out on purpose and must stay 3.
    auto o = SceneLoader::build(screen({{"speed", 4.25}, {"label", "Bank"}, {"offset", {1, 2, 3}}}));
    auto* p = o->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 4.25f);
    EXPECT_EQ(p->laps, 3);
    EXPECT_EQ(p->label, "Bank");
    EXPECT_EQ(p->offset, (Vec3{1, 2, 3}));
}

TEST_F(SceneInterfaceTest, LinksAreWiredBeforeAwake) {
    Scene scene;
    // The links use three forms of path: "Screen/Plain" starts with the name of the probe's own
    // object, "Caption" names a child directly, and "." means the probe's own object.
    GameObject* screenObj = scene.addRoot(SceneLoader::build(
        screen({{"target", "Screen/Plain"}, {"caption", "Caption"}, {"rows", {"Row_1", "Row_2"}},
                {"mark_1", "Mark"}, {"mark_2", "."}})));
    auto* p = screenObj->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    // No frame has been stepped yet, so both the wiring and awake() must have happened within
    // addRoot, in that order.
    EXPECT_TRUE(p->targetAtAwake);
    EXPECT_EQ(p->target, screenObj->findChild("Plain"));
    // The field is a Text pointer, so the link has to find the object by its path and then take
    // the component of that kind from it.
    EXPECT_EQ(p->caption, screenObj->findChild("Caption")->getComponent<Text>());
    EXPECT_EQ(p->rows, (std::vector<GameObject*>{screenObj->findChild("Row_1"), screenObj->findChild("Row_2")}));
    EXPECT_EQ(p->marks[0], screenObj->findChild("Mark"));
    EXPECT_EQ(p->marks[1], screenObj);
    EXPECT_FALSE(Log::contains("no object"));
}

TEST_F(SceneInterfaceTest, LinksThatNameNothingOrTheWrongKindAreLogged) {
    Scene scene;
    // The values fail in different ways: "Nowhere" matches no object, "Plain" exists but carries
    // no Text, "Gone" is one missing entry among good ones, and "" is an empty path.
    GameObject* screenObj = scene.addRoot(SceneLoader::build(
        screen({{"target", "Nowhere"}, {"caption", "Plain"}, {"rows", {"Row_1", "Gone", "Row_2"}}, {"mark_2", ""}})));
    auto* p = screenObj->getComponent<Probe>();
    EXPECT_EQ(p->target, nullptr);
    EXPECT_EQ(p->caption, nullptr);
    // A missing entry is dropped and leaves no null in its place. From Row_1, Gone, Row_2 the list
    // becomes two long, so positions in it need not match those in the scene.
    EXPECT_EQ(p->rows.size(), 2u) << "the rows that were found stay";
    EXPECT_TRUE(Log::contains("Screen: no object 'Nowhere' for target"));
    EXPECT_TRUE(Log::contains("Screen: 'Plain' for caption has no component of the expected kind"));
    EXPECT_TRUE(Log::contains("Screen: no object 'Gone' in rows"));
    EXPECT_TRUE(Log::contains("Screen: no object '' for mark_2")) << "an empty path names nothing, not the screen";
}

TEST_F(SceneInterfaceTest, OperationsAreCalledByNameWithTheirArgument) {
    Scene scene;
    GameObject* screenObj = scene.addRoot(SceneLoader::build(screen(nlohmann::json::object())));
    auto* p = screenObj->getComponent<Probe>();
    // The result tells whether something answered the name. An unknown name such as "open" further
    // down gives false and is not treated as an error.
    EXPECT_TRUE(screenObj->sendMessage("close"));
    EXPECT_EQ(p->closed, 1);
    EXPECT_FALSE(screenObj->sendMessage("open"));

    // The button sits on the child, yet its calls name the target "Screen", which is the parent.
    // Targets are therefore not limited to what lies below the button.
    auto* button = screenObj->findChild("Plain")->addComponent<Button>();
    button->onClick.persistent = {{"Screen", "show", "career"}, {"Screen", "show", ""}, {"Screen", "close", ""}};
    // Runs the three stored calls in order. The second has an empty argument and must still reach
    // show(), giving "career" and "" in the record; the third raises closed from 1 to 2.
    button->onClick.invoke(button->gameObject());
    EXPECT_EQ(p->shown, (std::vector<std::string>{"career", ""}));
    EXPECT_EQ(p->closed, 2);
    EXPECT_EQ(messageArgument(), "") << "the argument lasts one call";
}

TEST_F(SceneInterfaceTest, AHiddenScreenIsWiredWhenFirstAskedAndItsBaseListCounts) {
    Scene scene;
    GameObject* screenObj =
        scene.addRoot(SceneLoader::build(screen({{"type", "LoudProbe"}, {"target", "Plain"}, {"echo", "Mark"}, {"laps", 9}}, false)));
    auto* p = screenObj->getComponent<LoudProbe>();
    ASSERT_NE(p, nullptr);
    // Plain values are read at load even for an inactive object; it is the links that wait.
    EXPECT_EQ(p->laps, 9);
    EXPECT_EQ(p->target, nullptr) << "not wired while it waits hidden";
    EXPECT_FALSE(screenObj->sendMessage("unknown"));
    EXPECT_EQ(p->target, nullptr) << "a message it does not answer leaves it unwired";
    // The first message the probe answers triggers the wiring. "shout" comes from the list of
    // LoudProbe and "close" from that of Probe, and the checks below look at one link from each
    // list as well.
    EXPECT_TRUE(screenObj->sendMessage("shout"));
    EXPECT_TRUE(screenObj->sendMessage("close"));
    EXPECT_EQ(p->shouted, 1);
    EXPECT_EQ(p->closed, 1);
    EXPECT_EQ(p->target, screenObj->findChild("Plain"));
    EXPECT_EQ(p->echo, screenObj->findChild("Mark"));
}

TEST_F(SceneInterfaceTest, AKindMadeFromAPlainBaseAnswersTheBasesOperations) {
    Scene scene;
    GameObject* o = scene.createObject("Advert");
    // The component is added in code and no JSON is involved, so the list serves messages without
    // the loader having run.
    auto* ad = o->addComponent<CashAdvert>();
    EXPECT_TRUE(o->sendMessage("showAd"));
    EXPECT_EQ(ad->shown, 1);
}

namespace {
enum class Mood { Calm, Busy, Away };

// Stands for a struct inside a component whose members are filled one by one: "width" goes to
// box.w and "height" to box.h.
struct Size2 {
    float w = 0, h = 0;
};

// The value forms a scene may give beyond plain numbers and texts.
struct FormsProbe : ComponentOf<FormsProbe> {
    Mood mood = Mood::Calm;
    Mood fallbackMood = Mood::Busy;  // "" names Calm
    std::array<float, 2> pad{0, 0};
    Size2 box;
    // One entry by default, so that a refused list can be told from one that was emptied.
    std::vector<std::string> icons{"a"};
    UiEvent<> onTap;
    float volume = 0.5f;
    int settled = 0;
    // A value outside the volumes used here, which shows that settle() has not run yet.
    float volumeWhenSettled = -1;

    // Copies the volume as it is at this moment, so a call that came before the volume was read
    // would record 0.5 and not the scene's value.
    void settle() {
        ++settled;
        volumeWhenSettled = volume;
    }
    // A single number fills both places, so 3 gives {3, 3}. Both elements are converted before the
    // assignment, so [1, "x"] throws with the target untouched. The text of the exception ends up
    // in the log as the reason.
    static void readPad(const nlohmann::json& v, std::array<float, 2>& into) {
        if (v.is_number()) into = {v.get<float>(), v.get<float>()};
        else if (v.is_array() && v.size() == 2) into = {v[0].get<float>(), v[1].get<float>()};
        else throw std::invalid_argument("pad needs a number or [a, b]");
    }

    // The enum tables are used for reading and for the wording of the log. An empty text is a
    // value for fallbackMood because its table names it, while the table of mood does not. Volume
    // is listed last and the loaded step first, so that the test can tell listing order from
    // running order.
    static constexpr auto sceneInterface() {
        using F = FormsProbe;
        return std::tuple{onLoaded(&F::settle),  // listed first, still run after the reads
                          propEnum("mood", &F::mood,
                                   std::array<EnumText<Mood>, 3>{
                                       {{"calm", Mood::Calm}, {"busy", Mood::Busy}, {"away", Mood::Away}}}),
                          propEnum("fallbackMood", &F::fallbackMood,
                                   std::array<EnumText<Mood>, 2>{{{"busy", Mood::Busy}, {"", Mood::Calm}}}),
                          propWith("pad", &F::pad, &F::readPad),
                          propIn("width", &F::box, &Size2::w),
                          propIn("height", &F::box, &Size2::h),
                          prop("icons", &F::icons),
                          calls("onTap", &F::onTap),
                          prop("volume", &F::volume)};
    }
};
}  // namespace

struct SceneFormsTest : SceneInterfaceTest {
    void SetUp() override {
        // The base has to run too: it clears the log, which the tests below expect to start empty.
        SceneInterfaceTest::SetUp();
        ComponentRegistry::instance().add<FormsProbe>("FormsProbe");
    }
    // Takes the component list as JSON text. The tree joins no scene, so the returned pointer is
    // what keeps it alive, and a component pointer taken from it must not outlive it.
    static std::shared_ptr<GameObject> probe(const char* components) {
        return SceneLoader::build({{"name", "Probe"}, {"components", nlohmann::json::parse(components)}});
    }
};

TEST_F(SceneFormsTest, ValueFormsReadWhatTheSceneGives) {
    Scene scene;
    auto o = probe(R"([{"type": "FormsProbe", "mood": "away", "fallbackMood": "", "pad": 3, "width": 40,
                        "height": 12.5, "icons": ["bed", 7, "lamp"],
                        "onTap": [{"target": "Shop", "message": "buy", "argument": 2}], "volume": 0.75}])");
    auto* p = o->getComponent<FormsProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mood, Mood::Away);
    EXPECT_EQ(p->fallbackMood, Mood::Calm) << "the table's own empty text";
    EXPECT_EQ(p->pad, (std::array<float, 2>{3, 3}));
    EXPECT_FLOAT_EQ(p->box.w, 40);
    EXPECT_FLOAT_EQ(p->box.h, 12.5f);
    EXPECT_EQ(p->icons, (std::vector<std::string>{"bed", "", "lamp"})) << "an entry that is no text keeps its place";
    ASSERT_EQ(p->onTap.persistent.size(), 1u);
    EXPECT_EQ(p->onTap.persistent[0].target, "Shop");
    EXPECT_EQ(p->onTap.persistent[0].message, "buy");
    // The scene gives the number 2, and it is stored as the text "2", since operations take their
    // argument as text.
    EXPECT_EQ(p->onTap.persistent[0].argument, "2");
    EXPECT_EQ(p->settled, 1);
    EXPECT_FLOAT_EQ(p->volumeWhenSettled, 0.75f) << "the step after loading sees every value read";
    // The 7 among the icons became an empty text without a word in the log, unlike a wrong value
    // for the whole list.
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SceneFormsTest, ABadValueOfAnyFormKeepsItsDefaultSaysWhyAndTheRestLoads) {
    struct Case {
        const char* key;
        const char* value;  // as the scene file writes it
        // Must appear within a log line. Where the entry stops at "default kept", the reason that
        // may follow is left unchecked.
        const char* logged;
    };
    const Case cases[] = {
        {"mood", R"("sleepy")", "Probe: bad value of mood, default kept (unknown mood sleepy; it is calm, busy or away)"},
        {"mood", "2", "Probe: bad value of mood, default kept (mood needs a text)"},
        {"fallbackMood", R"("calm")", "Probe: bad value of fallbackMood, default kept (unknown fallbackMood calm; it is busy)"},
        {"pad", R"("wide")", "Probe: bad value of pad, default kept (pad needs a number or [a, b])"},
        {"pad", R"([1, "x"])", "Probe: bad value of pad, default kept"},
        {"width", R"("far")", "Probe: bad value of width, default kept"},
        {"icons", R"("bed")", "Probe: bad value of icons, default kept (icons needs a list of texts)"},
        {"onTap", R"([{"target": "Shop"}])", "Probe: bad value of onTap, default kept (onTap entry needs a message)"},
        {"volume", R"("loud")", "Probe: bad value of volume, default kept"},
    };
    for (const auto& c : cases) {
        // Several cases share the start of their message, so a line from the case before could
        // hide a missing one.
        Log::clear();
        Scene scene;
        // The good "height" goes along with the bad value in each case, to show that loading went
        // on.
        nlohmann::json props = {{"type", "FormsProbe"}, {"height", 9}};
        props[c.key] = nlohmann::json::parse(c.value);
        auto o = SceneLoader::build({{"name", "Probe"}, {"components", nlohmann::json::array({props})}});
        auto* p = o->getComponent<FormsProbe>();
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_TRUE(Log::contains(c.logged)) << c.key << " " << c.value << "\n" << ::testing::PrintToString(Log::lines());
        EXPECT_FALSE(Log::contains("bad properties")) << c.key;
        EXPECT_EQ(p->mood, Mood::Calm) << c.key;
        EXPECT_EQ(p->fallbackMood, Mood::Busy) << c.key;
        // With [1, "x"] a reader that stored elements as it went would leave {1, 0} here.
        EXPECT_EQ(p->pad, (std::array<float, 2>{0, 0})) << c.key << ": a half-read value is not kept";
        EXPECT_FLOAT_EQ(p->box.w, 0) << c.key;
        EXPECT_FLOAT_EQ(p->box.h, 9) << c.key << ": the other values still load";
        EXPECT_EQ(p->icons, (std::vector<std::string>{"a"})) << c.key;
        EXPECT_TRUE(p->onTap.persistent.empty()) << c.key;
        EXPECT_FLOAT_EQ(p->volume, 0.5f) << c.key;
        // The step after loading runs once even though a value was refused.
        EXPECT_EQ(p->settled, 1) << c.key;
    }
}

TEST_F(SceneFormsTest, AnOverrideOnAPrefabsComponentChangesOnlyWhatItNames) {
    Scene scene;
    // Two entries of the same type in one list: the second works on the component that the first
    // created, the way an override works on a prefab's component.
    auto o = probe(R"([{"type": "FormsProbe", "mood": "busy", "icons": ["x", "y"], "volume": 0.25},
                       {"type": "FormsProbe", "mood": "", "volume": 1}])");
    auto* p = o->getComponent<FormsProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(o->getComponents<FormsProbe>().size(), 1u);
    EXPECT_EQ(p->mood, Mood::Busy) << "an empty text the table does not name keeps the value";
    EXPECT_EQ(p->icons, (std::vector<std::string>{"x", "y"}));
    EXPECT_FLOAT_EQ(p->volume, 1);
    EXPECT_EQ(p->settled, 2) << "each load settles again";
    EXPECT_FALSE(Log::contains("bad value"));
}

// The platform's own kinds walk their lists too: a bad value there no longer
// drops the properties listed after it.
TEST_F(SceneInterfaceTest, APlatformComponentKeepsLoadingPastABadValue) {
    struct Case {
        const char* component;  // as the scene file writes it
        const char* logged;
        // Gets the whole object, because the component type differs from case to case.
        std::function<bool(GameObject&)> restLoaded;
    };
    // Some values are adjusted and not refused: a fillAmount of 3 and a volume of 4 both become 1,
    // and a slider value of 2.6 becomes 3 because wholeNumbers is set. None of these is the bad
    // value of its case.
    const Case cases[] = {
        {R"({"type": "Canvas", "renderMode": "paper", "sortingOrder": 5})",
         "Thing: bad value of renderMode, default kept (unknown renderMode paper; it is overlay, camera or world)",
         [](GameObject& o) {
             auto* c = o.getComponent<Canvas>();
             return c->sortingOrder == 5 && c->renderMode == Canvas::RenderMode::Overlay;
         }},
        {R"({"type": "Image", "imageType": "odd", "fillMethod": "vertical", "fillAmount": 3})",
         "Thing: bad value of imageType, default kept (unknown imageType odd; it is simple, sliced, tiled or filled)",
         [](GameObject& o) {
             auto* i = o.getComponent<Image>();
             return i->fillMethod == Image::FillMethod::Vertical && i->fillAmount() == 1.0f;
         }},
        {R"({"type": "VerticalLayoutGroup", "padding": "wide", "spacing": 4, "childControlWidth": true})",
         "Thing: bad value of padding, default kept (padding needs a number or [left, right, top, bottom])",
         [](GameObject& o) {
             auto* g = o.getComponent<VerticalLayoutGroup>();
             return g->spacing == 4 && g->childControlWidth && g->padding.left == 0;
         }},
        {R"({"type": "GridLayoutGroup", "columns": -2, "cellSize": [20, 30]})",
         "Thing: bad value of columns, default kept (columns must not be negative)",
         [](GameObject& o) {
             // Here the bad value has the right type but the wrong range: -2 is a number, and it
             // is refused for being negative.
             auto* g = o.getComponent<GridLayoutGroup>();
             return g->columns == 0 && g->cellSize.x == 20 && g->cellSize.y == 30;
         }},
        {R"({"type": "Light", "lightType": "laser", "intensity": 2})",
         "Thing: bad value of lightType, default kept (unknown lightType laser; it is directional, point or spot)",
         [](GameObject& o) { return o.getComponent<Light>()->intensity == 2; }},
        {R"({"type": "Button", "onClick": [{"target": "X"}], "backKey": true, "interactable": false})",
         "Thing: bad value of onClick, default kept (onClick entry needs a message)",
         [](GameObject& o) {
             // One entry without a message makes the whole list count as bad, so no call is
             // stored.
             auto* b = o.getComponent<Button>();
             return b->backKey && !b->interactable && b->onClick.persistent.empty();
         }},
        {R"({"type": "Slider", "wholeNumbers": true, "value": 2.6, "maxValue": "lots"})", "Thing: bad value of maxValue",
         [](GameObject& o) { return o.getComponent<Slider>()->value() == 3.0f; }},
        {R"({"type": "AudioSource", "volume": 4, "loop": "yes", "mute": true})", "Thing: bad value of loop",
         [](GameObject& o) {
             auto* a = o.getComponent<AudioSource>();
             return a->volume == 1.0f && a->mute && !a->loop;
         }},
    };
    for (const auto& c : cases) {
        Log::clear();
        Scene scene;
        auto o = SceneLoader::build({{"name", "Thing"}, {"components", {nlohmann::json::parse(c.component)}}});
        ASSERT_NE(o, nullptr) << c.component;
        EXPECT_TRUE(Log::contains(c.logged)) << c.component;
        EXPECT_FALSE(Log::contains("bad properties")) << c.component;
        EXPECT_TRUE(c.restLoaded(*o)) << c.component;
    }
}
