#pragma once
// The economy of a day's end, apart from the night's ticks and screens: the
// needs of a new morning, the job's day, the day's pay, every company's day
// (share price, closures, raids, dividends), the week's rent and bills, the
// penalties of the night and the bank's day. The HUD hub runs the night and
// calls these in the order of the day's end; each one changes the player and
// writes its summary lines.
#include <string>
#include <vector>

class MyPlayer;

namespace plat {
class Random;
}

class DayEnd {
public:
    // Draws (share prices, raids) come from the given generator, the game's one.
    DayEnd(MyPlayer& player, plat::Random& random) : p_(player), random_(random) {}

    // The day and week counters move on; full energy, hungrier, sadder.
    void nextMorning();
    // The job's day counter moves on; a work day takes the job's effects, a day
    // off says so. Nothing after a night in hospital or without a job record.
    void jobDay(bool hospitalised);
    // Today's pay: the job's on a work day plus every open company of the player's.
    double totalProfit() const;
    // Every company of the catalogue: share price, and for the player's own the
    // closed days, the audits and a bandit raid; at the week's end the dividends.
    void companiesDay();
    // The rent of the start flat and the bills of the bought homes.
    void weekEnd();
    // At the seventh night: the week's end, and the week starts again.
    void closeWeek();
    // Away from home, drink and low needs cost energy or health; the bubbles to
    // show, in order. Needs end at 0 or more.
    std::vector<std::string> nightPenalties(bool hospitalised);
    // Daily action limits emptied; the bank's interest and instalments.
    void closeAccounts();

private:
    MyPlayer& p_;
    plat::Random& random_;
};
