/*
 * Walks a UI tree depth first, a parent before its children, handing the visitor each object's
 * screen rect and the clip that applies to it. Rects are worked out downwards in canvas units and
 * scaled to pixels only for the visitor. The canvas list returned here runs from bottom to top, an
 * order the ray cast depends on when it reverses its hits.
 */
#include "platform/ui/UiWalk.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace plat {

namespace {

struct Walker {
    float scale;
    int screenW, screenH;
    // References to walkUi's own arguments, which is enough because the walker lives only within
    // that call.
    const std::function<bool(const UiNode&)>& visit;
    const std::function<void(const UiNode&)>& after;

    // `local` is the object's rect in canvas units.
    void walk(GameObject* o, const Rect& local, const Rect& clip) {
        // The walk does not go below an inactive object, so the object's own flag is enough;
        // parents of the starting object are not checked.
        if (!o->activeSelf()) return;
        UiNode node{o, {local.x * scale, local.y * scale, local.width * scale, local.height * scale}, clip};
        // A visitor that returns false skips the children and the after call too.
        if (!visit(node)) return;
        Rect inner = clip;
        // The scroll view itself is visited with the outer clip; only what is inside it gets the
        // narrower one. Nested views keep narrowing it.
        if (const auto* sr = o->getComponent<ScrollRect>(); sr && sr->enabled()) inner = clip.intersect(node.rect);
        const auto& kids = o->children();
        if (!kids.empty()) {
            std::vector<Rect> rects;
            RectTransform::childRects(o, local, rects, screenW, screenH);
            // Rects and children are paired by index, so childRects has to give one rect per
            // child, inactive ones included.
            for (std::size_t i = 0; i < kids.size(); ++i) walk(kids[i].get(), rects[i], inner);
        }
        if (after) after(node);
    }
};

// A canvas above counts even when it is disabled, so a nested canvas is not listed as a root of
// its own.
bool hasCanvasAbove(const GameObject* o) {
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

}  // namespace

void walkUi(GameObject* root, int w, int h, const std::function<bool(const UiNode&)>& visit,
            const std::function<void(const UiNode&)>& after) {
    if (!root || w <= 0 || h <= 0) return;
    float scale = RectTransform::canvasScaleOf(root, w, h);
    Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    Rect local = RectTransform::screenRectOf(root, w, h);
    // Back to canvas units, as walk multiplies by scale again: at scale 2, a width of 1920 pixels
    // goes in as 960.
    local = {local.x / scale, local.y / scale, local.width / scale, local.height / scale};
    Walker{scale, w, h, visit, after}.walk(root, local, screen);
}

std::vector<Canvas*> shownRootCanvases(const Scene& scene, bool includeWorld) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && (includeWorld || c->renderMode != Canvas::RenderMode::World) &&
            !hasCanvasAbove(c->gameObject()))
            canvases.push_back(c);
    // Camera canvases under overlay ones, then by sorting order; ties keep the scene's order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->renderMode == Canvas::RenderMode::Overlay, bo = b->renderMode == Canvas::RenderMode::Overlay;
        // The mode outweighs the sorting order: a camera canvas of order 10 still comes before an
        // overlay of order 0.
        if (ao != bo) return !ao;
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

}  // namespace plat
