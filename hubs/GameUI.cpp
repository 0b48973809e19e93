/*
 * Sets up the city HUD, slides the control panel and answers the HUD's simpler buttons. start
 * finds the scene hub first, since the set-up after it reaches the sky and the scene's parts
 * through that hub; resetHud repeats the set-up alone. The panel's hide and show actions only
 * record a target and raise a flag, and update then moves the panel a little each frame. Hub and
 * player may both be absent, so methods check for them before use. The work game, the daily gift
 * and the way back to the title menu are handed to other classes.
 */
#include "hubs/GameUI.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "hubs/SceneControl.h"
#include "content/Build.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/DailyGift.h"
#include "player/MainMenu.h"
#include "hubs/GameUI_Internal.h"
#include "hubs/MiniGameBridge.h"
#include "player/MyPlayer.h"

using GameUIParts::setText;
using GameUIParts::show;

namespace {

// The environment variable wins over the stored setting. A variable that is set but empty counts
// as unset.
std::string configured(const std::string& envName, const std::string& settingsKey) {
    if (const char* v = std::getenv(envName.c_str()); v && *v) return v;
    return plat::SettingsStore::current().getString(settingsKey);
}

}  // namespace

// ---- life cycle ----


void GameUI::start() {
    // A hub linked by the scene data is kept, and the scene is searched only when there is none.
    if (!sceneControl) {
        if (plat::Scene* scene = gameObject()->scene()) sceneControl = scene->findObjectOfType<SceneControl>(true);
        if (!sceneControl) plat::Log::error("GameUI: no scene hub (SceneControl) in the scene");
    }
    MiniGameBridge::installHooks(*this);
    setUpHud();
}

// Prefers the hub's live player and otherwise looks up "MyPlayerObject" by name, in this object's
// own scene or, without one, in the current scene. The result can be null, so callers must check
// it.
MyPlayer* GameUI::player() const {
    if (sceneControl && sceneControl->livePlayer()) return sceneControl->livePlayer();
    plat::Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    plat::GameObject* o = scene ? scene->find("MyPlayerObject") : nullptr;
    return o ? o->getComponent<MyPlayer>() : nullptr;
}

SceneControl* GameUI::sceneLinks() const { return dynamic_cast<SceneControl*>(sceneControl); }

void GameUI::setMode(modeGame m) const {
    if (sceneControl) sceneControl->setMode(m);
}

modeGame GameUI::mode() const { return sceneControl ? sceneControl->mode() : modeGame::none; }

// Also writes a log line when it answers true, so it suits a guard at the top of a screen opener
// and not a test made every frame.
bool GameUI::duringRace() const {
    if (mode() != modeGame::race) return false;
    plat::Log::info("GameUI: no screen opens while a street race runs");
    return true;
}

std::string GameUI::heroName() const {
    MyPlayer* p = player();
    return p ? p->namePlayer : std::string();
}

// Without a title the bubble carries the player's name. Without a player nothing is shown.
void GameUI::bubble(const std::string& text, const std::string& title) const {
    if (MyPlayer* p = player())
        p->updateTextInfo(GlobalFunctions::locText(text), title.empty() ? p->namePlayer : title, true, true, false,
                          false);
}

// ---- set-up ----

void GameUI::resetHud() { setUpHud(); }

void GameUI::setUpHud() {
    // The argument also resets timeDayEffectValue, so the sky and the night's counter start from
    // the same value: 15 of 30 ticks, half of the day.
    updateSky(static_cast<float>(timeDayEffectValue = 15), static_cast<float>(kNightTicks));
    stageMap = 1;
    if (mainCamera) mainCamera->transform().setLocalPosition({0, 9, -4});
    if (SceneControl* sc = sceneLinks()) show(sc->levelMiniGameObject, false);
    for (plat::GameObject* o :
         {panel_Actions, panel_Info, panel_Moving, panel_FindWork, panel_MenuMyPlayer, panel_Butik, popup_YesNo,
          popupNextDay_YesNo, panel_Navigation, panel_CarDealership, panel_MyCars, panel_Forbes, panel_infoEndDay,
          panel_MiniGame, panel_bank, panel_buyCompany, panel_controlCompany, panel_eventBegin, panel_eventFinish,
          panel_ProfitExpenses, popup_GetGift, panel_Gifts, panel_Tasks, popup_getReward, panel_Screens})
        show(o, false);
    // Must follow the loop above, which hides panel_Screens: this call shows it again when a
    // staging flag is set.
    stagingAtSetUp();
    show(buttonCurrentTask, false);
    // The panel's two rest places are fixed once, so no slide can lose it.
    if (!panelRestKnown_ && panel_MainControl) {
        panelShownPos_ = panel_MainControl->transform.localPosition();
        panelRestKnown_ = true;
    }
    modeMainMenu();
    backMyGameAction();
    updateBonusMoneyADS();
}

