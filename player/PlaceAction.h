#pragma once
// What an action of a place asks of the player before it starts and what it
// does once its time is up: money, energy, mood, food, drink, at a gym the
// workout percents and the points they make, at a hospital the healing, at a
// casino the bet. The place's screen keeps the rows, the taps and the timer.
#include <memory>
#include <string>

#include "content/Enums.h"

struct ActionMyPlayer;
class Build;
class MyPlayer;

namespace plat {
class Random;
}

class PlaceAction {
public:
    enum class Bet { none, won, lost };

    // The hero's reason not to start, or empty when the action may start. A
    // once-a-day action counts as used at this place from this check on.
    static std::string refusal(MyPlayer& player, const std::shared_ptr<ActionMyPlayer>& action, const Build& place);

    // The effects, at a place of this kind; a bet is drawn from the given
    // generator (the game's one) and its outcome said by the hero.
    static Bet complete(MyPlayer& player, const ActionMyPlayer& action, typeBuilds kind, plat::Random& random);
};
