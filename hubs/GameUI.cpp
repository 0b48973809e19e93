#include "hubs/GameUI.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "city/Panel_BuildActions.h"
#include "city/Panel_Butik.h"
#include "city/Panel_CarDealership.h"
#include "city/Panel_Moving.h"
#include "hubs/SceneControl.h"
#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/DailyGift.h"
#include "player/MainMenu.h"
#include "hubs/MiniGameBridge.h"
#include "player/MyPlayer.h"
#include "player/RewardAd_GetCashBonus.h"
#include "screens/Panel_BuyCompany.h"
#include "screens/Panel_ControlCompany.h"
#include "screens/Panel_EventBegin.h"
#include "screens/Popup_YesNo.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void show(plat::Button* b, bool on) {
    if (b) b->gameObject()->setActive(on);
}
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
plat::Text* textAt(plat::GameObject* row, const std::string& path) {
    plat::GameObject* o = row ? row->findChild(path) : nullptr;
    return o ? o->getComponent<plat::Text>() : nullptr;
}
bool isHome(typeBuilds kind) { return kind == typeBuilds::apartment || kind == typeBuilds::house; }

std::string configured(const std::string& envName, const std::string& settingsKey) {
    if (const char* v = std::getenv(envName.c_str()); v && *v) return v;
    return plat::SettingsStore::current().getString(settingsKey);
}

}  // namespace

// ---- wiring ----

void GameUI::load(const nlohmann::json& props) {
    wiring_.read(props);
    const std::pair<const char*, bool GameUI::*> flags[] = {
        {"modeScreen_1", &GameUI::modeScreen_1}, {"modeScreen_2", &GameUI::modeScreen_2},
        {"modeScreen_3", &GameUI::modeScreen_3}, {"modeScreen_4", &GameUI::modeScreen_4},
        {"modeScreen_5", &GameUI::modeScreen_5}, {"modeScreen_6", &GameUI::modeScreen_6},
        {"modeScreen_7", &GameUI::modeScreen_7}, {"modeScreen_8", &GameUI::modeScreen_8},
    };
    for (const auto& [key, field] : flags)
        if (auto it = props.find(key); it != props.end() && it->is_boolean()) this->*field = it->get<bool>();
    if (auto it = props.find("list_taskIcons"); it != props.end() && it->is_array()) {
        list_taskIcons.clear();
        for (const auto& s : *it)
            if (s.is_string()) list_taskIcons.push_back(s.get<std::string>());
    }
}

