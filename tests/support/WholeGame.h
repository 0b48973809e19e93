#pragma once
// The game as it runs: every component the game registers (the real scene
// hub, HUD, screens and work game) built from the start scene, with an
// in-memory settings store and save, a quiet rich list and a fixed seed.
// A test plays it as a player does: taps where a control is seen (a covered,
// off-screen or scrolled-away control fails the tap), drags, keys, waiting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "hubs/SceneControl.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/SceneLoader.h"
#include "platform/ui/InputField.h"
#include "hubs/GameUI.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "tests/player/TestServices.h"

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(seed(), settings, save, richList);
        plat::Input::get().screenWidth = 1280;
        plat::Input::get().screenHeight = 720;
        vantorel::registerGameComponents(plat::ComponentRegistry::instance());
        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        hub = game->findChild("HUD/SceneControl")->getComponent<SceneControl>();
        ui = game->findChild("HUD")->getComponent<GameUI>();
        menu = game->findChild("MainMenu")->getComponent<MainMenu>();
        ASSERT_TRUE(hub && ui && menu);
        player = hub->myPlayer;
        ASSERT_TRUE(player);
    }
    void TearDown() override { uninstallTestServices(); }
    virtual uint64_t seed() const { return 5; }

    // Taps what the path names; the test fails when a finger could not.
    void tap(const std::string& path) {
        EXPECT_TRUE(harness.tap("Game/" + path)) << "could not tap " << path << ": " << lastHarnessLine();
        harness.stepFrames(1);
    }
    // Taps a text field and types into it, as the keyboard would once it has the focus.
    void typeInto(const std::string& path, const std::string& text) {
        tap(path);
        auto* field = game->findChild(path)->getComponent<plat::InputField>();
        ASSERT_TRUE(field && field->isFocused()) << path << " did not take the focus";
        field->type(text);
    }
    void key(const std::string& name) {
        harness.key(name);
        harness.stepFrames(1);
    }
    void wait(double seconds) { harness.stepSeconds(seconds); }
    bool shown(const std::string& path) const {
        plat::GameObject* o = game->findChild(path);
        return o && o->activeInHierarchy();
    }
    int32_t mode() const { return static_cast<int32_t>(hub->mode); }

    // New game from the title menu through the intro, as a new player does it.
    void playNewGame(const std::string& name = "Alex") {
        tap("MainMenu/Panel_Buttons/Button_NewGame");
        tap("MainMenu/Panel_ChooseHero/Button_Begin");
        typeInto("MainMenu/Panel_EnterName/InputField_Name", name);
        tap("MainMenu/Panel_EnterName/Button_SaveName");
        wait(27);  // the intro drive
    }

    static std::string lastHarnessLine() {
        std::string last;
        for (const auto& l : plat::Log::lines())
            if (l.find("harness:") != std::string::npos) last = l;
        return last;
    }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    plat::GameObject* game = nullptr;
    SceneControl* hub = nullptr;
    GameUI* ui = nullptr;
    MainMenu* menu = nullptr;
    MyPlayer* player = nullptr;
};
