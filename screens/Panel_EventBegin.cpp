/*
 * Fills a dialog from the event the opener stored and runs that event when the player confirms.
 * updateInfo() must run first on each opening: it resets the car choice, writes the texts and ends
 * by setting the begin button. refusal() is the single test of whether the event can start, read
 * both by the button and again by beginEventAction(). The car arrows change currentCar, which
 * refusal() and startRace() then use. beginEventAction() closes the dialog before it hands over to
 * one handler per kind, and those handlers rely on its checks of event, hub and player.
 */
#include "screens/Panel_EventBegin.h"

#include <nlohmann/json.hpp>

#include "content/Build.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/CityEventRewards.h"

namespace {

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void setInteractable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}
std::string num(const std::string& pattern, double v) { return plat::formatPattern(pattern, {plat::numberText(v)}); }
// A range test on the enum: it holds only while the audit kinds stay next to each other in
// typeEvent, with company_tax first and company_criminal last. isSideJob() depends on the order in
// the same way.
bool isAudit(typeEvent t) { return t >= typeEvent::company_tax && t <= typeEvent::company_criminal; }
bool isSideJob(typeEvent t) { return t >= typeEvent::extraJobCareer && t <= typeEvent::extraJobCriminal; }

}  // namespace

// Sections whose value is zero or empty are hidden, but their texts are still written, so an old
// value cannot reappear when a section is shown again. Without an event it returns early, after
// the car choice has been cleared.
void Panel_EventBegin::updateInfo() {
    wireOnce();
    show(list_chooseCar, false);
    // Index, car and list are reset together for every kind, so a car picked for an earlier race
    // does not linger in a later event.
    indexCar = 0;
    currentCar = nullptr;
    list_cars.clear();
    if (!cityEvent) {
        plat::Log::warning("Event start: no event to show");
        return;
    }
    const CityEvent& e = *cityEvent;
    show(list_info, !e.description.empty());
    show(list_profit, e.bonus_money != 0);
    show(list_bet, e.needMoney != 0);
    show(list_needPetrol, e.needPetrol != 0);
    show(list_points, CityEventRewards::hasPointsOrBonus(e));

    setText(text_nameEvent, e.nameEvent);
    setText(text_level, GlobalFunctions::locText("Level") + plat::formatPattern(" {0}", {plat::numberText(e.level)}));
    setText(text_description, e.description);
    setText(text_profit, num("+{0}$", e.bonus_money));
    setText(text_bet, num("{0}$", e.needMoney));
    setText(text_needPetrol, num("{0}L", e.needPetrol));

    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    // getCars() leaves indexCar alone; the reset to 0 above is what makes front() and the index
    // agree.
    if (e.type == typeEvent::race) {
        getCars();
        currentCar = list_cars.empty() ? nullptr : list_cars.front();
        updateEnabledButtonsCar();
        updateInfoCar();
        show(list_chooseCar, !list_cars.empty());
    }
    // Runs after the general texts because it overwrites two of them: the title becomes the
    // company's name if the player has that company, and the level line becomes the news heading.
    if (e.type == typeEvent::company_news) {
        if (const auto* company = p ? p->companies.find(e.idCompany) : nullptr; company && *company)
            setText(text_nameEvent, "Company " + (*company)->name);
        setText(text_level, GlobalFunctions::locText("Today News!"));
    }
    // All lines go to the same three widgets, so with several lines the last one is what stays
    // visible.
    for (const auto& line : CityEventRewards::bonusLines(e, sceneControl, false))
        updateBonus(line.icon, line.name, line.value);
    // Comes last since refusal() reads currentCar, which the race branch has only just set.
    updateEnableButtons();
}

void Panel_EventBegin::getCars() {
    list_cars.clear();
    if (MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr)
        for (const auto& [id, car] : p->cars)
            if (car) list_cars.push_back(car);
}

// The arrows stop at the ends and do not wrap. With 3 cars, index 0 allows only next, index 1 both
// and index 2 only back; with no cars both are off.
void Panel_EventBegin::updateEnabledButtonsCar() {
    const int32_t count = static_cast<int32_t>(list_cars.size());
    setInteractable(button_backCar, count > 0 && indexCar > 0);
    setInteractable(button_nextCar, count > 0 && indexCar < count - 1);
}

