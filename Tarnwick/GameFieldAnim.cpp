/*
 * Sets the level's state to Playing; without a level manager it does nothing.
 */
#include "Tarnwick/GameFieldAnim.h"

#include "Tarnwick/LevelManager.h"

namespace Tarnwick {

void GameFieldAnim::EndAnimGamField() {
    if (LevelManager::THIS) LevelManager::THIS->setGameStatus(GameState::Playing);
}

}  // namespace Tarnwick
