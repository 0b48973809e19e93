/*
 * Runs the city scene: finds and links the player, HUD and cameras, then drives a one-second clock
 * and the per-frame handling of map taps. awake must fill this hub's own links before it hands
 * them to the menus and places, and start gathers the window renderers and cars.
 * startAfterBeginGame sets the clock going, and timeValue then paces the task checks, the daily
 * gift and the end of the intro. The map selection lives in the player's choosedBuildOnMap, which
 * mapTap writes and the HUD is told to show again.
 */
#include "hubs/SceneControl.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "city/DayNightCycle.h"
#include "city/FollowCamera.h"
#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Text.h"
#include "hubs/GameUI.h"
#include "hubs/MiniGameBridge.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "player/SettingsKeys.h"

namespace {

// Works down the whole tree but never touches o's own colliders, so a folder keeps a collider
// placed on itself while everything beneath it loses its own.
void stripColliders(plat::GameObject* o) {
    for (const auto& c : o->children()) {
        for (auto* col : c->getComponents<plat::BoxCollider>()) {  // mesh colliders are boxes here too
            col->setEnabled(false);
            plat::destroy(col);
        }
        stripColliders(c.get());
    }
}

}  // namespace

// Looks in this object's own scene first and falls back to the current one; null when there is no
// scene.
plat::GameObject* SceneControl::sceneObject(const std::string& name) const {
    plat::Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    return scene ? scene->find(name) : nullptr;
}

void SceneControl::awake() {
    // Found by their fixed names when the scene data does not say.
    if (!myPlayer)
        if (plat::GameObject* o = sceneObject("MyPlayerObject")) myPlayer = o->getComponent<MyPlayer>();
    plat::Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    // Must come before the loop over the places below, which copies this pointer into each Build
    // as it stands, null included.
    if (!gameUI && scene) gameUI = scene->findObjectOfType<GameUI>(true);
    // Each pair holds the address of a member, so the loop can fill it; a camera already linked by
    // the scene data is not looked up.
    for (auto [camera, name] : {std::pair{&cameraButik, "Camera_Butik"}, std::pair{&cameraMenuPlayer, "Camera_MenuPlayer"}})
        if (plat::GameObject* o = *camera ? nullptr : sceneObject(name)) *camera = o->getComponent<plat::Camera>();
    if (!myPlayer) plat::Log::error("SceneControl: no live player (MyPlayerObject) in the scene");
    if (!gameUI) plat::Log::error("SceneControl: no HUD hub (GameUI) in the scene");

    // The others reach the hub through these links.
    if (myPlayer) myPlayer->sceneControl = this;
    if (GameUI* ui = hudLinks()) ui->sceneControl = this;
    if (scene) {
        for (MainMenu* menu : scene->findObjectsOfType<MainMenu>(true)) menu->sceneControl = this;
        for (Build* b : scene->findObjectsOfType<Build>(true)) {
            b->sceneControl = this;
            b->gameUI = gameUI;
            b->myPlayer = myPlayer;
        }
    }

    for (plat::GameObject* folder : list_foldersObjects) stripColliders(folder);
    // The list is taken before the finishes are hidden, so they stay reachable through
    // array_finishes without another search.
    array_finishes = scene ? scene->findWithTag("Finish") : std::vector<plat::GameObject*>{};
    for (plat::GameObject* f : array_finishes) f->setActive(false);
}

void SceneControl::start() {
    list_windowR.clear();
    if (plat::Scene* scene = gameObject()->scene())
        for (plat::GameObject* o : scene->findWithTag("WindowLights"))
            if (auto* r = o->getComponent<plat::Renderer>()) list_windowR.push_back(r);
    dict_cars = {};
    for (plat::GameObject* car : list_cars) dict_cars.set(car->name, car);
}

// Null both for a missing hub and for a HudHub that is not a GameUI, so callers need just one
// check.
GameUI* SceneControl::hudLinks() const { return dynamic_cast<GameUI*>(gameUI); }

void SceneControl::updateBalance() {
    GameUI* ui = hudLinks();
    if (!ui || !ui->balancePlayer || !myPlayer) return;
    // Adding 0 turns a rounded -0 into 0: a small debt shows "0$", not "-0$".
    const double shown = plat::roundHalfEven(myPlayer->balance) + 0.0;
    // Cents are not shown and halves go to the even dollar: 2.5 shows "2$", 3.5 shows "4$".
    ui->balancePlayer->text = plat::numberText(shown) + "$";
}

