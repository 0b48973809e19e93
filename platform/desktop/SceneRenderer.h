#pragma once
// Draws what the scene holds: the 3D renderers' lit shapes through the main
// camera (those under a screen canvas in the canvas's own frame), the sprite
// renderers' pictures and the texts of world-space canvases projected the
// same way, then the world labels and every screen canvas with Dear ImGui's
// draw lists.
#include "platform/desktop/GlMesh.h"

namespace plat {
class Scene;
class Camera;
}

namespace plat::desktop {

// Into ImGui's background draw list, through the main camera: the sprite
// renderers' pictures by sorting layer, sorting order, then from the far ones
// to the near, and the texts of world-space canvases.
// The passes of a frame share the main camera, found once (null: none).
void drawWorldSprites(Scene* scene, Camera* cam, int width, int height);
void drawWorldCanvasTexts(Scene* scene, Camera* cam, int width, int height);

class SceneRenderer {
public:
    bool init();
    void shutdown();
    // The world's shader drawn once, off the frame (see MeshDrawer::warmUp).
    void warmUp();
    void draw3D(Scene* scene, Camera* cam, int width, int height);
    void drawUi(Scene* scene, Camera* cam, int width, int height, float dpiScale);

private:
    MeshDrawer meshes_;
    bool ready_ = false;
};

}  // namespace plat::desktop
