/*
 * Checks how SceneLoader turns scene files and JSON into object trees, with prefabs, overrides and
 * faulty content. The fixture points Assets at a folder of test scenes and registers a small
 * counter component; the tests then load by file name and look at the tree and the log. Two tests
 * work without scene files: one resolves resource paths, the other builds renderers from JSON made
 * in code.
 */
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "tests/support/SceneDump.h"

using namespace plat;

namespace {
// Overrides load() itself and has no interface list, so it shows how the loader treats a component
// that reads its own JSON.
struct TestCounter : ComponentOf<TestCounter> {
    int count = 0;
    // The current count is the fallback, so an override that does not mention "count" keeps what
    // the prefab gave.
    void load(const nlohmann::json& j) override { count = j.value("count", count); }
};

struct LoaderTest : ::testing::Test {
    void SetUp() override {
        // File names in the tests are relative to this folder. The root is shared state, which is
        // why TearDown sets it back.
        Assets::setRoot(std::string(VANTOREL_TESTS_DIR) + "/fixtures/loader");
        ComponentRegistry::instance().add<TestCounter>("TestCounter");
        Log::clear();
    }
    void TearDown() override { Assets::setRoot({}); }
};
}  // namespace

TEST_F(LoaderTest, BuildsTreesWithPrefabsAndOverrides) {
    Scene scene;
    auto panel = SceneLoader::loadFile("panel.json");
    ASSERT_TRUE(panel);
    scene.addRoot(panel);
    EXPECT_EQ(panel->transform.localPosition(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(panel->transform.localEulerAngles().y, 90, 1e-3);
    ASSERT_EQ(panel->childCount(), 4u);
    GameObject* row0 = panel->child(0);
    EXPECT_EQ(row0->name, "Row_0");
    EXPECT_EQ(row0->tag, "UI");
    ASSERT_EQ(row0->getComponents<TestCounter>().size(), 1u) << "an override reuses the prefab's component";
    EXPECT_EQ(row0->getComponent<TestCounter>()->count, 7);
    EXPECT_EQ(panel->child(1)->name, "Row");
    EXPECT_EQ(panel->child(1)->getComponent<TestCounter>()->count, 3);
    EXPECT_FALSE(panel->findChild("Row/Icon")->activeSelf());
}

TEST_F(LoaderTest, BadContentIsLoggedAndSkipped) {
    auto panel = SceneLoader::loadFile("panel.json");
    ASSERT_TRUE(panel);
    GameObject* broken = panel->findChild("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(Log::contains("Unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(Log::contains("Component without a type"));
    EXPECT_TRUE(Log::contains("bad properties"));
    EXPECT_TRUE(Log::contains("Prefab not loaded: missing.json"));
    // The object whose prefab is missing is still created; a missing scene file, checked next,
    // gives no tree at all.
    EXPECT_NE(panel->findChild("FromMissing"), nullptr);
    EXPECT_EQ(SceneLoader::loadFile("nothing.json"), nullptr);
    EXPECT_TRUE(Log::contains("Scene file not found: nothing.json"));
}

// A file's prefabs are read ahead, several at a time and each once; the tree
// and what is logged stay those of building the file's parsed text node by node
// (prefabs in prefabs, one used several times, one that names itself, one missing).
TEST_F(LoaderTest, AFileBuildsAsItsParsedTextDoes) {
    for (const char* file : {"panel.json", "nested.json", "loop.json"}) {
        Log::clear();
        auto loaded = SceneLoader::loadFile(file);
        // Has to be copied before the log is cleared for the second build. Comparing the two lists
        // later checks the order of the lines as well as their text.
        const std::vector<std::string> loadedLog = Log::lines();
        Log::clear();
        // Parses the text here and builds from it, so this path does not go through loadFile.
        auto built = SceneLoader::build(nlohmann::json::parse(*Assets::readText(file)));
        ASSERT_TRUE(loaded && built) << file;
        EXPECT_EQ(testsupport::dumpTree(*loaded), testsupport::dumpTree(*built)) << file;
        EXPECT_EQ(loadedLog, Log::lines()) << file;
    }
    auto nested = SceneLoader::loadFile("nested.json");
    ASSERT_TRUE(nested && nested->findChild("Inner/Row_0") && nested->childCount() == 4);
    EXPECT_EQ(nested->findChild("Inner/Row_0")->getComponent<TestCounter>()->count, 7);
    EXPECT_EQ(nested->findChild("Inner")->transform.localPosition(), (Vec3{4, 5, 6}));
    EXPECT_FALSE(nested->child(3)->getComponent<TestCounter>()->enabled());
}

TEST_F(LoaderTest, ResourcePathsStayInsideTheAssetsFolder) {
    EXPECT_TRUE(Assets::resolve("row").has_value());
    // The root ends in "loader", so this path leads back into the same folder, and it is refused
    // all the same.
    EXPECT_FALSE(Assets::resolve("../loader/row.json").has_value());
    EXPECT_FALSE(Assets::resolve("/etc/passwd").has_value());
}

// A mesh renderer names the primitive it draws; an unknown one is logged and
// drawn as a box, keeping the part's colour.
TEST_F(LoaderTest, ARendererDrawsTheShapeItNames) {
    struct Case {
        const char* shape;  // null: not given
        Renderer::Shape drawn;
        bool logged;
    };
    const Case cases[] = {{nullptr, Renderer::Shape::Box, false},          {"box", Renderer::Shape::Box, false},
                          {"sphere", Renderer::Shape::Sphere, false},      {"cylinder", Renderer::Shape::Cylinder, false},
                          {"capsule", Renderer::Shape::Capsule, false},    {"cone", Renderer::Shape::Box, true}};
    for (const Case& c : cases) {
        Log::clear();
        nlohmann::json component = {{"type", "Renderer"}, {"color", "#336699"}};
        // With a null shape the key is left out entirely, which is different from giving an empty
        // text.
        if (c.shape) component["shape"] = c.shape;
        auto part = SceneLoader::build({{"name", "Part"}, {"components", {component}}});
        auto* r = part ? part->getComponent<Renderer>() : nullptr;
        ASSERT_TRUE(r) << (c.shape ? c.shape : "none");
        EXPECT_EQ(r->shape, c.drawn) << (c.shape ? c.shape : "none");
        EXPECT_EQ(r->color, *Color::parse("#336699"));
        // Compared in both directions: "cone" must be logged, and a known or absent shape must not
        // be.
        EXPECT_EQ(Log::contains("unknown shape"), c.logged) << (c.shape ? c.shape : "none");
    }
}