void SceneControl::SaveAllData() {
    if (myPlayer) myPlayer->saveData(true);
    else SceneHub::SaveAllData();
}

void SceneControl::startAfterBeginGame() {
    cancelInvoke("timer");  // one clock at a time
    timer();
    if (myPlayer) myPlayer->DownloadScores();
    // The first tick has already run inside timer() above: from a clock of 0 it stands at 1 here,
    // so the gift falls due at 11. The clock is not reset on a later start, which is why the delay
    // is added to timeValue.
    endTimeShowGift = timeValue + kGiftDelay;
    if (auto* ui = dynamic_cast<GameUI*>(gameUI)) MiniGameBridge::resumeWorkDay(*ui, firstLaunchGame());
}

void SceneControl::timer() {
    timeValue += 1;
    try {
        // Comparing with 0 is exact while timeValue holds whole seconds: the goal tasks are judged
        // at 15, 30, 45 and so on. If that throws, the story check of the same tick is skipped.
        if (std::fmod(timeValue, static_cast<float>(kTaskCheckEvery)) == 0) judgeGoalTasks();
        checkStoryTask();
    } catch (const std::exception& e) {
        plat::Log::error(std::string("Scene clock: a step failed: ") + e.what());
    } catch (...) {
        plat::Log::error("Scene clock: a step failed");
    }
    // Kept outside the try so that a failed step cannot stop the clock. The name must match the
    // one startAfterBeginGame cancels, or two clocks would run at once.
    invoke("timer", 1.0, [this] { timer(); });
}

void SceneControl::judgeGoalTasks() {
    if (myPlayer) myPlayer->checkDoneTargets();
}

void SceneControl::openEvent(plat::GameObject* objEvent) {
    // The marker is named by its event's id.
    if (!objEvent || !myPlayer || !gameUI) return;
    for (const auto& e : myPlayer->list_events)
        if (e && e->id == objEvent->name) {
            gameUI->openPanelEventBegin(e);
            return;
        }
    plat::Log::warning("Event marker '" + objEvent->name + "' has no event of today");
}

void SceneControl::detailedGraphicsUpdate() {
    const auto& s = plat::SettingsStore::current();
    // A setting that was never saved counts as off.
    const bool detail = s.hasKey(SettingsKeys::detailedGraphics) && s.getInt(SettingsKeys::detailedGraphics) == 1;
    for (plat::GameObject* o : list_detailedGraphics) o->setActive(detail);
    if (plat::GameObject* cars = sceneObject("Cars")) {
        const auto& kids = cars->children();
        // Only every second car follows the setting: of five children, 1 and 3 are switched while
        // 0, 2 and 4 are left as they are.
        for (std::size_t i = 1; i < kids.size(); i += 2) kids[i]->setActive(detail);
    }
}

std::string SceneControl::getImageForID(const std::string& id) const {
    const std::pair<const char*, const std::string*> table[] = {
        {"points_charm", &icon_points_charm},       {"energy", &icon_energy},
        {"emotions", &icon_emotions},               {"food", &icon_food},
        {"petrol", &icon_petrol},                   {"points_totalWork", &icon_points_totalWork},
        {"points_business", &icon_points_business}, {"points_popularity", &icon_points_popularity},
        {"points_sport", &icon_points_sport},       {"points_strenght", &icon_points_strenght},
        {"points_criminal", &icon_points_criminal}, {"moves", &icon_game_moves},
        {"eggs", &icon_game_eggs},                  {"bombs", &icon_game_bombs},
    };
    // An icon the scene leaves empty gives the same "" as an unknown id, so callers cannot tell
    // the two apart.
    for (const auto& [key, icon] : table)
        if (id == key) return *icon;
    return {};
}

std::string SceneControl::crystalIcon(const std::string& idImage) const {
    const std::string* icons[] = {&icon_crystal_1, &icon_crystal_2, &icon_crystal_3, &icon_crystal_4, &icon_crystal_5,
                                  &icon_crystal_6, &icon_crystal_7, &icon_crystal_8, &icon_crystal_9};
    // Names count from 1 and the array from 0: "icon_crystal_3" gives icons[2]. The whole name
    // must match, so "icon_crystal_10" gives "".
    for (int i = 0; i < 9; ++i)
        if (idImage == "icon_crystal_" + std::to_string(i + 1)) return *icons[i];
    return {};
}

void SceneControl::update() {
    // Taps go first, so the mark set next already follows this frame's choice.
    mapTap();
    markChosenPlace();
    dailyGift();
    if (introMode && timeValue >= endTimeIntro) finishIntro();
}

