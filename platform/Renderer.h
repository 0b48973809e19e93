#pragma once
// What draws an object: a mesh renderer (switched on and off, a material, a
// tint and the primitive it draws) and a sprite renderer (a sprite by name,
// tint, sorting order).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class Renderer : public ComponentOf<Renderer> {
public:
    // Each fills the unit cube round the object's origin before its scale:
    // a capsule's ends are round whatever its length (axis y, width x).
    enum class Shape { Box, Sphere, Cylinder, Capsule };

    std::string material;
    Color color = Color::white();
    // Light the surface gives off itself, added to what the lights give it:
    // lit windows and lamps stay bright when the sun goes down.
    Color emission{0, 0, 0, 1};
    Shape shape = Shape::Box;
    static constexpr auto sceneInterface() {
        using R = Renderer;
        return std::tuple{prop("material", &R::material), prop("color", &R::color), prop("emission", &R::emission),
                          propEnum("shape", &R::shape,
                                   std::array<EnumText<Shape>, 4>{{{"box", Shape::Box},
                                                                  {"sphere", Shape::Sphere},
                                                                  {"cylinder", Shape::Cylinder},
                                                                  {"capsule", Shape::Capsule}}})};
    }
};

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    std::string sprite;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    static constexpr auto sceneInterface() {
        using S = SpriteRenderer;
        return std::tuple{prop("sprite", &S::sprite), prop("sortingLayer", &S::sortingLayer),
                          prop("sortingOrder", &S::sortingOrder), prop("flipX", &S::flipX), prop("flipY", &S::flipY)};
    }
};

// The sprites under this object are drawn only inside a rectangle of its own
// plane (local units): a board shows nothing beyond its field.
class SpriteClip : public ComponentOf<SpriteClip> {
public:
    Vec2f min{-0.5f, -0.5f}, max{0.5f, 0.5f};
};

}  // namespace plat
