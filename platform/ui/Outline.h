#pragma once
// Text and image effects: a drop shadow, and an outline (a shadow on all sides).
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Input.h"

namespace plat {

class Shadow : public ComponentOf<Shadow> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2f effectDistance{1, -1};
    void load(const nlohmann::json& j) override;
};

class Outline : public ComponentOf<Outline, Shadow> {};

}  // namespace plat
