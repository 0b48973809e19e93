#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/PropReaders.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"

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

// Rect in canvas units, relative to the root canvas's bottom-left corner.
Rect localRect(const GameObject* o, const Canvas* root, float canvasW, float canvasH) {
    if (!o || isSceneHolder(o) || (root && o == root->gameObject())) return {0, 0, canvasW, canvasH};
    Rect parent = localRect(o->parent(), root, canvasW, canvasH);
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

}  // namespace

void RectTransform::load(const nlohmann::json& j) {
    props::read(j, "anchorMin", anchorMin);
    props::read(j, "anchorMax", anchorMax);
    props::read(j, "pivot", pivot);
    props::read(j, "anchoredPosition", anchoredPosition);
    props::read(j, "sizeDelta", sizeDelta);
}

Rect RectTransform::screenRectOf(const GameObject* obj, int screenWidth, int screenHeight) {
    const Canvas* root = rootCanvasOf(obj);
    float scale = root ? root->scaleFor(screenWidth, screenHeight) : 1.0f;
    if (scale <= 0) scale = 1;
    Rect r = localRect(obj, root, static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale);
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Rect RectTransform::screenRect(int screenWidth, int screenHeight) const {
    return screenRectOf(gameObject(), screenWidth, screenHeight);
}

Rect RectTransform::screenRect() const {
    return screenRect(Input::get().screenWidth, Input::get().screenHeight);
}

}  // namespace plat
