// The night and the day's end: the Next-day button's warnings, thirty ticks
// of 0.1 s that turn the sky, the hospital check and the summary at tick 20,
// and at tick 30 everything that makes the next day.
#include <algorithm>
#include <limits>

#include "city/Panel_Moving.h"
#include "hubs/SceneControl.h"
#include "content/Bank.h"
#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/CityEventGenerator.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "content/SharePrice.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "hubs/GameUI.h"
#include "player/MyPlayer.h"
#include "player/Night.h"
#include "screens/Panel_InfoEndDay.h"
#include "screens/PopupNextDay.h"

namespace {

bool isAudit(typeEvent t) {
    return t == typeEvent::company_tax || t == typeEvent::company_fire || t == typeEvent::company_immigration ||
           t == typeEvent::company_criminal;
}

}  // namespace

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
    for (plat::Button* b : {prompt->buttonYes, prompt->buttonNo})
        if (b) b->onClick.removeAllListeners();
    if (prompt->buttonYes)
        prompt->buttonYes->onClick.addListener([this] {
            setMode(modeGame::none);
            if (popupNextDay_YesNo) popupNextDay_YesNo->setActive(false);
            startNextDay();
        });
}

void GameUI::startNextDay() {
    if (nextDayStart) return;
    backMyGameAction();
    if (buttonNextDay) buttonNextDay->interactable = false;
    check_H = false;
    nextDayStart = true;
    timeDayEffectValue = 15;
    timeCount();
    if (nextDayStart) invoke("timer", kNightTick, [this] { timer(); });
}

void GameUI::timer() {
    if (!nextDayStart) return;
    timeCount();
    if (nextDayStart) invoke("timer", kNightTick, [this] { timer(); });
}

void GameUI::timeCount() {
    if (pauseTimeDay) return;
    ++timeDay;
    if (++timeDayEffectValue > 29) timeDayEffectValue = 0;
    updateSky(static_cast<float>(timeDayEffectValue), static_cast<float>(kNightTicks));

    if (SceneControl* sc = sceneLinks(); timeDay == 10 && sc)
        for (plat::Renderer* r : sc->list_windowR) r->setEnabled(true);
    if (timeDay == 20) {
        if (SceneControl* sc = sceneLinks())
            for (plat::Renderer* r : sc->list_windowR) r->setEnabled(false);
        check_H = checkHealthAndPutInHospital();
        MyPlayer* p = player();
        if (p && !p->list_infoEndDay.empty()) {
            if (panel_infoEndDay) {
                panel_infoEndDay->setActive(true);
                if (auto* summary = panel_infoEndDay->getComponent<Panel_InfoEndDay>()) summary->showInfoEndDay();
                setMode(modeGame::openedMenu);
                pauseTimeDay = true;
            }
            p->list_infoEndDay.clear();
        }
    }
    if (timeDay >= kNightTicks) endOfDay();
}

bool GameUI::checkHealthAndPutInHospital() {
    MyPlayer* p = player();
    if (!p || p->health > 50) return false;
    moveToHospital();
    return true;
}

void GameUI::moveToHospital() {
    MyPlayer* p = player();
    if (!p) return;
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
    p->health = 100;
    p->emotions -= 20;
    p->updateBalance(-1000, true);
    bubble("Your health has dropped a lot, and you have been hospitalized!");
    p->addInfoEndDay(typeInfoDay::expenses, "Hospital", plat::formatPattern("-{0}$", {plat::numberText(1000)}), "red");
}

void GameUI::jobDay() {
    MyPlayer* p = player();
    if (!p || !p->jobData || check_H) return;
    Job& job = *p->jobData;
    const auto [work, rest] = job.workDays;
    job.dayWork = Night::nextWorkDay(job.dayWork, work, rest);
    if (Night::isWorkDay(job.dayWork, work, rest)) {
        p->energy += job.energy;
        p->emotions += job.emotions;
    } else {
        p->addInfoEndDay(typeInfoDay::profit, "Today is a day off!", "", "orange");
    }
}

