// The cascade: destroy sets wave by wave, the logical fall, refills,
// diagonal slides, the end of a turn; and the colour-bomb pair's sweep.
#include <algorithm>

#include "Tarnwick/AI.h"
#include "Tarnwick/CascadeRules.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Tarnwick {

namespace {
// Far beyond any real turn; only a broken board gets there.
constexpr int32_t kMaxWaves = 500;
}  // namespace

// Connects the board's callbacks to the methods that do the work. The lambdas capture this, so
// they must not outlive the controller. The AI component is added only if the object has none, so
// a repeated call does not stack them.
void LevelManager::installBoardFlow() {
    onFindMatches = [this] {
        // One cascade at a time: a call while one runs gets one more wave from it.
        if (cascade_.isRunning()) {
            // FallingDown clears this flag at the start of a round and reads it at the end, so a
            // request in between earns another round. One that comes during the opening delay is
            // served by the first round.
            cascadeAgain_ = true;
            return;
        }
        cascadeAgain_ = false;
        cascade_ = startRoutine(FallingDown(), "FallingDown");
    };
    onStartMoveSearch = [this] {
        if (AI::THIS) AI::THIS->StartSearch();
    };
    onRegenLevel = [this] { ReGenLevel(); };
    onCheckWinLose = [this] { CheckWinLoseWork(); };
    onDoubleBomb = [this](int32_t col) { DestroyDoubleBomb(col); };
    if (gameObject() && !gameObject()->getComponent<AI>()) gameObject()->addComponent<AI>();
}

// Copies the live board into plain values for the rule functions. A cell has the same index as its
// square in squaresArray, which lets callers map results straight back. A missing square leaves
// its cell at the default.
BoardSnapshot LevelManager::snapshot() const {
    BoardSnapshot b(maxCols, maxRows);
    for (std::size_t i = 0; i < b.cells.size() && i < squaresArray.size(); ++i) {
        Square* sq = squaresArray[i].get();
        if (!sq) continue;
        SnapCell& c = b.cells[i];
        c.kind = sq->type;
        if (Item* it = sq->itemPtr()) {
            c.item = true;
            c.color = it->COLOR;
            c.type = it->currentType;
            c.nextType = it->nextType;
            c.destroying = it->destroying;
            c.justCreated = it->justCreatedItem;
        }
    }
    return b;
}

// Changes no item, so it also serves as a test for leftover lines, as in FallingDown and the
// closing sequence. The result stays in newCombines until the next call, and onlyFalling is taken
// from the member, not from the caller.
std::vector<std::vector<Item*>> LevelManager::GetMatches(FindSeparating separating, int32_t matches) {
    newCombines.clear();
    countedSquares.clear();
    for (const auto& run : findRuns(snapshot(), separating, matches, onlyFalling)) {
        std::vector<Item*> items;
        for (int32_t cell : run) items.push_back(squaresArray[static_cast<std::size_t>(cell)]->itemPtr());
        newCombines.push_back(std::move(items));
    }
    return newCombines;
}

// Unlike GetMatches this has a side effect: the item in a set's special cell gets its nextType
// here, before FallingDown destroys the set. Call it to start a wave, not to look for matches.
std::vector<std::vector<Item*>> LevelManager::GetCombine() {
    BoardSnapshot b = snapshot();
    SwapMemory mem;
    auto cellOf = [this](Item* it) {
        // An item has a cell only if its square points back to it. Otherwise -1 says that the
        // swapped item is no longer on the board.
        Square* s = it ? it->square.get() : nullptr;
        return s && s->itemPtr() == it ? squareIndex(s->col, s->row) : -1;
    };
    if (Item* d = lastDraggedItem.get()) {
        mem.dragged = cellOf(d);
        mem.draggedColor = d->COLOR;
        mem.moveDirection = d->moveDirection;
    }
    mem.switched = cellOf(lastSwitchedItem.get());
    combinedItems.clear();
    for (const auto& set : combineManager.GetCombine(b, mem)) {
        std::vector<Item*> items;
        for (int32_t cell : set.items) items.push_back(squaresArray[static_cast<std::size_t>(cell)]->itemPtr());
        if (set.specialCell >= 0)
            if (Item* it = squaresArray[static_cast<std::size_t>(set.specialCell)]->itemPtr()) it->nextType = set.nextType;
        combinedItems.push_back(std::move(items));
    }
    return combinedItems;
}

plat::Routine LevelManager::FindMatchDelay() {
    co_await plat::WaitSeconds{0.2};
    FindMatches();
}

// Makes a fixed twenty sweeps instead of testing whether anything still moves. FallingDown starts
// the visible movement afterwards with StartFalling.
void LevelManager::LogicalFall() {
    for (int32_t pass = 0; pass < 20; ++pass)
        for (int32_t c = 0; c < maxCols; ++c)
            for (int32_t r = maxRows - 1; r >= 0; --r)
                if (Square* s = GetSquare(c, r)) s->FallOut();
}

