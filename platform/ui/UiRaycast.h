#pragma once
// Which UI objects lie under a screen point. Canvases are taken in draw
// order (overlay over camera mode, then higher sorting order, then later in
// the scene), graphics within a canvas by hierarchy order; the result is
// topmost first. Only active, enabled graphics that are ray cast targets
// count, and controls that paint themselves (sliders, toggles), on
// canvases whose ray caster (if any) is on.
#include <string>
#include <vector>

#include "platform/Input.h"

namespace plat {

class GameObject;
class Graphic;
class Scene;
class Selectable;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    std::string tag;
};

std::vector<UiHit> uiRaycast(const Scene& scene, Vec2f screenPoint, int screenWidth, int screenHeight);
// The current scene on the device's screen.
std::vector<UiHit> uiRaycast(Vec2f screenPoint);
// True when the pointer (or any touch, which the pointer stands for) is over a UI object.
bool isPointerOverUi();
// The control that takes a press at the point: the nearest Selectable at or
// above the topmost hit. Null when nothing is hit or the top hit is no control.
Selectable* uiControlAt(const Scene& scene, Vec2f screenPoint, int screenWidth, int screenHeight);
// Where a finger would press a control: the centre of its rect. Empty when the
// control takes a tap there; otherwise why not (hidden, off the screen, cut
// off by its list, covered by another object).
std::string whyNotTappable(const Scene& scene, const GameObject& control, int screenWidth, int screenHeight, Vec2f& at);

}  // namespace plat