void SceneControl::mapTap() {
    const plat::Input& in = plat::Input::get();
    // Noted before the checks below, so each press starts with a fresh selection to give back and
    // a cleared drag flag, even when the map takes no taps.
    if (in.pointerDown) {
        selectedBeforePress_ = myPlayer ? myPlayer->choosedBuildOnMap : nullptr;
        mapDragged_ = false;
    }
    if (!in.pointerHeld && !in.pointerUp) return;
    // Only a free map takes taps: no screen, race, night or intro.
    if (mode_ != modeGame::none || DataGame::mainMenuMode || DataGame::loadMiniGame || introMode) return;
    if (gameUI && gameUI->nightRunning()) return;
    if (!cameraScene || !myPlayer) return;
    // A finger moving over the map drags it: the drag is no tap, so the place
    // chosen before the press stays chosen and no marker opens.
    if (in.dragging) {
        // The old choice is put back once, on the first dragged frame; later frames of the same
        // drag just return.
        if (!mapDragged_) {
            mapDragged_ = true;
            myPlayer->choosedBuildOnMap = selectedBeforePress_;
            if (gameUI) gameUI->updateInfoCurrentPlace();
        }
        return;
    }
    if (GlobalFunctions::checkPushButton()) return;

    const plat::Ray ray = cameraScene->screenPointToRay(in.pointerPosition.x, in.pointerPosition.y);
    const bool released = in.pointerUp && !in.pointerHeld;
    // Hits are handled in the order raycastAll gives them. A place ends the walk, so on release a
    // marker listed after it does not open; a marker does not end it.
    for (const plat::RaycastHit& hit : plat::Physics::raycastAll(ray, kMapRayLength)) {
        if (!hit.object) continue;
        if (hit.tag.find("Build") != std::string::npos) {
            if (Build* place = hit.object->getComponent<Build>()) {
                if (released) return;  // chosen while held
                myPlayer->choosedBuildOnMap = place;
                if (gameUI) gameUI->updateInfoCurrentPlace();
                return;
            }
        } else if (hit.tag.find("Event") != std::string::npos) {
            // A marker opens when the tap ends, so a drag that starts on it does not.
            if (released) openEvent(hit.object);
        }
    }
    // Reached when no place was hit. While the pointer is held, over bare ground or a marker
    // alone, the choice is cleared; the release itself changes nothing.
    if (released) return;
    myPlayer->choosedBuildOnMap = nullptr;
    if (gameUI) gameUI->updateInfoCurrentPlace();
}

void SceneControl::dailyGift() {
    if (gameUI && gameUI->nightRunning()) return;
    if (!myPlayer || !myPlayer->gameObject() || !myPlayer->gameObject()->activeInHierarchy()) return;
    // 0 means no gift is waiting. The checks here and below leave the time alone, so a gift that
    // falls due during a night or an open screen comes once the map is free again.
    if (endTimeShowGift == 0 || timeValue < endTimeShowGift) return;
    if (firstLaunchGame() || mode_ == modeGame::openedMenu || DataGame::mainMenuMode || DataGame::loadMiniGame) return;
    // Cleared before the call, so later frames do not ask again; the next startAfterBeginGame sets
    // it anew.
    endTimeShowGift = 0;
    if (gameUI) gameUI->getEverydayGift();
}

void SceneControl::onApplicationQuit() {
    if (myPlayer) myPlayer->saveData(true);
}

// ---- map camera and sky ----

namespace {
// Accepts a missing camera, so the map steps below need to test just the returned pointer.
FollowCamera* followCameraOf(plat::Camera* camera) {
    return camera && camera->gameObject() ? camera->gameObject()->getComponent<FollowCamera>() : nullptr;
}
}  // namespace

void SceneControl::updateCameraMoveToObject(plat::GameObject* target, float shift1, float shift2) {
    if (FollowCamera* f = followCameraOf(cameraScene)) f->moveToObject(target, shift1, shift2);
    else plat::Log::info("No map camera: the glide to a place is skipped");
}

void SceneControl::updateSky(float time, float dayLength) {
    // The sky component is looked for on this same object; without one the call does nothing.
    if (auto* sky = gameObject()->getComponent<DayNightCycle>()) sky->updateSky(time, dayLength);
}

void SceneControl::scaleMapCamera() {
    if (FollowCamera* f = followCameraOf(cameraScene)) f->UpdateScaleCamera();
}
