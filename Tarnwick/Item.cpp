// An item's life: creation and colour, type changes, idle wobble, falling.
#include "Tarnwick/Item.h"

#include <algorithm>
#include <cmath>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/ClipEvents.h"
#include "platform/Animator.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Tarnwick {

namespace {
// Shared by all items and only ever counted up, so each start gets a new number.
int32_t g_instance = 0;
}

LevelManager* Item::manager() const { return LevelManager::THIS; }
SpriteView* Item::sprite() const { return gameObject() ? gameObject()->getComponent<SpriteView>() : nullptr; }
plat::Animator* Item::anim() const { return gameObject() ? gameObject()->getComponent<plat::Animator>() : nullptr; }

std::string Item::spriteName() const {
    SpriteView* v = sprite();
    return v ? v->sprite : std::string();
}

void Item::setSprite(const std::string& name) {
    if (SpriteView* v = sprite()) v->sprite = name;
}

bool Item::hasFiveSecondBonus() const { return gameObject() && gameObject()->findChild("5sec"); }

void Item::start() {
    LevelManager* lm = manager();
    // Named before GenColor, which replaces the name with "ingredient_1000" if the item turns into
    // an ingredient.
    gameObject()->name = "item " + std::to_string(++g_instance);
    falling = true;
    GenColor(-1, false);
    if (nextType != ItemsTypes::NONE) {
        currentType = debugType = nextType;
        nextType = ItemsTypes::NONE;
        // An item with a preset type stands on its cell at once instead of dropping into it.
        if (Square* sq = square.get())
            gameObject()->transform.setLocalPosition(sq->localPosition() + plat::Vec3{0, 0, -0.2f});
        falling = false;
    } else if (lm && lm->limitType == LIMIT::TIME && plat::Random::global().range(0, 28) == 1 && lm->fiveSecTemplate) {
        // A one in 28 chance. The bonus is added after GenColor because the colour-display step
        // there destroys children not named "Sprite".
        plat::GameObject* bonus = plat::instantiate(*lm->fiveSecTemplate, gameObject());
        if (bonus) {
            bonus->name = "5sec";
            bonus->transform.setLocalScale({2, 2, 2});
            bonus->transform.setLocalPosition({});
        }
    }
    // Read before SetAppeared can start the idle wobble, which uses xScale as its upper bound; a
    // scale taken in mid-wobble would shift the range.
    plat::Vec3 s = gameObject()->transform.localScale();
    xScale = s.x;
    yScale = s.y;
    // The appear clip is the animator's entry state; without it the item counts as shown.
    if (!clipCalls(anim(), "appear", "SetAppeared")) SetAppeared();
}

// A colour outside the sprite list, such as kBombColor, is still stored, but the sprite stays as
// it was.
void Item::SetColor(int32_t col) {
    COLOR = col;
    colorChosen_ = true;
    if (col >= 0 && col < static_cast<int32_t>(items.size())) setSprite(items[static_cast<std::size_t>(col)]);
}

