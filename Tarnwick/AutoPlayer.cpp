#include "Tarnwick/AutoPlayer.h"

#include "Tarnwick/Enums.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MoveSearch.h"
#include "Tarnwick/Square.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace Tarnwick {

AutoPlayResult autoPlay(plat::Scene& scene, LevelManager& lm, double maxSeconds, float dt) {
    AutoPlayResult r;
    const double start = plat::Time::time;
    while (plat::Time::time - start < maxSeconds && lm.gameStatus() != GameState::Win) {
        scene.step(dt);
        ++r.frames;
        if (lm.gameStatus() != GameState::Playing || lm.DragBlocked() || lm.anyItemFalling()) continue;
        auto move = findMove(lm.snapshot(), kItemColorCount);
        if (!move) continue;  // the board regenerates itself
        Square* from = lm.squaresArray[static_cast<std::size_t>(move->mover)].get();
        Item* mover = from ? from->itemPtr() : nullptr;
        if (!mover) continue;
        // The drag is the press point minus the pointer: a step right reads as -x, a step down as +y.
        mover->SwitchDirection({static_cast<float>(-move->dCol), static_cast<float>(move->dRow), 0});
        ++r.moves;
    }
    r.won = lm.gameStatus() == GameState::Win;
    r.score = LevelManager::Score;
    r.seconds = plat::Time::time - start;
    return r;
}

}  // namespace Tarnwick
