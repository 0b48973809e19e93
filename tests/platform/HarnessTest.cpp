/*
 * Drives scenes through Harness by object path and checks the outcome by the objects' state, the
 * returned bool and the log. The scene tests load menu.json and step one frame before they act,
 * then click, type and submit. An action that cannot be done returns false, while a text or scene
 * that cannot be read throws HarnessError.
 */
#include <gtest/gtest.h>

#include "drivers/Harness.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/MenuReceiver.h"

using namespace plat;

namespace {
struct HarnessTest : ::testing::Test {
    void SetUp() override {
        ComponentRegistry::instance().add<TestReceiver>("TestReceiver");
        // The log is static and outlives a test. Left uncleared, the direct click logged by one
        // test would contain the word "clicked" that another expects to be absent.
        Log::clear();
    }
};
}  // namespace

TEST_F(HarnessTest, LoadsASceneFileAndClicksThroughItWithThePointer) {
    Harness h(std::string(VANTOREL_TESTS_DIR) + "/fixtures/scenes");
    h.load("menu.json");
    h.stepFrames(1);
    EXPECT_EQ(h.text("Canvas/Menu/Text_Title"), "Welcome");
    EXPECT_EQ(h.rawText("Canvas/Menu/Text_Title"), "<size=30><color=green>Welcome</color></size>");
    EXPECT_FALSE(h.object("Canvas/Panel").activeSelf());

    EXPECT_TRUE(h.click("Canvas/Menu/Button_Open"));
    EXPECT_TRUE(h.object("Canvas/Panel").activeSelf());
    EXPECT_EQ(h.text("Canvas/Panel/Text_Info"), "Opened");
    EXPECT_FALSE(h.logContains("clicked")) << "went through the pointer, not a direct call";

    EXPECT_TRUE(h.click("Canvas/Panel/Button_Close"));
    EXPECT_FALSE(h.object("Canvas/Panel").activeSelf());
    EXPECT_FALSE(h.click("Canvas/Panel/Button_Close")) << "a hidden button cannot be clicked";

    EXPECT_TRUE(h.type("Canvas/Menu/Input_Name", "Alexander the Great"));
    EXPECT_TRUE(h.submit("Canvas/Menu/Input_Name"));
    EXPECT_TRUE(h.logContains("name entered: Alexande")) << "cut to the field's limit of 8";
}

TEST_F(HarnessTest, FailsClearlyOnMissingOrCoveredTargets) {
    Harness h(std::string(VANTOREL_TESTS_DIR) + "/fixtures/scenes");
    h.load("menu.json");
    h.stepFrames(1);
    EXPECT_FALSE(h.click("Canvas/Menu/Button_Hidden")) << "the Cover image lies over it";
    EXPECT_TRUE(h.logContains("Button_Hidden cannot be tapped: it is covered by Canvas/Menu/Cover"));
    EXPECT_FALSE(h.logContains("has no 'never'"));

    EXPECT_FALSE(h.click("Canvas/Menu/Nope"));
    EXPECT_TRUE(h.logContains("no object at path: Canvas/Menu/Nope"));
    EXPECT_FALSE(h.click("Canvas/Menu/Text_Title"));
    EXPECT_TRUE(h.logContains("no button at path"));
    EXPECT_FALSE(h.type("Canvas/Menu", "x"));
    // Unlike a click, text() has no false to return, so a wrong path throws. A try block stands
    // here instead of EXPECT_THROW because the message must also name the path.
    try {
        (void)h.text("Canvas/Missing/Text");
        ADD_FAILURE() << "reading a missing text must throw";
    } catch (const HarnessError& e) {
        EXPECT_NE(std::string(e.what()).find("Canvas/Missing/Text"), std::string::npos);
    }
    EXPECT_THROW(h.load("no_such_scene.json"), HarnessError);
}

TEST_F(HarnessTest, WithoutAnEventSystemItClicksDirectlyAndSaysSo) {
    Harness h;
    GameObject* root = h.scene().createObject("Root");
    GameObject* b = h.scene().createObject("Button", root);
    int clicks = 0;
    b->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    // The scene was built by hand without an event system, so the button is called directly. Both
    // routes return true; the log line tells them apart.
    EXPECT_TRUE(h.click("Root/Button"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(h.logContains("no event system; clicked Root/Button directly"));
}
