/*
 * Finds a swap on the match-3 board and either makes it, frame by frame in autoPlay, or turns it
 * into two screen points for a pointer drag. Searches run on a snapshot, so they can alter their
 * picture without touching the live board. The cell numbers they return become squares again
 * through squareAt, which gives null for a cell outside the board.
 */
#include "drivers/AutoPlayer.h"

#include <algorithm>

#include "Tarnwick/Enums.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace Tarnwick {

namespace {
// The moves are found one mover at a time: each found mover is taken off the
// picture and the search runs again.
std::optional<FoundMove> lowestMove(BoardSnapshot b) {
    // Rows count downward, so the greatest row is the lowest. On equal rows the strict comparison
    // keeps the move found first.
    std::optional<FoundMove> best;
    int32_t bestRow = -1;
    for (std::size_t guard = 0; guard < b.cells.size(); ++guard) {
        auto m = findMove(b, kItemColorCount);
        if (!m) break;
        int32_t row = b.rowOf(m->target);
        for (int32_t i : m->items) row = std::max(row, b.rowOf(i));
        if (row > bestRow) bestRow = row, best = m;
        // Without this the next search would find the same mover again. The loop ends when no move
        // is left, or after as many passes as there are cells.
        b.cells[static_cast<std::size_t>(m->mover)].color = -1;
    }
    return best;
}

Square* squareAt(const LevelManager& lm, int32_t cell) {
    return cell >= 0 && static_cast<std::size_t>(cell) < lm.squaresArray.size()
               ? lm.squaresArray[static_cast<std::size_t>(cell)].get()
               : nullptr;
}
}  // namespace

bool boardAtRest(const LevelManager& lm) {
    return lm.gameStatus() == GameState::Playing && !lm.DragBlocked() && !lm.anyItemFalling();
}

bool levelClosing(const LevelManager& lm) {
    const GameState s = lm.gameStatus();
    return s == GameState::PreWinAnimations || s == GameState::GameOver || s == GameState::Win;
}

std::optional<FoundMove> pickMove(const LevelManager& lm, MovePick pick) {
    return pick == MovePick::Lowest ? lowestMove(lm.snapshot()) : findMove(lm.snapshot(), kItemColorCount);
}

std::optional<ScreenDrag> dragOnScreen(const LevelManager& lm, const FoundMove& move, int screenWidth, int screenHeight) {
    plat::Camera* cam = plat::Camera::main();
    Square* from = squareAt(lm, move.mover);
    Square* to = squareAt(lm, move.target);
    if (!cam || !from || !to) return std::nullopt;
    auto point = [&](Square* sq) {
        plat::Vec3 p = cam->worldToScreenPoint(sq->gameObject()->transform.position(), screenWidth, screenHeight);
        return plat::Vec2f{p.x, p.y};
    };
    return ScreenDrag{point(from), point(to)};
}

AutoPlayResult autoPlay(plat::Scene& scene, LevelManager& lm, double maxSeconds, float dt) {
    AutoPlayResult r;
    const double start = plat::Time::time;
    while (plat::Time::time - start < maxSeconds && lm.gameStatus() != GameState::Win) {
        // Stepping comes before each continue, so a pass that makes no move still runs a frame.
        scene.step(dt);
        ++r.frames;
        if (!boardAtRest(lm)) continue;
        auto move = pickMove(lm, MovePick::Hinted);
        if (!move) continue;  // the board regenerates itself
        Square* from = squareAt(lm, move->mover);
        Item* mover = from ? from->itemPtr() : nullptr;
        if (!mover) continue;
        // The drag is the press point minus the pointer: a step right reads as -x, a step down as +y.
        mover->SwitchDirection({static_cast<float>(-move->dCol), static_cast<float>(move->dRow), 0});
        ++r.moves;
    }
    // Read after the loop, so a run that hits the time limit reports won as false with the score
    // reached so far.
    r.won = lm.gameStatus() == GameState::Win;
    r.score = LevelManager::Score;
    r.seconds = plat::Time::time - start;
    return r;
}

}  // namespace Tarnwick