void GameUI::wire() {
    const plat::GameObject* me = gameObject();
    const SceneWiring& w = wiring_;
    using Obj = plat::GameObject * GameUI::*;
    static const std::pair<const char*, Obj> objects[] = {
        {"clickSound", &GameUI::clickSound}, {"LowerUI", &GameUI::LowerUI}, {"UpperUI", &GameUI::UpperUI},
        {"ControlUI", &GameUI::ControlUI}, {"MyPlayerUI", &GameUI::MyPlayerUI},
        {"panel_MainMenu", &GameUI::panel_MainMenu}, {"panel_Main", &GameUI::panel_Main},
        {"panel_MainControl", &GameUI::panel_MainControl}, {"panel_Actions", &GameUI::panel_Actions},
        {"panel_InfoResults", &GameUI::panel_InfoResults}, {"panel_Info", &GameUI::panel_Info},
        {"panel_Moving", &GameUI::panel_Moving}, {"panel_FindWork", &GameUI::panel_FindWork},
        {"panel_MenuMyPlayer", &GameUI::panel_MenuMyPlayer}, {"panel_Butik", &GameUI::panel_Butik},
        {"panel_Navigation", &GameUI::panel_Navigation}, {"panel_ProfitExpenses", &GameUI::panel_ProfitExpenses},
        {"panel_CarDealership", &GameUI::panel_CarDealership}, {"panel_MyCars", &GameUI::panel_MyCars},
        {"panel_Forbes", &GameUI::panel_Forbes}, {"panel_MiniGame", &GameUI::panel_MiniGame},
        {"panel_infoEndDay", &GameUI::panel_infoEndDay}, {"panel_bank", &GameUI::panel_bank},
        {"panel_menuControl", &GameUI::panel_menuControl}, {"panel_myGames", &GameUI::panel_myGames},
        {"panel_cityEvents", &GameUI::panel_cityEvents}, {"panel_stockMarket", &GameUI::panel_stockMarket},
        {"panel_myCompanies", &GameUI::panel_myCompanies}, {"panel_buyCompany", &GameUI::panel_buyCompany},
        {"panel_controlCompany", &GameUI::panel_controlCompany}, {"panel_currentPlace", &GameUI::panel_currentPlace},
        {"panel_eventBegin", &GameUI::panel_eventBegin}, {"panel_eventFinish", &GameUI::panel_eventFinish},
        {"panel_Gifts", &GameUI::panel_Gifts}, {"panel_Tasks", &GameUI::panel_Tasks},
        {"panel_Screens", &GameUI::panel_Screens}, {"popup_getReward", &GameUI::popup_getReward},
        {"popup_YesNo", &GameUI::popup_YesNo}, {"popupNextDay_YesNo", &GameUI::popupNextDay_YesNo},
        {"popup_GetGift", &GameUI::popup_GetGift}, {"popup_infoVersion", &GameUI::popup_infoVersion},
        {"textScreen", &GameUI::textScreen}, {"panelScreen", &GameUI::panelScreen},
        {"balanceScreen", &GameUI::balanceScreen}, {"screen2_object_1", &GameUI::screen2_object_1},
        {"screen2_object_2", &GameUI::screen2_object_2}, {"screen4_object_1", &GameUI::screen4_object_1},
        {"screen5_object_1", &GameUI::screen5_object_1}, {"screen7_object_1", &GameUI::screen7_object_1},
        {"screen7_object_2", &GameUI::screen7_object_2}, {"screen3_object_1", &GameUI::screen3_object_1},
        {"buttonScreen_2", &GameUI::buttonScreen_2}, {"buttonScreen_3", &GameUI::buttonScreen_3},
        {"buttonScreen_4", &GameUI::buttonScreen_4}, {"buttonScreen_5", &GameUI::buttonScreen_5},
        {"buttonScreen_6", &GameUI::buttonScreen_6}, {"buttonScreen_7", &GameUI::buttonScreen_7},
        {"buttonScreen_8", &GameUI::buttonScreen_8}, {"contentCityEvents", &GameUI::contentCityEvents},
        {"cityEventObject", &GameUI::cityEventObject}, {"contentMyCompanies", &GameUI::contentMyCompanies},
        {"myCompaniesObject", &GameUI::myCompaniesObject}, {"contentStockMarket", &GameUI::contentStockMarket},
        {"stockMarketObject", &GameUI::stockMarketObject},
    };
    for (const auto& [field, member] : objects) w.bind(me, field, this->*member);

    using Txt = plat::Text * GameUI::*;
    static const std::pair<const char*, Txt> texts[] = {
        {"balancePlayer", &GameUI::balancePlayer}, {"textDay", &GameUI::textDay},
        {"titleInfo", &GameUI::titleInfo}, {"textInfo", &GameUI::textInfo},
        {"textInfoResults", &GameUI::textInfoResults}, {"textNameCurrentPlace", &GameUI::textNameCurrentPlace},
        {"textEnergy", &GameUI::textEnergy}, {"textMood", &GameUI::textMood}, {"textFood", &GameUI::textFood},
        {"textRace", &GameUI::textRace}, {"textBonusMoneyADS", &GameUI::textBonusMoneyADS},
        {"textCountEvents", &GameUI::textCountEvents}, {"textCurrentPlace", &GameUI::textCurrentPlace},
    };
    for (const auto& [field, member] : texts) w.bind(me, field, this->*member);

    using Sld = plat::Slider * GameUI::*;
    static const std::pair<const char*, Sld> sliders[] = {
        {"energyMyPlayerObject", &GameUI::energyMyPlayerObject}, {"foodMyPlayerObject", &GameUI::foodMyPlayerObject},
        {"emotionsMyPlayerObject", &GameUI::emotionsMyPlayerObject},
        {"balancePlayerScreen", &GameUI::balancePlayerScreen},
    };
    for (const auto& [field, member] : sliders) w.bind(me, field, this->*member);

    using Btn = plat::Button * GameUI::*;
    static const std::pair<const char*, Btn> buttons[] = {
        {"buttonCurrentTask", &GameUI::buttonCurrentTask}, {"buttonMainMenu", &GameUI::buttonMainMenu},
        {"buttonFindCurrentBuild", &GameUI::buttonFindCurrentBuild},
        {"buttonBuildActions", &GameUI::buttonBuildActions}, {"buttonNavigation", &GameUI::buttonNavigation},
        {"buttonShowControlMenu", &GameUI::buttonShowControlMenu},
        {"buttonHideControlMenu", &GameUI::buttonHideControlMenu}, {"buttonNextDay", &GameUI::buttonNextDay},
        {"buttonAds", &GameUI::buttonAds}, {"buttonAdsGetMoney", &GameUI::buttonAdsGetMoney},
        {"buttonManage", &GameUI::buttonManage}, {"buttonGo", &GameUI::buttonGo}, {"buttonFind", &GameUI::buttonFind},
        {"buttonOpen", &GameUI::buttonOpen},
    };
    for (const auto& [field, member] : buttons) w.bind(me, field, this->*member);

    w.bind(me, "mainCamera", mainCamera);
    w.bind(me, "sceneControl", sceneControl);
    if (w.has("image_button_1")) image_button_1 = w.text("image_button_1");
}

void GameUI::awake() {
    wire();
    TaskIconSource::install(this);
}

