#pragma once
// What the car dealership and the garage share: the 3D preview of the car
// shown and the way back to the city map when either screen closes.
#include <string>

namespace plat {
class Camera;
class GameObject;
}  // namespace plat
struct Car;
class SceneHub;

namespace CarShowroom {

// Destroys the previous preview and puts a still copy of the car's model
// under `stand` (local position 0, uniform scale). Null when the scene has
// no model for the car or no stand; the screen then shows its texts alone.
plat::GameObject* showPreview(SceneHub* hub, const Car& car, plat::GameObject* stand,
                              plat::GameObject* previous, float scale, const std::string& name);

// Hides the screen and gives the map back: mode none, the city camera on and
// the screen's camera off, the HUD groups shown, and the balance sent to the
// rich list (purchases and sales here upload nothing on their own).
void closeScreen(plat::GameObject* screen, SceneHub* hub, plat::Camera* screenCamera,
                 plat::GameObject*& preview);

}  // namespace CarShowroom
