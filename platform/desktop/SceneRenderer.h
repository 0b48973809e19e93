#pragma once
// Draws what the scene holds: lit boxes for 3D renderers through the main
// camera, world-space labels projected to the screen, then every canvas with
// Dear ImGui's draw lists.
#include "platform/desktop/GlMesh.h"

namespace plat {
class Scene;
}

namespace plat::desktop {

class SceneRenderer {
public:
    bool init();
    void shutdown();
    void draw3D(Scene* scene, int width, int height);
    void drawUi(Scene* scene, int width, int height, float dpiScale);

private:
    BoxDrawer boxes_;
    bool ready_ = false;
};

}  // namespace plat::desktop