void GameUI::onDestroy() {
    if (TaskIconSource::installed() == this) TaskIconSource::install(nullptr);
}

void GameUI::start() {
    if (!sceneControl) {
        if (plat::Scene* scene = gameObject()->scene()) sceneControl = scene->findObjectOfType<SceneControl>(true);
        if (!sceneControl) plat::Log::error("GameUI: no scene hub (SceneControl) in the scene");
    }
    MiniGameBridge::installHooks(*this);
    setUpHud();
}

MyPlayer* GameUI::player() const {
    if (sceneControl && sceneControl->myPlayer) return sceneControl->myPlayer;
    plat::Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    plat::GameObject* o = scene ? scene->find("MyPlayerObject") : nullptr;
    return o ? o->getComponent<MyPlayer>() : nullptr;
}

void GameUI::setMode(int32_t m) const {
    if (sceneControl) sceneControl->mode = static_cast<modeGame>(m);
}

int32_t GameUI::mode() const { return sceneControl ? static_cast<int32_t>(sceneControl->mode) : 0; }

bool GameUI::duringRace() const {
    if (mode() != static_cast<int32_t>(modeGame::race)) return false;
    plat::Log::info("GameUI: no screen opens while a street race runs");
    return true;
}

std::string GameUI::heroName() const {
    MyPlayer* p = player();
    return p ? p->namePlayer : std::string();
}

void GameUI::bubble(const std::string& text, const std::string& title) const {
    if (MyPlayer* p = player())
        p->updateTextInfo(GlobalFunctions::locText(text), title.empty() ? p->namePlayer : title, true, true, false,
                          false);
}

// ---- set-up ----

void GameUI::resetHud() { setUpHud(); }

