// The night and the day's end: the Next-day button's warnings, thirty ticks
// of 0.1 s that turn the sky, the hospital check and the summary at tick 20,
// and at tick 30 everything that makes the next day.
#include <algorithm>

#include "city/Panel_Moving.h"
#include "hubs/SceneControl.h"
#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/CityEventGenerator.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "hubs/GameUI.h"
#include "player/MyPlayer.h"
#include "player/DayEnd.h"
#include "player/Night.h"
#include "screens/Panel_InfoEndDay.h"
#include "screens/PopupNextDay.h"

namespace {

// Groups the four company checks, so that generateEvents can hold them to one a day between them.
bool isAudit(typeEvent t) {
    return t == typeEvent::company_tax || t == typeEvent::company_fire || t == typeEvent::company_immigration ||
           t == typeEvent::company_criminal;
}

}  // namespace

// Three things call for a question first: energy of 50 or more, events still on the list, or being
// away from home. With energy 49, no events and the player at home, the night starts at once. At
// energy 50 the prompt opens and shows the lines that apply.
void GameUI::nextDayAction() {
    MyPlayer* p = player();
    if (!p || nextDayStart || duringRace()) return;
    const bool energyLeft = p->energy >= 50;
    const bool eventsOpen = !p->list_events.empty();
    const bool away = Night::awayFromHome(Build::of(p->currentBuild));
    if (!energyLeft && !eventsOpen && !away) {
        startNextDay();
        return;
    }
    auto* prompt = popupNextDay_YesNo ? popupNextDay_YesNo->getComponent<PopupNextDay>() : nullptr;
    if (!prompt) {
        // Without the question the night still has to be reachable.
        plat::Log::warning("GameUI: no next-day prompt in the scene; the night starts without asking");
        startNextDay();
        return;
    }
    prompt->wireOnce();
    setMode(modeGame::openedMenu);
    popupNextDay_YesNo->setActive(true);
    if (prompt->info_energy) prompt->info_energy->setActive(energyLeft);
    if (prompt->info_events) prompt->info_events->setActive(eventsOpen);
    if (prompt->info_home) prompt->info_home->setActive(away);
    // The Yes handler is added again on each opening, so the old one must go first or the handlers
    // would pile up.
    for (plat::Button* b : {prompt->buttonYes, prompt->buttonNo})
        if (b) b->onClick.removeAllListeners();
    if (prompt->buttonYes)
        prompt->buttonYes->onClick.addListener([this] {
            setMode(modeGame::none);
            if (popupNextDay_YesNo) popupNextDay_YesNo->setActive(false);
            startNextDay();
        });
}

// Puts the counters and flags in their starting state and sets the tick chain going. The flag
// nextDayStart keeps a second call from starting another chain while a night is running.
void GameUI::startNextDay() {
    if (nextDayStart) return;
    backMyGameAction();
    if (buttonNextDay) buttonNextDay->interactable = false;
    check_H = false;
    nextDayStart = true;
    // The sky starts halfway through its cycle of 30. Tick 14 brings it to 29, tick 15 wraps it to
    // 0, and tick 30 returns it to 15, where the next night begins again.
    timeDayEffectValue = 15;
    // The first tick is counted at once, without waiting, so thirty ticks need only 29 waits.
    timeCount();
    if (nextDayStart) invoke("timer", kNightTick, [this] { timer(); });
}

void GameUI::timer() {
    if (!nextDayStart) return;
    timeCount();
    // Each tick schedules the next one. The flag is read again after timeCount because tick 30
    // runs endOfDay, which clears it; scheduling regardless would leave a stray tick behind.
    if (nextDayStart) invoke("timer", kNightTick, [this] { timer(); });
}

void GameUI::timeCount() {
    // During a pause the timer keeps firing but nothing is counted, so the night resumes at the
    // same tick once the flag is cleared.
    if (pauseTimeDay) return;
    ++timeDay;
    if (++timeDayEffectValue > 29) timeDayEffectValue = 0;
    updateSky(static_cast<float>(timeDayEffectValue), static_cast<float>(kNightTicks));

    if (SceneControl* sc = sceneLinks(); timeDay == 10 && sc)
        for (plat::Renderer* r : sc->list_windowR) r->setEnabled(true);
    if (timeDay == 20) {
        if (SceneControl* sc = sceneLinks())
            for (plat::Renderer* r : sc->list_windowR) r->setEnabled(false);
        // The health check comes before the summary, so a hospital bill added by moveToHospital is
        // already in the list when the summary is shown. The result stays in check_H until
        // endOfDay uses it at tick 30.
        check_H = checkHealthAndPutInHospital();
        MyPlayer* p = player();
        if (p && !p->list_infoEndDay.empty()) {
            if (panel_infoEndDay) {
                panel_infoEndDay->setActive(true);
                if (auto* summary = panel_infoEndDay->getComponent<Panel_InfoEndDay>()) summary->showInfoEndDay();
                setMode(modeGame::openedMenu);
                pauseTimeDay = true;
            }
            // Cleared even when there is no panel to show it. Entries added after this point
            // belong to the next night's summary.
            p->list_infoEndDay.clear();
        }
    }
    if (timeDay >= kNightTicks) endOfDay();
}

