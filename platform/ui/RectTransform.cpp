#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StickTo.h"

namespace plat {

namespace {

bool isSceneHolder(const GameObject* o) {
    Scene* s = o->scene();
    return s && o == s->root();
}

const Canvas* rootCanvasOf(const GameObject* obj) {
    const Canvas* found = nullptr;
    for (const GameObject* o = obj; o && !isSceneHolder(o); o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

// The rect an object's own anchors, pivot and size give it inside its parent's rect.
Rect anchoredRect(const GameObject* o, const Rect& parent) {
    Vec3 lp = o->transform.localPosition();
    Vec3 ls = o->transform.localScale();
    const RectTransform* rt = o->getComponent<RectTransform>();
    if (!rt) return {parent.x + lp.x, parent.y + lp.y, parent.width, parent.height};
    float minX = parent.x + parent.width * rt->anchorMin.x;
    float minY = parent.y + parent.height * rt->anchorMin.y;
    float maxX = parent.x + parent.width * rt->anchorMax.x;
    float maxY = parent.y + parent.height * rt->anchorMax.y;
    float w = (maxX - minX + rt->sizeDelta.x) * ls.x;
    float h = (maxY - minY + rt->sizeDelta.y) * ls.y;
    float pivotX = minX + (maxX - minX) * rt->pivot.x + rt->anchoredPosition.x + lp.x;
    float pivotY = minY + (maxY - minY) * rt->pivot.y + rt->anchoredPosition.y + lp.y;
    return {pivotX - w * rt->pivot.x, pivotY - h * rt->pivot.y, w, h};
}

// An object that sizes itself to its layout group: it grows down from its top
// edge and right from its left edge.
void fitToContent(const GameObject* o, Rect& r) {
    const auto* fitter = o->getComponent<ContentSizeFitter>();
    const auto* group = o->getComponent<LayoutGroup>();
    if (!fitter || !fitter->enabled() || !group || !group->enabled()) return;
    Vec2f want = group->preferredSize(r.width);
    if (fitter->verticalFit) {
        r.y += r.height - want.y;
        r.height = want.y;
    }
    if (fitter->horizontalFit) r.width = want.x;
}

// A scroll view places its content: the top edge at the view's top (the left
// edge at its left) when scrolled to the start, moved by the scrolled part of
// what does not fit.
void placeInScrollView(const ScrollRect& sr, const Rect& view, Rect& r) {
    if (sr.vertical) {
        float excess = std::max(0.0f, r.height - view.height);
        r.y = view.y + view.height - r.height + excess * (1.0f - sr.verticalNormalizedPosition());
    }
    if (sr.horizontal) {
        float excess = std::max(0.0f, r.width - view.width);
        r.x = view.x - excess * sr.normalizedPosition().x;
    }
}

// Canvas units, relative to the root canvas's bottom-left corner.
Rect localRect(const GameObject* o, const Canvas* root, float canvasW, float canvasH, int screenW, int screenH) {
    if (!o || isSceneHolder(o) || (root && o == root->gameObject()) || !o->parent()) return {0, 0, canvasW, canvasH};
    const GameObject* parent = o->parent();
    Rect parentRect = localRect(parent, root, canvasW, canvasH, screenW, screenH);
    return RectTransform::childRect(o, parentRect, screenW, screenH);
}

}  // namespace

namespace {

// What a child's own settings do to the rect its parent gave it: fitting its
// content, being placed by a scroll view, standing beside another object.
void finishChildRect(const GameObject* c, const Rect& parentRect, bool laidOut, Rect& r, int screenW, int screenH) {
    if (!laidOut) {
        r = anchoredRect(c, parentRect);
        fitToContent(c, r);
    }
    if (const ScrollRect* sr = ScrollRect::holding(c)) placeInScrollView(*sr, parentRect, r);
    if (const auto* stick = c->getComponent<StickTo>(); stick && stick->enabled()) {
        // A target that (through others) stands beside this object would never settle.
        static thread_local int depth = 0;
        Rect beside;
        bool placed = false;
        if (depth < 8) {
            ++depth;
            placed = stick->place(*c, r.width, r.height, screenW, screenH, beside);
            --depth;
        }
        // Beside its target, or nowhere while the target is not shown.
        r = placed ? beside : Rect{r.x, r.y, 0, 0};
    }
}

const LayoutGroup* groupOf(const GameObject* parent) {
    const auto* group = parent->getComponent<LayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

}  // namespace

void RectTransform::childRects(const GameObject* parent, const Rect& parentRect, std::vector<Rect>& out, int screenWidth,
                               int screenHeight) {
    const auto& kids = parent->children();
    out.assign(kids.size(), Rect{});
    std::vector<bool> laidOut(kids.size(), false);
    if (const LayoutGroup* group = groupOf(parent)) group->layout(parentRect, out, laidOut);
    for (std::size_t i = 0; i < kids.size(); ++i)
        finishChildRect(kids[i].get(), parentRect, laidOut[i], out[i], screenWidth, screenHeight);
}

Rect RectTransform::childRect(const GameObject* child, const Rect& parentRect, int screenWidth, int screenHeight) {
    const GameObject* parent = child->parent();
    Rect r;
    bool laidOut = false;
    if (const LayoutGroup* group = groupOf(parent)) {
        std::vector<Rect> rects(parent->childCount());
        std::vector<bool> placed(parent->childCount(), false);
        group->layout(parentRect, rects, placed);
        std::size_t i = child->siblingIndex();
        r = rects[i];
        laidOut = placed[i];
    }
    finishChildRect(child, parentRect, laidOut, r, screenWidth, screenHeight);
    return r;
}

float RectTransform::canvasScaleOf(const GameObject* obj, int screenWidth, int screenHeight) {
    const Canvas* root = rootCanvasOf(obj);
    float scale = root ? root->scaleFor(screenWidth, screenHeight) : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

Rect RectTransform::screenRectOf(const GameObject* obj, int screenWidth, int screenHeight) {
    const Canvas* root = rootCanvasOf(obj);
    float scale = canvasScaleOf(obj, screenWidth, screenHeight);
    Rect r = localRect(obj, root, static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale,
                       screenWidth, screenHeight);
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Rect RectTransform::clipRectOf(const GameObject* obj, int screenWidth, int screenHeight) {
    Rect clip{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (const GameObject* o = obj ? obj->parent() : nullptr; o && !isSceneHolder(o); o = o->parent()) {
        const auto* sr = o->getComponent<ScrollRect>();
        if (sr && sr->enabled()) clip = clip.intersect(screenRectOf(o, screenWidth, screenHeight));
    }
    return clip;
}

Rect RectTransform::screenRect(int screenWidth, int screenHeight) const {
    return screenRectOf(gameObject(), screenWidth, screenHeight);
}

Rect RectTransform::screenRect() const {
    return screenRect(Input::get().screenWidth, Input::get().screenHeight);
}

}  // namespace plat