void GameUI::setUpHud() {
    updateSky(static_cast<float>(timeDayEffectValue = 15), static_cast<float>(kNightTicks));
    stageMap = 1;
    if (mainCamera) mainCamera->transform().setLocalPosition({0, 9, -4});
    if (sceneControl) show(sceneControl->levelMiniGameObject, false);
    for (plat::GameObject* o :
         {panel_Actions, panel_Info, panel_Moving, panel_FindWork, panel_MenuMyPlayer, panel_Butik, popup_YesNo,
          popupNextDay_YesNo, panel_Navigation, panel_CarDealership, panel_MyCars, panel_Forbes, panel_infoEndDay,
          panel_MiniGame, panel_bank, panel_buyCompany, panel_controlCompany, panel_eventBegin, panel_eventFinish,
          panel_ProfitExpenses, popup_GetGift, panel_Gifts, panel_Tasks, popup_getReward, panel_Screens})
        show(o, false);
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

void GameUI::modeMainMenu() {
    const bool menu = DataGame::mainMenuMode;
    show(panel_MainMenu, menu);
    show(LowerUI, !menu);
    show(UpperUI, !menu);
    show(ControlUI, !menu);
    show(MyPlayerUI, !menu);  // the character button does nothing on the title menu
    show(buttonShowControlMenu, !menu && hidePanelControl);
    if (MyPlayer* p = player()) p->hideHero(menu);
    if (menu && panel_MainMenu)
        if (auto* m = panel_MainMenu->getComponent<MainMenu>()) m->updateUI();
}

void GameUI::stagingAtSetUp() {
    show(buttonScreen_2, modeScreen_2);
    show(buttonScreen_3, modeScreen_3);
    show(buttonScreen_4, modeScreen_4);
    show(buttonScreen_5, modeScreen_5);
    show(screen7_object_1, modeScreen_7);
    show(screen7_object_2, modeScreen_7);
    for (plat::GameObject* o : {panelScreen, balanceScreen, screen2_object_1, screen2_object_2, screen4_object_1,
                                screen5_object_1, screen3_object_1})
        show(o, false);
    show(textScreen, modeScreen_1 || modeScreen_6 || modeScreen_7 || modeScreen_8);
    const bool any = modeScreen_1 || modeScreen_2 || modeScreen_3 || modeScreen_4 || modeScreen_5 || modeScreen_6 ||
                     modeScreen_7 || modeScreen_8;
    show(panel_Screens, any);
}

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

void GameUI::hudGroups(bool on) const {
    show(UpperUI, on);
    show(LowerUI, on);
    show(ControlUI, on);
}

void GameUI::showFullHud(bool on) {
    hudGroups(on);
    show(MyPlayerUI, on);
    show(buttonShowControlMenu, on && hidePanelControl);
}

// ---- indicators and the place panel ----

void GameUI::updateIndicators() {
    MyPlayer* p = player();
    if (!p) return;
    p->food = std::min(p->food, p->food_max);
    p->emotions = std::min(p->emotions, p->emotions_max);
    p->energy = std::min(p->energy, p->energy_max);
    p->health = std::min(p->health, 100.0f);
    for (float* v : {&p->food, &p->emotions, &p->energy, &p->health}) *v = std::max(*v, 0.0f);

    setText(textDay, GlobalFunctions::locText("Day") + plat::formatPattern(" {0}", {plat::numberText(p->day)}));
    if (energyMyPlayerObject) energyMyPlayerObject->setValue(p->energy / 100);
    if (foodMyPlayerObject) foodMyPlayerObject->setValue(p->food / 100);
    if (emotionsMyPlayerObject) emotionsMyPlayerObject->setValue(p->emotions / 100);
    auto ratio = [](float v, float max) {
        return plat::formatPattern("{0}/{1}", {plat::numberText(plat::roundHalfEven(v) + 0.0), plat::numberText(max)});
    };
    setText(textEnergy, ratio(p->energy, p->energy_max));
    setText(textMood, ratio(p->emotions, p->emotions_max));
    setText(textFood, ratio(p->food, p->food_max));
}

bool GameUI::actualPlaceBool(const Build* place) const {
    if (!place) return false;
    MyPlayer* p = player();
    const bool owned = p && p->apartments.contains(place->idBuild);
    if (place->typeBuild == typeBuilds::apartment && !owned && place->rent) return false;
    if (place->typeBuild == typeBuilds::office || place->typeBuild == typeBuilds::cityHall) return false;
    return true;
}

void GameUI::updateInfoCurrentPlace() {
    for (plat::Button* b : {buttonManage, buttonGo, buttonFind, buttonOpen}) show(b, false);
    MyPlayer* p = player();
    if (!p) return;
    Build* current = p->currentBuild ? p->currentBuild->getComponent<Build>() : nullptr;
    Build* place = p->choosedBuildOnMap ? p->choosedBuildOnMap : current;
    if (!place) {
        setText(textCurrentPlace, "");
        return;
    }
    std::string lines;
    if (!place->Companies.empty() && place->Companies.front()) {
        const Company& first = *place->Companies.front();
        lines += "\n'" + GlobalFunctions::getFormattedString(first.name, 0, "green") + "'";
        show(buttonManage, first.countStocksTotal > 0);
    }
    const bool here = !p->choosedBuildOnMap ||
                      (p->currentBuild && p->choosedBuildOnMap->gameObject()->name == p->currentBuild->name);
    if (here) {
        show(buttonFind, true);
        show(buttonOpen, true);
    } else {
        show(buttonGo, actualPlaceBool(place));
    }
    if (isHome(place->typeBuild) && !p->apartments.contains(place->idBuild) && place->priceRealty > 0) {
        lines += "\n" + GlobalFunctions::getFormattedString(
                            plat::formatPattern("{0}$", {plat::numberText(place->priceRealty)}), 0, "red");
        show(buttonOpen, true);
        show(buttonGo, false);
    }
    setText(textCurrentPlace, GlobalFunctions::locText(place->nameOfPlace) + lines);
}

// ---- opening a place ----

void GameUI::openPanelBuildActions() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* selected = p->choosedBuildOnMap;
    if (selected && isHome(selected->typeBuild) && !p->apartments.contains(selected->idBuild)) {
        if (selected->priceRealty <= 0) return;
        auto* popup = popup_YesNo ? popup_YesNo->getComponent<Popup_YesNo>() : nullptr;
        if (!popup) {
            plat::Log::error("GameUI: no yes/no popup for the purchase of a home");
            return;
        }
        const int32_t fontSize = popup->textInfo ? popup->textInfo->fontSize : 14;
        const std::string popularity = GlobalFunctions::locText("Popularity") + " +" +
                                       plat::numberText(selected->statusRealty);
        const std::string text =
            GlobalFunctions::locText("Max free area") +
            plat::formatPattern(" {0}m2", {plat::numberText(selected->maxFreeAreaM2)}) + "\n" +
            GlobalFunctions::getFormattedString(popularity, static_cast<int32_t>(fontSize * 1.2), "green");
        Build* place = selected;
        popup->ask(GlobalFunctions::locText(place->nameOfPlace), GlobalFunctions::getFormattedString(text, 0, "orange"),
                   plat::numberText(place->priceRealty) + "$", place->priceRealty <= p->balance,
                   [this, place] { buyHome(place); });
        return;
    }
    if (!p->currentBuild) return;
    Build* place = selected ? selected : p->currentBuild->getComponent<Build>();
    if (!place) return;
    setMode(3);
    switch (place->typeBuild) {
        case typeBuilds::butik:
            if (auto* shop = panel_Butik ? panel_Butik->getComponent<Panel_Butik>() : nullptr) shop->setShop(place, p);
            openScreen(panel_Butik, "addMyPlayer");
            cityCamera(false, sceneControl ? sceneControl->cameraButik : nullptr);
            showFullHud(false);
            return;
        case typeBuilds::carDealirship:
            if (auto* shop = panel_CarDealership ? panel_CarDealership->getComponent<Panel_CarDealership>() : nullptr)
                shop->build = place;
            openScreen(panel_CarDealership, "showPanel");
            cityCamera(false, sceneControl ? sceneControl->cameraCarDealership : nullptr);
            showFullHud(false);
            return;
        case typeBuilds::bank:
            openScreen(panel_bank, "firstInit");
            return;
        default:
            break;
    }
    const auto [own, bonus] = p->getCharm();
    if (static_cast<int64_t>(own) + bonus < place->facecontrolNeedCharm) {
        setMode(0);
        bubble(GlobalFunctions::locText("To pass face control, I need") +
                   plat::formatPattern(" {0} ", {plat::numberText(place->facecontrolNeedCharm)}) +
                   GlobalFunctions::locText("points attractiveness."),
               "Facecontrol");
        return;
    }
    if (place->priceVisit > 0 && !place->priceVisitDone) {
        auto* popup = popup_YesNo ? popup_YesNo->getComponent<Popup_YesNo>() : nullptr;
        if (!popup) {
            plat::Log::error("GameUI: no yes/no popup for the visit price");
            return;
        }
        popup->ask(GlobalFunctions::locText("Price") + " " + plat::numberText(place->priceVisit) + "$",
                   GlobalFunctions::locText("This is the price for per visit. Visit?"), "Yes",
                   place->priceVisit <= p->balance, [this, place] { payVisit(place); });
        return;
    }
    if (!actualPlaceBool(place)) {
        // Nothing opens here (an office, the city hall, a flat rented by others):
        // the map must go on taking taps.
        setMode(0);
        return;
    }
    showPanelActions(place);
}