// Health of exactly 50 already sends the player to hospital; 51 does not. The return value tells
// the rest of the night whether that happened.
bool GameUI::checkHealthAndPutInHospital() {
    MyPlayer* p = player();
    if (!p || p->health > 50) return false;
    moveToHospital();
    return true;
}

void GameUI::moveToHospital() {
    MyPlayer* p = player();
    if (!p) return;
    // When the moving panel is available it handles the whole stay, and nothing below runs. The
    // code after it is the fallback, which moves the player and charges for the stay itself.
    if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) {
        moving->moveToBuild(Panel_Moving::hospital);
        return;
    }
    plat::Scene* scene = gameObject()->scene();
    if (plat::GameObject* hospital = scene ? scene->find("build_hospital") : nullptr) {
        p->currentBuild = hospital;
        p->currentBuildID = hospital->name;
        if (Build* b = Build::of(hospital)) p->currentDistrictID = b->idDistrict;
        if (p->myPlayerObject) p->myPlayerObject->transform.setPosition(hospital->transform.position());
        if (sceneControl) sceneControl->addEffectCurrentBuild(hospital, nullptr);
    } else {
        plat::Log::error("The hospital 'build_hospital' is missing from the scene; the player stays where they are");
    }
    // Reached whether or not the hospital was found: a missing building only leaves the player in
    // place, while the health, mood and money changes still apply.
    p->health = 100;
    p->emotions -= 20;
    p->updateBalance(-1000, true);
    bubble("Your health has dropped a lot, and you have been hospitalized!");
    p->addInfoEndDay(typeInfoDay::expenses, "Hospital", plat::formatPattern("-{0}$", {plat::numberText(1000)}), "red");
}

// The economy of the day's end is the player's; the night only runs it in order.
DayEnd GameUI::dayEnd() const { return DayEnd(*player(), plat::Random::global()); }

// Without a player the profit is 0. The test is needed because dayEnd dereferences the player.
double GameUI::getTotalProfit() const { return player() ? dayEnd().totalProfit() : 0; }

void GameUI::updateDayForAllCompanies() {
    if (player()) dayEnd().companiesDay();
}

// Runs the day's end in a fixed order: morning, job, reward or ad, companies, week, penalties,
// accounts, new events, save. The reset at the bottom also runs without a player, so the button
// never stays locked.
void GameUI::endOfDay() {
    MyPlayer* p = player();
    if (p) {
        DayEnd rules = dayEnd();
        rules.nextMorning();

        rules.jobDay(check_H);

        // The profit is read after jobDay and before the companies' day, so moving this test could
        // change its outcome. A profit below 1 or a hospital stay leads to the ad; otherwise the
        // mini-game starts.
        if (plat::toInt32Saturating(getTotalProfit()) < 1 || check_H) {
            startEveryDayADS();
        } else {
            if (sceneControl) sceneControl->setDoneStoryTask(13);
            startMiniGame(0, 0, nullptr);
        }

        updateDayForAllCompanies();
        rules.closeWeek();
        for (const std::string& text : rules.nightPenalties(check_H)) bubble(text);

        if (plat::Scene* scene = gameObject()->scene())
            for (plat::GameObject* o : scene->findWithTag("Build"))
                if (Build* b = Build::of(o)) b->priceVisitDone = false;
        rules.closeAccounts();
        generateEvents();
        // Saving waits until the accounts are closed and the new events drawn, so it sees the
        // player as the new day begins.
        p->saveData(false);
        if (sceneControl) sceneControl->updateBalance();
        updateIndicators();
    }
    cancelInvoke("timer");
    nextDayStart = false;
    timeDayEffectValue = 15;
    timeDay = 0;
    if (buttonNextDay) buttonNextDay->interactable = true;
}

