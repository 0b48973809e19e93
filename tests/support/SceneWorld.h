#pragma once
// The whole start scene (city, title menu, player, HUD and screens) built by
// the loader from every component type the game registers, with fresh
// settings, an in-memory save, a silent rich list and a fixed seed. A world
// names the scene hub and the HUD hub it runs: the game's own, or a stand-in
// that records what the rest of the game is asked to do, for the tests of one
// rule on its own. A flow that crosses screens runs on the real hubs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TarnwickComponents.h"
#include "app/GameComponents.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/ContentComponents.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "content/Task.h"
#include "drivers/AutoPlayer.h"
#include "drivers/Harness.h"
#include "hubs/GameUI.h"
#include "hubs/SceneControl.h"
#include "platform/AdNetwork.h"
#include "platform/Animator.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"
#include "tests/player/TestServices.h"
#include "tests/support/HubAccess.h"

// The scene hub, recording the goal judging, the story steps and the camera moves it is asked for.
struct RecordingSceneControl : plat::ComponentOf<RecordingSceneControl, SceneControl> {
    std::vector<float> judgedAt;
    std::vector<int32_t> storySteps;
    std::vector<std::string> cameraTargets;
    bool failJudge = false;
    void judgeGoalTasks() override {
        judgedAt.push_back(testAccess(*this).timeValue());
        if (failJudge) throw std::runtime_error("judge broke");
    }
    void setDoneStoryTask(int32_t n) override { storySteps.push_back(n); }
    void updateCameraMoveToObject(plat::GameObject* o, float, float) override {
        cameraTargets.push_back(o ? o->name : "");
    }
};

// The HUD hub, recording the day's work, the daily gift and the sky in place of running them.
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

template <class SceneHub, class HudHub>
class SceneWorld : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(seed(), settings, save, richList);
        beforeLoad();
        auto& registry = plat::ComponentRegistry::instance();
        vantorel::registerGameComponents(registry);
        // Set again in every test: the registry outlives a test, and a stand-in must not leak into the next.
        registry.add<SceneHub>("SceneControl");
        registry.add<HudHub>("GameUI");

        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        plat::GameObject* hubObject = game->findChild("HUD/SceneControl");
        ASSERT_TRUE(hubObject);
        hub = dynamic_cast<SceneHub*>(hubObject->getComponent<SceneControl>());
        ui = dynamic_cast<HudHub*>(game->findChild("HUD")->getComponent<GameUI>());
        menu = game->findChild("MainMenu")->getComponent<MainMenu>();
        ASSERT_TRUE(hub && ui && menu);
        player = hub->livePlayer();
        ASSERT_TRUE(player);
    }
    void TearDown() override {
        // Whatever the scene or the test built, every component type in it is one the game knows.
        for (const auto& line : plat::Log::lines())
            EXPECT_EQ(line.find("Unknown component type"), std::string::npos) << line;
        uninstallTestServices();
    }

    // The draws the suite's expectations were worked out with.
    virtual uint64_t seed() const = 0;
    // What a world installs once the test services are in and before the scene loads.
    virtual void beforeLoad() {}

    // A new player from the title menu, as the name entry leaves it, without the intro.
    void newGame(const std::string& name = "Alex") {
        settings->setString("namePlayer", name);
        settings->setInt("firstLaunch", 0);
        menu->load_();
        harness.stepFrames(1);
    }
    plat::GameObject* object(const std::string& name) { return harness.scene().find(name); }
    Build* place(const std::string& id) {
        plat::GameObject* o = object(id);
        return o ? o->getComponent<Build>() : nullptr;
    }
    plat::GameObject* hudAt(const std::string& path) const { return game->findChild("HUD/" + path); }
    std::string text(const plat::Text* t) const { return t ? t->plainText() : std::string("<no text>"); }
    // Lets the night run its ticks (0.1 s each) until it is over or paused.
    void runNight(double seconds = 3.5) { harness.stepSeconds(seconds, 0.02f); }
    modeGame mode() const { return hub->mode(); }
    // The count of the first task of that type the player holds; -1 when none.
    int32_t taskCount(typeTask type) const {
        for (const auto& [id, t] : player->tasks)
            if (t && t->type == type) return t->countDone;
        return -1;
    }
    // The player's job, paying `pay` a day.
    std::shared_ptr<Job> giveJob(lineOfWork line, double pay, const std::string& extraPoints = {}) {
        auto job = std::make_shared<Job>();
        job->id = "job_test";
        job->lineOfWork = line;
        job->profitDay = pay;
        job->idExtraPoints = extraPoints;
        player->jobData = job;
        return job;
    }
    // An owned car of a catalogue model parked at a place.
    std::shared_ptr<Car> ownCar(const std::string& model, const std::string& place, float posY = 0.5f) {
        auto car = std::make_shared<Car>(*DataGame::dict_Cars.at(model));
        car->id = GlobalFunctions::getRandomID("car", player);
        car->idBuild = place;
        car->pos_y = posY;
        car->petrol = 40;
        player->cars.set(*car->id, car);
        return car;
    }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    plat::GameObject* game = nullptr;
    SceneHub* hub = nullptr;
    HudHub* ui = nullptr;
    MainMenu* menu = nullptr;
    MyPlayer* player = nullptr;
};

