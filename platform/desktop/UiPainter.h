#pragma once
// Draws the UI: every canvas with its widgets, and the labels that hang in
// the world (texts outside any canvas) projected to the screen.
namespace plat {
class Scene;
class Camera;
}

namespace plat::desktop {

void drawWorldLabels(Scene* scene, Camera* cam, int width, int height, float dpiScale);
void drawCanvases(Scene* scene, int width, int height);

}  // namespace plat::desktop
