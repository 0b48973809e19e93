/*
 * Holds plain light data with its mapping to scene properties, and one process-wide set of ambient
 * and reflection values.
 */
#pragma once
// Lights (direction from their transform's Euler angles) and the scene-wide
// render settings the day-night cycle turns.
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {

class Light : public ComponentOf<Light> {
public:
    enum class Type { Directional, Point, Spot };
    Type type = Type::Directional;
    float intensity = 1;
    Color color = Color::white();
    float range = 10;

    // Pairs each property name with the member it fills, and each light type with its text. A new
    // Type value needs its own entry here and a larger array size.
    static constexpr auto sceneInterface() {
        return std::tuple{propEnum("lightType", &Light::type,
                                   std::array<EnumText<Type>, 3>{{{"directional", Type::Directional},
                                                                  {"point", Type::Point},
                                                                  {"spot", Type::Spot}}}),
                          prop("intensity", &Light::intensity), prop("color", &Light::color),
                          prop("range", &Light::range)};
    }
};

// The static members are shared by all users, so changes last until reset(). Its values repeat the
// initialisers above and must be changed together with them.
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
