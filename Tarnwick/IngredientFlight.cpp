/*
 * Makes a half-size sprite copy of an item and carries it, spinning, along an arc to a target
 * icon. launch gives the new component its start point and icon, and start then runs the flight
 * from them. The flight holds the level's ingredientFly flag up while the copy is in the air; on
 * landing it removes the copy, may ask for the win/lose check and lowers the flag.
 */
#include "Tarnwick/IngredientFlight.h"

#include <algorithm>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "Tarnwick/TargetIcon.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace Tarnwick {

namespace {

// Straight pieces between keys; enough for a short arc.
float piecewise(float t, std::initializer_list<std::pair<float, float>> keys) {
    auto prev = *keys.begin();
    // Keys must be non-empty and in rising order. Outside them the end values hold; with keys 0
    // and 0.4, t = 0.1 gives a quarter of the way.
    if (t <= prev.first) return prev.second;
    for (auto k : keys) {
        if (t <= k.first) {
            float span = k.first - prev.first;
            return span > 0 ? prev.second + (k.second - prev.second) * (t - prev.first) / span : k.second;
        }
        prev = k;
    }
    return prev.second;
}

// The icon stands on a screen canvas: the copy flies to the point of the
// board's world under it.
plat::Vec3 iconPoint(plat::GameObject* icon) {
    if (!icon->getComponent<plat::RectTransform>()) return icon->transform.position();
    auto& in = plat::Input::get();
    plat::Rect r = plat::RectTransform::screenRectOf(icon, in.screenWidth, in.screenHeight);
    return GameHooks::get().screenToWorld(r.center());
}

}  // namespace

plat::GameObject* IngredientFlight::launch(plat::GameObject* item, TargetIcon* icon) {
    plat::Scene* scene = plat::Scene::current();
    if (!scene || !item || !icon || !icon->gameObject()) return nullptr;
    plat::GameObject* o = scene->createObject("FlyingItem");
    o->transform.setPosition(item->transform.position());
    o->transform.setLocalScale({0.5f, 0.5f, 0.5f});
    auto* view = o->addComponent<SpriteView>();
    if (auto* src = item->getComponentInChildren<SpriteView>(true)) view->sprite = src->sprite;
    view->sortingLayer = "UI";
    view->sortingOrder = 1;
    auto* f = o->addComponent<IngredientFlight>();
    f->from = item->transform.position();
    f->icon = icon->gameObject()->ref();
    return o;
}

void IngredientFlight::start() { startRoutine(fly(), "Fly"); }

plat::Routine IngredientFlight::fly() {
    if (LevelManager* lm = LevelManager::THIS) lm->ingredientFly = true;
    auto& rnd = plat::Random::global();
    float bump = from.y + rnd.range(-2.0f, 0.5f);
    // The flight ends at progress 0.5, so a speed of 0.4 takes 1.25 s and 0.6 about 0.83 s.
    float speed = rnd.range(0.4f, 0.6f);
    double start = plat::Time::time;
    for (;;) {
        co_await plat::WaitFixed{};
        // Worked out anew each step, so the copy follows a moving icon; if the icon is gone it
        // heads back to its start.
        plat::Vec3 to = icon ? iconPoint(icon.get()) : from;
        progress = static_cast<float>(plat::Time::time - start) * speed;
        float x = piecewise(progress, {{0.0f, from.x}, {0.4f, to.x}});
        float y = piecewise(progress, {{0.0f, from.y}, {0.2f, bump}, {0.5f, to.y}});
        auto& t = gameObject()->transform;
        t.setPosition({x, y, 0});
        plat::Vec3 e = t.localEulerAngles();
        t.setLocalEulerAngles({e.x, e.y, e.z + 1000.0f * plat::Time::deltaTime});
        if (progress >= 0.5f) break;
    }
    plat::destroy(gameObject());
    if (LevelManager* lm = LevelManager::THIS) {
        // The flag is still up while CheckWinLose runs and drops only afterwards.
        if (lm->gameStatus() == GameState::Playing && !lm->IsIngredientFalling()) lm->CheckWinLose();
        lm->ingredientFly = false;
    }
}

}  // namespace Tarnwick