void LevelManager::GenerateNewItems(bool falling) {
    // The cells are chosen from one snapshot before the first item is made, so new items do not
    // affect which other cells get filled.
    for (int32_t cell : refillCells(snapshot(), falling))
        if (Square* s = squaresArray[static_cast<std::size_t>(cell)].get()) s->GenItem(falling);
}

void LevelManager::CheckItemsPositions() {
    for (Item* it : GetItems())
        if (Square* s = it->square.get())
            it->gameObject()->transform.setLocalPosition(s->localPosition() + plat::Vec3{0, 0, -0.2f});
}

// With no field the answer is true, so the wait in FallingDown cannot hang on it. A child tagged
// "Item" without the component counts as unfinished.
bool LevelManager::IsAllDestoyFinished() const {
    if (!GameField) return true;
    for (const auto& child : GameField->children()) {
        if (child->tag != "Item") continue;
        Item* it = child->getComponent<Item>();
        if (!it) return false;
        if (it->destroying && !it->animationFinished) return false;
    }
    return true;
}

bool LevelManager::anyItemFalling() const {
    if (!GameField) return false;
    // Items being destroyed are left out, so one that was hit in mid-fall does not hold up the
    // cascade or the countdown's verdict.
    for (const auto& child : GameField->children())
        if (child->tag == "Item")
            if (Item* it = child->getComponent<Item>(); it && it->falling && !it->destroying) return true;
    return false;
}

bool LevelManager::IsAllItemsFallDown() const {
    // While the level closes after a win, the cascade does not wait for items to land.
    if (GameStatus_ == GameState::PreWinAnimations) return true;
    return !anyItemFalling();
}

// Takes over at most one square per call. FallingDown calls it once a turn, and only if
// thrivingBlockDestroyed is not set.
bool LevelManager::SpreadThriving() {
    auto target = thrivingSpreadTarget(snapshot());
    if (!target) return false;
    Square* s = squaresArray[static_cast<std::size_t>(*target)].get();
    if (!s) return false;
    CreateObstacles(s->col, s->row, s->gameObject(), SquareTypes::THRIVING);
    return true;
}

