/*
 * Finds the UI under a screen point and the control that takes a press there. uiRaycast walks the
 * shown canvases bottom first and reverses its hits, uiControlAt climbs from the topmost hit to a
 * Selectable, and whyNotTappable uses both to explain why a control can't be pressed.
 */
#include "platform/ui/UiRaycast.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiWalk.h"

namespace plat {

std::vector<UiHit> uiRaycast(const Scene& scene, Vec2f point, int w, int h) {
    std::vector<UiHit> drawn;  // bottom first
    for (Canvas* c : shownRootCanvases(scene)) {
        auto* rc = c->gameObject()->getComponent<GraphicRaycaster>();
        if (rc && !rc->enabled()) continue;
        walkUi(c->gameObject(), w, h, [&](const UiNode& n) {
            // What a scroll view cuts off is neither seen nor hit, and nothing under it either.
            if (!n.clip.contains(point)) return false;
            // Children may reach outside their parent's rect, so a miss here still goes on into
            // them.
            if (!n.rect.contains(point)) return true;
            for (Graphic* g : n.object->getComponents<Graphic>())
                if (g->enabled() && g->raycastTarget) drawn.push_back({n.object, g, n.object->tag});
            // Added after the object's graphics, so once reversed this hit comes before them.
            for (Selectable* s : n.object->getComponents<Selectable>())
                if (s->enabled() && s->paintsItself()) drawn.push_back({n.object, nullptr, n.object->tag});
            return true;
        });
    }
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

std::vector<UiHit> uiRaycast(Vec2f point) {
    Scene* s = Scene::current();
    if (!s) return {};
    return uiRaycast(*s, point, Input::get().screenWidth, Input::get().screenHeight);
}

bool isPointerOverUi() { return !uiRaycast(Input::get().pointerPosition).empty(); }

Selectable* uiControlAt(const Scene& scene, Vec2f point, int w, int h) {
    auto hits = uiRaycast(scene, point, w, h);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts: an image in front of a button blocks it, unless the image is
    // the button's own descendant.
    for (GameObject* o = hits.front().object; o && o != scene.root(); o = o->parent())
        if (auto* s = o->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Leaves `at` untouched when the control is not shown; the other answers set it.
std::string whyNotTappable(const Scene& scene, const GameObject& control, int w, int h, Vec2f& at) {
    if (!control.activeInHierarchy()) return "it is not shown";
    Rect r = RectTransform::screenRectOf(&control, w, h);
    at = r.center();
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(w) || at.y > static_cast<float>(h)) return "it is off the screen";
    // A row half scrolled out of its list is pressed on the part that shows.
    Rect shown = r.intersect(RectTransform::clipRectOf(&control, w, h));
    if (shown.empty()) return "its list has scrolled it out of view";
    // A row from y 0 to 100 that shows only from 60 up is pressed at 80, not 50.
    at = shown.center();
    auto hits = uiRaycast(scene, at, w, h);
    if (hits.empty()) return "nothing takes a press there";
    Selectable* top = uiControlAt(scene, at, w, h);
    const Selectable* mine = nullptr;
    // The object asked about may be a label inside a button, so its nearest Selectable, itself
    // included, is what must take the press.
    for (const GameObject* o = &control; o && o != scene.root() && !mine; o = o->parent()) mine = o->getComponent<Selectable>();
    if (!top || top != mine) return "it is covered by " + hits.front().object->path();
    return {};
}

}  // namespace plat