void GameUI::buyHome(Build* place) {
    MyPlayer* p = player();
    if (!p || !place) return;
    p->updateBalance(-place->priceRealty, true);
    p->updateParametr("points_popularity", place->statusRealty, true, true);
    show(popup_YesNo, false);
    p->apartments.set(place->idBuild, place);
    if (p->apartments.size() > 1 && p->apartments.contains(MyPlayer::kStartFlat)) p->apartments.remove(MyPlayer::kStartFlat);
    bubble(GlobalFunctions::locText("Congratulations! You have purchased") + " " +
           GlobalFunctions::locText(place->nameOfPlace));
    p->saveData(false);
    place->updateText();
    if (sceneControl) sceneControl->updateInfoBuildOnMap();
    if (popup_YesNo)
        if (auto* popup = popup_YesNo->getComponent<Popup_YesNo>()) popup->setYesLabel("Yes");
}

void GameUI::payVisit(Build* place) {
    MyPlayer* p = player();
    if (!p || !place) return;
    if (place->typeBuild == typeBuilds::fitness && sceneControl) sceneControl->setDoneStoryTask(23);
    p->updateBalance(-place->priceVisit, true);
    showPanelActions(place);
    show(popup_YesNo, false);
    place->priceVisitDone = true;
}

void GameUI::showPanelActions(Build* build_) {
    if (!actualPlaceBool(build_)) return;
    if (build_->typeBuild == typeBuilds::apartment && sceneControl) sceneControl->setDoneStoryTask(1);
    if (auto* screen = panel_Actions ? panel_Actions->getComponent<Panel_BuildActions>() : nullptr) screen->build = build_;
    openScreen(panel_Actions, "showPanelActions", false);
}

void GameUI::openScreen(plat::GameObject* screen, const std::string& fill, bool openedMenu) const {
    if (!screen) {
        plat::Log::warning("GameUI: the screen for '" + fill + "' is missing from the scene");
        return;
    }
    screen->setActive(true);
    if (openedMenu) setMode(3);
    if (!screen->sendMessage(fill)) plat::Log::info("Screen '" + screen->name + "' is not built yet ('" + fill + "')");
}

void GameUI::cityCamera(bool on, plat::Camera* other) const {
    if (sceneControl && sceneControl->cameraScene) sceneControl->cameraScene->setEnabled(on);
    if (other) other->setEnabled(!on);
}

void GameUI::openPanelMoveActions() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* sel = p->choosedBuildOnMap;
    if ((sel && p->currentBuild && sel->idBuild != p->currentBuild->name && actualPlaceBool(sel)) || modeScreen_2) {
        if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) moving->open(sel);
        else openScreen(panel_Moving, "updateInfo", false);
        return;
    }
    bubble("So I am here!");
}

void GameUI::openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>&) {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p || !actualPlaceBool(p->choosedBuildOnMap)) return;
    if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) moving->open(p->choosedBuildOnMap);
    else openScreen(panel_Moving, "updateInfo", false);
}

