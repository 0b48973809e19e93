#pragma once
// The HUD hub as the player, the city and the screens reach it: its openers,
// the night's steps and what one screen asks of another. The hub (GameUI)
// implements it and alone holds the screens, texts and flags it links; the
// lower folders hold this, never the hub. Every operation has a default that
// logs and does nothing (HudHub.cpp), so the main road runs with the unwired
// HUD hub, and a test's stand-in overrides only what it watches.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TaskIconSource.h"
#include "platform/Component.h"
#include "player/modeGame.h"

namespace plat {
class GameObject;
}  // namespace plat
class Build;
class CityEvent;
class MyPlayer;
class SceneHub;

class HudHub : public plat::Component, public TaskIconSource {
public:
    // The HUD hub that only logs, for a scene hub without one.
    static HudHub& unwired();

    // Switches between the title menu and the game by DataGame::mainMenuMode.
    virtual void modeMainMenu();
    // The HUD's own set-up: every screen hidden, the sky at midday, then modeMainMenu.
    virtual void resetHud();
    virtual void hideControlPanelAction();
    virtual void updateIndicators();
    virtual void updateInfoCurrentPlace();

    // True while the night runs.
    virtual bool nightRunning() const;
    // Whether store-screenshot staging n (1..8) is switched on in the scene.
    virtual bool stagingScreen(int32_t n) const;

    virtual void showControlPanelAction();
    virtual bool actualPlaceBool(const Build* selectedPlace) const;

    // Screen openers.
    virtual void openPanelBuildActions();
    virtual void showPanelActions(Build* build_);
    virtual void openPanelMoveActions();
    virtual void openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>& event_);
    virtual void openPanelBuyCompanyAction();
    virtual void openPanelCompanyActions();
    virtual void openPanelEventBegin(const std::shared_ptr<CityEvent>& event_);
    virtual void findWorkAction();
    virtual void openTasksAction();
    virtual void openNavigationCity();
    virtual void openProfitExpenses();
    virtual void openForbesAction();
    virtual void openPanelGifts();
    virtual void openMyCars();
    virtual void openMenuMyPlayerAction();
    virtual void openPanelMyGamesAction();
    virtual void openCityEvents();
    virtual void openMyCompanies();
    virtual void openStockMarket();
    virtual void backMyGameAction();
    virtual void closePanelInfoAction();

    virtual void showHelp(const std::string& type);
    virtual void showCurrentTaskAction();
    virtual void updateBonusMoneyADS();
    virtual void findCurrentBuildAction();
    virtual void scaleMapAction();
    virtual void openMyGameAction(int32_t type);
    virtual void screenAction(int32_t number);

    // The night and the day's end.
    virtual void nextDayAction();
    virtual void startNextDay();
    virtual void timer();
    virtual void timeCount();
    virtual bool checkHealthAndPutInHospital();
    virtual double getTotalProfit() const;
    virtual void updateDayForAllCompanies();
    virtual void generateEvents();
    virtual bool checkListRepeatedEvent(int32_t type_) const;

    // The work game, the day's ad and gift, the night's trip to hospital, the sky.
    virtual void startMiniGame(int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_);
    virtual void startEveryDayADS();
    virtual void getEverydayGift();
    // The work game's end: early as won for the skip ad, and its result.
    virtual void finishGameButtonAction(bool skipMinigame);
    virtual void finishMiniGame(double score, bool successWork, double scoreTarget);
    virtual void moveToHospital();
    virtual void updateSky(float time, float dayLength);

    // What one screen asks of another; the hub alone finds the screen.
    // The share market on a place, with the news event that led there (kept
    // when null); false when the scene has no share market.
    virtual bool openShareMarket(Build* place, const std::shared_ptr<CityEvent>& news);
    // The travel dialog towards a place.
    virtual void openTravelTo(Build* place);
    // The shared yes/no popup filled and shown, `yes` bound to its Yes (which
    // closes it with closeYesNo); false when the scene has no such popup.
    virtual bool askYesNo(const std::string& title, const std::string& text, const std::string& yesLabel,
                          bool yesInteractable, std::function<void()> yes);
    virtual void closeYesNo();
    // The night's clock goes on, after the day's summary paused it.
    virtual void resumeNight();
    // After a reward: the open character screen shows the new points and closes
    // its info panel; the open garage shows its car's new state.
    virtual void refreshCharacterScreen();
    virtual void refreshGarageCarInfo();

    // The HUD's icons of the task kinds (sprite names); the goal-task table draws among them.
    virtual const std::vector<std::string>& taskIcons() const;
    int32_t taskIconCount() const override { return static_cast<int32_t>(taskIcons().size()); }
    // Whether the apps panel is folded away.
    virtual bool controlPanelHidden() const;
    // The character button, hidden while a screen that covers it is open.
    virtual void showCharacterButton(bool on);
    // The popups the player fills: the day's gift and a goal task's reward.
    virtual plat::GameObject* giftPopup() const;
    virtual plat::GameObject* rewardPopup() const;

    virtual MyPlayer* player() const;
    virtual SceneHub* hub() const;
    virtual void setMode(modeGame mode) const;
    virtual modeGame mode() const;
    // Screens stay shut while a street race runs.
    virtual bool duringRace() const;
    // The whole HUD around the city, hidden by the full-screen screens and the work day.
    virtual void showFullHud(bool on);
};
