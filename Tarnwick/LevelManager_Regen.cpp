// A board with no move left: the announcement and the regeneration, and the
// fill-and-recolour pass that also fills a new level.
#include "Tarnwick/AI.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace Tarnwick {

namespace {
// A level of too few colours could recolour for ever.
constexpr int32_t kMaxRecolourPasses = 100;
}  // namespace

// Runs the announcement as a routine, so the call returns at once and the waits happen across
// later frames.
void LevelManager::NoMatches() { startRoutine(NoMatchesCor(), "NoMatchesCor"); }

// Moves the status from Playing to RegenLevel, waits a second with the note on screen, then hands
// over to ReGenLevel. RegenMatches later hides the note and restores Playing.
plat::Routine LevelManager::NoMatchesCor() {
    // The status leaves Playing before the first wait, so a second call made during that wait ends
    // here.
    if (GameStatus_ != GameState::Playing) co_return;
    GameHooks::get().playSound("noMatch");
    if (plat::GameObject* note = uiChild(workGame() ? "CanvasMiniGame" : "Canvas", "NoMoreMatches"))
        note->setActive(true);
    setGameStatus(GameState::RegenLevel);
    co_await plat::WaitSeconds{1};
    ReGenLevel();
}

void LevelManager::ReGenLevel() {
    itemsHided = false;
    setDragBlocked(true);
    // While Playing, no item is removed first. In RegenLevel the plain items go by SmoothDestroy,
    // in other states by DestroyItem.
    if (GameStatus_ != GameState::Playing) DestroyItems(GameStatus_ == GameState::RegenLevel);
    startRoutine(RegenMatches(false), "RegenMatches");
}

void LevelManager::DestroyItems(bool withoutEffects) {
    for (Item* it : GetItems()) {
        // Only items of type NONE are removed; specials stay on the board.
        if (it->currentType != ItemsTypes::NONE) continue;
        if (withoutEffects) it->SmoothDestroy();
        else it->DestroyItem(false, "", false);
    }
}

std::vector<Item*> LevelManager::GetAllExtaItems() const {
    std::vector<Item*> out;
    for (Item* it : GetItems())
        if (it->currentType != ItemsTypes::NONE) out.push_back(it);
    return out;
}

plat::Routine LevelManager::RegenMatches(bool onlyFallingItems) {
    // Leaves half a second for the removals begun in ReGenLevel before new items are made.
    if (GameStatus_ == GameState::RegenLevel) co_await plat::WaitSeconds{0.5};
    if (onlyFallingItems) onlyFalling = true;
    else GenerateNewItems(false);
    co_await plat::WaitFixed{};
    int32_t passes = 0;
    // Recolouring one line can complete another, so the board is scanned again after each pass
    // until a scan finds none.
    for (auto runs = GetMatches(); !runs.empty(); runs = GetMatches()) {
        // A hundred passes may recolour; if the next scan still finds lines, the loop ends and the
        // routine carries on.
        if (++passes > kMaxRecolourPasses) {
            plat::Log::warning("Match-3: level " + std::to_string(currentLevel) +
                               " keeps making lines when recoloured; the lines stay");
            break;
        }
        bool changed = false;
        for (const auto& run : runs)
            for (std::size_t i = 0; i < run.size(); ++i) {
                Item* it = run[i];
                // Specials keep their type and colour.
                if (!it || !it->isPlain()) continue;
                // The index is added so that items of one run ask for different colours: three
                // items of colour 2 pass 2, 3 and 4.
                it->GenColor(it->COLOR + static_cast<int32_t>(i), false);
                changed = true;
            }
        if (!changed) break;  // a line of specials only: nothing to recolour
    }
    co_await plat::WaitFixed{};
    SetPreBoosts();
    onlyFalling = false;
    // Only a regeneration started from RegenLevel hides the note and returns to Playing; in other
    // states the status is left alone.
    if (GameStatus_ == GameState::RegenLevel) {
        if (plat::GameObject* note = uiChild(workGame() ? "CanvasMiniGame" : "Canvas", "NoMoreMatches"))
            note->setActive(false);
        setGameStatus(GameState::Playing);
    }
    // Ends the drag block set in ReGenLevel. A pass for falling items only leaves the block as it
    // found it.
    if (!onlyFallingItems) setDragBlocked(false);
    StartMoveSearch();
}

}  // namespace Tarnwick
