#pragma once
// The game-wide services a player test runs against: an in-memory settings
// store and save, a rich list of the test's choice, the title-menu flags of a
// fresh start, and a fixed seed.
#include <cstdint>
#include <memory>
#include <string>

#include "content/DataGame.h"
#include "drivers/Harness.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"

// No network in tests: the rich list only counts.
struct QuietRichList : RichListClient {
    int uploads = 0;
    void startUploadCycle(MyPlayer&) override { ++uploads; }
    void startDownload(MyPlayer&) override {}
    void deleteEntry(const std::string&) override {}
};

template <class RichList>
void installTestServices(uint64_t seed, std::shared_ptr<plat::MemorySettingsStore>& settings,
                         std::shared_ptr<MemorySaveGateway>& save, std::shared_ptr<RichList>& richList) {
    plat::Log::clear();
    plat::Random::global().seed(seed);
    settings = std::make_shared<plat::MemorySettingsStore>();
    plat::SettingsStore::install(settings);
    save = std::make_shared<MemorySaveGateway>();
    SaveGateway::install(save);
    richList = std::make_shared<RichList>();
    RichListClient::install(richList);
    DataGame::mainMenuMode = true;
    DataGame::loadMenu = false;
    DataGame::loadMiniGame = false;
}

// What a whole-scene test world puts back after its test: the services
// installed for it and the game-wide flags.
inline void uninstallTestServices() {
    plat::SettingsStore::install(nullptr);
    SaveGateway::install(nullptr);
    RichListClient::install(nullptr);
    DataGame::mainMenuMode = true;
    DataGame::loadMenu = false;
    DataGame::loadMiniGame = false;
    plat::Input::get().reset();
}

// From the title menu into a new game with that name, as a finger does it:
// false when a tap or the typing could not be done.
inline bool beginNewGame(plat::Harness& harness, const std::string& name) {
    if (!harness.tap("Game/MainMenu/Panel_Buttons/Button_NewGame")) return false;
    harness.stepFrames(1);
    if (!harness.tap("Game/MainMenu/Panel_ChooseHero/Button_Begin")) return false;
    harness.stepFrames(1);
    if (!harness.type("Game/MainMenu/Panel_EnterName/InputField_Name", name)) return false;
    if (!harness.tap("Game/MainMenu/Panel_EnterName/Button_SaveName")) return false;
    harness.stepFrames(1);
    return true;
}
