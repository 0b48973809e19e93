/*
 * Runs one board cell: creating its item, finding neighbours, dropping the item, breaking layers
 * and collecting runs of one colour. Cells hold no pointers to each other; neighbour lookups go
 * through LevelManager by column and row. The falling rules are free functions that see the board
 * through small lookup lambdas. The cell's type and its block list must change together, and
 * DestroyBlock does this after using the old type for scoring.
 */
#include "Tarnwick/Square.h"

#include <algorithm>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/ClipEvents.h"
#include "platform/Animator.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"

namespace Tarnwick {

LevelManager* Square::manager() const { return LevelManager::THIS; }

plat::Vec3 Square::localPosition() const {
    return gameObject() ? gameObject()->transform.localPosition() : plat::Vec3{};
}

plat::Vec3 Square::worldPosition() const { return gameObject() ? gameObject()->transform.position() : plat::Vec3{}; }

Item* Square::GenItem(bool falling) {
    LevelManager* lm = manager();
    if (IsNone() || !lm || !gameObject()) return nullptr;
    lm->ensureTemplates();
    plat::GameObject* field = gameObject()->parent();
    plat::GameObject* obj = plat::instantiate(*lm->itemTemplate, field);
    if (!obj) return nullptr;
    Item* it = obj->getComponent<Item>();
    if (!it) it = obj->addComponent<Item>();
    obj->tag = "Item";
    float s = lm->workGame() ? (lm->tablet() ? 0.8f : 1.1f) : 0.6f;
    obj->transform.setLocalScale({s, s, 1});
    it->square = ref<Square>();
    plat::Vec3 p = localPosition() + plat::Vec3{0, 0, -0.2f};
    if (falling) {
        p.y += 3;
        // A falling item starts 3 units above its cell, and this flag lets FindMoreMatches count
        // it while the manager's onlyFalling is set.
        it->justCreatedItem = true;
    }
    obj->transform.setLocalPosition(p);
    item = it->ref<Item>();
    return it;
}

Square* Square::GetNeighborLeft(bool safe) const {
    LevelManager* lm = manager();
    // At column 0 the lookup ends here unless safe is set; with safe, column -1 is passed on for
    // GetSquare to handle. The right and bottom versions leave the far edges to GetSquare.
    if (!lm || (col == 0 && !safe)) return nullptr;
    return lm->GetSquare(col - 1, row, safe);
}
Square* Square::GetNeighborRight(bool safe) const {
    LevelManager* lm = manager();
    return lm ? lm->GetSquare(col + 1, row, safe) : nullptr;
}
Square* Square::GetNeighborTop(bool safe) const {
    LevelManager* lm = manager();
    if (!lm || (row == 0 && !safe)) return nullptr;
    return lm->GetSquare(col, row - 1, safe);
}
Square* Square::GetNeighborBottom(bool safe) const {
    LevelManager* lm = manager();
    return lm ? lm->GetSquare(col, row + 1, safe) : nullptr;
}

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> out;
    for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
        if (s) out.push_back(s);
    return out;
}

bool Square::IsNone() const { return kindIsNone(type); }
bool Square::CanGoInto() const { return kindCanGoInto(type); }
bool Square::CanGoOut() const { return kindCanGoOut(type); }
bool Square::IsHaveDestroybleObstacle() const { return kindHasDestroyableObstacle(type); }

bool Square::IsHaveSolidAbove() const {
    LevelManager* lm = manager();
    if (!lm) return kindStopsFalling(type);
    return hasSolidAbove(
        [lm](int32_t c, int32_t r) {
            Square* s = lm->GetSquare(c, r);
            // A cell the manager does not return counts as NONE for the rule.
            return s ? s->type : SquareTypes::NONE;
        },
        col, row);
}

void Square::FallOut() {
    LevelManager* lm = manager();
    Item* it = itemPtr();
    if (!it || !lm) return;
    auto kind = [lm](int32_t c, int32_t r) {
        Square* s = lm->GetSquare(c, r);
        return s ? s->type : SquareTypes::NONE;
    };
    auto occupied = [lm](int32_t c, int32_t r) {
        Square* s = lm->GetSquare(c, r);
        return s && s->itemPtr();
    };
    if (auto target = fallTargetRow(kind, occupied, lm->maxRows, col, row))
        it->CheckNeedToFall(lm->GetSquare(col, *target));
}

