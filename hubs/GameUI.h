#pragma once
// The HUD hub of the city scene: the HUD texts, indicator sliders and
// buttons, every screen and popup and their openers, the place panel, the
// sliding control panel, the three lists of the apps panel, the cash-ad
// amount, and the night with the day's end (GameUI_Night.cpp). Object
// references come from the scene data by path, like the scene hub's. What
// the lower folders reach of it is HudHub: its operations, none of its links.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneInterface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"

namespace plat {
class GameObject;
}  // namespace plat
class Build;
class CityEvent;
class Company;
class DayEnd;
class MyPlayer;
class SceneControl;

class GameUI : public plat::ComponentOf<GameUI, HudHub> {
public:
    static constexpr float kPanelSlide = 210;  // how far the control panel moves out
    static constexpr double kNightTick = 0.1;
    static constexpr int32_t kNightTicks = 30;
    static constexpr int32_t kMaxEventRedraws = 50;  // per slot of the day's events

    void start() override;
    void update() override;

    // HudHub
    void modeMainMenu() override;
    void resetHud() override;
    void hideControlPanelAction() override;
    void showControlPanelAction() override;
    void updateIndicators() override;
    void updateInfoCurrentPlace() override;
    bool nightRunning() const override { return nextDayStart; }
    bool stagingScreen(int32_t n) const override;

    bool actualPlaceBool(const Build* selectedPlace) const override;

    // Screen openers (GameUI_Screens.cpp; the three lists in GameUI_Lists.cpp).
    void openPanelBuildActions() override;
    void showPanelActions(Build* build_) override;
    void openPanelMoveActions() override;
    void openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>& event_) override;
    void openPanelBuyCompanyAction() override;
    void openPanelCompanyActions() override { openPanelBuyCompanyAction(); }
    void openPanelEventBegin(const std::shared_ptr<CityEvent>& event_) override;
    void findWorkAction() override;
    void openTasksAction() override;
    void openNavigationCity() override;
    void openProfitExpenses() override;
    void openForbesAction() override;
    void openPanelGifts() override;
    void openMyCars() override;
    void openMenuMyPlayerAction() override;
    void openPanelMyGamesAction() override;
    void openCityEvents() override;
    void openMyCompanies() override;
    void openStockMarket() override;
    void backMyGameAction() override;
    void closePanelInfoAction() override;

    void showHelp(const std::string& type) override;
    void showCurrentTaskAction() override;
    void updateBonusMoneyADS() override;
    void findCurrentBuildAction() override;
    void scaleMapAction() override;
    void openMyGameAction(int32_t type) override;
    void screenAction(int32_t number) override;

    // The night and the day's end (GameUI_Night.cpp).
    void nextDayAction() override;
    void startNextDay() override;
    void timer() override;
    void timeCount() override;
    bool checkHealthAndPutInHospital() override;
    double getTotalProfit() const override;
    void updateDayForAllCompanies() override;
    void generateEvents() override;
    bool checkListRepeatedEvent(int32_t type_) const override;

    // Steps built elsewhere, reached through here; the defaults log or do the
    // least that keeps the day going.
    void startMiniGame(int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_) override;
    void startEveryDayADS() override;
    void getEverydayGift() override;
    // The work game's end: early as won for the skip ad, and its result.
    void finishGameButtonAction(bool skipMinigame) override;
    void finishMiniGame(double score, bool successWork, double scoreTarget) override;
    // The night's trip to hospital (the travel screen's move to the hospital).
    void moveToHospital() override;
    // The day-night lighting at time / dayLength of a day.
    void updateSky(float time, float dayLength) override;

    bool openShareMarket(Build* place, const std::shared_ptr<CityEvent>& news) override;
    void openTravelTo(Build* place) override;
    bool askYesNo(const std::string& title, const std::string& text, const std::string& yesLabel,
                  bool yesInteractable, std::function<void()> yes) override;
    void closeYesNo() override;
    void resumeNight() override { pauseTimeDay = false; }
    // The rewards' refreshes of an open screen (GameUI_Rewards.cpp).
    void refreshCharacterScreen() override;
    void refreshGarageCarInfo() override;

    const std::vector<std::string>& taskIcons() const override { return list_taskIcons; }
    bool controlPanelHidden() const override { return hidePanelControl; }
    void showCharacterButton(bool on) override;
    plat::GameObject* giftPopup() const override { return popup_GetGift; }
    plat::GameObject* rewardPopup() const override { return popup_getReward; }

    MyPlayer* player() const override;
    SceneHub* hub() const override { return sceneControl; }
    // The scene hub's own links, for the HUD hub's steps that show its parts;
    // null when the scene hub is not the game's.
    SceneControl* sceneLinks() const;
    void setMode(modeGame mode) const override;
    modeGame mode() const override;
    // Screens stay shut while a street race runs: each would set its own mode,
    // and the race's countdown goes on only in race mode.
    bool duringRace() const override;

