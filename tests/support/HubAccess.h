/*
 * Gives tests direct, writable references to hub fields. testAccess() picks the accessor by the
 * hub's type and wraps the hub in a small struct, whose getters return the fields themselves and
 * not copies. Reading shows the hub's present state, and assigning changes it at once without
 * running any hub operation, so a test must set up whatever else would normally change with that
 * field.
 */
#pragma once
// The tests' one reach into the hubs' private links and state, which the game
// itself reaches only through the hubs' operations: testAccess(hub).member()
// is that member, to read or to set up a case.
#include <memory>
#include <string>
#include <vector>

#include "hubs/GameUI.h"
#include "hubs/SceneControl.h"

// Holds only a reference, so it is cheap to return by value but must not be used after its hub is
// destroyed. The getters can be const and still give writable fields, because const on the
// accessor does not reach through the reference.
struct SceneControlTestAccess {
    SceneControl& s;

    // A reference to the pointer itself: assigning to it makes the hub point at another player and
    // leaves the old player object untouched.
    MyPlayer*& myPlayer() const { return s.myPlayer; }
    HudHub*& gameUI() const { return s.gameUI; }
    plat::Camera*& cameraScene() const { return s.cameraScene; }
    plat::GameObject*& locationTarget() const { return s.locationTarget; }
    plat::OrderedDict<std::string, plat::GameObject*>& dict_cars() const { return s.dict_cars; }
    // Reading through this reference adds no owner. Copy the shared_ptr if the event must outlive
    // a change of the hub's field.
    std::shared_ptr<CityEvent>& currentEvent() const { return s.currentEvent; }
    plat::Camera*& cameraIntro_1() const { return s.cameraIntro_1; }
    plat::Camera*& cameraRaceCar() const { return s.cameraRaceCar; }
    plat::GameObject*& levelMiniGameObject() const { return s.levelMiniGameObject; }
    plat::GameObject*& gameFieldObject() const { return s.gameFieldObject; }
    // This is the hub's own vector, so adding or clearing here changes what the hub sees, and
    // growing it can invalidate references to its elements.
    std::vector<plat::GameObject*>& list_pathes() const { return s.list_pathes; }
    std::vector<plat::Renderer*>& list_windowR() const { return s.list_windowR; }
    std::string& icon_food() const { return s.icon_food; }
    std::string& icon_crystal_4() const { return s.icon_crystal_4; }

    plat::GameObject*& tutorialMark_buttonOpenActionsBuild() const { return s.tutorialMark_buttonOpenActionsBuild; }
    plat::GameObject*& tutorialMark_buttonMenu() const { return s.tutorialMark_buttonMenu; }
    plat::GameObject*& tutorialMark_buttonNavigation() const { return s.tutorialMark_buttonNavigation; }
    plat::GameObject*& tutorialMark_buttonEvents() const { return s.tutorialMark_buttonEvents; }
    plat::GameObject*& tutorialMark_buttonTasks() const { return s.tutorialMark_buttonTasks; }
    plat::GameObject*& tutorialMark_buttonFindJob() const { return s.tutorialMark_buttonFindJob; }
    plat::GameObject*& tutorialMark_buttonCharacterMenu() const { return s.tutorialMark_buttonCharacterMenu; }

    // A plain auto variable takes a snapshot of the number, while auto& keeps following the hub's
    // field. The recording scene hub copies it at each judging to note when it was asked.
    float& timeValue() const { return s.timeValue; }
    float& endTimeShowGift() const { return s.endTimeShowGift; }
    // Fixtures set this to false after a new game, together with modeGame::none, to start on the
    // free map.
    bool& introMode() const { return s.introMode; }
    float& endTimeIntro() const { return s.endTimeIntro; }
    plat::GameObject*& currentCarIntroObject() const { return s.currentCarIntroObject; }
    bool& dialogTimer() const { return s.dialogTimer; }
    bool& printModeMessage() const { return s.printModeMessage; }
    float& timeValuePrint() const { return s.timeValuePrint; }

    int32_t& startCounterRace() const { return s.startCounterRace; }
    plat::GameObject*& myCarRace() const { return s.myCarRace; }
    plat::GameObject*& playerCarRace() const { return s.playerCarRace; }
    plat::GameObject*& currentFinish() const { return s.currentFinish; }
};

// Works like the scene hub's accessor, with the same limit on its lifetime.
struct GameUITestAccess {
    GameUI& g;

