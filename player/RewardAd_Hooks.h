#pragma once
// What the rewarded ads reach of the scene when a reward comes in. The scene
// hub and the HUD hub fill these in (see AdRewardHooks::current); a reward
// whose hub is missing is dropped. Each hook left empty only logs.
#include <cstdint>
#include <functional>

#include "content/Enums.h"

class MyPlayer;

struct AdRewardHooks {
    // The live player while the scene hub is there; null drops the reward.
    std::function<MyPlayer*()> sceneControl;
    // Whether the HUD hub (the scene hub's gameUI) is there; asked only with a scene hub.
    std::function<bool()> gameUI;

    // HUD hub: prepares the next cash-ad amount (and writes it into the cash ad's moneyBonus).
    std::function<void()> updateBonusMoneyADS;
    std::function<void()> updateIndicators;
    // HUD hub: ends the running work game, as won when true.
    std::function<void(bool)> finishGameButtonAction;
    // Character screen: refresh its parameters and close its info panel.
    std::function<void()> refreshCharacterScreen;
    // Garage: refresh the info of the car shown.
    std::function<void()> refreshGarageCarInfo;
    // Goal-task counting; when empty, counts straight on the player's tasks.
    std::function<void(MyPlayer&, typeTask, int32_t)> setCountActionInTask;

    // The hooks in use. They start as the scene lookup below; the game may
    // replace any of them.
    static AdRewardHooks& current();
    // Looks up "SceneControl", "MyPlayerObject" and the HUD hub in the current scene.
    static AdRewardHooks fromScene();

    // The calls the rewards make, each safe when its hook is empty.
    MyPlayer* player() const;
    bool hudPresent() const;
    void callUpdateBonusMoneyADS() const;
    void callUpdateIndicators() const;
    void callFinishGameButtonAction(bool win) const;
    void callRefreshCharacterScreen() const;
    void callRefreshGarageCarInfo() const;
    void countTask(MyPlayer& player, typeTask type, int32_t count) const;
};
