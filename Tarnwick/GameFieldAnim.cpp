/*
 * Answers the EndAnimGamField message by setting the level to Playing, if a level exists; other
 * messages are reported as unhandled.
 */
#include "Tarnwick/GameFieldAnim.h"

#include "Tarnwick/LevelManager.h"

namespace Tarnwick {

void GameFieldAnim::EndAnimGamField() {
    if (LevelManager::THIS) LevelManager::THIS->setGameStatus(GameState::Playing);
}

bool GameFieldAnim::onMessage(const std::string& operation) {
    if (operation != "EndAnimGamField") return false;
    EndAnimGamField();
    return true;
}

}  // namespace Tarnwick
