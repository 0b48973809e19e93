#pragma once
// The whole start scene (city, title menu, player, HUD and screens) built by
// the loader, with fresh settings, an in-memory save, a silent rich list, a
// fixed seed, and hubs that record what the later parts of the game are
// asked to do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/CityComponents.h"
#include "city/DriveComponents.h"
#include "content/Build.h"
#include "content/ContentComponents.h"
#include "content/DataGame.h"
#include "hubs/GameUI.h"
#include "hubs/HubComponents.h"
#include "hubs/SceneControl.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "player/PlayerComponents.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"
#include "screens/ScreenComponents.h"
#include "tests/player/TestServices.h"

struct RecordingSceneControl : plat::ComponentOf<RecordingSceneControl, SceneControl> {
    std::vector<float> judgedAt;
    std::vector<int32_t> storySteps;
    std::vector<std::string> cameraTargets;
    bool failJudge = false;
    void judgeGoalTasks() override {
        judgedAt.push_back(timeValue);
        if (failJudge) throw std::runtime_error("judge broke");
    }
    void setDoneStoryTask(int32_t n) override { storySteps.push_back(n); }
    void updateCameraMoveToObject(plat::GameObject* o, float, float) override {
        cameraTargets.push_back(o ? o->name : "");
    }
};

struct RecordingGameUI : plat::ComponentOf<RecordingGameUI, GameUI> {
    struct Level {
        int32_t pay;
        int32_t level;
        std::shared_ptr<CityEvent> event;
    };
    std::vector<std::string> work;  // "level" or "ads", one per day's end
    std::vector<Level> levels;      // what each level was started with
    std::vector<int32_t> sky;
    int gifts = 0;
    void startMiniGame(int32_t pay, int32_t level, const std::shared_ptr<CityEvent>& event) override {
        work.push_back("level");
        levels.push_back({pay, level, event});
    }
    void startEveryDayADS() override { work.push_back("ads"); }
    void getEverydayGift() override { ++gifts; }
    void updateSky(float time, float) override { sky.push_back(static_cast<int32_t>(time)); }
};

// The component types of the start scene; the car drivers only where cars are to move.
inline void registerSceneComponents(bool drivers = false) {
    auto& registry = plat::ComponentRegistry::instance();
    registerContentComponents(registry);
    registerPlayerComponents(registry);
    registerCityComponents(registry);
    registerHubComponents(registry);
    if (drivers) registerDriveComponents(registry);
    registerScreenComponents(registry);
}

// A new player as the name entry leaves it, without the intro.
inline void startNewGame(plat::SettingsStore& settings, MainMenu& menu, plat::Harness& harness,
                         const std::string& name) {
    settings.setString("namePlayer", name);
    settings.setInt("firstLaunch", 0);
    menu.load_();
    harness.stepFrames(1);
}

class GameUITestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(11, settings, save, richList);
        registerSceneComponents();
        auto& registry = plat::ComponentRegistry::instance();
        registry.add<RecordingSceneControl>("SceneControl");
        registry.add<RecordingGameUI>("GameUI");

        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        hubObject = game->findChild("HUD/SceneControl");
        ASSERT_TRUE(hubObject);
        hub = dynamic_cast<RecordingSceneControl*>(hubObject->getComponent<SceneControl>());
        ui = dynamic_cast<RecordingGameUI*>(game->findChild("HUD")->getComponent<GameUI>());
        menu = game->findChild("MainMenu")->getComponent<MainMenu>();
        ASSERT_TRUE(hub && ui && menu);
        player = hub->myPlayer;
        ASSERT_TRUE(player);
    }
    void TearDown() override { uninstallTestServices(); }

    // A new player from the title menu, as the name entry leaves it.
    void newGame(const std::string& name = "Alex") { startNewGame(*settings, *menu, harness, name); }
    Build* place(const std::string& id) {
        plat::GameObject* o = harness.scene().find(id);
        return o ? o->getComponent<Build>() : nullptr;
    }
    plat::GameObject* hudAt(const std::string& path) const { return game->findChild("HUD/" + path); }
    std::string text(plat::Text* t) const { return t ? t->plainText() : std::string("<no text>"); }
    // Lets the night run its ticks (0.1 s each) until it is over or paused.
    void runNight(double seconds = 3.5) { harness.stepSeconds(seconds, 0.02f); }
    int32_t mode() const { return static_cast<int32_t>(hub->mode); }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    plat::GameObject* game = nullptr;
    plat::GameObject* hubObject = nullptr;
    RecordingSceneControl* hub = nullptr;
    RecordingGameUI* ui = nullptr;
    MainMenu* menu = nullptr;
    MyPlayer* player = nullptr;
};
