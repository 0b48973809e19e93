#pragma once
// Something drawn on a canvas: a colour and whether pointer hits stop on it.
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    static constexpr auto sceneInterface() {
        return std::tuple{prop("color", &Graphic::color), prop("raycastTarget", &Graphic::raycastTarget)};
    }
};

}  // namespace plat