private:
    // The hub's links and state, filled from the scene data: its own. Others
    // ask through HudHub's operations; the scene hub and the work-game bridge
    // beside it in hubs/ show its parts, and the tests inspect them through
    // their one accessor (tests/support/HubAccess.h).
    friend class SceneControl;
    friend class MiniGameBridge;
    friend struct GameUITestAccess;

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

    void setUpHud();
    void stagingAtSetUp();
    void slideStep();
    // Activates the screen, mode 3 when asked, and sends it its fill operation.
    void openScreen(plat::GameObject* screen, const std::string& fill, bool openedMenu = true) const;
    void cityCamera(bool on, plat::Camera* other) const;
    void hudGroups(bool on) const;

public:
    // The whole HUD around the city (its four groups and the apps opener), hidden
    // by the full-screen screens and the work day and shown again when they end.
    // The opener shows only while the apps panel is folded away: with the panel
    // out it would lie under it.
    void showFullHud(bool on) override;

private:
    void bubble(const std::string& text, const std::string& title = {}) const;
    std::string heroName() const;
    // Rebuilds a list of the apps panel: old rows destroyed, the template remembered.
    plat::GameObject* listTemplate(plat::GameObject* content, plat::GameObject*& templ) const;
    void clearRows(std::vector<plat::GameObject*>& rows) const;
    plat::GameObject* addRow(plat::GameObject* templ, plat::GameObject* content, const std::string& name,
                             std::vector<plat::GameObject*>& rows) const;
    // Parts of the night.
    void endOfDay();
    DayEnd dayEnd() const;
    void buyHome(Build* place);
    void payVisit(Build* place);
    void exitInMainMenu();

    plat::Vec3 panelShownPos_;
    bool panelRestKnown_ = false;