// One turn of the board. Each round destroys the sets, lets items fall, refills and slides, and
// the loop ends once a round leaves no match, no slide and no queued request. Other code runs
// during each wait, so items are held as Ref and tested again afterwards. Input stays blocked
// until the last lines, so an early exit would have to lift the block itself.
plat::Routine LevelManager::FallingDown() {
    if (AI::THIS) AI::THIS->allowShowTip = false;
    int32_t waves = 0;
    bool slid = false;
    co_await plat::WaitSeconds{0.1};
    for (int32_t round = 0;; ++round) {
        if (round >= kMaxWaves) {
            plat::Log::warning("Match-3: the cascade did not settle after " + std::to_string(kMaxWaves) +
                               " waves; the turn ends here");
            // Leaves the loop but not the routine, so the end of the turn still runs and gives
            // input back.
            break;
        }
        cascadeAgain_ = false;
        std::vector<plat::Ref<Item>> order;
        auto sets = GetCombine();
        // Rounds caused only by a slide or a request do not count. The praise below needs more
        // than two, so the third round with sets earns it.
        if (!sets.empty()) ++waves;
        for (const auto& set : sets)
            for (Item* it : set)
                if (it) order.push_back(it->ref<Item>());
        for (auto& r : order) {
            if (!r || r->destroying) continue;
            if (!r->isPlain()) {
                co_await plat::WaitSeconds{0.1};
                // Another blast may have taken the item during the pause.
                if (!r || r->destroying) continue;
            }
            r->DestroyItem(true, "", false);
        }
        // Moved out first, so items queued by these very destroys land in a fresh list. That list
        // is handled in the next round, which the test for a non-empty destroyAnyway below makes
        // sure of.
        auto anyway = std::move(destroyAnyway);
        destroyAnyway.clear();
        for (auto& r : anyway)
            if (Item* it = r.get()) it->DestroyItem(true, "", true);
        if (Item* d = lastDraggedItem.get(); d && d->nextType != ItemsTypes::NONE) co_await plat::WaitSeconds{0.5};
        // The swap matters to the first wave only; later rounds give GetCombine -1 for both cells.
        lastDraggedItem.reset();
        lastSwitchedItem.reset();
        while (!IsAllDestoyFinished()) co_await plat::WaitSeconds{0.1};

        LogicalFall();
        // slid still holds the previous round's answer here, so the pause is skipped right after a
        // diagonal slide.
        if (!slid) co_await plat::WaitSeconds{0.2};
        CheckIngredient();
        for (int32_t c = 0; c < maxCols; ++c)
            for (int32_t r = maxRows - 1; r >= 0; --r)
                if (Square* s = GetSquare(c, r); s && !s->IsNone())
                    if (Item* it = s->itemPtr()) it->StartFalling();
        co_await plat::WaitSeconds{0.2};
        GenerateNewItems(true);
        startRoutine(RegenMatches(true), "RegenMatches");
        co_await plat::WaitSeconds{0.1};
        while (!IsAllItemsFallDown()) co_await plat::WaitSeconds{0.1};

        slid = false;
        // Goes on after the first hit, so each item gets its chance to slide in this round. A
        // slide then forces another round to deal with the matches and gaps it leaves.
        for (int32_t c = 0; c < maxCols; ++c)
            for (int32_t r = maxRows - 1; r >= 0; --r)
                if (Square* s = GetSquare(c, r); s && !s->IsNone())
                    if (Item* it = s->itemPtr(); it && it->GetNearEmptySquares()) slid = true;
        while (!IsAllItemsFallDown()) co_await plat::WaitSeconds{0.1};

        if (!destroyAnyway.empty()) slid = true;
        if (GetMatches().empty() && !slid && !cascadeAgain_) break;
        co_await plat::WaitSeconds{0.1};
    }

    // End of the turn: strays go, the overgrowth spreads, the level judges.
    if (GameField)
        for (const auto& child : std::vector<std::shared_ptr<plat::GameObject>>(GameField->children()))
            if (Item* it = child->tag == "Item" ? child->getComponent<Item>() : nullptr)
                if (!it->destroying && (!it->square || it->square->itemPtr() != it)) plat::destroy(child.get());
    if (!thrivingBlockDestroyed) SpreadThriving();
    thrivingBlockDestroyed = false;
    bool playing = GameStatus_ == GameState::Playing;
    if (playing && !ingredientFly) CheckWinLose();
    // Read again because CheckWinLose may just have ended the level, and a finished level gets no
    // praise.
    playing = GameStatus_ == GameState::Playing;
    if (waves > 2 && playing) {
        std::vector<plat::GameObject*> words;
        for (auto& w : gratzWords)
            if (w) words.push_back(w.get());
        if (!words.empty()) {
            plat::GameObject* w = words[static_cast<std::size_t>(plat::Random::global().range(0, static_cast<int32_t>(words.size())))];
            w->setActive(false);  // shown afresh even if still up
            w->setActive(true);
        }
        waves = 0;
    }
    latstMatchColor = -1;
    CheckItemsPositions();
    // Comes after the positions are set, so the next drag starts from an aligned board. The
    // closing sequence also waits for this to know that the cascade is over.
    setDragBlocked(false);
    if (GameStatus_ == GameState::Playing) StartMoveSearch();
}

// Two sweeps run outward at the same pace: one takes col and the columns above it, the other those
// below it.
void LevelManager::DestroyDoubleBomb(int32_t col) {
    startRoutine(DestroyDoubleBombCor(col), "DestroyDoubleBombCor");
    startRoutine(DestroyDoubleBombCorBack(col), "DestroyDoubleBombCorBack");
}

// Each column keeps its place on the sweep's own clock, so frame lengths
// do not add up over the columns.
plat::Routine LevelManager::DestroyDoubleBombCor(int32_t col) {
    const double start = plat::Time::time;
    int32_t step = 0;
    for (int32_t c = std::max(col, 0); c < maxCols; ++c) {
        for (Item* it : GetColumn(c))
            if (it) it->DestroyItem(true, "", true);
        // Counted from the start: the third column waits until start + 0.9, even if earlier frames
        // ran late. The 1e-6 absorbs rounding in the sum.
        const double due = start + 0.3 * ++step;
        co_await plat::WaitUntil{[due] { return plat::Time::time >= due - 1e-6; }};
    }
    // The sweep with the longer way starts the cascade, so that the other is through by then. With
    // 9 columns and col 2, 8 - 2 = 6 is not below 2, so it falls to this one; with col 6, 2 is
    // below 6 and the back sweep does it.
    if (maxCols - 1 - col >= col) FindMatches();
}

plat::Routine LevelManager::DestroyDoubleBombCorBack(int32_t col) {
    const double start = plat::Time::time;
    int32_t step = 0;
    for (int32_t c = std::min(col, maxCols) - 1; c >= 0; --c) {
        for (Item* it : GetColumn(c))
            if (it) it->DestroyItem(true, "", true);
        const double due = start + 0.3 * ++step;
        co_await plat::WaitUntil{[due] { return plat::Time::time >= due - 1e-6; }};
    }
    // The exact opposite of the forward test, so the cascade is requested once. Keep the two in
    // step.
    if (maxCols - 1 - col < col) FindMatches();
}

}  // namespace Tarnwick
