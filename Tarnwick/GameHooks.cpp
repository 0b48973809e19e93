#include "Tarnwick/GameHooks.h"

namespace Tarnwick {

namespace {
GameHooks g_hooks;
}

GameHooks& GameHooks::get() { return g_hooks; }
void GameHooks::reset() { g_hooks = GameHooks{}; }

}  // namespace Tarnwick
