// How an item leaves the board: its score, its target count, the layer of
// its cell and the effect of a special; and the special-with-special pairs.
#include <algorithm>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/ClipEvents.h"
#include "platform/Animator.h"
#include "Tarnwick/EffectResources.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"

namespace Tarnwick {

namespace {

// Filter shared by the row, column and package blasts. It accepts null, so callers may pass raw
// list entries. Bombs and ingredients survive a blast, while an item already on its way out passes
// here and is turned away by DestroyItem itself.
bool blastable(const Item* it) {
    return it && it->currentType != ItemsTypes::BOMB && it->currentType != ItemsTypes::INGREDIENT;
}

}  // namespace

// Takes the item off the board at once and leaves the slow part to destroyCor. The flag makes a
// second call harmless, which chain reactions rely on: two striped items that hit each other would
// otherwise call back and forth without end.
void Item::DestroyItem(bool showScore, const std::string& /*anim_name*/, bool explEffect) {
    if (destroying) return;
    if (idle_.isRunning()) stopRoutine(idle_);
    destroying = true;
    // The cell is emptied only if it still holds this item, since another may have been put there
    // already. The item's own square reference stays, because destroyCor needs it for the layer
    // and the special.
    if (Square* sq = square.get(); sq && sq->itemPtr() == this) sq->item.reset();
    hitArea = false;
    if (auto* box = gameObject() ? gameObject()->getComponent<plat::Collider2D>() : nullptr) box->setEnabled(false);
    // An inactive object skips the routine and goes immediately, without score, target count,
    // damage to the cell's layer or special effect.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        plat::destroy(gameObject());
        return;
    }
    startRoutine(destroyCor(showScore, explEffect), "Destroy");
}

// Plays the exit in a fixed order: animation, time bonus, score, targets, then the cell's layer,
// the special's blast and a possible replacement. Bombs and ingredients match none of the
// animation branches and go straight to the bonus and score.
plat::Routine Item::destroyCor(bool showScore, bool explEffect) {
    LevelManager* lm = manager();
    plat::Animator* a = anim();
    if (isStriped(currentType)) {
        if (a) a->setTrigger("destroy");
    } else if (currentType == ItemsTypes::PACKAGE) {
        if (a) a->setTrigger("destroy");
        co_await plat::WaitSeconds{0.1};
        if (lm) lm->showEffect(kFireworkEffect, gameObject()->transform.position(), 1.0, lm->itemColor(COLOR));
    } else if (currentType == ItemsTypes::NONE) {
        if (a) a->setTrigger("destroy");
        // The wait further down ends when the clip reports. If the clip has no such call, the flag
        // is set here and the wait is skipped.
        if (!clipCalls(a, "destroy", "SetAnimationDestroyingFinished")) animationFinished = true;
        if (plat::GameObject* fx = lm ? lm->GetExplFromPool() : nullptr) {
            fx->transform.setPosition(gameObject()->transform.position());
            fx->transform.setLocalScale(gameObject()->transform.localScale() * 0.5f);
            if (auto* fa = fx->getComponent<plat::Animator>()) fa->setInteger("color", COLOR);
            if (auto* fr = fx->getComponent<plat::SpriteRenderer>()) fr->color = lm->itemColor(COLOR);
        }
        if (lm && !lm->workGame()) GameHooks::get().playSound("destroy");
        if (lm && explEffect) lm->showEffect(kReplaceEffect, gameObject()->transform.position(), 1.0);
    }
    if (lm && lm->limitType == LIMIT::TIME)
        if (plat::GameObject* bonus = gameObject()->findChild("5sec")) {
            // The bonus label is moved to the item's parent so that it outlives the item and can
            // finish its flight. The five seconds are added only while the level is being played.
            bonus->setParent(gameObject()->parent(), true);
            if (auto* ba = bonus->getComponent<plat::Animator>()) ba->setTrigger("5secfly");
            plat::destroy(bonus, 1.0);
            if (lm->gameStatus() == GameState::Playing) lm->Limit += 5;
        }
    plat::Vec3 at = gameObject()->transform.position();
    if (showScore && lm) lm->PopupScore(lm->scoreForItem, at, COLOR);
    // Runs before the object is destroyed, because the targets judge the object itself. It also
    // runs when showScore is false, so an item without score still counts.
    if (lm) lm->CheckCollectedTarget(gameObject());
    if (currentType == ItemsTypes::NONE) {
        // A clip that never reports must not hold the board for ever.
        double since = plat::Time::time;
        while (!animationFinished) {
            if (plat::Time::time - since >= destroyReportTimeout) {
                plat::Log::warning("Match-3: " + gameObject()->name + " got no end of its destroy animation; it goes anyway");
                animationFinished = true;
                break;
            }
            co_await plat::WaitFixed{};
        }
    }
    // Read only after the waits above, as the square may have gone in the meantime; without one
    // there is no layer damage and no replacement.
    Square* sq = square.get();
    if (sq) sq->DestroyBlock();
    // The type is read now and not at the start, so a change made during the waits decides which
    // effect fires.
    switch (currentType) {
        case ItemsTypes::VERTICAL_STRIPPED: DestroyVertical(); break;
        case ItemsTypes::HORIZONTAL_STRIPPED: DestroyHorizontal(); break;
        case ItemsTypes::PACKAGE: DestroyPackage(); break;
        case ItemsTypes::BOMB:
            // In the closing animations a bomb has no swap partner, so one random item stands in
            // for it. At other times a bomb destroyed here does nothing more; its swap effect
            // comes from CheckChocoBomb.
            if (lm && lm->gameStatus() == GameState::PreWinAnimations) {
                auto picks = lm->GetRandomItems(1);
                if (!picks.empty()) CheckChocoBomb(this, picks.front());
            }
            break;
        default: break;
    }
    // An item that earned a special leaves it behind in its cell: a plain item marked
    // HORIZONTAL_STRIPPED is replaced by a new item of the same colour, which ChangeType then
    // turns into the striped one.
    if (nextType != ItemsTypes::NONE && sq)
        if (Item* made = sq->GenItem(true)) {
            made->nextType = nextType;
            made->SetColor(COLOR);
            made->ChangeType();
        }
    plat::destroy(gameObject());
}

