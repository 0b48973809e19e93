#pragma once
// The HUD hub as the player, the city and the screens reach it: its openers,
// the night's steps and what one screen asks of another. The hub (GameUI)
// implements it and alone holds the screens, texts and flags it links; the
// lower folders hold this, never the hub.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "player/SceneHubHooks.h"
#include "player/modeGame.h"

namespace plat {
class GameObject;
}  // namespace plat
class Build;
class CityEvent;
class MyPlayer;
class SceneHub;

class HudHub : public plat::Component, public HudHooks {
public:
    virtual void showControlPanelAction() = 0;
    virtual bool actualPlaceBool(const Build* selectedPlace) const = 0;

    // Screen openers.
    virtual void openPanelBuildActions() = 0;
    virtual void showPanelActions(Build* build_) = 0;
    virtual void openPanelMoveActions() = 0;
    virtual void openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>& event_) = 0;
    virtual void openPanelBuyCompanyAction() = 0;
    virtual void openPanelCompanyActions() = 0;
    virtual void openPanelEventBegin(const std::shared_ptr<CityEvent>& event_) = 0;
    virtual void findWorkAction() = 0;
    virtual void openTasksAction() = 0;
    virtual void openNavigationCity() = 0;
    virtual void openProfitExpenses() = 0;
    virtual void openForbesAction() = 0;
    virtual void openPanelGifts() = 0;
    virtual void openMyCars() = 0;
    virtual void openMenuMyPlayerAction() = 0;
    virtual void openPanelMyGamesAction() = 0;
    virtual void openCityEvents() = 0;
    virtual void openMyCompanies() = 0;
    virtual void openStockMarket() = 0;
    virtual void backMyGameAction() = 0;
    virtual void closePanelInfoAction() = 0;

    virtual void showHelp(const std::string& type) = 0;
    virtual void showCurrentTaskAction() = 0;
    virtual void updateBonusMoneyADS() = 0;
    virtual void findCurrentBuildAction() = 0;
    virtual void scaleMapAction() = 0;
    virtual void openMyGameAction(int32_t type) = 0;
    virtual void screenAction(int32_t number) = 0;

    // The night and the day's end.
    virtual void nextDayAction() = 0;
    virtual void startNextDay() = 0;
    virtual void timer() = 0;
    virtual void timeCount() = 0;
    virtual bool checkHealthAndPutInHospital() = 0;
    virtual double getTotalProfit() const = 0;
    virtual void updateDayForAllCompanies() = 0;
    virtual void generateEvents() = 0;
    virtual bool checkListRepeatedEvent(int32_t type_) const = 0;

    // The work game, the day's ad and gift, the night's trip to hospital, the sky.
    virtual void startMiniGame(int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_) = 0;
    virtual void startEveryDayADS() = 0;
    virtual void getEverydayGift() = 0;
    // The work game's end: early as won for the skip ad, and its result.
    virtual void finishGameButtonAction(bool skipMinigame) = 0;
    virtual void finishMiniGame(double score, bool successWork, double scoreTarget) = 0;
    virtual void moveToHospital() = 0;
    virtual void updateSky(float time, float dayLength) = 0;

    // What one screen asks of another; the hub alone finds the screen.
    // The share market on a place, with the news event that led there (kept
    // when null); false when the scene has no share market.
    virtual bool openShareMarket(Build* place, const std::shared_ptr<CityEvent>& news) = 0;
    // The travel dialog towards a place.
    virtual void openTravelTo(Build* place) = 0;
    // The shared yes/no popup filled and shown, `yes` bound to its Yes (which
    // closes it with closeYesNo); false when the scene has no such popup.
    virtual bool askYesNo(const std::string& title, const std::string& text, const std::string& yesLabel,
                          bool yesInteractable, std::function<void()> yes) = 0;
    virtual void closeYesNo() = 0;
    // The night's clock goes on, after the day's summary paused it.
    virtual void resumeNight() = 0;

    // The HUD's icons of the task kinds (sprite names).
    virtual const std::vector<std::string>& taskIcons() const = 0;
    // Whether the apps panel is folded away.
    virtual bool controlPanelHidden() const = 0;
    // The character button, hidden while a screen that covers it is open.
    virtual void showCharacterButton(bool on) = 0;
    // The popups the player fills: the day's gift and a goal task's reward.
    virtual plat::GameObject* giftPopup() const = 0;
    virtual plat::GameObject* rewardPopup() const = 0;

    virtual MyPlayer* player() const = 0;
    virtual SceneHub* hub() const = 0;
    virtual void setMode(modeGame mode) const = 0;
    virtual modeGame mode() const = 0;
    // Screens stay shut while a street race runs.
    virtual bool duringRace() const = 0;
    // The whole HUD around the city, hidden by the full-screen screens and the work day.
    virtual void showFullHud(bool on) = 0;
};
