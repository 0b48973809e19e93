/*
 * Builds one live MyPlayer in a scene and surrounds it with services that note calls instead of
 * acting on them. SetUp() installs the services, creates the places and the player, links player
 * and hub in both directions, and then runs a single frame. Tests drive the player and afterwards
 * read the recorded lists, counters and saved files. The installed services and menu flags are
 * global, so TearDown() resets them for the next test. A derived fixture calls the base SetUp()
 * before its own work and the base TearDown() after it.
 */
#pragma once
// A small city for the player tests: the start flat and a second home as
// places, the player object, a hub that records what it is asked, fresh
// settings, an in-memory save and a fixed random seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/DataGame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "player/MyPlayer.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"
#include "tests/player/TestServices.h"

// Calls are kept by name in the order they arrive, so a test can check both that something was
// asked and when.
struct RecordingHud : plat::ComponentOf<RecordingHud, HudHub> {
    std::vector<std::string> calls;
    // The answer nightRunning() gives; set it to make the player believe a night is under way.
    bool night = false;
    void modeMainMenu() override { calls.push_back("modeMainMenu"); }
    void resetHud() override { calls.push_back("resetHud"); }
    void hideControlPanelAction() override { calls.push_back("hideControlPanelAction"); }
    void updateIndicators() override { calls.push_back("updateIndicators"); }
    void updateInfoCurrentPlace() override { calls.push_back("updateInfoCurrentPlace"); }
    bool nightRunning() const override { return night; }
};

// Calls about an object are stored with its name, such as "camera:build_house_2". Bubble titles go
// to a list of their own, so count() does not see them.
struct RecordingHub : plat::ComponentOf<RecordingHub, SceneHub> {
    // Mutable because wiredHud() is const but hands out a pointer through which the HUD can be
    // changed.
    mutable RecordingHud hudHooks;
    std::vector<std::string> calls;
    std::vector<std::string> bubbleTitles;
    bool screen = false;
    bool intro = false;
    plat::GameObject* traffic = nullptr;

    MyPlayer* player = nullptr;

    HudHub* wiredHud() const override { return &hudHooks; }
    MyPlayer* livePlayer() const override { return player; }

    bool screenOpen() const override { return screen; }
    bool introRunning() const override { return intro; }
    plat::GameObject* trafficFolder() override { return traffic; }
    void updateBalance() override { calls.push_back("updateBalance"); }
    // The object's name is read straight away, so the pointer must not be null. The two numbers
    // are dropped.
    void updateCameraMoveToObject(plat::GameObject* o, float, float) override { calls.push_back("camera:" + o->name); }
    void addEffectCurrentBuild(plat::GameObject* o, plat::GameObject*) override { calls.push_back("effect:" + o->name); }
    void showTextInfo(const std::string& title, bool, bool) override { bubbleTitles.push_back(title); }
    void startAfterBeginGame() override { calls.push_back("startAfterBeginGame"); }
    void detailedGraphicsUpdate() override { calls.push_back("detailedGraphicsUpdate"); }
    void introModeStart() override { calls.push_back("introModeStart"); }
    // Matches whole entries only: "camera" finds nothing where "camera:build_house_2" was
    // recorded.
    int count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// Nothing is sent and no score list is filled in; a test sees only how often each cycle was
// started and which ids were deleted.
struct RecordingRichList : RichListClient {
    int uploads = 0;
    int downloads = 0;
    std::vector<std::string> deleted;
    void startUploadCycle(MyPlayer&) override { ++uploads; }
    void startDownload(MyPlayer&) override { ++downloads; }
    void deleteEntry(const std::string& id) override { deleted.push_back(id); }
};

// Reads back a record the test prepared; writes as the in-memory gateway does.
struct FixedSaveGateway : MemorySaveGateway {
    SavedPlayer record;
    // A record always comes back, so loading never looks like a missing save, and a save made in
    // between does not change what is loaded.
    std::optional<SavedPlayer> loadMyPlayer() override { return record.detached(); }
};

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(7, settings, save, richList);

        startFlat = addPlace(MyPlayer::kStartFlat);
        secondHome = addPlace("build_house_2");
        playerObject = scene.createObject("MyPlayerObject");
        player = playerObject->addComponent<MyPlayer>();
        player->sceneControl = &hub;
        hub.player = player;
        // Both links are in place before this frame, so whatever the player does in it already
        // finds the hub.
        scene.step(0.02f);
    }
    void TearDown() override {
        plat::SettingsStore::install(nullptr);
        SaveGateway::install(nullptr);
        RichListClient::install(nullptr);
        DataGame::mainMenuMode = true;
        DataGame::loadMenu = false;
    }

    Build* addPlace(const std::string& id) {
        plat::GameObject* o = scene.createObject(id);
        Build* b = o->addComponent<Build>();
        b->idBuild = id;
        return b;
    }

    // A finished player, as "New game" leaves it.
    void makeNewPlayer(const std::string& name = "Ann Lee") {
        // Both settings are written before loadFirstData(), which takes no arguments and so cannot
        // be handed the name directly.
        settings->setString("namePlayer", name);
        settings->setInt("firstLaunch", 0);
        player->loadFirstData();
    }

    // The raw pointers below refer to objects created in this scene, so the fixture never deletes
    // them itself.
    plat::Scene scene;
    RecordingHub hub;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<RecordingRichList> richList;
    Build* startFlat = nullptr;
    Build* secondHome = nullptr;
    plat::GameObject* playerObject = nullptr;
    MyPlayer* player = nullptr;
};
