#pragma once
// The HUD hub as the player, the city and the screens reach it: the HUD
// texts, sliders, buttons, screens and popups it links, the lists of the
// apps panel, the night's state, and its openers and steps. The hub (GameUI)
// implements it and alone knows the concrete screens; the lower folders hold
// this, never the hub.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "player/SceneHubHooks.h"
#include "player/modeGame.h"

namespace plat {
class Button;
class Camera;
class GameObject;
class Slider;
class Text;
}  // namespace plat
class Build;
class CityEvent;
class MyPlayer;
class SceneHub;

class HudHub : public plat::Component, public HudHooks {
public:
    // scene links
    plat::GameObject* clickSound = nullptr;
    plat::Camera* mainCamera = nullptr;
    SceneHub* sceneControl = nullptr;
    std::string image_button_1;

    // HUD texts
    plat::Text* balancePlayer = nullptr;
    plat::Text* textDay = nullptr;
    plat::Text* titleInfo = nullptr;
    plat::Text* textInfo = nullptr;
    plat::Text* textInfoResults = nullptr;
    plat::Text* textNameCurrentPlace = nullptr;
    plat::Text* textEnergy = nullptr;
    plat::Text* textMood = nullptr;
    plat::Text* textFood = nullptr;
    plat::Text* textRace = nullptr;
    plat::Text* textBonusMoneyADS = nullptr;
    plat::Text* textCountEvents = nullptr;
    plat::Text* textCurrentPlace = nullptr;

    // HUD groups
    plat::GameObject* LowerUI = nullptr;
    plat::GameObject* UpperUI = nullptr;
    plat::GameObject* ControlUI = nullptr;
    plat::GameObject* MyPlayerUI = nullptr;

    // indicator sliders
    plat::Slider* energyMyPlayerObject = nullptr;
    plat::Slider* foodMyPlayerObject = nullptr;
    plat::Slider* emotionsMyPlayerObject = nullptr;
    plat::Slider* balancePlayerScreen = nullptr;

    // screens
    plat::GameObject *panel_MainMenu = nullptr, *panel_Main = nullptr, *panel_MainControl = nullptr;
    plat::GameObject *panel_Actions = nullptr, *panel_InfoResults = nullptr, *panel_Info = nullptr;
    plat::GameObject *panel_Moving = nullptr, *panel_FindWork = nullptr, *panel_MenuMyPlayer = nullptr;
    plat::GameObject *panel_Butik = nullptr, *panel_Navigation = nullptr, *panel_ProfitExpenses = nullptr;
    plat::GameObject *panel_CarDealership = nullptr, *panel_MyCars = nullptr, *panel_Forbes = nullptr;
    plat::GameObject *panel_MiniGame = nullptr, *panel_infoEndDay = nullptr, *panel_bank = nullptr;
    plat::GameObject *panel_menuControl = nullptr, *panel_myGames = nullptr, *panel_cityEvents = nullptr;
    plat::GameObject *panel_stockMarket = nullptr, *panel_myCompanies = nullptr, *panel_buyCompany = nullptr;
    plat::GameObject *panel_controlCompany = nullptr, *panel_currentPlace = nullptr, *panel_eventBegin = nullptr;
    plat::GameObject *panel_eventFinish = nullptr, *panel_Gifts = nullptr, *panel_Tasks = nullptr;
    plat::GameObject* panel_Screens = nullptr;

    // popups
    plat::GameObject *popup_getReward = nullptr, *popup_YesNo = nullptr, *popupNextDay_YesNo = nullptr;
    plat::GameObject *popup_GetGift = nullptr, *popup_infoVersion = nullptr;

    // buttons
    plat::Button *buttonCurrentTask = nullptr, *buttonMainMenu = nullptr, *buttonFindCurrentBuild = nullptr;
    plat::Button *buttonBuildActions = nullptr, *buttonNavigation = nullptr, *buttonShowControlMenu = nullptr;
    plat::Button *buttonHideControlMenu = nullptr, *buttonNextDay = nullptr, *buttonAds = nullptr;
    plat::Button *buttonAdsGetMoney = nullptr, *buttonManage = nullptr, *buttonGo = nullptr;
    plat::Button *buttonFind = nullptr, *buttonOpen = nullptr;

    std::vector<std::string> list_taskIcons;  // sprite names

    // store-screenshot staging
    plat::GameObject *textScreen = nullptr, *panelScreen = nullptr, *balanceScreen = nullptr;
    plat::GameObject *screen2_object_1 = nullptr, *screen2_object_2 = nullptr, *screen4_object_1 = nullptr;
    plat::GameObject *screen5_object_1 = nullptr, *screen7_object_1 = nullptr, *screen7_object_2 = nullptr;
    plat::GameObject* screen3_object_1 = nullptr;
    plat::GameObject *buttonScreen_2 = nullptr, *buttonScreen_3 = nullptr, *buttonScreen_4 = nullptr;
    plat::GameObject *buttonScreen_5 = nullptr, *buttonScreen_6 = nullptr, *buttonScreen_7 = nullptr;
    plat::GameObject* buttonScreen_8 = nullptr;

    // apps-panel lists: rows made, content object, template row
    std::vector<plat::GameObject*> list_cityEventsObjects;
    plat::GameObject *contentCityEvents = nullptr, *cityEventObject = nullptr;
    std::vector<plat::GameObject*> list_myCompaniesObjects;
    plat::GameObject *contentMyCompanies = nullptr, *myCompaniesObject = nullptr;
    std::vector<plat::GameObject*> list_stockMarketObjects;
    plat::GameObject *contentStockMarket = nullptr, *stockMarketObject = nullptr;

    int32_t stageMap = 0;
    int32_t stageMapLast = 0;

    // night
    int32_t timeDayEffectValue = 15;
    int32_t timeDay = 0;
    bool pauseTimeDay = false;
    bool nextDayStart = false;
    bool check_H = false;

    // control panel slide
    bool hidePanelControl = false;
    bool startedPanelHide = false;
    plat::Vec3 pos_panelControl;  // the rest position the panel slides to

    // work game
    bool eventExtraWork = false;
    std::shared_ptr<CityEvent> currentCityEvent;
    bool bubbleAtWorkDay = false;  // the bubble wears its work-day place, clear of the board

    // the amount the cash-bonus ad pays
    double moneyBonusADS = 0;

    bool modeScreen_1 = false, modeScreen_2 = false, modeScreen_3 = false, modeScreen_4 = false;
    bool modeScreen_5 = false, modeScreen_6 = false, modeScreen_7 = false, modeScreen_8 = false;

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

    virtual MyPlayer* player() const = 0;
    SceneHub* hub() const { return sceneControl; }
    virtual void setMode(modeGame mode) const = 0;
    virtual modeGame mode() const = 0;
    // Screens stay shut while a street race runs.
    virtual bool duringRace() const = 0;
    // The whole HUD around the city, hidden by the full-screen screens and the work day.
    virtual void showFullHud(bool on) = 0;
};
