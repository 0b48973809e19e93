/*
 * Gives the HudHub operations declared in the header a default body, so an object that overrides
 * nothing can still be called. Commands log their own name and return; questions give the answer
 * for a missing HUD: false, 0, null, an empty list or modeGame::none. A few questions answer
 * without logging. Nothing is remembered between calls, and unwired() hands out one shared
 * instance.
 */
#include "player/HudHub.h"

#include "platform/Log.h"

// The defaults stand for a HUD hub that is not there: each logs and leaves
// everything as it was.
namespace {
// Prefixes the operation's name, so a default timer() logs "HUD hub not wired: timer".
void notWired(const char* what) { plat::Log::info(std::string("HUD hub not wired: ") + what); }

// Adds no behaviour: each call lands in the defaults below. Being in the unnamed namespace, it is
// reachable elsewhere only as the HudHub& from unwired().
class UnwiredHudHub final : public plat::ComponentOf<UnwiredHudHub, HudHub> {};
}  // namespace

// The instance is built on the first call and shared by later callers, who get a reference and
// must not delete it.
HudHub& HudHub::unwired() {
    static UnwiredHudHub hub;
    return hub;
}

void HudHub::modeMainMenu() { notWired("modeMainMenu"); }
// Calls modeMainMenu() virtually, so a subclass that overrides only that one still sees it run
// here. With neither overridden, two lines are logged: "set-up", then "modeMainMenu".
void HudHub::resetHud() {
    notWired("set-up");
    modeMainMenu();
}
void HudHub::hideControlPanelAction() { notWired("hideControlPanelAction"); }
void HudHub::updateIndicators() { notWired("updateIndicators"); }
void HudHub::updateInfoCurrentPlace() { notWired("updateInfoCurrentPlace"); }
// False keeps callers such as MainMenu::exitInMainMenu from treating a missing HUD as a running
// night.
bool HudHub::nightRunning() const { return false; }
// Silent because MainMenu::update asks on every update; a log line here would repeat without end.
bool HudHub::stagingScreen(int32_t) const { return false; }
void HudHub::showControlPanelAction() { notWired("showControlPanelAction"); }
bool HudHub::actualPlaceBool(const Build*) const {
    notWired("actualPlaceBool");
    return false;
}
void HudHub::openPanelBuildActions() { notWired("openPanelBuildActions"); }
void HudHub::showPanelActions(Build*) { notWired("showPanelActions"); }
void HudHub::openPanelMoveActions() { notWired("openPanelMoveActions"); }
void HudHub::openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>&) { notWired("openPanelMoveActionsEvent"); }
void HudHub::openPanelBuyCompanyAction() { notWired("openPanelBuyCompanyAction"); }
void HudHub::openPanelCompanyActions() { notWired("openPanelCompanyActions"); }
void HudHub::openPanelEventBegin(const std::shared_ptr<CityEvent>&) { notWired("openPanelEventBegin"); }
void HudHub::findWorkAction() { notWired("findWorkAction"); }
void HudHub::openTasksAction() { notWired("openTasksAction"); }
void HudHub::openNavigationCity() { notWired("openNavigationCity"); }
void HudHub::openProfitExpenses() { notWired("openProfitExpenses"); }
void HudHub::openForbesAction() { notWired("openForbesAction"); }
void HudHub::openPanelGifts() { notWired("openPanelGifts"); }
void HudHub::openMyCars() { notWired("openMyCars"); }
void HudHub::openMenuMyPlayerAction() { notWired("openMenuMyPlayerAction"); }
void HudHub::openPanelMyGamesAction() { notWired("openPanelMyGamesAction"); }
void HudHub::openCityEvents() { notWired("openCityEvents"); }
void HudHub::openMyCompanies() { notWired("openMyCompanies"); }
void HudHub::openStockMarket() { notWired("openStockMarket"); }
void HudHub::backMyGameAction() { notWired("backMyGameAction"); }
void HudHub::closePanelInfoAction() { notWired("closePanelInfoAction"); }
void HudHub::showHelp(const std::string&) { notWired("showHelp"); }
void HudHub::showCurrentTaskAction() { notWired("showCurrentTaskAction"); }
void HudHub::updateBonusMoneyADS() { notWired("updateBonusMoneyADS"); }
void HudHub::findCurrentBuildAction() { notWired("findCurrentBuildAction"); }
void HudHub::scaleMapAction() { notWired("scaleMapAction"); }
void HudHub::openMyGameAction(int32_t) { notWired("openMyGameAction"); }
void HudHub::screenAction(int32_t) { notWired("screenAction"); }
void HudHub::nextDayAction() { notWired("nextDayAction"); }
void HudHub::startNextDay() { notWired("startNextDay"); }
void HudHub::timer() { notWired("timer"); }
void HudHub::timeCount() { notWired("timeCount"); }
bool HudHub::checkHealthAndPutInHospital() {
    notWired("checkHealthAndPutInHospital");
    return false;
}
// Zero is neutral in a sum, so adding it changes no total.
double HudHub::getTotalProfit() const {
    notWired("getTotalProfit");
    return 0;
}
void HudHub::updateDayForAllCompanies() { notWired("updateDayForAllCompanies"); }
void HudHub::generateEvents() { notWired("generateEvents"); }
bool HudHub::checkListRepeatedEvent(int32_t) const {
    notWired("checkListRepeatedEvent");
    return false;
}
void HudHub::startMiniGame(int32_t, int32_t, const std::shared_ptr<CityEvent>&) { notWired("startMiniGame"); }
void HudHub::startEveryDayADS() { notWired("startEveryDayADS"); }
void HudHub::getEverydayGift() { notWired("getEverydayGift"); }
void HudHub::finishGameButtonAction(bool) { notWired("finishGameButtonAction"); }
void HudHub::finishMiniGame(double, bool, double) { notWired("finishMiniGame"); }
void HudHub::moveToHospital() { notWired("moveToHospital"); }
void HudHub::updateSky(float, float) { notWired("updateSky"); }
// False is also the answer of a scene with no share market, so the caller can tell that nothing
// opened.
bool HudHub::openShareMarket(Build*, const std::shared_ptr<CityEvent>&) {
    notWired("openShareMarket");
    return false;
}
void HudHub::openTravelTo(Build*) { notWired("openTravelTo"); }
// The `yes` callback is taken by value and dropped uncalled, so the action behind the question
// does not happen. False tells the caller that nobody was asked.
bool HudHub::askYesNo(const std::string&, const std::string&, const std::string&, bool, std::function<void()>) {
    notWired("askYesNo");
    return false;
}
void HudHub::closeYesNo() { notWired("closeYesNo"); }
void HudHub::resumeNight() { notWired("resumeNight"); }
void HudHub::refreshCharacterScreen() { notWired("refreshCharacterScreen"); }
void HudHub::refreshGarageCarInfo() { notWired("refreshGarageCarInfo"); }
// The list is static because a reference to it is returned; a local one would dangle. Being empty,
// it makes taskIconCount() 0, so there is no valid index to draw.
const std::vector<std::string>& HudHub::taskIcons() const {
    static const std::vector<std::string> none;
    return none;
}
bool HudHub::controlPanelHidden() const { return false; }
void HudHub::showCharacterButton(bool) { notWired("showCharacterButton"); }
// Callers have to test for null before filling the popup; the same holds for rewardPopup().
plat::GameObject* HudHub::giftPopup() const {
    notWired("giftPopup");
    return nullptr;
}
plat::GameObject* HudHub::rewardPopup() const {
    notWired("rewardPopup");
    return nullptr;
}
// Null without a log line, as with hub() below: callers must check before use.
MyPlayer* HudHub::player() const { return nullptr; }
SceneHub* HudHub::hub() const { return nullptr; }
// The mode is dropped, not stored: after setMode(x), mode() still answers modeGame::none.
void HudHub::setMode(modeGame) const { notWired("setMode"); }
modeGame HudHub::mode() const { return modeGame::none; }
// False, so a missing HUD does not hold screens shut.
bool HudHub::duringRace() const { return false; }
void HudHub::showFullHud(bool) { notWired("showFullHud"); }
