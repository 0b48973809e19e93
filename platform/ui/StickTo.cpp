/*
 * Works out where an object stands beside its target: place() gets the target, turns its screen
 * rect into canvas units, sets the object on the chosen side and clamps it to the screen.
 */
#include "platform/ui/StickTo.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace plat {

GameObject* StickTo::targetObject() const {
    if (GameObject* t = target_.get()) return t;
    Scene* s = gameObject() ? gameObject()->scene() : nullptr;
    GameObject* found = s && s->root() ? s->root()->findChild(target) : nullptr;
    // Only a found target is kept, so a path that names nothing yet is looked up again at the next
    // call.
    if (found) target_ = found->ref();
    return found;
}

bool StickTo::place(const GameObject& self, float w, float h, int screenWidth, int screenHeight, Rect& out) const {
    GameObject* t = targetObject();
    if (!t || !t->activeInHierarchy()) return false;
    // Both in canvas units of this object's canvas.
    float scale = RectTransform::canvasScaleOf(&self, screenWidth, screenHeight);
    Rect r = RectTransform::screenRectOf(t, screenWidth, screenHeight);
    // At scale 2 a target 100 pixels wide becomes 50 units, the measure that gap, w and h are in.
    r = {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
    Vec2f c = r.center();
    switch (side) {
        case Side::Left: out = {r.x - gap - w, c.y - h * 0.5f, w, h}; break;
        case Side::Right: out = {r.right() + gap, c.y - h * 0.5f, w, h}; break;
        case Side::Above: out = {c.x - w * 0.5f, r.top() + gap, w, h}; break;
        case Side::Below: out = {c.x - w * 0.5f, r.y - gap - h, w, h}; break;
        case Side::Corner: out = {r.right() - w * 0.5f, r.top() - h * 0.5f, w, h}; break;
    }
    // A target at the screen's edge keeps its mark on the screen, moved in beside it.
    const float canvasW = static_cast<float>(screenWidth) / scale, canvasH = static_cast<float>(screenHeight) / scale;
    // std::clamp needs an upper bound not below the lower one; the inner max gives 0 for an object
    // wider than the canvas.
    out.x = std::clamp(out.x, 0.0f, std::max(0.0f, canvasW - w));
    out.y = std::clamp(out.y, 0.0f, std::max(0.0f, canvasH - h));
    return true;
}

}  // namespace plat
