#include "platform/ui/UiRaycast.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace plat {

namespace {
bool hasCanvasAbove(const GameObject* o) {
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}
}  // namespace

std::vector<UiHit> uiRaycast(const Scene& scene, Vec2f point, int w, int h) {
    // Root canvases in scene order, then sorted bottom to top for drawing.
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->renderMode != Canvas::RenderMode::World && !hasCanvasAbove(c->gameObject())) {
            auto* rc = c->gameObject()->getComponent<GraphicRaycaster>();
            if (!rc || rc->enabled()) canvases.push_back(c);
        }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->renderMode == Canvas::RenderMode::Overlay, bo = b->renderMode == Canvas::RenderMode::Overlay;
        if (ao != bo) return !ao;
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiHit> drawn;  // bottom first
    for (Canvas* c : canvases)
        for (Graphic* g : c->gameObject()->getComponentsInChildren<Graphic>())
            if (g->isActiveAndEnabled() && g->raycastTarget &&
                RectTransform::screenRectOf(g->gameObject(), w, h).contains(point))
                drawn.push_back({g->gameObject(), g, g->gameObject()->tag});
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
    for (GameObject* o = hits.front().object; o && o != scene.root(); o = o->parent())
        if (auto* s = o->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace plat