// Tells whether an event of this type is already on today's list. Building events and company news
// may repeat, so they always pass. The question must be asked before the new event is added, or it
// would find itself.
bool GameUI::checkListRepeatedEvent(int32_t type_) const {
    const auto type = static_cast<typeEvent>(type_);
    if (type == typeEvent::buildEvent || type == typeEvent::company_news) return false;
    MyPlayer* p = player();
    if (!p) return false;
    return std::any_of(p->list_events.begin(), p->list_events.end(),
                       [type](const std::shared_ptr<CityEvent>& e) { return e && e->type == type; });
}

void GameUI::generateEvents() {
    MyPlayer* p = player();
    if (!p) return;
    plat::Scene* scene = gameObject()->scene();
    // The old markers go before the list is cleared and refilled; addEventsOnMap at the end puts
    // up the new ones.
    if (scene)
        for (plat::GameObject* marker : scene->findWithTag("Event")) plat::destroy(marker);
    p->list_events.clear();

    auto& rnd = plat::Random::global();
    // The upper bound is excluded, as the pool index below relies on, so a day aims for 2 or 3
    // events.
    const int32_t n = rnd.range(2, 4);
    // A type's share of the pool is its chance on each draw. buildEvent is entered twice, so it
    // has 2 chances in 4; with the four audits and a job event added it has 2 in 9.
    std::vector<typeEvent> pool = {typeEvent::race, typeEvent::buildEvent, typeEvent::buildEvent,
                                   typeEvent::company_news};
    const bool controls = std::any_of(p->companies.begin(), p->companies.end(),
                                      [](const auto& kv) { return kv.second && kv.second->myCompany; });
    const int32_t auditDraw = rnd.range(0, 100);
    // The draw runs from 0 to 99, so 0 to 20 lets the audits in: 21 chances in 100, and only for a
    // player who controls a company.
    if (controls && auditDraw <= 20)
        pool.insert(pool.end(), {typeEvent::company_criminal, typeEvent::company_fire, typeEvent::company_immigration,
                                 typeEvent::company_tax});
    if (p->jobData && p->jobData->profitDay > 0) {
        switch (p->jobData->lineOfWork) {
            case lineOfWork::none: pool.push_back(typeEvent::extraJobCareer); break;
            case lineOfWork::criminal: pool.push_back(typeEvent::extraJobCriminal); break;
            case lineOfWork::politics: pool.push_back(typeEvent::extraJobPolitics); break;
            case lineOfWork::showBusiness: pool.push_back(typeEvent::extraJobShowBusiness); break;
            case lineOfWork::sport: pool.push_back(typeEvent::extraJobSport); break;
            default: break;
        }
    }

    EventWorld world = p->eventWorld();
    world.places = CityEventGenerator::placesUnder(scene ? scene->find("BuildingsActive") : nullptr);
    const AnnounceText announce = [p](const std::string& text, const std::string& title) {
        p->updateTextInfo(text, title, true, true, false, false);
    };

    for (int32_t i = 0; i < n; ++i) {
        // A rejected draw is tried again up to the limit, after which the slot stays empty. The
        // day may then have fewer events than n, and the ids may skip a number, such as event_0
        // followed by event_2.
        for (int32_t attempt = 0; attempt < kMaxEventRedraws; ++attempt) {
            auto event = std::make_shared<CityEvent>();
            event->id = "event_" + std::to_string(i);
            // On day 2 or at story task 21 the first slot is fixed as company news, and its
            // redraws keep that type.
            const bool news = i == 0 && (p->day == 2 || p->currentNumberStoryTask == 21);
            event->type = news ? typeEvent::company_news : pool[static_cast<std::size_t>(rnd.range(0, static_cast<int32_t>(pool.size())))];
            event->idImage = "icon_crystal_" + std::to_string(rnd.range(1, 10));
            event->level = modeScreen_5 ? 7 : CityEventGenerator::getCurrentLevelEvent(*p);
            const EventProposal proposal = CityEventGenerator::generateEvent(event, world);
            if (!proposal.made()) continue;
            if (checkListRepeatedEvent(static_cast<int32_t>(event->type))) continue;
            // The repeat check above stops only the same type. This one stops a second audit of a
            // different type, such as company_fire when company_tax is already listed.
            if (isAudit(event->type) &&
                std::any_of(p->list_events.begin(), p->list_events.end(),
                            [](const std::shared_ptr<CityEvent>& e) { return e && isAudit(e->type); }))
                continue;
            // Only an event that stays on the list may touch its company.
            CityEventGenerator::acceptEvent(proposal, announce);
            p->list_events.push_back(event);
            break;
        }
    }
    if (sceneControl) sceneControl->addEventsOnMap();
}