public:
    static constexpr auto sceneInterface() {
        using C = GameUI;
        return std::tuple{
            plat::link("clickSound", &C::clickSound),
            plat::link("mainCamera", &C::mainCamera),
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::prop("image_button_1", &C::image_button_1),
            plat::link("LowerUI", &C::LowerUI),
            plat::link("UpperUI", &C::UpperUI),
            plat::link("ControlUI", &C::ControlUI),
            plat::link("MyPlayerUI", &C::MyPlayerUI),
            plat::link("panel_MainMenu", &C::panel_MainMenu),
            plat::link("panel_Main", &C::panel_Main),
            plat::link("panel_MainControl", &C::panel_MainControl),
            plat::link("panel_Actions", &C::panel_Actions),
            plat::link("panel_InfoResults", &C::panel_InfoResults),
            plat::link("panel_Info", &C::panel_Info),
            plat::link("panel_Moving", &C::panel_Moving),
            plat::link("panel_FindWork", &C::panel_FindWork),
            plat::link("panel_MenuMyPlayer", &C::panel_MenuMyPlayer),
            plat::link("panel_Butik", &C::panel_Butik),
            plat::link("panel_Navigation", &C::panel_Navigation),
            plat::link("panel_ProfitExpenses", &C::panel_ProfitExpenses),
            plat::link("panel_CarDealership", &C::panel_CarDealership),
            plat::link("panel_MyCars", &C::panel_MyCars),
            plat::link("panel_Forbes", &C::panel_Forbes),
            plat::link("panel_MiniGame", &C::panel_MiniGame),
            plat::link("panel_infoEndDay", &C::panel_infoEndDay),
            plat::link("panel_bank", &C::panel_bank),
            plat::link("panel_menuControl", &C::panel_menuControl),
            plat::link("panel_myGames", &C::panel_myGames),
            plat::link("panel_cityEvents", &C::panel_cityEvents),
            plat::link("panel_stockMarket", &C::panel_stockMarket),
            plat::link("panel_myCompanies", &C::panel_myCompanies),
            plat::link("panel_buyCompany", &C::panel_buyCompany),
            plat::link("panel_controlCompany", &C::panel_controlCompany),
            plat::link("panel_currentPlace", &C::panel_currentPlace),
            plat::link("panel_eventBegin", &C::panel_eventBegin),
            plat::link("panel_eventFinish", &C::panel_eventFinish),
            plat::link("panel_Gifts", &C::panel_Gifts),
            plat::link("panel_Tasks", &C::panel_Tasks),
            plat::link("panel_Screens", &C::panel_Screens),
            plat::link("popup_getReward", &C::popup_getReward),
            plat::link("popup_YesNo", &C::popup_YesNo),
            plat::link("popupNextDay_YesNo", &C::popupNextDay_YesNo),
            plat::link("popup_GetGift", &C::popup_GetGift),
            plat::link("popup_infoVersion", &C::popup_infoVersion),
            plat::link("textScreen", &C::textScreen),
            plat::link("panelScreen", &C::panelScreen),
            plat::link("balanceScreen", &C::balanceScreen),
            plat::link("screen2_object_1", &C::screen2_object_1),
            plat::link("screen2_object_2", &C::screen2_object_2),
            plat::link("screen4_object_1", &C::screen4_object_1),
            plat::link("screen5_object_1", &C::screen5_object_1),
            plat::link("screen7_object_1", &C::screen7_object_1),
            plat::link("screen7_object_2", &C::screen7_object_2),
            plat::link("screen3_object_1", &C::screen3_object_1),
            plat::link("buttonScreen_2", &C::buttonScreen_2),
            plat::link("buttonScreen_3", &C::buttonScreen_3),
            plat::link("buttonScreen_4", &C::buttonScreen_4),
            plat::link("buttonScreen_5", &C::buttonScreen_5),
            plat::link("buttonScreen_6", &C::buttonScreen_6),
            plat::link("buttonScreen_7", &C::buttonScreen_7),
            plat::link("buttonScreen_8", &C::buttonScreen_8),
            plat::link("contentCityEvents", &C::contentCityEvents),
            plat::link("cityEventObject", &C::cityEventObject),
            plat::link("contentMyCompanies", &C::contentMyCompanies),
            plat::link("myCompaniesObject", &C::myCompaniesObject),
            plat::link("contentStockMarket", &C::contentStockMarket),
            plat::link("stockMarketObject", &C::stockMarketObject),
            plat::link("balancePlayer", &C::balancePlayer),
            plat::link("textDay", &C::textDay),
            plat::link("titleInfo", &C::titleInfo),
            plat::link("textInfo", &C::textInfo),
            plat::link("textInfoResults", &C::textInfoResults),
            plat::link("textNameCurrentPlace", &C::textNameCurrentPlace),
            plat::link("textEnergy", &C::textEnergy),
            plat::link("textMood", &C::textMood),
            plat::link("textFood", &C::textFood),
            plat::link("textRace", &C::textRace),
            plat::link("textBonusMoneyADS", &C::textBonusMoneyADS),
            plat::link("textCountEvents", &C::textCountEvents),
            plat::link("textCurrentPlace", &C::textCurrentPlace),
            plat::link("energyMyPlayerObject", &C::energyMyPlayerObject),
            plat::link("foodMyPlayerObject", &C::foodMyPlayerObject),
            plat::link("emotionsMyPlayerObject", &C::emotionsMyPlayerObject),
            plat::link("balancePlayerScreen", &C::balancePlayerScreen),
            plat::link("buttonCurrentTask", &C::buttonCurrentTask),
            plat::link("buttonMainMenu", &C::buttonMainMenu),
            plat::link("buttonFindCurrentBuild", &C::buttonFindCurrentBuild),
            plat::link("buttonBuildActions", &C::buttonBuildActions),
            plat::link("buttonNavigation", &C::buttonNavigation),
            plat::link("buttonShowControlMenu", &C::buttonShowControlMenu),
            plat::link("buttonHideControlMenu", &C::buttonHideControlMenu),
            plat::link("buttonNextDay", &C::buttonNextDay),
            plat::link("buttonAds", &C::buttonAds),
            plat::link("buttonAdsGetMoney", &C::buttonAdsGetMoney),
            plat::link("buttonManage", &C::buttonManage),
            plat::link("buttonGo", &C::buttonGo),
            plat::link("buttonFind", &C::buttonFind),
            plat::link("buttonOpen", &C::buttonOpen),
            plat::prop("list_taskIcons", &C::list_taskIcons),
            plat::prop("modeScreen_1", &C::modeScreen_1),
            plat::prop("modeScreen_2", &C::modeScreen_2),
            plat::prop("modeScreen_3", &C::modeScreen_3),
            plat::prop("modeScreen_4", &C::modeScreen_4),
            plat::prop("modeScreen_5", &C::modeScreen_5),
            plat::prop("modeScreen_6", &C::modeScreen_6),
            plat::prop("modeScreen_7", &C::modeScreen_7),
            plat::prop("modeScreen_8", &C::modeScreen_8),
            plat::op("nextDayAction", &C::nextDayAction),
            plat::op("openPanelBuildActions", &C::openPanelBuildActions),
            plat::op("openPanelMoveActions", &C::openPanelMoveActions),
            plat::op("openPanelBuyCompanyAction", &C::openPanelBuyCompanyAction),
            plat::op("openPanelCompanyActions", &C::openPanelCompanyActions),
            plat::op("findWorkAction", &C::findWorkAction),
            plat::op("openTasksAction", &C::openTasksAction),
            plat::op("openNavigationCity", &C::openNavigationCity),
            plat::op("openProfitExpenses", &C::openProfitExpenses),
            plat::op("openForbesAction", &C::openForbesAction),
            plat::op("openPanelGifts", &C::openPanelGifts),
            plat::op("openMyCars", &C::openMyCars),
            plat::op("openMenuMyPlayerAction", &C::openMenuMyPlayerAction),
            plat::op("openPanelMyGamesAction", &C::openPanelMyGamesAction),
            plat::op("openCityEvents", &C::openCityEvents),
            plat::op("openMyCompanies", &C::openMyCompanies),
            plat::op("openStockMarket", &C::openStockMarket),
            plat::op("backMyGameAction", &C::backMyGameAction),
            plat::op("hideControlPanelAction", &C::hideControlPanelAction),
            plat::op("showControlPanelAction", &C::showControlPanelAction),
            plat::op("closePanelInfoAction", &C::closePanelInfoAction),
            plat::op("showCurrentTaskAction", &C::showCurrentTaskAction),
            plat::op("findCurrentBuildAction", &C::findCurrentBuildAction),
            plat::op("scaleMapAction", &C::scaleMapAction),
            plat::op("updateIndicators", &C::updateIndicators),
            plat::opArg("showHelp", &C::showHelp),
            plat::opInt("openMyGameAction", &C::openMyGameAction, 0),
            plat::opInt("screenAction", &C::screenAction, 0),
            plat::op("exitInMainMenu", &C::exitInMainMenu)};
    }
};
