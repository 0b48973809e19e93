// Dragging an item onto a neighbour and the swap that follows.
#include <cmath>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace Tarnwick {

// Clearing the direction matters as much as the flag: pointerInput asks for a new direction only
// while this one is zero.
void Item::ResetDrag() {
    dragThis = false;
    switchDirection = {};
    neighborSquare.reset();
    switchItem.reset();
}

// Called on each frame of a drag until a direction is set. The delta counts from the press point,
// so a slow drag also passes the threshold in the end. A delta of (0.3, -0.1) is about 0.32 long
// and mostly horizontal, which picks the left neighbour. An exact diagonal decides nothing and
// waits for the next frame.
void Item::SwitchDirection(plat::Vec3 delta) {
    if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= 0.1f) return;
    float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    if (ax > ay) switchDirection.x = delta.x > 0 ? 1.0f : -1.0f;
    else if (ay > ax) switchDirection.y = delta.y > 0 ? 1.0f : -1.0f;
    else return;
    Square* sq = square.get();
    Square* nb = nullptr;
    // The delta is press point minus pointer: positive x is a drag to the left.
    if (sq) {
        if (switchDirection.x > 0) nb = sq->GetNeighborLeft();
        else if (switchDirection.x < 0) nb = sq->GetNeighborRight();
        else if (switchDirection.y > 0) nb = sq->GetNeighborBottom();
        else nb = sq->GetNeighborTop();
    }
    Item* other = nb ? nb->itemPtr() : nullptr;
    // A refused neighbour ends the drag altogether; the player has to press again to try another
    // side.
    if (!nb || !other || nb->type == SquareTypes::WIREBLOCK) {
        ResetDrag();
        return;
    }
    neighborSquare = nb->ref<Square>();
    switchItem = other->ref<Item>();
    startRoutine(swapCor(), "Swap");
}

// Moves both items in a fifth of a second: after 0.1 s f is 0.5, and the cap at 1 lands them
// exactly on their ends. The partner is looked up again on every step because it may be destroyed
// during the move.
plat::Routine Item::moveTo(plat::Vec3 from, plat::Vec3 to, Item* other, plat::Vec3 otherFrom, plat::Vec3 otherTo) {
    auto otherRef = other ? other->ref<Item>() : plat::Ref<Item>();
    double start = plat::Time::time;
    for (float f = 0; f < 1;) {
        co_await plat::WaitFixed{};
        f = std::min(1.0f, static_cast<float>(plat::Time::time - start) * 5.0f);
        gameObject()->transform.setLocalPosition(plat::Vec3::lerp(from, to, f));
        if (Item* o = otherRef.get()) o->gameObject()->transform.setLocalPosition(plat::Vec3::lerp(otherFrom, otherTo, f));
    }
}

