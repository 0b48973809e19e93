#pragma once
// The labels that hang in the world (texts outside any canvas: the names of
// the city's places) as the screen shows them. Each object's labels make one
// block, hung above the object's point, smaller with distance; a block is left
// out when it is far, behind the camera, off the screen, on a nearer block or
// under the UI. The window draws these blocks (with an outline, to be read on
// any building) and the layout check judges them, from the same placement.
#include <vector>

#include "platform/ui/RectTransform.h"

namespace plat {

class Camera;
class Scene;
class Text;

struct WorldLabel {
    const Text* text = nullptr;
    Rect rect;         // screen pixels, origin bottom-left
    float scale = 1;   // from the text's sizes to pixels
};

std::vector<WorldLabel> placeWorldLabels(const Scene& scene, const Camera& camera, int screenWidth, int screenHeight,
                                         float dpiScale = 1.0f);

}  // namespace plat
