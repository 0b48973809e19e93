#pragma once
// Plays a built level headless: whenever the board rests, it makes the swap
// the move search would hint. For replays of whole levels in tests and
// benchmarks; the game never runs it.
#include <cstdint>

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

}  // namespace Tarnwick