// Switches between the title menu and the city HUD from DataGame::mainMenuMode alone, so it can be
// called again at any time to bring the two back in line.
void GameUI::modeMainMenu() {
    const bool menu = DataGame::mainMenuMode;
    show(panel_MainMenu, menu);
    show(LowerUI, !menu);
    show(UpperUI, !menu);
    show(ControlUI, !menu);
    show(MyPlayerUI, !menu);  // the character button does nothing on the title menu
    // The opener belongs on screen only in the city and only while the control panel is folded
    // away.
    show(buttonShowControlMenu, !menu && hidePanelControl);
    if (MyPlayer* p = player()) p->hideHero(menu);
    if (menu && panel_MainMenu)
        if (auto* m = panel_MainMenu->getComponent<MainMenu>()) m->updateUI();
}

bool GameUI::stagingScreen(int32_t n) const {
    const bool flags[] = {modeScreen_1, modeScreen_2, modeScreen_3, modeScreen_4,
                          modeScreen_5, modeScreen_6, modeScreen_7, modeScreen_8};
    // The range is tested before the flag is read, so 0 or 9 gives false without reaching outside
    // the array. Screen 1 is at index 0.
    return n >= 1 && n <= 8 && flags[n - 1];
}

void GameUI::stagingAtSetUp() {
    show(buttonScreen_2, modeScreen_2);
    show(buttonScreen_3, modeScreen_3);
    show(buttonScreen_4, modeScreen_4);
    show(buttonScreen_5, modeScreen_5);
    show(screen7_object_1, modeScreen_7);
    show(screen7_object_2, modeScreen_7);
    // The staged parts start hidden, and screenAction brings them out when the matching button is
    // pressed.
    for (plat::GameObject* o : {panelScreen, balanceScreen, screen2_object_1, screen2_object_2, screen4_object_1,
                                screen5_object_1, screen3_object_1})
        show(o, false);
    // Screens 1, 6, 7 and 8 show their caption from the start. Screens 2, 3 and 4 get it in
    // screenAction.
    show(textScreen, modeScreen_1 || modeScreen_6 || modeScreen_7 || modeScreen_8);
    const bool any = modeScreen_1 || modeScreen_2 || modeScreen_3 || modeScreen_4 || modeScreen_5 || modeScreen_6 ||
                     modeScreen_7 || modeScreen_8;
    show(panel_Screens, any);
}

// Does nothing unless the number is from 2 to 5 and that screen's own flag is set. Each button
// hides itself once used, which leaves it out of the staged picture.
void GameUI::screenAction(int32_t n) {
    if (n == 2 && modeScreen_2) {
        for (plat::GameObject* o : {textScreen, panelScreen, balanceScreen, screen2_object_1, screen2_object_2})
            show(o, true);
        hudGroups(false);
        show(buttonScreen_2, false);
    } else if (n == 3 && modeScreen_3) {
        show(textScreen, true);
        show(screen3_object_1, true);
        show(buttonScreen_3, false);
    } else if (n == 4 && modeScreen_4) {
        show(screen4_object_1, true);
        show(textScreen, true);
        show(buttonScreen_4, false);
        show(panel_MiniGame, false);
        if (plat::Scene* scene = gameObject()->scene()) show(scene->find("CanvasMiniGame"), false);
    } else if (n == 5 && modeScreen_5) {
        show(screen5_object_1, true);
        show(buttonScreen_5, false);
    }
}

// ---- the control panel ----

void GameUI::hideControlPanelAction() {
    if (!panel_MainControl) return;
    startedPanelHide = true;
    hidePanelControl = true;
    // Measured from the fixed rest place and not from where the panel is now, so hiding it twice
    // or in the middle of a slide does not push it further out. A rest x of 100 gives a target of
    // 310.
    pos_panelControl = panelShownPos_ + plat::Vec3{kPanelSlide, 0, 0};
    backMyGameAction();
}

void GameUI::showControlPanelAction() {
    if (!panel_MainControl) return;
    panel_MainControl->setActive(true);  // it slides in from off the screen
    startedPanelHide = true;
    hidePanelControl = false;
    // Calling this during a slide out simply changes the target, and the panel turns back from
    // where it is.
    pos_panelControl = panelShownPos_;
    if (sceneControl) sceneControl->setDoneStoryTask(3);
}

