#pragma once
// The layout of a UI object inside its parent: anchors, pivot, anchored
// position and size delta, in canvas units. The transform's local x and y
// move the object on top of that (sliding panels set the local position).
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"

namespace plat {

// A screen rectangle in pixels, origin bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2f p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2f center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2f anchorMin{0.5f, 0.5f};
    Vec2f anchorMax{0.5f, 0.5f};
    Vec2f pivot{0.5f, 0.5f};
    Vec2f anchoredPosition;
    Vec2f sizeDelta{100, 100};

    void load(const nlohmann::json& j) override;

    // The rect of this object on a screen of the given size (default: the device's).
    Rect screenRect(int screenWidth, int screenHeight) const;
    Rect screenRect() const;
    // Works for any object under a canvas; one without a RectTransform fills its parent.
    static Rect screenRectOf(const GameObject* obj, int screenWidth, int screenHeight);
};

}  // namespace plat
