#pragma once
// The root of a UI tree: its draw order, how it scales with the screen, and
// the switch of its ray caster (GraphicRaycaster) that pointer hits need.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class Canvas : public ComponentOf<Canvas> {
public:
    enum class RenderMode { Overlay, Camera, World };

    RenderMode renderMode = RenderMode::Overlay;
    int sortingOrder = 0;
    // Scale with the screen against a reference resolution when it is set
    // (both above 0), blending width and height by matchWidthOrHeight (0..1).
    Vec2f referenceResolution;
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  // used without a reference resolution
    std::string worldCamera;  // path of the camera in camera mode, for the front end
    // A screen standing in place of the world (the title menu): while it is
    // shown no label of the world is drawn, wherever its panels leave room.
    bool hidesWorldLabels = false;

    static constexpr auto sceneInterface() {
        using C = Canvas;
        return std::tuple{propEnum("renderMode", &C::renderMode,
                                   std::array<EnumText<RenderMode>, 3>{{{"overlay", RenderMode::Overlay},
                                                                        {"camera", RenderMode::Camera},
                                                                        {"world", RenderMode::World}}}),
                          prop("sortingOrder", &C::sortingOrder),
                          prop("referenceResolution", &C::referenceResolution),
                          prop("matchWidthOrHeight", &C::matchWidthOrHeight),
                          prop("scaleFactor", &C::scaleFactor),
                          prop("worldCamera", &C::worldCamera),
                          prop("hidesWorldLabels", &C::hidesWorldLabels)};
    }
    void awake() override;
    float scaleFor(int screenWidth, int screenHeight) const;
};

// Switches pointer hits on a canvas. A canvas without one is hit-tested too.
class GraphicRaycaster : public ComponentOf<GraphicRaycaster> {};

}  // namespace plat
