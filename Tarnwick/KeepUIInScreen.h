#pragma once
// Moves a UI element that sticks out of the screen's side back into view
// when it is shown.
#include "platform/Component.h"

namespace Tarnwick::Scripts::GUI {

// The element's new centre x in pixels for a screen `pixelWidth` wide.
float keepInScreenX(float x, float width, float pixelWidth);

class KeepUIInScreen : public plat::ComponentOf<KeepUIInScreen> {
public:
    void onEnable() override;
};

}  // namespace Tarnwick::Scripts::GUI
