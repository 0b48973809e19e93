#pragma once
// The whole start scene with the real HUD hub, so the work game, its pay and
// the daily gift run as in play: fresh settings, in-memory save, a headless
// ad network, a fixed calendar, zero-length clips and a fixed seed. The scene
// hub records the tutorial steps it is told of.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameUITestWorld.h"
#include "Tarnwick/AutoPlayer.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TarnwickComponents.h"
#include "content/Job.h"
#include "platform/AdNetwork.h"
#include "platform/Animator.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/Time.h"

// The match-3 package's process-wide state, fresh for a test and put back after it.
inline void resetWorkGame() {
    Tarnwick::GameHooks::reset();
    Tarnwick::LevelManager::resetStatics();
    Tarnwick::InitScript::resetStatics();
}

class WorkDayWorld : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(21, settings, save, richList);
        network = std::make_shared<plat::HeadlessAdNetwork>();
        plat::AdNetwork::install(network);
        calendar = std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 3, 10, 9, 30));
        plat::Calendar::install(calendar);
        plat::Animator::setZeroLengthClips(true);
        resetWorkGame();
        registerSceneComponents();
        auto& registry = plat::ComponentRegistry::instance();
        registry.add<RecordingSceneControl>("SceneControl");

        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        hub = dynamic_cast<RecordingSceneControl*>(game->findChild("HUD/SceneControl")->getComponent<SceneControl>());
        ui = game->findChild("HUD")->getComponent<GameUI>();
        menu = game->findChild("MainMenu")->getComponent<MainMenu>();
        ASSERT_TRUE(hub && ui && menu);
        ASSERT_TRUE(hub->cameraMiniGame) << "the minigame camera is wired";
        lm = hub->cameraMiniGame->gameObject()->getComponent<Tarnwick::LevelManager>();
        ASSERT_TRUE(lm);
        settings->setString("namePlayer", "Alex");
        settings->setInt("firstLaunch", 0);
        menu->load_();
        harness.stepFrames(1);
        player = hub->myPlayer;
        ASSERT_TRUE(player);
        // These days start after the new-game intro, on the free map.
        hub->introMode = false;
        hub->mode = modeGame::none;
        hub->storySteps.clear();
        ui->popup_GetGift->setActive(false);
    }
    void TearDown() override {
        resetWorkGame();
        plat::Animator::setZeroLengthClips(false);
        plat::AdNetwork::install(nullptr);
        plat::Calendar::install(nullptr);
        uninstallTestServices();
    }

    std::shared_ptr<Job> giveJob(lineOfWork line, double pay, const std::string& extraPoints = {}) {
        auto job = std::make_shared<Job>();
        job->id = "job_test";
        job->lineOfWork = line;
        job->profitDay = pay;
        job->idExtraPoints = extraPoints;
        player->jobData = job;
        return job;
    }
    // The count of the first open task of that type.
    int32_t taskCount(typeTask type) const {
        for (const auto& [id, t] : player->tasks)
            if (t && t->type == type) return t->countDone;
        return -1;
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
    plat::GameObject* sceneObject(const std::string& name) { return harness.scene().find(name); }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    std::shared_ptr<plat::HeadlessAdNetwork> network;
    std::shared_ptr<plat::FixedCalendar> calendar;
    plat::GameObject* game = nullptr;
    RecordingSceneControl* hub = nullptr;
    GameUI* ui = nullptr;
    MainMenu* menu = nullptr;
    MyPlayer* player = nullptr;
    Tarnwick::LevelManager* lm = nullptr;
};
