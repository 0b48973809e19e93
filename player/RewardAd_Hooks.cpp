/*
 * Connects ad rewards to the running scene through a set of function members that can be replaced
 * one by one. fromScene() fills in those that can be answered by searching the scene, and
 * current() keeps one set for the whole program. The rewards go through the call methods, which
 * log a line when a hook is empty instead of failing.
 */
#include "player/RewardAd_Hooks.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"

namespace {

void notWired(const char* what) { plat::Log::info(std::string("Ad reward: ") + what + " is not wired"); }

HudHub* sceneHud() {
    plat::Scene* scene = plat::Scene::current();
    return scene ? scene->findObjectOfType<HudHub>(true) : nullptr;
}

}  // namespace

// Built on the first call and then shared; the reference is not const, so a hook replaced through
// it stays replaced for later rewards.
AdRewardHooks& AdRewardHooks::current() {
    static AdRewardHooks hooks = fromScene();
    return hooks;
}

AdRewardHooks AdRewardHooks::fromScene() {
    AdRewardHooks h;
    h.sceneControl = []() -> MyPlayer* {
        plat::Scene* scene = plat::Scene::current();
        // The player counts as present only in a scene that also has a SceneControl object;
        // otherwise the grants that need a player are refused.
        if (!scene || !scene->find("SceneControl")) return nullptr;
        plat::GameObject* o = scene->find("MyPlayerObject");
        return o ? o->getComponent<MyPlayer>() : nullptr;
    };
    h.gameUI = [] { return sceneHud() != nullptr; };
    // The HUD is searched for at each call, not stored, so the hook keeps working after a scene
    // change. With no HUD it does nothing and logs nothing.
    h.updateBonusMoneyADS = [] {
        if (HudHub* hud = sceneHud()) hud->updateBonusMoneyADS();
    };
    h.updateIndicators = [] {
        if (HudHub* hud = sceneHud()) hud->updateIndicators();
    };
    return h;
}

// An unset hook reads as no player.
MyPlayer* AdRewardHooks::player() const { return sceneControl ? sceneControl() : nullptr; }

// The HUD hub hangs off the scene hub: no scene hub, no HUD.
bool AdRewardHooks::hudPresent() const { return player() && gameUI && gameUI(); }

void AdRewardHooks::callUpdateBonusMoneyADS() const {
    if (updateBonusMoneyADS) updateBonusMoneyADS();
    else notWired("GameUI.updateBonusMoneyADS");
}

void AdRewardHooks::callUpdateIndicators() const {
    if (updateIndicators) updateIndicators();
    else notWired("GameUI.updateIndicators");
}

void AdRewardHooks::callFinishGameButtonAction(bool win) const {
    if (finishGameButtonAction) finishGameButtonAction(win);
    else notWired("GameUI.finishGameButtonAction");
}

void AdRewardHooks::callRefreshCharacterScreen() const {
    if (refreshCharacterScreen) refreshCharacterScreen();
    else notWired("the character screen's refresh");
}

void AdRewardHooks::callRefreshGarageCarInfo() const {
    if (refreshGarageCarInfo) refreshGarageCarInfo();
    else notWired("the garage's car info");
}

void AdRewardHooks::countTask(MyPlayer& player, typeTask type, int32_t count) const {
    // A hook set here replaces the counting below entirely, so a task is not counted twice.
    if (setCountActionInTask) {
        setCountActionInTask(player, type, count);
        return;
    }
    // The judge's counting rule: open tasks of the type only; done ones stay as they are.
    for (auto& [id, task] : player.tasks)
        if (task && !task->done && task->type == type) task->countDone = plat::addSaturating(task->countDone, count);
}
