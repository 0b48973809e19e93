/*
 * Applies a day's end to the player in separate steps whose order the caller must keep, because
 * they share counters. nextMorning() advances day and dayWeek; companiesDay() files prices under
 * the current day and pays dividends once dayWeek is 8 or more. closeWeek() charges the week and
 * sets dayWeek back to 1, so it has to follow companiesDay() or the dividends are missed. jobDay()
 * moves the work counter that totalProfit() reads.
 */
#include "player/DayEnd.h"

#include <algorithm>
#include <limits>

#include "content/Bank.h"
#include "content/Build.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "content/SharePrice.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "player/MyPlayer.h"
#include "player/Night.h"

void DayEnd::nextMorning() {
    // The count stops at the last day a 32-bit save holds.
    if (p_.day < std::numeric_limits<int32_t>::max()) p_.day += 1;
    // Reaches 8 after the seventh night and stays there until closeWeek() resets it; both week-end
    // tests look for that value.
    p_.dayWeek += 1;
    p_.energy = 100;
    // May leave the needs below 0 for now, food 50 becoming -30; nightPenalties() lifts them to 0
    // at its end.
    p_.food -= 80;
    p_.emotions -= 20;
}

void DayEnd::jobDay(bool hospitalised) {
    // A night in hospital leaves the work counter where it stood, so the rhythm of work days and
    // days off picks up from the same place.
    if (!p_.jobData || hospitalised) return;
    Job& job = *p_.jobData;
    const auto [work, rest] = job.workDays;
    // Moved before the test, so the new day is the one judged here and later in totalProfit().
    job.dayWork = Night::nextWorkDay(job.dayWork, work, rest);
    if (Night::isWorkDay(job.dayWork, work, rest)) {
        p_.energy += job.energy;
        p_.emotions += job.emotions;
    } else {
        p_.addInfoEndDay(typeInfoDay::profit, "Today is a day off!", "", "orange");
    }
}

// Only adds up and pays nothing itself. A company that is still closed contributes nothing.
double DayEnd::totalProfit() const {
    double total = 0;
    if (p_.jobData) {
        const auto [work, rest] = p_.jobData->workDays;
        if (Night::isWorkDay(p_.jobData->dayWork, work, rest)) total += p_.jobData->getProfit(&p_);
    }
    for (const auto& [id, c] : p_.companies)
        if (c && c->myCompany && c->daysClosed <= 0) total += c->getCurrentProfit(p_.day);
    return total;
}

void DayEnd::companiesDay() {
    const bool weekEnd = p_.dayWeek >= 8;
    for (const auto& [id, cp] : p_.companies) {
        if (!cp) continue;
        Company& c = *cp;
        // A trend set beforehand replaces the random factor for a single day, as it is cleared
        // just below; without one the factor is drawn between 85 and 115.
        const int32_t factor = c.stockTrend != 0 ? static_cast<int32_t>(c.stockTrend) : random_.range(85, 115);
        const double newPrice = stepSharePrice(c.currentPriceStock, factor);
        c.stockTrend = 0;
        // A price already recorded for this day stays, and the current price with it, so the
        // history keeps one entry a day.
        if (!c.dict_stockPriceByDays.contains(p_.day)) {
            c.dict_stockPriceByDays.set(p_.day, newPrice);
            c.currentPriceStock = newPrice;
        }
        if (c.myCompany) {
            // With 2 days left, this run reports 1 and the next one reports the opening. The audit
            // flags fall only on the run after that, when the count is already 0 on entry.
            if (c.daysClosed <= 0) {
                // The audits are over once the company is open again; the tax audit too.
                c.fireInspection = false;
                c.immigrationInsperction = false;
                c.taxAudit = false;
            } else if (--c.daysClosed == 0) {
                p_.addInfoEndDay(typeInfoDay::eventDay, c.name, "opened", "green");
            } else {
                p_.addInfoEndDay(typeInfoDay::eventDay, c.name + " - days before opening",
                                 plat::formatPattern("{0}", {plat::numberText(c.daysClosed)}), "red");
            }
            if (c.banditRaid) {
                const float taken = Night::raidTaken(random_.range(2.0f, 10.0f), c.myStocks);
                // The cast drops any fraction, so the holding stays a whole number of stocks.
                c.myStocks -= static_cast<int32_t>(taken);
                c.banditRaid = false;
                p_.addInfoEndDay(typeInfoDay::eventDay, "Stocks " + c.name,
                                 plat::formatPattern("{0}", {plat::numberText(taken)}), "red");
                p_.updateTextInfo(GlobalFunctions::locText("The bandits took the stocks in the amount of") +
                                      plat::formatPattern(" {0}.", {plat::numberText(taken)}),
                                  "", true, true, false, false);
                // Control is lost below 40 percent of all stocks, and this is tested only after a
                // raid. Of 1000 stocks, 400 left keep the company and 399 lose it.
                if (c.countStocksTotal * 0.4 > c.myStocks) {
                    c.myCompany = false;
                    c.myStocks = std::max(c.myStocks, 0);
                    p_.updateTextInfo(GlobalFunctions::locText("You have lost a controlling stake in the company ") +
                                          c.name + ".",
                                      "", true, true, false, false);
                }
            }
        }
        // Asks for stocks, not control, so a minority holding earns dividends too. It comes after
        // the raid, so stolen stocks no longer pay.
        if (weekEnd && c.myStocks > 0) {
            const double dividend = Night::weeklyDividend(newPrice, c.myStocks);
            p_.updateBalance(dividend, true);
            p_.addInfoEndDay(typeInfoDay::profit, c.name + " Company's dividends",
                             plat::formatPattern("+{0}$", {plat::numberText(dividend)}), "green");
        }
    }
}

