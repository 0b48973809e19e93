/*
 * Gives both hub interfaces a default body: the hub operations here log one line with their own
 * name and return, so callers can run before a hub is wired. hud() and fallback() return
 * function-local statics, so a caller gets a usable object, never null. SaveAllData is the one
 * with a real effect, because it goes to the player stored by setLivePlayer.
 */
#include "player/SceneHubHooks.h"

#include "platform/Log.h"
#include "player/MyPlayer.h"

namespace {
void notWired(const char* what) { plat::Log::info(std::string("Scene hub not wired: ") + what); }
}  // namespace

void HudHooks::modeMainMenu() { notWired("GameUI.modeMainMenu"); }
void HudHooks::resetHud() {
    notWired("GameUI set-up");
    // A virtual call, so a HUD that overrides only modeMainMenu still has its own version run from
    // this default set-up.
    modeMainMenu();
}
void HudHooks::hideControlPanelAction() { notWired("GameUI.hideControlPanelAction"); }
void HudHooks::updateIndicators() { notWired("GameUI.updateIndicators"); }
void HudHooks::updateInfoCurrentPlace() { notWired("GameUI.updateInfoCurrentPlace"); }

HudHooks& SceneHubHooks::hud() {
    static HudHooks fallbackHud;
    return fallbackHud;
}

void SceneHubHooks::updateBalance() { notWired("updateBalance"); }
void SceneHubHooks::updateCameraMoveToObject(plat::GameObject*, float, float) { notWired("updateCameraMoveToObject"); }
void SceneHubHooks::addEffectCurrentBuild(plat::GameObject*, plat::GameObject*) { notWired("addEffectCurrentBuild"); }
void SceneHubHooks::loadCars() { notWired("loadCars"); }
void SceneHubHooks::addTrafficCars() { notWired("addTrafficCars"); }
void SceneHubHooks::addSelectedImageForCurrentBuild() { notWired("addSelectedImageForCurrentBuild"); }
void SceneHubHooks::addEventsOnMap() { notWired("addEventsOnMap"); }
void SceneHubHooks::updateInfoBuildOnMap() { notWired("updateInfoBuildOnMap"); }
void SceneHubHooks::showTextInfo(const std::string&, bool, bool) { notWired("showTextInfo"); }
void SceneHubHooks::startAfterBeginGame() { notWired("startAfterBeginGame"); }
void SceneHubHooks::detailedGraphicsUpdate() { notWired("detailedGraphicsUpdate"); }
void SceneHubHooks::introModeStart() { notWired("introModeStart"); }

// Saving on the way out must work before the hub does.
void SceneHubHooks::SaveAllData() {
    // Asks the virtual livePlayer(), so a hub that overrides it decides which player is saved.
    // With no player nothing is written and only the log line appears.
    if (MyPlayer* p = livePlayer()) p->saveData(true);
    else notWired("SaveAllData (no player)");
}

SceneHubHooks& SceneHubHooks::fallback() {
    static SceneHubHooks hooks;
    return hooks;
}
