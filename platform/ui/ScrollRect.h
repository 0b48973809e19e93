#pragma once
// A scrolling list: the content object holds the rows (the first child is
// usually the template row) and the normalised position says where the view is.
// The view places its content (see RectTransform), clips what is drawn and hit
// to its own rect, and scrolls by the wheel and by a drag (the event system).
#include <string>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class ScrollRect : public ComponentOf<ScrollRect> {
public:
    ScrollRect() = default;
    // A copy finds its own content again by path.
    ScrollRect(const ScrollRect& o)
        : ComponentOf<ScrollRect>(o), contentPath(o.contentPath), horizontal(o.horizontal), vertical(o.vertical),
          scrollSensitivity(o.scrollSensitivity), position_(o.position_) {}

    std::string contentPath = "Viewport/Content";  // from this object
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel notch

    // The content object; null (with a log line) when the path finds nothing.
    GameObject* content() const;
    void setContent(GameObject* obj) { content_ = obj ? obj->ref() : Ref<GameObject>{}; }

    // 0..1 on each axis; vertical 1 is the top.
    Vec2f normalizedPosition() const { return position_; }
    void setNormalizedPosition(Vec2f p);
    float verticalNormalizedPosition() const { return position_.y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({position_.x, y}); }
    // Back to the first rows: a list opens at its top, and so does a new tab of it.
    void scrollToStart() { position_ = {0, 1}; }
    void onEnable() override { scrollToStart(); }
    // The enabled scroll view whose content `content` is (on its parent, or on
    // the grandparent when the content sits in a viewport); null for none.
    static ScrollRect* holding(const GameObject* content);

    // Moves the content by a distance in screen pixels (y > 0 moves it up, to
    // the rows further down; x > 0 moves it right), within its ends.
    void moveContentBy(Vec2f pixels);
    // One wheel step: positive shows what lies above.
    void wheel(float notches);
    // How far the content reaches beyond the view, in screen pixels (0 when it fits).
    Vec2f overflow() const;

    static constexpr auto sceneInterface() {
        using S = ScrollRect;
        return std::tuple{prop("content", &S::contentPath),
                          prop("horizontal", &S::horizontal),
                          prop("vertical", &S::vertical),
                          prop("scrollSensitivity", &S::scrollSensitivity),
                          prop("normalizedPosition", &S::position_),
                          onLoaded(&S::afterLoad)};
    }

private:
    void afterLoad();
    mutable Ref<GameObject> content_;
    mutable bool warned_ = false;
    Vec2f position_{0, 1};
};

}  // namespace plat