void GameUI::openPanelBuyCompanyAction() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* place = p->choosedBuildOnMap;
    if (!place && p->currentBuild) place = p->currentBuild->getComponent<Build>();
    // No place: no screen, so the map keeps its input.
    if (!place) return;
    setMode(3);
    place->loadCompaniesInBuild();
    const auto first = place->getCompany(0);
    if (first && first->myCompany) {
        if (!Panel_ControlCompany::open(panel_controlCompany, place, false, 1))
            openScreen(panel_controlCompany, "updateInfo");
    } else if (!Panel_BuyCompany::open(panel_buyCompany, sceneControl, place)) {
        openScreen(panel_buyCompany, "updateInfo");
    }
}

void GameUI::openPanelEventBegin(const std::shared_ptr<CityEvent>& event_) {
    if (duringRace()) return;
    if (auto* screen = panel_eventBegin ? panel_eventBegin->getComponent<Panel_EventBegin>() : nullptr) {
        screen->sceneControl = sceneControl;
        screen->cityEvent = event_;
    }
    openScreen(panel_eventBegin, "updateInfo");
}

void GameUI::findWorkAction() {
    if (duringRace()) return;
    if (!player()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(8);
    openScreen(panel_FindWork, "showPanel");
}

void GameUI::openTasksAction() {
    if (duringRace()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(28);
    openScreen(panel_Tasks, "updateInfo");
}

void GameUI::openNavigationCity() {
    if (duringRace()) return;
    if (sceneControl) {
        sceneControl->setDoneStoryTask(3);
        sceneControl->setDoneStoryTask(4);
    }
    openScreen(panel_Navigation, "openNavigation");
}

void GameUI::openProfitExpenses() {
    if (duringRace()) return;
    openScreen(panel_ProfitExpenses, "updateInfo");
}

void GameUI::openForbesAction() {
    if (duringRace()) return;
    openScreen(panel_Forbes, "openForbesAction");
}

void GameUI::openPanelGifts() {
    if (duringRace()) return;
    openScreen(panel_Gifts, "openGiftsAction");
    show(MyPlayerUI, false);
}

void GameUI::openMyCars() {
    if (duringRace()) return;
    openScreen(panel_MyCars, "showPanel");
    cityCamera(false, sceneControl ? sceneControl->cameraMyCars : nullptr);
    showFullHud(false);
}

void GameUI::openMenuMyPlayerAction() {
    if (duringRace()) return;
    if (mode() == 3 || DataGame::mainMenuMode || DataGame::loadMiniGame || (sceneControl && sceneControl->introMode))
        return;
    if (sceneControl) sceneControl->setDoneStoryTask(10);
    openScreen(panel_MenuMyPlayer, "loadMenuMyPlayer");
    cityCamera(false, sceneControl ? sceneControl->cameraMenuPlayer : nullptr);
    showFullHud(false);
}

void GameUI::openPanelMyGamesAction() {
    show(panel_menuControl, false);
    show(panel_myGames, true);
}

void GameUI::backMyGameAction() {
    show(panel_menuControl, true);
    for (plat::GameObject* o : {panel_myGames, panel_cityEvents, panel_myCompanies, panel_stockMarket}) show(o, false);
}

void GameUI::closePanelInfoAction() {
    if (MyPlayer* p = player()) p->textInfo_1.clear();
    show(panel_Info, false);
}

// ---- the apps-panel lists ----

plat::GameObject* GameUI::listTemplate(plat::GameObject* content, plat::GameObject*& templ) const {
    if (!templ && content && content->childCount() > 0) templ = content->child(0);
    return templ;
}

void GameUI::clearRows(std::vector<plat::GameObject*>& rows) const {
    for (plat::GameObject* r : rows) plat::destroy(r);
    rows.clear();
}

plat::GameObject* GameUI::addRow(plat::GameObject* templ, plat::GameObject* content, const std::string& name,
                                 std::vector<plat::GameObject*>& rows) const {
    plat::GameObject* row = plat::instantiate(*templ, content);
    row->name = name;
    row->setActive(true);
    rows.push_back(row);
    return row;
}

void GameUI::openCityEvents() {
    if (duringRace()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(18);
    show(panel_menuControl, false);
    show(panel_cityEvents, true);
    clearRows(list_cityEventsObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentCityEvents, cityEventObject);
    if (!p || !templ) return;
    for (std::size_t i = 0; i < p->list_events.size(); ++i) {
        std::shared_ptr<CityEvent> e = p->list_events[i];
        if (!e || e->nameEvent.empty()) continue;
        plat::GameObject* row = addRow(templ, contentCityEvents, "eventList_" + std::to_string(i), list_cityEventsObjects);
        if (plat::GameObject* icon = row->findChild("ImageInd"))
            if (auto* img = icon->getComponent<plat::Image>())
                img->sprite = sceneControl ? sceneControl->crystalIcon(e->idImage) : std::string();
        setText(textAt(row, "Text_Name"), e->nameEvent);
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, e] {
                MyPlayer* pl = player();
                if (!pl) return;
                if (pl->currentBuild && pl->currentBuild->name == e->idPoint) return;
                plat::Scene* scene = gameObject()->scene();
                plat::GameObject* target = scene ? scene->find(e->idPoint) : nullptr;
                if (!target) return;
                if (e->type == typeEvent::company_news && sceneControl) sceneControl->setDoneStoryTask(19);
                openPanelEventBegin(e);
                if (sceneControl) sceneControl->updateCameraMoveToObject(target, 0, 0);
            });
    }
    templ->setActive(false);
}

void GameUI::openMyCompanies() {
    if (duringRace()) return;
    show(panel_menuControl, false);
    show(panel_myCompanies, true);
    clearRows(list_myCompaniesObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentMyCompanies, myCompaniesObject);
    if (!p || !templ) return;
    int32_t n = 0;
    for (const auto& [id, company] : p->companies) {
        if (!company || !company->myCompany) continue;
        int32_t level = 0;
        for (const auto& [key, up] : company->dict_upgrades)
            if (up.bought) level = std::max(level, key);
        plat::GameObject* row = addRow(templ, contentMyCompanies, "list_" + std::to_string(n++), list_myCompaniesObjects);
        setText(textAt(row, "Text_Name"),
                company->name + "\n" +
                    GlobalFunctions::getFormattedString(
                        GlobalFunctions::locText("Level") + plat::formatPattern(" {0}", {plat::numberText(level)}), 12,
                        "green"));
        const std::string idBuild = company->idBuild;
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, idBuild] {
                Build* place = Build::find(gameObject()->scene(), idBuild);
                MyPlayer* pl = player();
                if (!place || !pl) return;
                pl->choosedBuildOnMap = place;
                openPanelBuyCompanyAction();
            });
    }
    templ->setActive(false);
}