// Picks a random colour below the level's limit, leaving out exceptColor (-1 leaves out none),
// then may turn the item into an ingredient unless onlyNONEType is set, and starts its fall. An
// item with a special type waiting in nextType gets only its sprite here.
void Item::GenColor(int32_t exceptColor, bool onlyNONEType) {
    LevelManager* lm = manager();
    int32_t limit = lm ? std::max(1, lm->colorLimit) : kItemColorCount;
    Square* sq = square.get();
    // Leave out colours that would finish a line with two neighbours.
    std::vector<int32_t> banned;
    if (sq) {
        // A neighbour made in the same fill that has not chosen yet has no colour to avoid.
        auto colorAt = [](Square* s) -> int32_t {
            Item* it = s ? s->itemPtr() : nullptr;
            return it && it->colorChosen_ && it->currentType != ItemsTypes::BOMB &&
                           it->currentType != ItemsTypes::INGREDIENT
                       ? it->COLOR
                       : -1;
        };
        Square* l = sq->GetNeighborLeft();
        Square* r = sq->GetNeighborRight();
        Square* t = sq->GetNeighborTop();
        Square* b = sq->GetNeighborBottom();
        // Bans a colour that both squares share: with colour 3 on the left and again two to the
        // left, 3 would complete a row. The last two calls cover the item landing between two
        // equal neighbours.
        auto pair = [&](Square* a, Square* c) {
            int32_t x = colorAt(a), y = colorAt(c);
            if (x >= 0 && x == y) banned.push_back(x);
        };
        pair(l, l ? l->GetNeighborLeft() : nullptr);
        pair(r, r ? r->GetNeighborRight() : nullptr);
        pair(t, t ? t->GetNeighborTop() : nullptr);
        pair(b, b ? b->GetNeighborBottom() : nullptr);
        pair(l, r);
        pair(t, b);
    }
    std::vector<int32_t> candidates;
    for (int32_t c = 0; c < limit; ++c)
        if (c != exceptColor && std::find(banned.begin(), banned.end(), c) == banned.end()) candidates.push_back(c);
    auto& rnd = plat::Random::global();
    // With 3 colours, exceptColor 0 and both 1 and 2 banned, nothing is left; then any colour
    // below the limit may come, even one that makes a match.
    int32_t chosen = candidates.empty()
                         ? rnd.range(0, limit)
                         : candidates[static_cast<std::size_t>(rnd.range(0, static_cast<int32_t>(candidates.size())))];
    if (lm) lm->lastRandColor = chosen;
    if (chosen < static_cast<int32_t>(items.size())) setSprite(items[static_cast<std::size_t>(chosen)]);

    // COLOR and colorChosen_ stay untouched, so a package or striped item takes its sprite from
    // the colour it already had.
    if (nextType != ItemsTypes::NONE && nextType != ItemsTypes::INGREDIENT) {
        setTypeSprite(nextType);
        return;
    }
    bool becameIngredient = false;
    if (lm && sq && !onlyNONEType) {
        for (auto& target : lm->targetObject) {
            if (target->type != Target::INGREDIENT) continue;
            // The chance per target is one in Limit: 5% at 20, certain at 1 or below. The last row
            // is excluded, as are targets that are done or already have enough ingredients
            // counted.
            int32_t roll = lm->Limit <= 1 ? 0 : rnd.range(0, lm->Limit);
            if (roll == 0 && sq->row != lm->maxRows - 1 && !target->Done() &&
                lm->GetIngredientsCount(target->icon) < target->GetCount()) {
                COLOR = kIngredientColor;
                currentType = debugType = ItemsTypes::INGREDIENT;
                setSprite(target->icon);
                gameObject()->name = "ingredient_" + std::to_string(kIngredientColor);
                becameIngredient = true;
                break;
            }
        }
    }
    if (!becameIngredient) COLOR = chosen;
    colorChosen_ = true;
    StartFalling();
    // An ingredient's colour, 1000, normally lies past the end of this list, so it keeps the
    // target's icon as its sprite.
    if (!colorDisplays.empty() && COLOR >= 0 && COLOR < static_cast<int32_t>(colorDisplays.size())) {
        if (SpriteView* v = sprite()) v->setEnabled(false);
        // Loops over a copy, since destroying a child may change the object's own list.
        for (auto& c : std::vector<std::shared_ptr<plat::GameObject>>(gameObject()->children()))
            if (c->name != "Sprite") plat::destroy(c.get());
        if (auto& shown = colorDisplays[static_cast<std::size_t>(COLOR)])
            if (plat::GameObject* d = plat::instantiate(*shown, gameObject())) d->transform.setLocalPosition({});
    }
}

// Bombs use the first entry whatever their colour; the other specials are looked up by COLOR. With
// no matching entry the sprite is left alone.
void Item::setTypeSprite(ItemsTypes t) {
    auto pick = [](const std::vector<std::string>& v, int32_t i) -> const std::string* {
        return i >= 0 && i < static_cast<int32_t>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
    };
    const std::string* name = nullptr;
    if (t == ItemsTypes::BOMB) {
        name = pick(bombItems, 0);
    } else if (t == ItemsTypes::PACKAGE) {
        name = pick(packageItems, COLOR);
    } else if (isStriped(t) && COLOR >= 0 && COLOR < static_cast<int32_t>(stripedItems.size())) {
        const auto& s = stripedItems[static_cast<std::size_t>(COLOR)];
        name = t == ItemsTypes::VERTICAL_STRIPPED ? &s.vertical : &s.horizontal;
    }
    if (name) setSprite(*name);
}

// The caller sets nextType first; an inactive object ignores the call and nextType stays pending.
void Item::ChangeType() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    startRoutine(changeTypeCor(), "ChangeType");
}

plat::Routine Item::changeTypeCor() {
    bool standalone = manager() && !manager()->workGame();
    if (nextType != ItemsTypes::NONE) {
        if (plat::Animator* a = anim()) a->setTrigger("appear");
        if (standalone) GameHooks::get().playSound(nextType == ItemsTypes::PACKAGE ? "appearPackage" : "appearStipedColorBomb");
        // The colour changes at once, while currentType follows only after the wait below.
        if (nextType == ItemsTypes::BOMB) COLOR = kBombColor;
        // With no clip to call SetAppeared, the wait below would never end.
        if (!clipCalls(anim(), "appear", "SetAppeared")) appeared = true;
    }
    while (!appeared) co_await plat::NextFrame{};
    // Checked again after the wait, because start may have applied and cleared nextType in the
    // meantime.
    if (nextType == ItemsTypes::NONE) co_return;
    setTypeSprite(nextType);
    currentType = debugType = nextType;
    nextType = ItemsTypes::NONE;
}

