#include "Tarnwick/KeepUIInScreen.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/RectTransform.h"

namespace Tarnwick::Scripts::GUI {

float keepInScreenX(float x, float width, float pixelWidth) {
    if (x - width / 2 < 0) return width / 2;
    // Past the right side the centre goes a third of the width in, as the package always had it.
    if (x + width / 2 > pixelWidth) return pixelWidth - width / 3;
    return x;
}

void KeepUIInScreen::onEnable() {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return;
    auto* rect = gameObject()->getComponent<plat::RectTransform>();
    const float width = rect ? rect->sizeDelta.x : 0;
    const auto& in = plat::Input::get();
    plat::Vec3 screen = cam->worldToScreenPoint(gameObject()->transform.position());
    const float x = keepInScreenX(screen.x, width, static_cast<float>(in.screenWidth));
    if (x == screen.x) return;
    screen.x = x;
    screen.z = 0;
    gameObject()->transform.setPosition(cam->screenToWorldPoint(screen));
}

}  // namespace Tarnwick::Scripts::GUI