void Panel_EventBegin::updateInfoCar() {
    if (!currentCar) {
        setText(text_nameCar, "");
        return;
    }
    // The stage line is drawn at 80% of the name's font size, cut to a whole number: a size of 36
    // gives 28.8 and so 28.
    const int32_t size = text_nameCar ? static_cast<int32_t>(text_nameCar->fontSize * 0.8) : 0;
    const std::string stage =
        GlobalFunctions::locText("Stage") + plat::formatPattern(" {0}", {plat::numberText(currentCar->stageUpgrade)});
    setText(text_nameCar, currentCar->nameCar + "\n" + GlobalFunctions::getFormattedString(stage, size, "orange"));
}

void Panel_EventBegin::updateBonus(const std::string& icon, const std::string& name, const std::string& value) {
    if (img_bonus) img_bonus->sprite = icon;
    setText(text_nameBonus, GlobalFunctions::locText(name));
    setText(text_valueBonus, value);
}

// Later tests overwrite earlier ones, so money has the last word: a race with no car, a stake of
// 500 and a balance of 200 reports the money, not the car. Amounts equal to the need are enough,
// for petrol and for money. A missing player counts as unable to pay whenever money is needed.
std::string Panel_EventBegin::refusal() const {
    if (!cityEvent) return "No event";
    const CityEvent& e = *cityEvent;
    std::string why;
    if (e.type == typeEvent::race) {
        if (!currentCar) why = "Need car";
        else if (e.needPetrol > 0 && currentCar->petrol < e.needPetrol) why = "Need petrol";
    }
    const MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (e.needMoney > 0 && (!p || e.needMoney > p->balance)) why = "Not enough money";
    return why;
}

// Needs a fresh call whenever the event or the chosen car changes, as the petrol test depends on
// the car. A refusal replaces the caption of the kind, so the button itself tells why it is off.
void Panel_EventBegin::updateEnableButtons() {
    wireOnce();
    if (!button_begin || !cityEvent) return;
    std::string caption = "Begin";
    const typeEvent t = cityEvent->type;
    if (isAudit(t)) caption = "Pay a bribe";
    else if (t == typeEvent::buildEvent) caption = "Get a bonus";
    else if (t == typeEvent::company_news) caption = "Open stock market";
    const std::string why = refusal();
    if (!why.empty()) caption = why;
    button_begin->interactable = why.empty();
    // The label is looked up by its child name "Text"; if that child is renamed the button still
    // switches on and off, but its caption no longer changes.
    if (plat::GameObject* label = button_begin->gameObject()->findChild("Text"))
        setText(label->getComponent<plat::Text>(), GlobalFunctions::locText(caption));
}

void Panel_EventBegin::beginEventAction() {
    wireOnce();
    if (!cityEvent || !sceneControl || !sceneControl->livePlayer()) return;
    // The button is the guard; a call that gets past it starts nothing either.
    if (const std::string why = refusal(); !why.empty()) {
        plat::Log::warning("Event '" + cityEvent->nameEvent + "' cannot start: " + why);
        return;
    }
    // Dialog and mode are reset before the handler runs, not after: startRace() may set openedMenu
    // again on failure, and a later reset would undo that.
    gameObject()->setActive(false);
    sceneControl->setMode(modeGame::none);
    const typeEvent t = cityEvent->type;
    if (t == typeEvent::race) startRace();
    else if (t == typeEvent::buildEvent) freeEvent();
    else if (isSideJob(t)) sideJob();
    else if (t == typeEvent::company_news) companyNews();
    else if (isAudit(t)) payBribe();
    else plat::Log::warning("Event '" + cityEvent->nameEvent + "' has no kind to start");
    // freeEvent() refreshes the HUD itself once its points are granted, so it is left out here.
    if (t != typeEvent::buildEvent) refreshHud();
}

void Panel_EventBegin::startRace() {
    // The stake and the prize are booked by the result screen.
    if (sceneControl->beginRace(cityEvent, currentCar)) return;
    // No race could be set up: the dialog stays for the player to close.
    gameObject()->setActive(true);
    // Takes back both steps beginEventAction() made before the call, the hidden dialog and the
    // cleared mode.
    sceneControl->setMode(modeGame::openedMenu);
}

