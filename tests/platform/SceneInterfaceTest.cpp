#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneInterface.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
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
    bool targetAtAwake = false;

    void awake() override { targetAtAwake = target != nullptr; }
    void close() { ++closed; }
    void show(const std::string& what) { shown.push_back(what); }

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
    static constexpr auto sceneInterface() {
        return std::tuple{link("echo", &LoudProbe::echo), op("shout", &LoudProbe::shout)};
    }
};

// A plain base that lists operations for the kinds made from it.
struct AdvertBase : Component {
    int shown = 0;
    void showAd() { ++shown; }
    static constexpr auto sceneInterface() { return std::tuple{op("showAd", &AdvertBase::showAd)}; }
};
struct CashAdvert : ComponentOf<CashAdvert, AdvertBase> {};

struct SceneInterfaceTest : ::testing::Test {
    void SetUp() override {
        ComponentRegistry::instance().add<Probe>("Probe");
        ComponentRegistry::instance().add<LoudProbe>("LoudProbe");
        Log::clear();
    }
    // A screen with a probe, a caption text, two rows and two marks.
    static nlohmann::json screen(nlohmann::json probe, bool active = true) {
        probe["type"] = probe.value("type", std::string("Probe"));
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
    GameObject* screenObj = scene.addRoot(SceneLoader::build(
        screen({{"target", "Screen/Plain"}, {"caption", "Caption"}, {"rows", {"Row_1", "Row_2"}},
                {"mark_1", "Mark"}, {"mark_2", "."}})));
    auto* p = screenObj->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->targetAtAwake);
    EXPECT_EQ(p->target, screenObj->findChild("Plain"));
    EXPECT_EQ(p->caption, screenObj->findChild("Caption")->getComponent<Text>());
    EXPECT_EQ(p->rows, (std::vector<GameObject*>{screenObj->findChild("Row_1"), screenObj->findChild("Row_2")}));
    EXPECT_EQ(p->marks[0], screenObj->findChild("Mark"));
    EXPECT_EQ(p->marks[1], screenObj);
    EXPECT_FALSE(Log::contains("no object"));
}

TEST_F(SceneInterfaceTest, LinksThatNameNothingOrTheWrongKindAreLogged) {
    Scene scene;
    GameObject* screenObj = scene.addRoot(SceneLoader::build(
        screen({{"target", "Nowhere"}, {"caption", "Plain"}, {"rows", {"Row_1", "Gone", "Row_2"}}, {"mark_2", ""}})));
    auto* p = screenObj->getComponent<Probe>();
    EXPECT_EQ(p->target, nullptr);
    EXPECT_EQ(p->caption, nullptr);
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
    EXPECT_TRUE(screenObj->sendMessage("close"));
    EXPECT_EQ(p->closed, 1);
    EXPECT_FALSE(screenObj->sendMessage("open"));

    auto* button = screenObj->findChild("Plain")->addComponent<Button>();
    button->onClick.persistent = {{"Screen", "show", "career"}, {"Screen", "show", ""}, {"Screen", "close", ""}};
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
    EXPECT_EQ(p->laps, 9);
    EXPECT_EQ(p->target, nullptr) << "not wired while it waits hidden";
    EXPECT_FALSE(screenObj->sendMessage("unknown"));
    EXPECT_EQ(p->target, nullptr) << "a message it does not answer leaves it unwired";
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
    auto* ad = o->addComponent<CashAdvert>();
    EXPECT_TRUE(o->sendMessage("showAd"));
    EXPECT_EQ(ad->shown, 1);
}
