/*
 * Carries a booster tap from its effect to its result on the board. start launches watch, which
 * lets the object's animation call ShowEffect and OnFinished, or calls them itself when no such
 * call is promised or it takes too long. The flags shown_ and finished_ tell watch what has
 * already run. OnFinished changes the tapped cell, starts the match search on the level manager
 * and destroys this object, so the burst has to come first.
 */
#include "Tarnwick/BoostAnimation.h"

#include <nlohmann/json.hpp>

#include "Tarnwick/BoostStock.h"
#include "Tarnwick/ClipEvents.h"
#include "Tarnwick/EffectResources.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace Tarnwick {

namespace {

// Whether the object's animation promises to call an operation from its first state.
bool promises(const plat::GameObject* o, const std::string& operation) {
    const plat::Animator* a = o ? o->getComponent<plat::Animator>() : nullptr;
    // A disabled animator counts as no promise, so watch finishes the effect itself instead of
    // waiting out the timeout.
    if (!a || !a->enabled()) return false;
    auto data = plat::AnimationData::load(a->dataPath);
    const plat::AnimatorController* c = data ? data->controllers.find(a->controllerName) : nullptr;
    return c && clipCalls(a, c->entry, operation);
}

}  // namespace

void BoostAnimation::load(const nlohmann::json& props) {
    auto it = props.find("boostType");
    if (it == props.end()) return;
    std::optional<BoostType> t;
    // Names and numbers share one parser: 4 is passed on as "4". A value it rejects is logged and
    // leaves boostType unchanged.
    if (it->is_string()) t = boostFromName(it->get<std::string>());
    else if (it->is_number_integer()) t = boostFromName(std::to_string(it->get<int>()));
    if (t) boostType = *t;
    else plat::Log::error("Match-3: booster effect with an unknown boostType " + it->dump());
}

void BoostAnimation::start() { startRoutine(watch(), "BoostWatch"); }

plat::Routine BoostAnimation::watch() {
    // Without an animation that reports its end, the effect finishes at
    // once, so the board never waits on missing content.
    if (!promises(gameObject(), "OnFinished")) {
        co_await plat::NextFrame{};
        if (!shown_) ShowEffect();
        if (!finished_) OnFinished(boostType);
        co_return;
    }
    const double since = plat::Time::time;
    while (!finished_) {
        // With the limit at 3.0, a wait begun at 10.0 is cut off in the first frame at 13.0 or
        // later.
        if (plat::Time::time - since >= finishReportTimeout) {
            plat::Log::warning("Match-3: " + gameObject()->name + " got no end of its animation; the booster applies anyway");
            if (!shown_) ShowEffect();
            OnFinished(boostType);
            break;
        }
        co_await plat::NextFrame{};
    }
}

void BoostAnimation::ShowEffect() {
    // Set before the level check, so watch does not ask for the burst again when there is no
    // level.
    shown_ = true;
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    plat::Vec3 at = gameObject()->transform.position();
    bool randomColor = gameObject()->name.find("random_color_item") != std::string::npos;
    plat::Color tint = plat::Color::white();
    // The object's name, not boostType, decides the tint. It stays white for a random-colour
    // effect, an empty cell or a COLOR outside scoresColors.
    if (!randomColor)
        if (Item* it = square ? square->itemPtr() : nullptr)
            if (it->COLOR >= 0 && it->COLOR < static_cast<int32_t>(lm->scoresColors.size()))
                tint = lm->scoresColors[static_cast<std::size_t>(it->COLOR)];
    if (plat::GameObject* fw = lm->spawnBoostEffect(kFireworkEffect, at)) {
        for (plat::Renderer* r : fw->getComponentsInChildren<plat::Renderer>(true)) r->color = tint;
        plat::destroy(fw, 1.0);
    }
    if (randomColor)
        if (plat::GameObject* circle = lm->spawnBoostEffect("Prefabs/Effects/CircleExpl", at)) plat::destroy(circle, 0.4);
}

void BoostAnimation::OnFinished(BoostType t) {
    // Both the animation and watch can get here; the first call wins, so the booster is applied
    // once.
    if (finished_) return;
    finished_ = true;
    LevelManager* lm = LevelManager::THIS;
    Square* sq = square.get();
    if (lm && sq) {
        if (t == BoostType::Bomb) {
            // Counts for the targets and breaks the cell's layer, but scores nothing itself.
            if (Item* it = sq->itemPtr(); it && !it->destroying) it->DestroyItem(false, "", false);
        } else if (t == BoostType::Random_color) {
            // The clamped block lists an edge cell more than once; each listing recolours it.
            for (Item* it : lm->GetItemsAround(sq))
                if (it && it->currentType == ItemsTypes::NONE && !it->destroying) it->GenColor(-1, true);
        }
    }
    // Runs on the level manager because this object is destroyed just below. It starts even when
    // the tapped cell is gone.
    if (lm) lm->startRoutine(lm->FindMatchDelay(), "FindMatchDelay");
    GameHooks::get().playSound("explosion");
    plat::destroy(gameObject());
}

}  // namespace Tarnwick