void GameUI::openStockMarket() {
    if (duringRace()) return;
    show(panel_menuControl, false);
    show(panel_stockMarket, true);
    clearRows(list_stockMarketObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentStockMarket, stockMarketObject);
    if (!p || !templ) return;
    int32_t n = 0;
    for (const auto& [id, company] : p->companies) {
        if (!company || company->currentPriceStock == 0) continue;
        plat::GameObject* row = addRow(templ, contentStockMarket, "list_" + std::to_string(n++), list_stockMarketObjects);
        setText(textAt(row, "Text_Name"), GlobalFunctions::locText("Company ") + company->name);
        setText(textAt(row, "ImageLayer/Text_Course"),
                plat::formatPattern("{0}$", {plat::numberText(company->currentPriceStock)}));
        setText(textAt(row, "Text_Stocks"),
                plat::formatPattern("{0}/{1}", {plat::numberText(company->myStocks),
                                                plat::numberText(company->countStocksTotal)}));
        const std::string idBuild = company->idBuild;
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, idBuild] {
                Build* place = Build::find(gameObject()->scene(), idBuild);
                if (!place || duringRace()) return;
                if (!Panel_ControlCompany::open(panel_controlCompany, place, true, 3))
                    openScreen(panel_controlCompany, "updateInfo");
                backMyGameAction();
            });
    }
    templ->setActive(false);
}

// ---- the control panel ----

void GameUI::hideControlPanelAction() {
    if (!panel_MainControl) return;
    startedPanelHide = true;
    hidePanelControl = true;
    pos_panelControl = panelShownPos_ + plat::Vec3{kPanelSlide, 0, 0};
    backMyGameAction();
}

void GameUI::showControlPanelAction() {
    if (!panel_MainControl) return;
    panel_MainControl->setActive(true);  // it slides in from off the screen
    startedPanelHide = true;
    hidePanelControl = false;
    pos_panelControl = panelShownPos_;
    if (sceneControl) sceneControl->setDoneStoryTask(3);
}

void GameUI::slideStep() {
    if (!startedPanelHide || mode() == 3 || !panel_MainControl) return;
    plat::Vec3 at = panel_MainControl->transform.localPosition();
    const float t = std::clamp(plat::Time::deltaTime * 10.0f, 0.0f, 1.0f);
    at = at + (pos_panelControl - at) * t;
    panel_MainControl->transform.setLocalPosition(at);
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
    if (panel_currentPlace && panel_Moving) panel_currentPlace->setActive(!panel_Moving->activeSelf());
    if (MyPlayer* p = player())
        setText(textCountEvents, plat::numberText(static_cast<int32_t>(p->list_events.size())));
}

// ---- bubbles, ads, map buttons ----

void GameUI::showHelp(const std::string& type) {
    if (type.empty() || !DataGame::dict_Helps.contains(type)) return;
    if (MyPlayer* p = player()) p->updateTextInfo(DataGame::dict_Helps.get(type), "Help", true, true, false, false);
}