void Panel_EventBegin::freeEvent() {
    MyPlayer& p = *sceneControl->livePlayer();
    // Keeps a reference of its own, because the event is still read for its points after the hub
    // has been told to remove it.
    const std::shared_ptr<CityEvent> e = cityEvent;
    CityEventRewards::addIndicators(p, *e);
    p.updateBalance(-e->needMoney, true);  // the entrance fee; 0 at the free kinds
    CityEventRewards::addBoosters(*e);
    sceneControl->removeEventAfterComplete(e);
    static const char* const kFun[] = {"Wow that was fun!", "I had a good time...", "Cool, I would repeat it!"};
    say(kFun[plat::Random::global().range(0, 3)]);
    CityEventRewards::grantPoints(p, *e);
    refreshHud();
}

void Panel_EventBegin::sideJob() {
    // The same event goes to the mini game and to the removal below, so this local reference
    // covers both calls.
    const std::shared_ptr<CityEvent> e = cityEvent;
    // The job's points come with the level's pay-out, not here.
    if (HudHub* ui = sceneControl->wiredHud()) ui->startMiniGame(plat::toInt32Saturating(e->bonus_money), e->level, e);
    sceneControl->removeEventAfterComplete(e);
}

void Panel_EventBegin::companyNews() {
    SceneHub& hub = *sceneControl;
    hub.setDoneStoryTask(20);
    // The event stays in the day's list: the share market removes it when the player trades.
    HudHub* ui = hub.wiredHud();
    // Both a missing HUD and a share market that does not open end here, with the mode put back to
    // none so that no menu mode is left without a screen.
    if (!ui || !ui->openShareMarket(Build::find(gameObject()->scene(), cityEvent->idPoint), cityEvent)) {
        plat::Log::warning("Event start: no share market screen for the company news");
        hub.setMode(modeGame::none);
    }
}

void Panel_EventBegin::payBribe() {
    MyPlayer& p = *sceneControl->livePlayer();
    const std::shared_ptr<CityEvent> e = cityEvent;
    // The company is looked up before anything is paid: if the player does not have it, no money
    // is taken and the event is not removed. The second test covers an entry that holds no
    // company.
    const auto* found = p.companies.find(e->idCompany);
    if (!found || !*found) {
        plat::Log::warning("Event '" + e->nameEvent + "': the company '" + e->idCompany + "' is not the player's");
        return;
    }
    Company& c = **found;
    p.updateBalance(-e->needMoney, true);
    // One payment clears all four flags and the closed days, whichever audit or raid the event
    // was.
    c.immigrationInsperction = false;
    c.fireInspection = false;
    c.taxAudit = false;
    c.banditRaid = false;
    c.daysClosed = 0;
    sceneControl->removeEventAfterComplete(e);
    // A single bribe counts towards both tasks.
    p.setCountActionInTask(typeTask::payBribes_5, 1);
    p.setCountActionInTask(typeTask::payBribes_20, 1);
    say("It cost a bribe! But something needs to be done about it! Maybe it's time to upgrade the company?");
}

// Uses sceneControl unchecked; beginEventAction() has tested it before any path leads here. The
// HUD may be absent, and then only the balance is refreshed.
void Panel_EventBegin::refreshHud() const {
    sceneControl->updateBalance();
    if (sceneControl->wiredHud()) sceneControl->wiredHud()->updateIndicators();
}

void Panel_EventBegin::say(const std::string& text) const {
    MyPlayer& p = *sceneControl->livePlayer();
    p.updateTextInfo(GlobalFunctions::locText(text), p.namePlayer, true, true, false, false);
}

void Panel_EventBegin::nextCatAction() {
    // The size is made signed before the subtraction. For an empty list this gives -1, so the
    // index stays 0; unsigned arithmetic would wrap to a huge number and let it grow.
    if (indexCar < static_cast<int32_t>(list_cars.size()) - 1) ++indexCar;
    currentCar = list_cars.empty() ? nullptr : list_cars[static_cast<std::size_t>(indexCar)];
    updateEnabledButtonsCar();
    // The next car may have too little petrol where the last one had enough, so the begin button
    // is judged again.
    updateEnableButtons();
    updateInfoCar();
}

void Panel_EventBegin::backCatAction() {
    // The lower bound keeps the index from going negative, which the cast to size_t below would
    // turn into a huge one.
    if (indexCar > 0) --indexCar;
    currentCar = list_cars.empty() ? nullptr : list_cars[static_cast<std::size_t>(indexCar)];
    updateEnabledButtonsCar();
    updateEnableButtons();
    updateInfoCar();
}

// Leaves without starting or booking anything; the event stays set on the dialog.
void Panel_EventBegin::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
