#pragma once
// The layout of a UI object inside its parent: anchors, pivot, anchored
// position and size delta, in canvas units. The transform's local x and y
// move the object on top of that (sliding panels set the local position).
#include <algorithm>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

// A screen rectangle in pixels, origin bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2f p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2f center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float right() const { return x + width; }
    float top() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(right(), o.right()), y1 = std::min(top(), o.top());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2f anchorMin{0.5f, 0.5f};
    Vec2f anchorMax{0.5f, 0.5f};
    Vec2f pivot{0.5f, 0.5f};
    Vec2f anchoredPosition;
    Vec2f sizeDelta{100, 100};

    static constexpr auto sceneInterface() {
        using R = RectTransform;
        return std::tuple{prop("anchorMin", &R::anchorMin), prop("anchorMax", &R::anchorMax), prop("pivot", &R::pivot),
                          prop("anchoredPosition", &R::anchoredPosition), prop("sizeDelta", &R::sizeDelta)};
    }

    // The rect of this object on a screen of the given size (default: the device's).
    Rect screenRect(int screenWidth, int screenHeight) const;
    Rect screenRect() const;
    // Works for any object under a canvas; one without a RectTransform fills its parent.
    // Layout groups, fitted sizes and scroll views are applied.
    static Rect screenRectOf(const GameObject* obj, int screenWidth, int screenHeight);
    // The part of the screen the object is drawn and hit in: the screen cut by
    // the scroll views above it.
    static Rect clipRectOf(const GameObject* obj, int screenWidth, int screenHeight);
    // The scale of the object's root canvas on that screen.
    static float canvasScaleOf(const GameObject* obj, int screenWidth, int screenHeight);
    // The rect of every child of `parent` inside the parent's rect (canvas units) on that screen.
    static void childRects(const GameObject* parent, const Rect& parentRect, std::vector<Rect>& out, int screenWidth,
                           int screenHeight);
    // The same for one child.
    static Rect childRect(const GameObject* child, const Rect& parentRect, int screenWidth, int screenHeight);
};

}  // namespace plat