void GameUI::showCurrentTaskAction() {
    MyPlayer* p = player();
    if (!p || p->currentNumberStoryTask == 0) return;
    const auto* step = DataGame::dict_StoryTasks.find(p->currentNumberStoryTask);
    if (!step || !*step) return;
    const StoryTask& s = **step;
    if ((s.idHuman && !s.idHuman->empty()) || s.textOfTask.empty()) return;
    const std::string title = s.title && !s.title->empty() ? *s.title : p->namePlayer;
    p->updateTextInfo(GlobalFunctions::locText(s.textOfTask.front()), title, true, true, false, false);
}

void GameUI::updateBonusMoneyADS() {
    MyPlayer* p = player();
    float c = static_cast<float>((p ? p->balance : 0) / 100);
    if (c < 300) c = 600;
    c = std::min(c, 1500.0f);
    moneyBonusADS = plat::roundHalfEven(plat::Random::global().range(300.0f, c));
    // The cash ad pays what the HUD shows.
    if (auto* ad = RewardAd_GetCashBonus::forHud(buttonAdsGetMoney, gameObject())) ad->moneyBonus = moneyBonusADS;
    setText(textBonusMoneyADS,
            GlobalFunctions::locText("Get bonus") +
                GlobalFunctions::getFormattedString(plat::formatPattern("\n +{0}$", {plat::numberText(moneyBonusADS)}),
                                                    0, "green"));
}

void GameUI::findCurrentBuildAction() {
    MyPlayer* p = player();
    if (!p || !p->currentBuild || !sceneControl) return;
    plat::GameObject* target = p->choosedBuildOnMap ? p->choosedBuildOnMap->gameObject() : p->currentBuild;
    sceneControl->updateCameraMoveToObject(target, 0, 0);
}

void GameUI::scaleMapAction() {
    if (!sceneControl) return;
    // Near and far take turns: 1 -> 2 -> 1.
    if (++sceneControl->modeScaleMap > 2) sceneControl->modeScaleMap = 1;
    sceneControl->scaleMapCamera();
}

void GameUI::openMyGameAction(int32_t type) {
    if (type < 1 || type > 3) return;
    const std::string n = std::to_string(type);
    const std::string url = configured("VANTOREL_STORE_PAGE_" + n, "storePage_" + n);
    if (url.empty()) {
        plat::Log::info("Store page " + n + ": no address is configured");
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

void GameUI::updateSky(float time, float dayLength) {
    if (sceneControl) sceneControl->updateSky(time, dayLength);
}

// ---- scene-bound operations ----

bool GameUI::onMessage(const std::string& op) {
    static const plat::OrderedDict<std::string, void (GameUI::*)()> kPlain = {
        {"nextDayAction", &GameUI::nextDayAction},
        {"openPanelBuildActions", &GameUI::openPanelBuildActions},
        {"openPanelMoveActions", &GameUI::openPanelMoveActions},
        {"openPanelBuyCompanyAction", &GameUI::openPanelBuyCompanyAction},
        {"openPanelCompanyActions", &GameUI::openPanelCompanyActions},
        {"findWorkAction", &GameUI::findWorkAction},
        {"openTasksAction", &GameUI::openTasksAction},
        {"openNavigationCity", &GameUI::openNavigationCity},
        {"openProfitExpenses", &GameUI::openProfitExpenses},
        {"openForbesAction", &GameUI::openForbesAction},
        {"openPanelGifts", &GameUI::openPanelGifts},
        {"openMyCars", &GameUI::openMyCars},
        {"openMenuMyPlayerAction", &GameUI::openMenuMyPlayerAction},
        {"openPanelMyGamesAction", &GameUI::openPanelMyGamesAction},
        {"openCityEvents", &GameUI::openCityEvents},
        {"openMyCompanies", &GameUI::openMyCompanies},
        {"openStockMarket", &GameUI::openStockMarket},
        {"backMyGameAction", &GameUI::backMyGameAction},
        {"hideControlPanelAction", &GameUI::hideControlPanelAction},
        {"showControlPanelAction", &GameUI::showControlPanelAction},
        {"closePanelInfoAction", &GameUI::closePanelInfoAction},
        {"showCurrentTaskAction", &GameUI::showCurrentTaskAction},
        {"findCurrentBuildAction", &GameUI::findCurrentBuildAction},
        {"scaleMapAction", &GameUI::scaleMapAction},
        {"updateIndicators", &GameUI::updateIndicators},
    };
    if (auto* h = kPlain.find(op)) {
        (this->*(*h))();
        return true;
    }
    const std::string& arg = plat::messageArgument();
    auto number = [&arg] { return static_cast<int32_t>(std::strtol(arg.c_str(), nullptr, 10)); };
    if (op == "showHelp") {
        showHelp(arg);
        return true;
    }
    if (op == "openMyGameAction") {
        openMyGameAction(number());
        return true;
    }
    if (op == "screenAction") {
        screenAction(number());
        return true;
    }
    if (op == "exitInMainMenu") {
        if (sceneControl) MainMenu::exitInMainMenu(*sceneControl);
        return true;
    }
    return false;
}