void GameUI::slideStep() {
    // An open menu pauses the slide. The flag stays raised, so the panel carries on from the same
    // place once the mode changes.
    if (!startedPanelHide || mode() == modeGame::openedMenu || !panel_MainControl) return;
    plat::Vec3 at = panel_MainControl->transform.localPosition();
    // Covers a share of the distance left, so the panel slows as it arrives. At 60 frames a second
    // the share is about a sixth, or 35 of the first 210 units. The clamp keeps a frame longer
    // than 0.1 seconds from overshooting.
    const float t = std::clamp(plat::Time::deltaTime * 10.0f, 0.0f, 1.0f);
    at = at + (pos_panelControl - at) * t;
    panel_MainControl->transform.setLocalPosition(at);
    // Shrinking steps might take very long to meet the target exactly, so equal rounded x and z
    // count as arrival. The two menu buttons change over only now, when the slide is done.
    if (plat::roundHalfEven(at.x) == plat::roundHalfEven(pos_panelControl.x) &&
        plat::roundHalfEven(at.z) == plat::roundHalfEven(pos_panelControl.z)) {
        panel_MainControl->transform.setLocalPosition(pos_panelControl);  // rests exactly where it belongs
        startedPanelHide = false;
        show(buttonShowControlMenu, hidePanelControl);
        show(buttonHideControlMenu, !hidePanelControl);
        // Folded away it lies wholly off the screen: nothing of it stays active out there.
        if (hidePanelControl) panel_MainControl->setActive(false);
    }
}

void GameUI::update() {
    slideStep();
    // The place panel gives way to the travel panel: it is active just when the travel panel's own
    // active flag is off.
    if (panel_currentPlace && panel_Moving) panel_currentPlace->setActive(!panel_Moving->activeSelf());
    if (MyPlayer* p = player())
        setText(textCountEvents, plat::numberText(static_cast<int32_t>(p->list_events.size())));
}

// ---- bubbles, map buttons ----

void GameUI::showHelp(const std::string& type) {
    // An unknown help key is ignored, so a button with a wrong key opens no empty bubble.
    if (type.empty() || !DataGame::dict_Helps.contains(type)) return;
    if (MyPlayer* p = player()) p->updateTextInfo(DataGame::dict_Helps.get(type), "Help", true, true, false, false);
}

void GameUI::showCurrentTaskAction() {
    MyPlayer* p = player();
    // Story task number 0 means there is no task to show.
    if (!p || p->currentNumberStoryTask == 0) return;
    const auto* step = DataGame::dict_StoryTasks.find(p->currentNumberStoryTask);
    if (!step || !*step) return;
    const StoryTask& s = **step;
    // A step tied to a human or without any text gets no bubble here. The text check also protects
    // the front() call below.
    if ((s.idHuman && !s.idHuman->empty()) || s.textOfTask.empty()) return;
    const std::string title = s.title && !s.title->empty() ? *s.title : p->namePlayer;
    p->updateTextInfo(GlobalFunctions::locText(s.textOfTask.front()), title, true, true, false, false);
}

void GameUI::findCurrentBuildAction() {
    MyPlayer* p = player();
    if (!p || !p->currentBuild || !sceneControl) return;
    // The building chosen on the map takes precedence over the one the player is in.
    plat::GameObject* target = p->choosedBuildOnMap ? p->choosedBuildOnMap->gameObject() : p->currentBuild;
    sceneControl->updateCameraMoveToObject(target, 0, 0);
}

void GameUI::scaleMapAction() {
    if (!sceneControl) return;
    // Near and far take turns: 1 -> 2 -> 1.
    const int32_t next = sceneControl->scaleMapMode() + 1;
    sceneControl->setScaleMapMode(next > 2 ? 1 : next);
    sceneControl->scaleMapCamera();
}

void GameUI::openMyGameAction(int32_t type) {
    if (type < 1 || type > 3) return;
    const std::string n = std::to_string(type);
    // Type 2 reads VANTOREL_STORE_PAGE_2 first and then the setting storePage_2.
    const std::string url = configured("VANTOREL_STORE_PAGE_" + n, "storePage_" + n);
    // With no address the player gets a notice on the panel, and the opener is not called.
    if (url.empty()) {
        plat::Log::info("Store page " + n + ": no address is configured");
        GlobalFunctions::showNotice(panel_myGames, "This link is not available in this copy of the game.");
        return;
    }
    plat::UrlOpener::current().open(url);
}

// ---- steps built elsewhere ----

void GameUI::startMiniGame(int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_) {
    MiniGameBridge::startMiniGame(*this, profit_, level_, event_);
}

void GameUI::finishGameButtonAction(bool skipMinigame) { MiniGameBridge::finishGameButtonAction(*this, skipMinigame); }

void GameUI::finishMiniGame(double score, bool successWork, double scoreTarget) {
    MiniGameBridge::finishMiniGame(*this, score, successWork, scoreTarget);
}

void GameUI::startEveryDayADS() { MiniGameBridge::startEveryDayADS(*this); }

void GameUI::getEverydayGift() { DailyGift::getEverydayGift(*this); }

// Does nothing without a hub, so set-up can call it even when start found none.
void GameUI::updateSky(float time, float dayLength) {
    if (sceneControl) sceneControl->updateSky(time, dayLength);
}

// ---- scene-bound operations ----

void GameUI::exitInMainMenu() {
    // The title menu code takes the hub by reference, so the null check has to happen here.
    if (sceneControl) MainMenu::exitInMainMenu(*sceneControl);
}
