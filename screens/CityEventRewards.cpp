/*
 * Turns the bonuses of a city event into display lines and books them on the player and in the
 * settings store. bonusLines only reads the event, while the add and grant functions change state
 * and keep no record of it, so each call books the bonuses again. Indicators go to player fields,
 * boosters to the store shared with the minigame, and skill points through
 * MyPlayer::updateParametr.
 */
#include "screens/CityEventRewards.h"

#include "content/CityEvent.h"
#include "content/GlobalFunctions.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace CityEventRewards {

bool hasPointsOrBonus(const CityEvent& e) {
    return !e.dict_bonus_points.empty() || e.bonus_petrol > 0 || e.bonus_emotions > 0 || e.bonus_energy > 0 ||
           e.bonus_food > 0 || e.bonus_moves > 0 || e.bonus_eggs > 0 || e.bonus_bombs > 0;
}

std::vector<BonusLine> bonusLines(const CityEvent& e, const SceneHub* hub, bool resultScreen) {
    // Without a hub the lines are still built, only with an empty sprite name.
    auto icon = [hub](const std::string& id) { return hub ? hub->getImageForID(id) : std::string(); };
    auto plus = [](float v) { return "+" + plat::numberText(v); };
    std::vector<BonusLine> lines;
    for (const auto& [id, count] : e.dict_bonus_points)
        lines.push_back({icon(id), "Points " + GlobalFunctions::getNameFromID(id), "+" + plat::numberText(count)});
    if (e.bonus_petrol > 0) lines.push_back({icon("petrol"), "Bonus Petrol", plus(e.bonus_petrol)});
    if (e.bonus_emotions > 0) lines.push_back({icon("emotions"), "Bonus emotions", plus(e.bonus_emotions)});
    // A loss gets no added sign because the number brings its own minus: -10 reads "-10" on the
    // start screen and gives no line on the result screen.
    if (resultScreen ? e.bonus_energy > 0 : e.bonus_energy != 0)
        lines.push_back({icon("energy"), "Bonus energy",
                         (e.bonus_energy > 0 ? "+" : "") + plat::numberText(e.bonus_energy)});
    if (e.bonus_food > 0) lines.push_back({icon("food"), "Bonus food", plus(e.bonus_food)});
    if (e.bonus_moves > 0) lines.push_back({icon("moves"), "Bonus moves", plus(e.bonus_moves)});
    if (e.bonus_eggs > 0) lines.push_back({icon("eggs"), "Bonus eggs", plus(e.bonus_eggs)});
    if (e.bonus_bombs > 0) lines.push_back({icon("bombs"), "Bonus bombs", plus(e.bonus_bombs)});
    return lines;
}

void addIndicators(MyPlayer& p, const CityEvent& e) {
    // Changes the fields only; nothing is saved here. A negative energy bonus lowers the player's
    // energy.
    p.energy += e.bonus_energy;
    p.emotions += e.bonus_emotions;
    p.food += e.bonus_food;
}

void addBoosters(const CityEvent& e) {
    auto& s = plat::SettingsStore::current();
    // The keys must stay spelled as in SettingsKeys, since the minigame reads the same entries.
    // Egg bonuses are stocked under Random_color.
    const std::pair<const char*, float> stock[] = {
        {"Bomb", e.bonus_bombs}, {"Random_color", e.bonus_eggs}, {"ExtraMoves", e.bonus_moves}};
    // Both the conversion and the sum saturate, so a stock near the int32 limit stops there and
    // does not wrap to a negative count.
    for (const auto& [key, bonus] : stock)
        s.setInt(key, plat::addSaturating(s.getInt(key), plat::toInt32Saturating(bonus)));
    s.save();
}

void grantPoints(MyPlayer& p, const CityEvent& e) {
    // A copy: granting points may save and the event may be touched meanwhile.
    const auto points = e.dict_bonus_points;
    for (const auto& [id, count] : points) p.updateParametr(id, count, false, true);
}

}  // namespace CityEventRewards
