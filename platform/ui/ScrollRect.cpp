/*
 * Keeps a scroll position from 0 to 1 per axis and turns pixel or wheel movement into changes of
 * it. The content itself is never moved here: RectTransform finds the view through holding and
 * places the content from the position.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace plat {

GameObject* ScrollRect::content() const {
    if (GameObject* c = content_.get()) return c;
    if (!gameObject()) return nullptr;
    GameObject* found = gameObject()->findChild(contentPath);
    if (!found) {
        // The warning comes once per component, but the search is repeated on the next call, so
        // content created later is still found.
        if (!warned_) Log::warning("ScrollRect '" + gameObject()->path() + "' has no content at '" + contentPath + "'");
        warned_ = true;
        return nullptr;
    }
    content_ = found->ref();
    return found;
}

ScrollRect* ScrollRect::holding(const GameObject* content) {
    const GameObject* p = content ? content->parent() : nullptr;
    for (int up = 0; p && up < 2; ++up, p = p->parent()) {
        auto* sr = p->getComponent<ScrollRect>();
        // Comparing with content() keeps a viewport or another child from being scrolled in its
        // place.
        if (sr && sr->enabled() && sr->content() == content) return sr;
    }
    return nullptr;
}

void ScrollRect::setNormalizedPosition(Vec2f p) {
    position_ = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

Vec2f ScrollRect::overflow() const {
    GameObject* c = content();
    if (!c || !gameObject()) return {0, 0};
    const Input& in = Input::get();
    Rect view = RectTransform::screenRectOf(gameObject(), in.screenWidth, in.screenHeight);
    Rect inner = RectTransform::screenRectOf(c, in.screenWidth, in.screenHeight);
    return {std::max(0.0f, inner.width - view.width), std::max(0.0f, inner.height - view.height)};
}

void ScrollRect::moveContentBy(Vec2f pixels) {
    Vec2f over = overflow();
    Vec2f p = position_;
    // Moving up lowers the position: with 400 pixels of overflow, 100 up takes 1 to 0.75. The
    // overflow test also prevents division by zero.
    if (vertical && over.y > 0) p.y -= pixels.y / over.y;
    if (horizontal && over.x > 0) p.x -= pixels.x / over.x;
    setNormalizedPosition(p);
}

void ScrollRect::wheel(float notches) {
    const Input& in = Input::get();
    // Canvas units become pixels here, as moveContentBy expects.
    float step = scrollSensitivity * RectTransform::canvasScaleOf(gameObject(), in.screenWidth, in.screenHeight);
    if (vertical) moveContentBy({0, -notches * step});
    else if (horizontal) moveContentBy({notches * step, 0});
}

// The position kept within 0..1; the content is found again by its path.
void ScrollRect::afterLoad() {
    setNormalizedPosition(position_);
    content_.reset();
}


}  // namespace plat
