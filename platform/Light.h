#pragma once
// Lights (direction from their transform's Euler angles) and the scene-wide
// render settings the day-night cycle turns.
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace plat {

class Light : public ComponentOf<Light> {
public:
    enum class Type { Directional, Point, Spot };
    Type type = Type::Directional;
    float intensity = 1;
    Color color = Color::white();
    float range = 10;

    void load(const nlohmann::json& j) override;
};

struct RenderSettings {
    static inline float ambientIntensity = 1;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline float reflectionIntensity = 1;
    static void reset() {
        ambientIntensity = 1;
        ambientLight = {0.2f, 0.2f, 0.2f, 1};
        reflectionIntensity = 1;
    }
};

}  // namespace plat