double GameUI::getTotalProfit() const {
    MyPlayer* p = player();
    if (!p) return 0;
    double total = 0;
    if (p->jobData) {
        const auto [work, rest] = p->jobData->workDays;
        if (Night::isWorkDay(p->jobData->dayWork, work, rest)) total += p->jobData->getProfit(p);
    }
    for (const auto& [id, c] : p->companies)
        if (c && c->myCompany && c->daysClosed <= 0) total += c->getCurrentProfit(p->day);
    return total;
}

void GameUI::updateDayForAllCompanies() {
    MyPlayer* p = player();
    if (!p) return;
    const bool weekEnd = p->dayWeek >= 8;
    for (const auto& [id, cp] : p->companies) {
        if (!cp) continue;
        Company& c = *cp;
        const int32_t factor = c.stockTrend != 0 ? static_cast<int32_t>(c.stockTrend) : plat::Random::global().range(85, 115);
        const double newPrice = stepSharePrice(c.currentPriceStock, factor);
        c.stockTrend = 0;
        if (!c.dict_stockPriceByDays.contains(p->day)) {
            c.dict_stockPriceByDays.set(p->day, newPrice);
            c.currentPriceStock = newPrice;
        }
        if (c.myCompany) {
            if (c.daysClosed <= 0) {
                // The audits are over once the company is open again; the tax audit too.
                c.fireInspection = false;
                c.immigrationInsperction = false;
                c.taxAudit = false;
            } else if (--c.daysClosed == 0) {
                p->addInfoEndDay(typeInfoDay::eventDay, c.name, "opened", "green");
            } else {
                p->addInfoEndDay(typeInfoDay::eventDay, c.name + " - days before opening",
                                 plat::formatPattern("{0}", {plat::numberText(c.daysClosed)}), "red");
            }
            if (c.banditRaid) {
                const float taken = Night::raidTaken(plat::Random::global().range(2.0f, 10.0f), c.myStocks);
                c.myStocks -= static_cast<int32_t>(taken);
                c.banditRaid = false;
                p->addInfoEndDay(typeInfoDay::eventDay, "Stocks " + c.name,
                                 plat::formatPattern("{0}", {plat::numberText(taken)}), "red");
                p->updateTextInfo(GlobalFunctions::locText("The bandits took the stocks in the amount of") +
                                      plat::formatPattern(" {0}.", {plat::numberText(taken)}),
                                  "", true, true, false, false);
                if (c.countStocksTotal * 0.4 > c.myStocks) {
                    c.myCompany = false;
                    c.myStocks = std::max(c.myStocks, 0);
                    p->updateTextInfo(GlobalFunctions::locText("You have lost a controlling stake in the company ") +
                                          c.name + ".",
                                      "", true, true, false, false);
                }
            }
        }
        if (weekEnd && c.myStocks > 0) {
            const double dividend = Night::weeklyDividend(newPrice, c.myStocks);
            p->updateBalance(dividend, true);
            p->addInfoEndDay(typeInfoDay::profit, c.name + " Company's dividends",
                             plat::formatPattern("+{0}$", {plat::numberText(dividend)}), "green");
        }
    }
}

void GameUI::weekEnd() {
    MyPlayer* p = player();
    if (!p) return;
    if (Build* flat = p->apartments.get(MyPlayer::kStartFlat); flat && flat->priceRent > 0) {
        p->updateBalance(-flat->priceRent, true);
        p->addInfoEndDay(typeInfoDay::expenses, "Rent for apartments",
                         plat::formatPattern("-{0}$", {plat::numberText(flat->priceRent)}), "red");
    }
    // Copied: a money change saves, and the save must not see the table change under it.
    std::vector<Build*> homes;
    for (const auto& [id, home] : p->apartments) homes.push_back(home);
    for (Build* home : homes) {
        if (!home || home->priceRent != 0 || home->priceRealty <= 0) continue;
        const double bill = Night::weeklyBill(home->priceRealty);
        p->updateBalance(-bill, true);
        p->addInfoEndDay(typeInfoDay::expenses, "Bill for " + GlobalFunctions::locText(home->nameOfPlace),
                         plat::formatPattern("-{0}$", {plat::numberText(bill)}), "red");
    }
}