    plat::Text*& balancePlayer() const { return g.balancePlayer; }
    plat::Text*& textDay() const { return g.textDay; }
    plat::Text*& textInfo() const { return g.textInfo; }
    plat::Text*& textEnergy() const { return g.textEnergy; }
    plat::Text*& textMood() const { return g.textMood; }
    plat::Text*& textFood() const { return g.textFood; }
    plat::Text*& textRace() const { return g.textRace; }
    plat::Text*& textBonusMoneyADS() const { return g.textBonusMoneyADS; }
    plat::Text*& textCurrentPlace() const { return g.textCurrentPlace; }
    plat::GameObject*& LowerUI() const { return g.LowerUI; }
    plat::GameObject*& UpperUI() const { return g.UpperUI; }
    plat::GameObject*& ControlUI() const { return g.ControlUI; }
    plat::GameObject*& MyPlayerUI() const { return g.MyPlayerUI; }
    plat::Slider*& emotionsMyPlayerObject() const { return g.emotionsMyPlayerObject; }

    plat::GameObject*& panel_Main() const { return g.panel_Main; }
    plat::GameObject*& panel_MainControl() const { return g.panel_MainControl; }
    plat::GameObject*& panel_Info() const { return g.panel_Info; }
    plat::GameObject*& panel_MiniGame() const { return g.panel_MiniGame; }
    plat::GameObject*& panel_bank() const { return g.panel_bank; }
    plat::GameObject*& panel_stockMarket() const { return g.panel_stockMarket; }
    plat::GameObject*& panel_controlCompany() const { return g.panel_controlCompany; }
    plat::GameObject*& panel_eventFinish() const { return g.panel_eventFinish; }
    plat::GameObject*& popup_getReward() const { return g.popup_getReward; }
    plat::GameObject*& popupNextDay_YesNo() const { return g.popupNextDay_YesNo; }
    plat::Button*& buttonCurrentTask() const { return g.buttonCurrentTask; }
    plat::Button*& buttonShowControlMenu() const { return g.buttonShowControlMenu; }
    plat::Button*& buttonNextDay() const { return g.buttonNextDay; }
    std::vector<std::string>& list_taskIcons() const { return g.list_taskIcons; }
    std::vector<plat::GameObject*>& list_cityEventsObjects() const { return g.list_cityEventsObjects; }
    plat::GameObject*& contentCityEvents() const { return g.contentCityEvents; }
    std::vector<plat::GameObject*>& list_myCompaniesObjects() const { return g.list_myCompaniesObjects; }
    std::vector<plat::GameObject*>& list_stockMarketObjects() const { return g.list_stockMarketObjects; }

    // The return type must be exactly the field's type, since a plain reference cannot bind to a
    // converted value. Changing the field's type in the hub therefore stops the build here until
    // the getter is changed too.
    int32_t& timeDayEffectValue() const { return g.timeDayEffectValue; }
    int32_t& timeDay() const { return g.timeDay; }
    bool& pauseTimeDay() const { return g.pauseTimeDay; }
    bool& nextDayStart() const { return g.nextDayStart; }
    bool& hidePanelControl() const { return g.hidePanelControl; }
    bool& startedPanelHide() const { return g.startedPanelHide; }
    bool& eventExtraWork() const { return g.eventExtraWork; }
    std::shared_ptr<CityEvent>& currentCityEvent() const { return g.currentCityEvent; }
    double& moneyBonusADS() const { return g.moneyBonusADS; }
    bool& modeScreen_1() const { return g.modeScreen_1; }
    bool& modeScreen_2() const { return g.modeScreen_2; }
    bool& modeScreen_3() const { return g.modeScreen_3; }
    bool& modeScreen_4() const { return g.modeScreen_4; }
    bool& modeScreen_5() const { return g.modeScreen_5; }
    bool& modeScreen_6() const { return g.modeScreen_6; }
    bool& modeScreen_7() const { return g.modeScreen_7; }
    // Set this before opening the task list: the screen test does so and then expects the tab bar
    // to be hidden and the rows still filled.
    bool& modeScreen_8() const { return g.modeScreen_8; }
};

// Recording hubs derive from the real ones, so they bind to these overloads as well, and the
// accessor then reaches the base part's fields. The returned struct is a temporary, but a field
// reference taken from it stays valid as long as the hub and that field live.
inline SceneControlTestAccess testAccess(SceneControl& hub) { return {hub}; }
inline GameUITestAccess testAccess(GameUI& hud) { return {hud}; }
