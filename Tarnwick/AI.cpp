/*
 * Runs the hint cycle as a pair of coroutines that hand over to each other. The search waits for a
 * board that is in play and not blocked, and asks findMove for a swap on a snapshot. A found swap
 * ends the search and starts the tip, and a played tip calls StartSearch again, so hints repeat
 * while the board stays untouched.
 */
#include "Tarnwick/AI.h"

#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace Tarnwick {

void AI::awake() { THIS = this; }
void AI::start() { THIS = this; }
void AI::onDestroy() {
    // A newer instance may already have taken THIS, so only the current holder clears it.
    if (THIS == this) THIS = nullptr;
}

Square* AI::GetSquare(int32_t row, int32_t col) const {
    LevelManager* lm = LevelManager::THIS;
    return lm ? lm->GetSquare(col, row, false) : nullptr;
}

void AI::StartSearch() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (search_.isRunning()) stopRoutine(search_);
    search_ = startRoutine(CheckPossibleCombines(), "CheckPossibleCombines");
}

plat::Routine AI::CheckPossibleCombines() {
    for (;;) {
        co_await plat::WaitSeconds{1};
        allowShowTip = true;
        gotTip = false;
        LevelManager* lm = LevelManager::THIS;
        while (!(lm = LevelManager::THIS) || lm->gameStatus() != GameState::Playing) co_await plat::NextFrame{};
        // One frame of grace: a board still blocked after it ends the search, and StartSearch must
        // be called again.
        if (lm->DragBlocked()) {
            co_await plat::NextFrame{};
            lm = LevelManager::THIS;
            if (!lm || lm->DragBlocked()) co_return;
            continue;
        }
        nextMoveItems.clear();
        lastMove = findMove(lm->snapshot(), kItemColorCount);
        if (lastMove) {
            auto itemAt = [lm](int32_t cell) {
                Square* s = lm->squaresArray[static_cast<std::size_t>(cell)].get();
                Item* it = s ? s->itemPtr() : nullptr;
                return it ? it->ref<Item>() : plat::Ref<Item>();
            };
            for (int32_t cell : lastMove->items) nextMoveItems.push_back(itemAt(cell));
            combineType = lastMove->combineType;
            tipItem = itemAt(lastMove->mover);
            // Rows count downwards but y points up: dRow = 1 gives y = -1.
            vDirection = {static_cast<float>(lastMove->dCol), static_cast<float>(-lastMove->dRow), 0};
            showTip(nextMoveItems);
            co_return;
        }
        if (!lm->DragBlocked() && !gotTip) lm->NoMatches();
        co_await plat::NextFrame{};
        lm = LevelManager::THIS;
        if (!lm || lm->DragBlocked()) co_return;
    }
}

void AI::showTip(const std::vector<plat::Ref<Item>>& items) { startRoutine(tipCor(items), "showTip"); }

// Takes the list by value, because nextMoveItems may be refilled while this routine is suspended.
plat::Routine AI::tipCor(std::vector<plat::Ref<Item>> items) {
    gotTip = true;
    // Lets one tip run at a time; each exit below must undo the increment, or later tips would be
    // refused.
    if (++corCount >= 2) {
        --corCount;
        co_return;
    }
    LevelManager* lm = LevelManager::THIS;
    if (!lm || (lm->DragBlocked() && !allowShowTip)) {
        --corCount;
        co_return;
    }
    tipID = lm->moveID;
    co_await plat::WaitSeconds{1};
    lm = LevelManager::THIS;
    bool gone = false;
    for (auto& r : items) gone = gone || !r || r->destroying;
    // A hint for a board the player has changed since would point at nothing.
    if (!lm || gone || tipID != lm->moveID || (lm->DragBlocked() && !allowShowTip)) {
        --corCount;
        co_return;
    }
    for (auto& r : items)
        if (plat::Animator* a = r->anim()) a->setTrigger("tip");
    ++tipsShown;
    co_await plat::NextFrame{};
    --corCount;
    StartSearch();
}

}  // namespace Tarnwick
