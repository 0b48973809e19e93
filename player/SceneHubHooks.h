#pragma once
// What the player, the title menu and start-up ask of the scene hub and the
// HUD hub. The hubs implement these; until one is wired, the defaults only
// log, so the main road runs without them.
#include <cstdint>
#include <string>

namespace plat {
class GameObject;
}
class MyPlayer;
class MainMenu;

// The HUD hub's side.
class HudHooks {
public:
    virtual ~HudHooks() = default;

    // Switches between the title menu and the game by DataGame::mainMenuMode.
    virtual void modeMainMenu();
    // The HUD's own set-up: every screen hidden, the sky at midday, then modeMainMenu.
    virtual void resetHud();
    virtual void hideControlPanelAction();
    virtual void updateIndicators();
    virtual void updateInfoCurrentPlace();

    // True while the night runs.
    virtual bool nightRunning() const { return false; }
    // Whether store-screenshot staging n (1..8) is switched on in the scene.
    virtual bool stagingScreen(int32_t) const { return false; }
};

// The scene hub's side.
class SceneHubHooks {
public:
    virtual ~SceneHubHooks() = default;

    virtual HudHooks& hud();
    // The live player, when the hub knows one.
    virtual MyPlayer* livePlayer() { return player_; }
    void setLivePlayer(MyPlayer* p) { player_ = p; }

    // Scene state shared with start-up.
    virtual bool firstLaunchGame() const { return isFirstLaunchGame_; }
    virtual void setFirstLaunchGame(bool on) { isFirstLaunchGame_ = on; }
    virtual void setFirstLaunch(bool on) { firstLaunch_ = on; }
    virtual bool firstLaunch() const { return firstLaunch_; }
    virtual bool introRunning() const { return false; }
    // A screen is open (mode openedMenu).
    virtual bool screenOpen() const { return false; }
    // A street race runs (mode race).
    virtual bool raceRunning() const { return false; }
    // Parent of the traffic cars, removed on the way back to the title menu.
    virtual plat::GameObject* trafficFolder() { return nullptr; }

    virtual void updateBalance();
    virtual void updateCameraMoveToObject(plat::GameObject* target, float shift1, float shift2);
    virtual void addEffectCurrentBuild(plat::GameObject* newBuild, plat::GameObject* lastBuild);
    virtual void loadCars();
    virtual void addTrafficCars();
    virtual void addSelectedImageForCurrentBuild();
    virtual void addEventsOnMap();
    virtual void updateInfoBuildOnMap();
    virtual void showTextInfo(const std::string& title, bool printEffect, bool results);
    virtual void startAfterBeginGame();
    virtual void detailedGraphicsUpdate();
    virtual void introModeStart();
    // Saves the player with the reserve copy.
    virtual void SaveAllData();

    // The hooks used when no hub is wired: they log and keep the flags.
    static SceneHubHooks& fallback();

private:
    MyPlayer* player_ = nullptr;
    bool isFirstLaunchGame_ = false;
    bool firstLaunch_ = false;
};