void DayEnd::weekEnd() {
    // HomePurchase::buy() takes the start flat out of this table once another home is bought, and
    // the rent ends with it.
    if (Build* flat = p_.apartments.get(MyPlayer::kStartFlat); flat && flat->priceRent > 0) {
        p_.updateBalance(-flat->priceRent, true);
        p_.addInfoEndDay(typeInfoDay::expenses, "Rent for apartments",
                         plat::formatPattern("-{0}$", {plat::numberText(flat->priceRent)}), "red");
    }
    // Copied: a money change saves, and the save must not see the table change under it.
    std::vector<Build*> homes;
    for (const auto& [id, home] : p_.apartments) homes.push_back(home);
    for (Build* home : homes) {
        // Homes with a rent are passed over, which keeps the start flat from being charged a bill
        // on top of its rent.
        if (!home || home->priceRent != 0 || home->priceRealty <= 0) continue;
        const double bill = Night::weeklyBill(home->priceRealty);
        p_.updateBalance(-bill, true);
        p_.addInfoEndDay(typeInfoDay::expenses, "Bill for " + GlobalFunctions::locText(home->nameOfPlace),
                         plat::formatPattern("-{0}$", {plat::numberText(bill)}), "red");
    }
}

void DayEnd::closeWeek() {
    if (p_.dayWeek <= 7) return;
    weekEnd();
    p_.dayWeek = 1;
}

std::vector<std::string> DayEnd::nightPenalties(bool hospitalised) {
    std::vector<std::string> said;
    if (Night::awayFromHome(Build::of(p_.currentBuild))) {
        p_.energy -= 50;
        p_.emotions -= 10;
        said.emplace_back("You didn't spend the night in an apartment or a hotel today, so your indicators have dropped!");
    }
    if (const float loss = Night::drinkPenalty(p_.intox); loss > 0) {
        p_.energy -= loss;
        said.emplace_back("Your energy has dropped a bit because you drank a lot of alcohol yesterday!");
    }
    // Cleared only after the penalty has read it, so one evening's drinking costs energy once.
    p_.intox = 0;
    // Each low need takes energy before the health test reads it. With energy 55, food 10 and
    // emotions 10, energy falls to 35, which is within the limit of 40, and health drops by 25
    // unless the night was in hospital.
    if (p_.food <= 20) p_.energy -= 10;
    if (p_.emotions <= 20) p_.energy -= 10;
    if (p_.food <= 10 && p_.energy <= 40 && p_.emotions <= 10 && !hospitalised) {
        said.emplace_back("You lose health because your stats have dropped!");
        p_.health -= 25;
    }
    // Done last, so the tests above work on the unclamped sums. There is no upper limit here.
    for (float* v : {&p_.energy, &p_.food, &p_.emotions, &p_.health}) *v = std::max(*v, 0.0f);
    return said;
}

void DayEnd::closeAccounts() {
    p_.actions_limit = {};
    if (p_.bankData) p_.bankData->updateBankDay(&p_);
}