void GameUI::endOfDay() {
    MyPlayer* p = player();
    if (p) {
        // The count stops at the last day a 32-bit save holds.
        if (p->day < std::numeric_limits<int32_t>::max()) p->day += 1;
        p->dayWeek += 1;
        p->energy = 100;
        p->food -= 80;
        p->emotions -= 20;

        jobDay();

        if (plat::toInt32Saturating(getTotalProfit()) < 1 || check_H) {
            startEveryDayADS();
        } else {
            if (sceneControl) sceneControl->setDoneStoryTask(13);
            startMiniGame(0, 0, nullptr);
        }

        updateDayForAllCompanies();
        if (p->dayWeek > 7) {
            weekEnd();
            p->dayWeek = 1;
        }

        if (Night::awayFromHome(Build::of(p->currentBuild))) {
            p->energy -= 50;
            p->emotions -= 10;
            bubble("You didn't spend the night in an apartment or a hotel today, so your indicators have dropped!");
        }
        if (const float loss = Night::drinkPenalty(p->intox); loss > 0) {
            p->energy -= loss;
            bubble("Your energy has dropped a bit because you drank a lot of alcohol yesterday!");
        }
        p->intox = 0;
        if (p->food <= 20) p->energy -= 10;
        if (p->emotions <= 20) p->energy -= 10;
        if (p->food <= 10 && p->energy <= 40 && p->emotions <= 10 && !check_H) {
            bubble("You lose health because your stats have dropped!");
            p->health -= 25;
        }
        for (float* v : {&p->energy, &p->food, &p->emotions, &p->health}) *v = std::max(*v, 0.0f);

        if (plat::Scene* scene = gameObject()->scene())
            for (plat::GameObject* o : scene->findWithTag("Build"))
                if (Build* b = Build::of(o)) b->priceVisitDone = false;
        p->actions_limit = {};
        if (p->bankData) {
            BankCustomerOf<MyPlayer> customer(*p);
            p->bankData->updateBankDay(&customer);
        }
        generateEvents();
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
    if (scene)
        for (plat::GameObject* marker : scene->findWithTag("Event")) plat::destroy(marker);
    p->list_events.clear();

    auto& rnd = plat::Random::global();
    const int32_t n = rnd.range(2, 4);
    std::vector<typeEvent> pool = {typeEvent::race, typeEvent::buildEvent, typeEvent::buildEvent,
                                   typeEvent::company_news};
    const bool controls = std::any_of(p->companies.begin(), p->companies.end(),
                                      [](const auto& kv) { return kv.second && kv.second->myCompany; });
    const int32_t auditDraw = rnd.range(0, 100);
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

    EventWorld world = CityEventGenerator::worldOf(*p);
    world.places = CityEventGenerator::placesUnder(scene ? scene->find("BuildingsActive") : nullptr);
    const AnnounceText announce = [p](const std::string& text, const std::string& title) {
        p->updateTextInfo(text, title, true, true, false, false);
    };

    for (int32_t i = 0; i < n; ++i) {
        for (int32_t attempt = 0; attempt < kMaxEventRedraws; ++attempt) {
            auto event = std::make_shared<CityEvent>();
            event->id = "event_" + std::to_string(i);
            const bool news = i == 0 && (p->day == 2 || p->currentNumberStoryTask == 21);
            event->type = news ? typeEvent::company_news : pool[static_cast<std::size_t>(rnd.range(0, static_cast<int32_t>(pool.size())))];
            event->idImage = "icon_crystal_" + std::to_string(rnd.range(1, 10));
            event->level = modeScreen_5 ? 7 : CityEventGenerator::getCurrentLevelEvent(*p);
            const EventProposal proposal = CityEventGenerator::generateEvent(event, world);
            if (!proposal.made()) continue;
            if (checkListRepeatedEvent(static_cast<int32_t>(event->type))) continue;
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
