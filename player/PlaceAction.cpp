/*
 * Decides whether an action at a place may start and applies its effects when it ends. refusal()
 * runs its checks in order and returns the first failing reason, changing nothing but the daily
 * count. complete() then takes the price, adjusts the player and, by the kind of place, ends with
 * gym progress, healing or a casino bet. It repeats none of the checks, so refusal() has to come
 * first.
 */
#include "player/PlaceAction.h"

#include "content/ActionMyPlayer.h"
#include "content/Build.h"
#include "content/GlobalFunctions.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "player/MyPlayer.h"

namespace {

void say(MyPlayer& p, const std::string& text, const std::string& title) {
    p.updateTextInfo(GlobalFunctions::locText(text), title, true, true, false, false);
}

}  // namespace

std::string PlaceAction::refusal(MyPlayer& p, const std::shared_ptr<ActionMyPlayer>& action, const Build& place) {
    if (!action) return {};
    const ActionMyPlayer& a = *action;
    const typeBuilds kind = place.typeBuild;
    // Meals, drinks, workouts and bets may be repeated; the rest once a day per place.
    if (kind != typeBuilds::fitness && kind != typeBuilds::casino && a.food <= 0 && a.intox <= 0 &&
        !p.checkActionLimit(action, place))
        return "I already did it today! Need to wait for the next day.";
    // Energy is stored as a gain, so a cost is negative: -30 needs at least 30. Actions that
    // change food skip this check.
    if (a.energy < 0 && a.food == 0 && p.energy < -a.energy) return "I don't have enough energy!";
    if (a.price != 0 && a.price > p.balance) return "I don't have enough money!";
    if (kind == typeBuilds::hospital && p.health == 100) return "I am 100% healthy!";
    return {};
}

PlaceAction::Bet PlaceAction::complete(MyPlayer& p, const ActionMyPlayer& a, typeBuilds kind, plat::Random& random) {
    // The price leaves the balance before a bet is drawn, so a loss needs no further payment.
    if (a.price != 0) p.updateBalance(-a.price, true);
    p.energy += a.energy;
    p.emotions += a.emotions;
    p.food += a.food;
    p.intox += a.intox;
    if (kind == typeBuilds::fitness) {
        p.strengthPercent += a.strengthPercent;
        p.attractivenessPercent += a.attractivenessPercent;
        // The surplus carries over: 95 plus 12 leaves 7 percent and one point.
        if (p.strengthPercent >= 100) {
            p.strengthPercent -= 100;
            p.updateParametr("points_strenght", 1, true, true);
        }
        if (p.attractivenessPercent >= 100) {
            p.attractivenessPercent -= 100;
            p.updateParametr("points_charm", 1, true, true);
        }
        return Bet::none;
    }
    if (kind == typeBuilds::hospital && a.health > 0) {
        p.health += a.health;
        return Bet::none;
    }
    if (a.type != typeActions::putOnRed && a.type != typeActions::putOnBlack) return Bet::none;
    const std::string title = GlobalFunctions::locText("Bet") + plat::formatPattern(" {0}$", {plat::numberText(a.price)});
    if (random.range(0, 100) >= 50) {
        say(p, "You lose...", title);
        return Bet::lost;
    }
    say(p, GlobalFunctions::locText("You won") + plat::formatPattern(" {0}$", {plat::numberText(a.price * 2)}), title);
    // A stake of 500 pays back 1000, but the tasks count the net 500, held within int32 range.
    const int32_t won = plat::toInt32Saturating(a.price);
    p.setCountActionInTask(typeTask::winCasino_100000, won);
    p.setCountActionInTask(typeTask::winCasino_5000000, won);
    p.updateBalance(a.price * 2, true);
    return Bet::won;
}