// Both hubs record: the screens, the HUD lists and one rule of the hubs at a time.
class RecordingHubsWorld : public SceneWorld<RecordingSceneControl, RecordingGameUI> {
protected:
    uint64_t seed() const override { return 11; }
};

// The real scene hub: map objects, races, the bubble, the story steps and the
// intro run as in play. The HUD hub only records the day's work and the gift.
class SceneHubWorld : public SceneWorld<SceneControl, RecordingGameUI> {
protected:
    uint64_t seed() const override { return 7; }
};

// The match-3 package's process-wide state, fresh for a test and put back after it.
inline void resetWorkGame() {
    Tarnwick::GameHooks::reset();
    Tarnwick::LevelManager::resetStatics();
    Tarnwick::InitScript::resetStatics();
}

// The real HUD hub, so the work game, its pay and the daily gift run as in
// play, with a headless ad network, a fixed calendar and zero-length clips; a
// new player on the free map after the intro. The scene hub records the
// tutorial steps it is told of.
class WorkDayWorld : public SceneWorld<RecordingSceneControl, GameUI> {
protected:
    uint64_t seed() const override { return 21; }
    void beforeLoad() override {
        network = std::make_shared<plat::HeadlessAdNetwork>();
        plat::AdNetwork::install(network);
        calendar = std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 3, 10, 9, 30));
        plat::Calendar::install(calendar);
        plat::Animator::setZeroLengthClips(true);
        resetWorkGame();
    }
    void SetUp() override {
        SceneWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(hub->workGameCamera()) << "the minigame camera is wired";
        lm = hub->workGameCamera()->gameObject()->getComponent<Tarnwick::LevelManager>();
        ASSERT_TRUE(lm);
        newGame();
        player = hub->livePlayer();
        ASSERT_TRUE(player);
        // These days start after the new-game intro, on the free map.
        testAccess(*hub).introMode() = false;
        hub->setMode(modeGame::none);
        hub->storySteps.clear();
        ui->giftPopup()->setActive(false);
    }
    void TearDown() override {
        resetWorkGame();
        plat::Animator::setZeroLengthClips(false);
        plat::AdNetwork::install(nullptr);
        plat::Calendar::install(nullptr);
        SceneWorld::TearDown();
    }

    bool hasRow(const std::string& title, const std::string& value) const {
        for (const auto& r : player->list_infoEndDay)
            if (r.title == title && r.value == value) return true;
        return false;
    }
    bool hasRowTitled(const std::string& title) const {
        for (const auto& r : player->list_infoEndDay)
            if (r.title == title) return true;
        return false;
    }
    // Steps until the board takes moves.
    bool boardReady(double seconds = 3) {
        return harness.scene().runUntil(
            [&] { return lm->gameStatus() == Tarnwick::GameState::Playing && !lm->DragBlocked(); }, seconds, 0.05f);
    }
    bool runToCity(double seconds = 30) {
        return harness.scene().runUntil([&] { return !DataGame::loadMiniGame; }, seconds, 0.05f);
    }

    std::shared_ptr<plat::HeadlessAdNetwork> network;
    std::shared_ptr<plat::FixedCalendar> calendar;
    Tarnwick::LevelManager* lm = nullptr;
};
