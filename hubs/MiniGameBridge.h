#pragma once
// The day cycle's side of the work game: which level a day's income plays,
// starting it, ending it early for the skip ad, and booking its result (pay,
// work points, the promotion counter, company points) on the way back to
// the city; and the day's interstitial rule. GameUI's operations of the same
// names call in here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarnwick/WorkFacts.h"
#include "content/Enums.h"

class CityEvent;
class GameUI;

class MiniGameBridge {
public:
    static constexpr int32_t kStagingLevel = 13;
    static constexpr int32_t kSideJobLevels = 50;  // a side job plays this + its level
    static constexpr int32_t kPromotionDays = 10;  // good days in a row to a pay rise

    // The work-day level of an income in whole dollars (1..15).
    static int32_t levelForIncome(int32_t income);
    static int32_t levelToPlay(int32_t income, int32_t eventLevel, bool staging);
    // A scripted run's choice of the next work days' level (0: the day's own);
    // the day still pays its own income.
    static inline int32_t scriptedLevel = 0;
    // Moves or seconds left to a player in a bad mood (below 50): a fifth fewer.
    static int32_t limitForMood(int32_t limit, float emotions);
    // A pay rise of 5 % of the day's pay, rounded half to even.
    static double payRise(double profitDay);
    // Good work: at least 80 % of the target.
    static bool goodWork(double score, double target);
    // The points a line of work earns on a good day; "" for IT, sales and design.
    static std::string workPointsId(lineOfWork line);
    // The goal tasks a good side job of that line counts.
    static std::vector<typeTask> sideJobTasks(lineOfWork line);
    // The work game's own kinds of a line of work and of a side job's event.
    static Tarnwick::WorkLine workLine(lineOfWork line);
    static Tarnwick::SideJobEvent sideJobEvent(typeEvent type);

    static void startMiniGame(GameUI& ui, int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_);
    // After the player is loaded: a work-day level the game was closed in
    // starts again, with a line that says so; a new game forgets it.
    static void resumeWorkDay(GameUI& ui, bool newGame);
    static void finishGameButtonAction(GameUI& ui, bool skipMinigame);
    static void finishMiniGame(GameUI& ui, double score, bool successWork, double scoreTarget);
    static void startEveryDayADS(GameUI& ui);
    static void levelMusic(bool on);

    // Points the match-3 package's doors and the skip ad at this HUD.
    static void installHooks(GameUI& ui);

private:
    static void startLevel(GameUI& ui, int32_t income, int32_t level_);
    static void forgetWorkDay();
    // Steps on the HUD hub's own bubble and work-day state.
    static void bubbleAtWorkDay(GameUI& ui, bool on);
    static bool sideJobRunning(const GameUI& ui);
    static void dropWorkDayWords(GameUI& ui);
};