plat::Routine Item::swapCor() {
    LevelManager* lm = manager();
    Square* mine = square.get();
    Square* nb = neighborSquare.get();
    Item* other = switchItem.get();
    // No swap while the board is busy (a cascade, a booster, another swap).
    if (!lm || !mine || !nb || !other || switchDirection == plat::Vec3{} || lm->DragBlocked()) {
        ResetDrag();
        co_return;
    }
    auto otherRef = other->ref<Item>();
    // Closes the board before the first wait, so no second swap can start during the animation.
    // After an accepted swap this method does not reopen it; FindMatches or the double-bomb hook
    // takes over from there.
    lm->setDragBlocked(true);
    // The cells trade items before anything moves, so the match search sees the board as it would
    // be. A counts around the dragged item's new cell, B around the partner's. The items' own
    // square references change only once the swap is accepted.
    mine->item = otherRef;
    nb->item = ref<Item>();
    auto A = static_cast<int32_t>(nb->FindMatchesAround().size());
    auto B = static_cast<int32_t>(mine->FindMatchesAround().size());
    bool hand = lm->activeBoostType() == BoostType::Hand;
    SwapCounts sc = decideSwap(A, B, currentType, other->currentType, hand);

    plat::Vec3 startPos = mine->localPosition();
    plat::Vec3 nbPos = nb->localPosition();
    // The different z offsets keep the dragged item and its partner at separate depths while they
    // cross.
    co_await moveTo(gameObject()->transform.localPosition(), nbPos + plat::Vec3{0, 0, -0.3f}, other,
                    nbPos + plat::Vec3{0, 0, -0.2f}, startPos + plat::Vec3{0, 0, -0.2f});
    other = otherRef.get();
    if (!other) {  // gone meanwhile: put things back as they were
        mine->item = ref<Item>();
        if (!lm->cascadeRunning()) lm->setDragBlocked(false);
        ResetDrag();
        co_return;
    }

    if (sc.accepted) {
        if (!hand) {
            if (lm->limitType == LIMIT::MOVES) lm->Limit -= 1;
        } else {
            lm->setActivatedBoost(nullptr);  // the Hand is spent on this swap
        }
        lm->moveID += 1;
        // Must come before the pair checks below, which find rows, columns and neighbours through
        // each item's square.
        square = nb->ref<Square>();
        other->square = mine->ref<Square>();
        lm->lastDraggedItem = ref<Item>();
        lm->lastSwitchedItem = otherRef;
        if (sc.A == 4 || sc.B == 4) {
            if (!sc.draggedHasMatch) {
                // When only the partner matched, the two roles are exchanged so that
                // lastDraggedItem names the item with the match.
                std::swap(lm->lastDraggedItem, lm->lastSwitchedItem);
                other->SetStrippedExtra(startPos - mine->localPosition());
            }
            if (sc.A == 4) SetStrippedExtra(startPos - nbPos);
        }
        // Follows the striped case so that a bomb replaces a stripe noted above. With a match of 5
        // around the dragged item, its nextType becomes BOMB; if only the partner has the 5, the
        // partner gets it.
        if (sc.T > 4) {
            if (!sc.draggedHasMatch && sc.B > 4) {
                std::swap(lm->lastDraggedItem, lm->lastSwitchedItem);
                other->nextType = ItemsTypes::BOMB;
                if (sc.A > 4) nextType = ItemsTypes::BOMB;
            }
            if (sc.draggedHasMatch && sc.A > 4) nextType = ItemsTypes::BOMB;
        }
        bool anyIngredient = currentType == ItemsTypes::INGREDIENT || other->currentType == ItemsTypes::INGREDIENT;
        bool bothBombs = currentType == ItemsTypes::BOMB && other->currentType == ItemsTypes::BOMB;
        if (!anyIngredient) {
            CheckChocoBomb(this, other);
            // The second order covers a bomb that was the partner. Two bombs would pass both calls
            // and set off the double effect twice, hence the test.
            if (!bothBombs) CheckChocoBomb(other, this);
            if (isStriped(currentType) && isStriped(other->currentType) && !destroying && !other->destroying) {
                // The partner is made plain so that it fires no line of its own and leaves no
                // special behind; this item clears both the row and the column from its new cell.
                other->currentType = other->nextType = other->debugType = ItemsTypes::NONE;
                DestroyHorizontal();
                DestroyVertical();
            }
        }
        // Each pair check is tried both ways round; once one has acted, the destroying flags stop
        // the next.
        CheckPackageAndStripped(this, other);
        CheckPackageAndStripped(other, this);
        CheckPackageAndPackage(this, other);
        CheckPackageAndPackage(other, this);
        if (!bothBombs) lm->FindMatches();
    } else {
        // Only the cells need restoring, since the items' square references were never changed on
        // this path.
        mine->item = ref<Item>();
        nb->item = otherRef;
        if (!lm->workGame()) GameHooks::get().playSound("wrongMatch");
        co_await moveTo(nbPos + plat::Vec3{0, 0, -0.3f}, startPos + plat::Vec3{0, 0, -0.2f}, other,
                        startPos + plat::Vec3{0, 0, -0.2f}, nbPos + plat::Vec3{0, 0, -0.2f});
        // A running cascade keeps the board shut until it has settled.
        if (!lm->cascadeRunning()) {
            lm->setDragBlocked(false);
            lm->StartMoveSearch();
        }
    }
    ResetDrag();
}

}  // namespace Tarnwick
