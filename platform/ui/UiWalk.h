#pragma once
// One walk over a canvas tree, top-down in draw order, with each object's
// screen rect and the rect it is clipped to. Drawing, pointer hits and the
// layout check all see the UI through it, so they agree on where things are.
#include <functional>

#include "platform/ui/RectTransform.h"

namespace plat {

class Canvas;
class GameObject;
class Scene;

struct UiNode {
    GameObject* object = nullptr;
    Rect rect;  // screen pixels, origin bottom-left
    Rect clip;  // what of the screen the object may draw on and be hit in
};

// Visits the active objects under `root` (included), parents before children
// and children in order. The visitor returns false to leave out the object's
// children. `after` (if set) runs when an object's children are done.
void walkUi(GameObject* root, int screenWidth, int screenHeight, const std::function<bool(const UiNode&)>& visit,
            const std::function<void(const UiNode&)>& after = {});

// The root canvases that are shown, in draw order (bottom first).
std::vector<Canvas*> shownRootCanvases(const Scene& scene, bool includeWorld = false);

}  // namespace plat
