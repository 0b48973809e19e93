#pragma once
// What the event start and race result screens share about an event's
// rewards: which bonus lines the one bonus slot would show, in their fixed
// order, and the booking of the indicator, booster and points bonuses.
#include <string>
#include <vector>

class CityEvent;
class MyPlayer;
class SceneHub;

namespace CityEventRewards {

struct BonusLine {
    std::string icon;   // sprite name
    std::string name;   // "Points Charm", "Bonus emotions", ...
    std::string value;  // "+2", "-10"
};

// The points group shows when the event grants points or any positive bonus.
bool hasPointsOrBonus(const CityEvent& e);

// Every bonus line in the order the slot is written; the slot keeps the last.
// On the start screen an energy bonus shows when not 0 (a loss without a
// plus sign); on the result screen only when above 0.
std::vector<BonusLine> bonusLines(const CityEvent& e, const SceneHub* hub, bool resultScreen);

// The event's energy, mood and food bonuses.
void addIndicators(MyPlayer& p, const CityEvent& e);
// The minigame booster stock: whole parts of the bomb, egg and move bonuses; the store is saved.
void addBoosters(const CityEvent& e);
// Every skill-points entry of the event, multiplied like any other points.
void grantPoints(MyPlayer& p, const CityEvent& e);

}  // namespace CityEventRewards