// Clears the row of the item's square. Each victim scores and runs its own destroyCor, so a
// special among them fires in turn. Obstacle squares are hit separately, through DestroyBlock.
void Item::DestroyHorizontal() {
    LevelManager* lm = manager();
    Square* sq = square.get();
    if (!lm || !sq) return;
    lm->StrippedShow(gameObject(), true);
    for (Item* it : lm->GetRow(sq->row))
        if (blastable(it)) it->DestroyItem(true, "", false);
    for (Square* s : lm->GetRowSquaresObstacles(sq->row)) s->DestroyBlock();
}

// The column twin of DestroyHorizontal; a change to one usually belongs in the other too.
void Item::DestroyVertical() {
    LevelManager* lm = manager();
    Square* sq = square.get();
    if (!lm || !sq) return;
    lm->StrippedShow(gameObject(), false);
    for (Item* it : lm->GetColumn(sq->col))
        if (blastable(it)) it->DestroyItem(true, "", false);
    for (Square* s : lm->GetColumnSquaresObstacles(sq->col)) s->DestroyBlock();
}

void Item::DestroyPackage() {
    LevelManager* lm = manager();
    Square* sq = square.get();
    if (!lm || !sq) return;
    for (Item* it : lm->GetItemsAround(sq))
        if (blastable(it)) it->DestroyItem(true, "", false);
    if (!lm->workGame()) GameHooks::get().playSound("explosion");
    // Made plain before the call, so that a destruction started here does not come back into this
    // method from destroyCor. If the item is already being destroyed, the call returns at once.
    currentType = ItemsTypes::NONE;
    DestroyItem(true, "", false);
}

// Works by colour alone, without the blastable filter, so the type of an item does not protect it.
void Item::DestroyColor(int32_t p) {
    LevelManager* lm = manager();
    if (!lm) return;
    if (!lm->workGame()) GameHooks::get().playSound("colorBombExpl");
    for (Item* it : lm->GetItems())
        if (it->COLOR == p) it->DestroyItem(true, "", true);
}

// Removes the item quietly: no score, target count, layer damage, blast or replacement. It shares
// the destroying flag with DestroyItem, so whichever comes first wins. The object stays one second
// for its animation.
void Item::SmoothDestroy() {
    if (destroying) return;
    destroying = true;
    if (idle_.isRunning()) stopRoutine(idle_);
    if (Square* sq = square.get(); sq && sq->itemPtr() == this) sq->item.reset();
    hitArea = false;
    if (auto* box = gameObject()->getComponent<plat::Collider2D>()) box->setEnabled(false);
    if (plat::Animator* a = anim()) a->setTrigger("disAppear");
    plat::destroy(gameObject(), 1.0);
}