void Item::SetAppeared() {
    appeared = true;
    StartIdleAnim();
    // nextType counts too, as changeTypeCor moves it into currentType only once appeared is set.
    if (currentType == ItemsTypes::PACKAGE || nextType == ItemsTypes::PACKAGE)
        if (plat::Animator* a = anim()) a->setBool("package_idle", true);
}

void Item::SetAnimationDestroyingFinished() {
    animationFinished = true;
    if (LevelManager* lm = manager()) lm->itemsHided = true;
}

void Item::StartIdleAnim() {
    if (!gameObject() || !gameObject()->activeInHierarchy() || destroying) return;
    // Two wobble loops at once would both push the same scale.
    if (idle_.isRunning()) stopRoutine(idle_);
    idle_ = startRoutine(idleCor(), "Idle");
}

// Narrows x while stretching y by the same amount, then reverses, within 0.05 of the resting
// scale. At speed 0.05 each half takes about a second; the random speed keeps items out of step.
plat::Routine Item::idleCor() {
    float speed = plat::Random::global().range(0.02f, 0.07f);
    float dir = -1;
    while (!destroying) {
        co_await plat::WaitFixed{};
        auto& t = gameObject()->transform;
        plat::Vec3 s = t.localScale();
        float d = speed * plat::Time::fixedDeltaTime;
        s.x += dir * d;
        s.y -= dir * d;
        s.z = 1;
        if (dir < 0 && s.x <= xScale - 0.05f) dir = 1;
        else if (dir > 0 && s.x >= xScale) dir = -1;
        t.setLocalScale(s);
    }
}

// Moves only the links between item and cells, whatever the target held before; the object itself
// moves when StartFalling runs.
void Item::CheckNeedToFall(Square* target) {
    if (!target) return;
    Square* old = square.get();
    target->item = ref<Item>();
    // The old cell may already hold another item, whose link must not be cleared.
    if (old && old != target && old->itemPtr() == this) old->item.reset();
    square = target->ref<Square>();
}

bool Item::GetNearEmptySquares() {
    LevelManager* lm = manager();
    Square* sq = square.get();
    if (!lm || !sq || falling || sq->row >= lm->maxRows - 1) return false;
    auto tryCell = [&](int32_t col) {
        Square* t = lm->GetSquare(col, sq->row + 1);
        if (!t || !t->CanGoInto() || t->itemPtr()) return false;
        if (sq->itemPtr() == this) sq->item.reset();
        // Both links change before StartFalling, which takes its destination from square.
        t->item = ref<Item>();
        square = t->ref<Square>();
        StartFalling();
        return true;
    };
    if (sq->col < lm->maxCols - 1 && tryCell(sq->col + 1)) return true;
    return sq->col > 0 && tryCell(sq->col - 1);
}

// One fall at a time: a call during a running fall is dropped, and that fall keeps the destination
// it was given.
void Item::StartFalling() {
    if (fall_.isRunning() || !square || !gameObject() || !gameObject()->activeInHierarchy()) return;
    fall_ = startRoutine(fallingCor(square, true), "Falling");
}

plat::Routine Item::fallingCor(plat::Ref<Square> target, bool animate) {
    falling = true;
    auto& t = gameObject()->transform;
    double start = plat::Time::time;
    plat::Vec3 from = t.localPosition();
    plat::Vec3 to = target ? target->localPosition() + plat::Vec3{0, 0, -0.2f} : from;
    float speed = 10;
    float distance = plat::Vec3::distance(from, to);
    // Shorter moves, and a missing target, skip the animation and go straight to the end position.
    if (distance > 0.5f) {
        for (;;) {
            co_await plat::WaitFixed{};
            speed += 0.2f;
            // Speed grows by 0.2 a step and applies to the whole elapsed time. Over a distance of
            // 2 with 0.02 s steps, step five gives 0.1 * 11 / 2 = 0.55 of the way.
            float f = std::clamp(static_cast<float>(plat::Time::time - start) * speed / distance, 0.0f, 1.0f);
            t.setLocalPosition(plat::Vec3::lerp(from, to, f));
            if (f >= 1) break;
        }
    }
    t.setLocalPosition(to);
    if (distance > 0.5f && animate)
        if (plat::Animator* a = anim()) a->setTrigger("stop");
    justCreatedItem = false;
    // Cleared last, with the item exactly in place, since GetNearEmptySquares refuses to slide a
    // falling item.
    falling = false;
}

}  // namespace Tarnwick
