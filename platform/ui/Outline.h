#pragma once
// Text and image effects: a drop shadow, and an outline (a shadow on all sides).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class Shadow : public ComponentOf<Shadow> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2f effectDistance{1, -1};
    static constexpr auto sceneInterface() {
        return std::tuple{prop("effectColor", &Shadow::effectColor), prop("effectDistance", &Shadow::effectDistance)};
    }
};

class Outline : public ComponentOf<Outline, Shadow> {
public:
    // Where the outline's copies of the text go, in pixels at this scale: the
    // four corners and the four sides, so a thin stroke (a dash) gets a closed
    // rim and never reads as two lines.
    std::vector<Vec2f> offsets(float scale) const;
};

}  // namespace plat
