#pragma once
// Something drawn on a canvas: a colour and whether pointer hits stop on it.
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace plat {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void load(const nlohmann::json& j) override;
};

}  // namespace plat