// Only notes the stripe for later; the item keeps its present type until nextType is put to use.
void Item::SetStrippedExtra(plat::Vec3 dir) {
    moveDirection = dir;
    nextType = strippedAlong(dir);
}

// Acts only when item1 is the bomb, so a caller who does not know which one it is tries both
// orders.
void Item::CheckChocoBomb(Item* item1, Item* item2) {
    LevelManager* lm = manager();
    if (!lm || !item1 || !item2 || item1->currentType != ItemsTypes::BOMB) return;
    switch (comboOf(item1->currentType, item2->currentType)) {
        case ComboKind::BombPlain: item1->DestroyColor(item2->COLOR); break;
        // The horizontal type stands for either stripe here: SetTypeByColor draws the direction
        // anew for each item.
        case ComboKind::BombStriped: lm->SetTypeByColor(item2->COLOR, ItemsTypes::HORIZONTAL_STRIPPED); break;
        case ComboKind::BombPackage: lm->SetTypeByColor(item2->COLOR, ItemsTypes::PACKAGE); break;
        case ComboKind::BombBomb: {
            int32_t col = item1->square ? item1->square->col : 0;
            if (lm->onDoubleBomb) {
                lm->onDoubleBomb(col);
            } else {
                // Without the sweep the whole board goes at once.
                for (Item* it : lm->GetItems()) it->DestroyItem(true, "", true);
                // The fallback looks for matches itself, which is why swapCor leaves that call out
                // after a swap of two bombs.
                lm->FindMatches();
            }
            break;
        }
        default: return;  // an ingredient: nothing happens
    }
    // The bomb itself goes without score.
    item1->DestroyItem(false, "", false);
}

// Only item2 is destroyed here. That sets its flag, so the same call with the items exchanged
// stops at the guard.
void Item::CheckPackageAndStripped(Item* item1, Item* item2) {
    LevelManager* lm = manager();
    if (!lm || !item1 || !item2 || item1->destroying || item2->destroying) return;
    if (comboOf(item1->currentType, item2->currentType) != ComboKind::StripedPackage) return;
    bool horizontal = true;
    for (Item* it : lm->GetItemsAround(item2->square.get())) {
        // Skipped neighbours do not advance the alternation: with an ingredient between three
        // usable items, those three still become horizontal, vertical, horizontal.
        if (!blastable(it) || it == item2) continue;
        ItemsTypes t = horizontal ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
        horizontal = !horizontal;
        // Set directly and not through nextType, so that a neighbour destroyed from now on fires
        // its line instead of leaving a striped item behind.
        it->currentType = it->debugType = t;
        it->setTypeSprite(t);
    }
    item2->DestroyItem(true, "", false);
}

void Item::CheckPackageAndPackage(Item* item1, Item* item2) {
    LevelManager* lm = manager();
    if (!lm || !item1 || !item2 || item1->destroying || item2->destroying) return;
    if (comboOf(item1->currentType, item2->currentType) != ComboKind::PackagePackage) return;
    // The dragged item came from where the other one stands now.
    Square* origin = item2->square.get();
    // The whole area is gathered before anything is destroyed, because DestroyItem empties cells
    // and would change the later lookups. With the origin at column 4, row 4, the centres are
    // columns 3 to 5 and rows 3 to 5; their surroundings overlap, hence the duplicate check.
    std::vector<Item*> area;
    for (int32_t dr = -1; dr <= 1; ++dr)
        for (int32_t dc = -1; dc <= 1; ++dc)
            if (origin)
                if (Square* s = lm->GetSquare(origin->col + dc, origin->row + dr, true))
                    for (Item* it : lm->GetItemsAround(s))
                        if (it && it != item1 && it != item2 && std::find(area.begin(), area.end(), it) == area.end())
                            area.push_back(it);
    for (Item* it : area)
        if (blastable(it)) it->DestroyItem(true, "", false);
    // The packages go last and still set off their own blasts in destroyCor. Without an origin
    // square the area is empty and only these two calls remain.
    item1->DestroyItem(true, "", false);
    item2->DestroyItem(true, "", false);
}

}  // namespace Tarnwick
