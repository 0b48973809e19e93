/*
 * Supplies the default body of the virtual SceneHub operations, so a derived hub overrides just
 * the ones it can serve. Queries hand back null, false or a resting value, while steps pass their
 * own name to notWired and return. Two members do real work on top of a virtual query: hud()
 * builds on wiredHud() and SaveAllData() on livePlayer(), so overriding those queries changes
 * their result too. unwired() gives out one shared instance with nothing overridden.
 */
#include "player/SceneHub.h"

#include "platform/Log.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"

// The defaults stand for a scene hub that is not there: each logs and leaves
// everything as it was, so the player and the title menu run on their own.
namespace {
// The name is joined into a std::string, so it must not be null; the callers here pass literals.
void notWired(const char* what) { plat::Log::info(std::string("Scene hub not wired: ") + what); }

// Overrides nothing on purpose: a new operation with a default in SceneHub works here without a
// change.
class UnwiredSceneHub final : public plat::ComponentOf<UnwiredSceneHub, SceneHub> {};
}  // namespace

SceneHub& SceneHub::unwired() {
    // Built on the first call and the same object for every later caller. The first-launch flags
    // live in the hub object, so a flag set through this one stays for the rest of the run but
    // does not carry over to a real hub.
    static UnwiredSceneHub hub;
    return hub;
}

// Queries answer the neutral value quietly (they run every frame on the
// title menu); what would change the scene logs.
HudHub* SceneHub::wiredHud() const { return nullptr; }
// Not virtual: a hub changes the result by overriding wiredHud(). That query runs again on each
// call, so a HUD wired later is picked up by the next call, while a reference kept from before
// still points at the unwired one.
HudHub& SceneHub::hud() const {
    HudHub* h = wiredHud();
    return h ? *h : HudHub::unwired();
}
MyPlayer* SceneHub::livePlayer() const { return nullptr; }
plat::Camera* SceneHub::sceneCamera() const { return nullptr; }
plat::Camera* SceneHub::menuPlayerCamera() const { return nullptr; }
plat::Camera* SceneHub::butikCamera() const { return nullptr; }
plat::Camera* SceneHub::myCarsCamera() const { return nullptr; }
plat::Camera* SceneHub::carDealershipCamera() const { return nullptr; }
plat::GameObject* SceneHub::locationTargetTemplate() const { return nullptr; }
plat::GameObject* SceneHub::carModel(const std::string&) const { return nullptr; }
// setMode below stores nothing, so after setMode(modeGame::race) on the defaults this still
// answers none.
modeGame SceneHub::mode() const { return modeGame::none; }
void SceneHub::setMode(modeGame) { notWired("setMode"); }
// 1 is the lower of the two valid zoom steps; 0 would lie outside the range. It stays 1 even after
// setScaleMapMode(2).
int32_t SceneHub::scaleMapMode() const { return 1; }
void SceneHub::setScaleMapMode(int32_t) { notWired("setScaleMapMode"); }

bool SceneHub::introRunning() const { return false; }
// This and raceRunning() are not worked out from mode(), so a hub that overrides mode() has to
// override them as well to keep the three in agreement.
bool SceneHub::screenOpen() const { return false; }
bool SceneHub::raceRunning() const { return false; }
plat::GameObject* SceneHub::trafficFolder() { return nullptr; }
void SceneHub::updateBalance() { notWired("updateBalance"); }
void SceneHub::updateCameraMoveToObject(plat::GameObject*, float, float) { notWired("updateCameraMoveToObject"); }
void SceneHub::addEffectCurrentBuild(plat::GameObject*, plat::GameObject*) { notWired("addEffectCurrentBuild"); }
void SceneHub::loadCars() { notWired("loadCars"); }
void SceneHub::addTrafficCars() { notWired("addTrafficCars"); }
void SceneHub::addSelectedImageForCurrentBuild() { notWired("addSelectedImageForCurrentBuild"); }
void SceneHub::addEventsOnMap() { notWired("addEventsOnMap"); }
void SceneHub::updateInfoBuildOnMap() { notWired("updateInfoBuildOnMap"); }
void SceneHub::showTextInfo(const std::string&, bool, bool) { notWired("showTextInfo"); }
void SceneHub::startAfterBeginGame() { notWired("startAfterBeginGame"); }
void SceneHub::detailedGraphicsUpdate() { notWired("detailedGraphicsUpdate"); }
void SceneHub::introModeStart() { notWired("introModeStart"); }
void SceneHub::SaveAllData() {
    // Goes through the virtual livePlayer(), so a hub that overrides just that query already
    // saves. The true asks for the reserve copy as well.
    if (MyPlayer* p = livePlayer()) p->saveData(true);
    else notWired("SaveAllData (no player)");
}
void SceneHub::updateSky(float, float) { notWired("updateSky"); }
void SceneHub::scaleMapCamera() { notWired("scaleMapCamera"); }
void SceneHub::chooseBuild(Build*) { notWired("chooseBuild"); }
void SceneHub::timer() { notWired("timer"); }
// Unlike the quiet queries, the two icon lookups log. The empty result is also the answer for an
// unknown id, so the log is what tells the two cases apart.
std::string SceneHub::getImageForID(const std::string&) const {
    notWired("getImageForID");
    return {};
}
std::string SceneHub::crystalIcon(const std::string&) const {
    notWired("crystalIcon");
    return {};
}
void SceneHub::judgeGoalTasks() { notWired("judgeGoalTasks"); }
void SceneHub::checkStoryTask() { notWired("checkStoryTask"); }
void SceneHub::setDoneStoryTask(int32_t) { notWired("setDoneStoryTask"); }
void SceneHub::openEvent(plat::GameObject*) { notWired("openEvent"); }
void SceneHub::finishIntro() { notWired("finishIntro"); }
void SceneHub::removeEventAfterComplete(const std::shared_ptr<CityEvent>&) { notWired("removeEventAfterComplete"); }
void SceneHub::removeAllTargetLoc() { notWired("removeAllTargetLoc"); }
void SceneHub::addCarAboutBuild(const Car&, plat::GameObject*) { notWired("addCarAboutBuild"); }
void SceneHub::updatePositionForMyCar(const Car&) { notWired("updatePositionForMyCar"); }
bool SceneHub::beginRace(const std::shared_ptr<CityEvent>&, const std::shared_ptr<Car>&) {
    notWired("beginRace");
    // False matches the contract for a race that could not be made: nothing on the map has been
    // touched.
    return false;
}
void SceneHub::addCarsForRace(const std::shared_ptr<CityEvent>&, const std::shared_ptr<Car>&) { notWired("addCarsForRace"); }
plat::GameObject* SceneHub::addCarRace(plat::GameObject*, const std::shared_ptr<CityEvent>&, const std::shared_ptr<Car>&, bool) {
    notWired("addCarRace");
    // There is no car to hand back, so a caller has to test the result before using it.
    return nullptr;
}
void SceneHub::timerRace() { notWired("timerRace"); }
void SceneHub::timeCountRace() { notWired("timeCountRace"); }
void SceneHub::finishRace() { notWired("finishRace"); }
void SceneHub::finishRaceResults() { notWired("finishRaceResults"); }
void SceneHub::timerPrintEffect() { notWired("timerPrintEffect"); }
void SceneHub::timeCountPrintEffect(bool) { notWired("timeCountPrintEffect"); }
void SceneHub::visualTutorialEdit() { notWired("visualTutorialEdit"); }
void SceneHub::visibleIntroElements(bool) { notWired("visibleIntroElements"); }