void Square::DestroyBlock() {
    LevelManager* lm = manager();
    if (type == SquareTypes::UNDESTROYABLE) return;
    // Only a cell without an obstacle of its own passes the hit on. A neighbour reached this way
    // has one, so its call breaks its own layer and spreads no further.
    if (!IsHaveDestroybleObstacle())
        for (Square* n : GetAllNeghbors())
            if (n->IsHaveDestroybleObstacle()) n->DestroyBlock();
    // A broken layer may already be gone at the end of the frame.
    std::erase_if(block, [](const auto& b) { return !b; });
    if (block.empty() || !lm) return;
    plat::GameObject* top = block.back().get();
    plat::Vec3 at = worldPosition();
    switch (type) {
        // A plain block counts towards the level's target and has its sprite hidden at once; other
        // kinds stay visible and are thrown off the board below.
        case SquareTypes::BLOCK:
            lm->CheckCollectedTarget(gameObject()->findChild("Block(Clone)"));
            lm->PopupScore(lm->scoreForBlock, at, 0);
            lm->setTargetBlocks(lm->TargetBlocks() - 1);
            if (auto* v = top->getComponent<SpriteView>()) v->setEnabled(false);
            break;
        case SquareTypes::WIREBLOCK: lm->PopupScore(lm->scoreForWireBlock, at, 0); break;
        case SquareTypes::SOLIDBLOCK: lm->PopupScore(lm->scoreForSolidBlock, at, 0); break;
        case SquareTypes::THRIVING:
            lm->PopupScore(lm->scoreForThrivingBlock, at, 0);
            lm->thrivingBlockDestroyed = true;
            break;
        default: break;
    }
    if (type != SquareTypes::BLOCK) {
        GameHooks::get().playSound("block_destroy");
        if (auto* a = top->getComponent<plat::Animator>()) a->setTrigger("BrickRotate");
        if (auto* v = top->getComponent<SpriteView>()) v->sortingOrder = 4;
        // The broken layer is knocked off the board: a push up and to a random side, then it falls.
        auto& rnd = plat::Random::global();
        plat::Vec2f side;
        // Redraws until the point lies in the unit circle: (0.9, 0.9) has a squared length of 1.62
        // and is rejected. Only x is used below; the upward push has its own range.
        do side = {rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)};
        while (side.x * side.x + side.y * side.y > 1);
        auto* body = top->getComponent<plat::Rigidbody2D>();
        if (!body) body = top->addComponent<plat::Rigidbody2D>();
        body->addForce({side.x * static_cast<float>(rnd.range(30, 200)), static_cast<float>(rnd.range(100, 150))});
    }
    plat::destroy(top, 1.5);
    // The size still includes the layer about to go: with two, the type becomes BLOCK and one
    // remains; with one, the list empties and the type becomes EMPTY. The switch above must run
    // first, as it scores by the old type.
    if (block.size() > 1) type = SquareTypes::BLOCK;
    block.pop_back();
    if (block.empty()) type = SquareTypes::EMPTY;
}

void Square::FindMoreMatches(int32_t color, std::vector<Item*>& counted, FindSeparating separating) {
    Item* it = itemPtr();
    if (!it || it->destroying || it->COLOR != color) return;
    // Stops the recursion: without it two matching neighbours would call each other without end.
    if (std::find(counted.begin(), counted.end(), it) != counted.end()) return;
    if (it->currentType == ItemsTypes::INGREDIENT || it->currentType == ItemsTypes::BOMB) return;
    if (LevelManager* lm = manager(); lm && lm->onlyFalling && !it->justCreatedItem) return;
    counted.push_back(it);
    if (separating == FindSeparating::HORIZONTAL) {
        if (Square* s = GetNeighborLeft()) s->FindMoreMatches(color, counted, separating);
        if (Square* s = GetNeighborRight()) s->FindMoreMatches(color, counted, separating);
    } else if (separating == FindSeparating::VERTICAL) {
        if (Square* s = GetNeighborTop()) s->FindMoreMatches(color, counted, separating);
        if (Square* s = GetNeighborBottom()) s->FindMoreMatches(color, counted, separating);
    }
}

std::vector<Item*> Square::FindMatchesAround(FindSeparating separating, int32_t matches) {
    std::vector<Item*> table;
    Item* it = itemPtr();
    if (!it) return table;
    LevelManager* lm = manager();
    // Adds the run to the manager's list without duplicates. It is called before the length test,
    // so runs too short to be returned are noted as well.
    auto note = [&] {
        if (lm)
            for (Item* i : table)
                if (std::find(lm->countedSquares.begin(), lm->countedSquares.end(), i) == lm->countedSquares.end())
                    lm->countedSquares.push_back(i);
    };
    if (separating != FindSeparating::HORIZONTAL) {
        FindMoreMatches(it->COLOR, table, FindSeparating::VERTICAL);
        note();
        if (static_cast<int32_t>(table.size()) < matches) table.clear();
    }
    if (separating != FindSeparating::VERTICAL) {
        // A vertical run that was long enough is still in the table and holds this item, so this
        // call returns at once and the vertical run stands. With matches 3 and a vertical run of
        // 2, the table was cleared and the row is searched afresh.
        FindMoreMatches(it->COLOR, table, FindSeparating::HORIZONTAL);
        note();
        if (static_cast<int32_t>(table.size()) < matches) table.clear();
    }
    return table;
}

}  // namespace Tarnwick
