#pragma once
// Plays a built level as a player would: whenever the board rests, it makes
// the swap the move search would hint. For replays of whole levels in tests
// and benchmarks, and for the script runner's work-level commands; the game
// never runs it. Kept in the match-3 package's namespace, the one it drives.
#include <cstdint>
#include <optional>

#include "Tarnwick/MoveSearch.h"
#include "platform/Input.h"

namespace plat {
class Scene;
}

namespace Tarnwick {

class LevelManager;

struct AutoPlayResult {
    bool won = false;        // the level reached its win state (a work game always ends there)
    int32_t moves = 0;       // swaps made
    int32_t score = 0;
    double seconds = 0;      // game time it took
    int64_t frames = 0;
};

// Steps `scene` in frames of `dt` until the level is won or `maxSeconds` pass.
AutoPlayResult autoPlay(plat::Scene& scene, LevelManager& lm, double maxSeconds, float dt);

// The board takes a drag: the level is playing, nothing falls and no drag is blocked.
bool boardAtRest(const LevelManager& lm);
// The level has stopped taking moves on its way out (its win animations, won or lost).
bool levelClosing(const LevelManager& lm);

enum class MovePick {
    Hinted,  // the move the hint shows
    Lowest,  // the move whose line ends lowest, the one a player bringing fruit down looks for
};
std::optional<FoundMove> pickMove(const LevelManager& lm, MovePick pick);

// Where a finger presses and lets go for the move, in the main camera's
// screen points (bottom-left origin, as plat::Input counts them); none when a
// cell is not on the board or no camera sees it.
struct ScreenDrag {
    plat::Vec2f from, to;
};
std::optional<ScreenDrag> dragOnScreen(const LevelManager& lm, const FoundMove& move, int screenWidth, int screenHeight);

}  // namespace Tarnwick
