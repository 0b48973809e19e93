#pragma once
// The whole game as it is played: the start scene with the real scene hub,
// the real HUD hub and every screen, driven through the pointer. Fresh
// settings, an in-memory save, a silent rich list, a headless ad network, a
// fixed calendar and zero-length clips; the seed is fixed unless a test
// reseeds the generator itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/WorkDayWorld.h"
#include "player/AdsComponents.h"

struct GameRun {
    explicit GameRun(uint64_t seed = 5) {
        installTestServices(seed, settings, save, richList);
        network = std::make_shared<plat::HeadlessAdNetwork>();
        plat::AdNetwork::install(network);
        plat::Calendar::install(
            std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 3, 10, 9, 30)));
        plat::Animator::setZeroLengthClips(true);
        resetWorkGame();
        registerSceneComponents(true);
        registerAdsComponents(plat::ComponentRegistry::instance());

        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        hub = game->findChild("HUD/SceneControl")->getComponent<SceneControl>();
        ui = game->findChild("HUD")->getComponent<GameUI>();
        player = hub ? hub->myPlayer : nullptr;
    }
    ~GameRun() {
        resetWorkGame();
        plat::Animator::setZeroLengthClips(false);
        plat::AdNetwork::install(nullptr);
        plat::Calendar::install(nullptr);
        uninstallTestServices();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // New game from the title menu: hero, name, then (unless told not to wait) the intro plays out.
    bool newGame(const std::string& name = "Alex", bool playIntro = true) {
        harness.stepSeconds(0.5);
        if (!harness.click("Game/MainMenu/Panel_Buttons/Button_NewGame") ||
            !harness.click("Game/MainMenu/Panel_ChooseHero/Button_Begin") ||
            !harness.type("Game/MainMenu/Panel_EnterName/InputField_Name", name) ||
            !harness.click("Game/MainMenu/Panel_EnterName/Button_SaveName"))
            return false;
        return !playIntro || harness.scene().runUntil([&] { return !hub->introMode; }, 30, 0.05f);
    }
    bool click(const std::string& hudPath) { return harness.click("Game/HUD/" + hudPath); }
    bool shown(const std::string& hudPath) const {
        plat::GameObject* o = game->findChild("HUD/" + hudPath);
        return o && o->activeInHierarchy();
    }
    int32_t mode() const { return static_cast<int32_t>(hub->mode); }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    std::shared_ptr<plat::HeadlessAdNetwork> network;
    plat::GameObject* game = nullptr;
    SceneControl* hub = nullptr;
    GameUI* ui = nullptr;
    MyPlayer* player = nullptr;
};

class GameWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<GameRun>();
        ASSERT_TRUE(world->hub && world->ui && world->player);
    }
    void TearDown() override { world.reset(); }

    GameRun& g() { return *world; }
    std::unique_ptr<GameRun> world;
};
