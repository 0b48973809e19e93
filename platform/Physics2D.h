#pragma once
// The flat world of the puzzle board: box and circle hit areas in the x-y
// plane (following the object's position, z rotation and scale) and a body
// that falls and takes forces.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class Collider2D : public ComponentOf<Collider2D> {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2f offset;
    Vec2f size{1, 1};
    float radius = 0.5f;
    bool isTrigger = false;

    bool overlapPoint(Vec2f worldPoint) const;
    static constexpr auto sceneInterface() {
        using C = Collider2D;
        return std::tuple{propEnum("shape", &C::shape,
                                   std::array<EnumText<Shape>, 2>{{{"circle", Shape::Circle}, {"box", Shape::Box}}}),
                          prop("offset", &C::offset), prop("size", &C::size), prop("radius", &C::radius),
                          prop("isTrigger", &C::isTrigger)};
    }
};

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Dynamic;
    Vec2f velocity;
    float angularVelocity = 0;  // degrees per second about the view axis
    float mass = 1;
    float gravityScale = 1;

    void addForce(Vec2f force);    // over the next fixed step
    void addImpulse(Vec2f impulse);
    static constexpr auto sceneInterface() {
        using R = Rigidbody2D;
        return std::tuple{propEnum("bodyType", &R::bodyType,
                                   std::array<EnumText<BodyType>, 3>{{{"dynamic", BodyType::Dynamic},
                                                                      {"kinematic", BodyType::Kinematic},
                                                                      {"static", BodyType::Static}}}),
                          prop("velocity", &R::velocity), prop("angularVelocity", &R::angularVelocity),
                          prop("mass", &R::mass), prop("gravityScale", &R::gravityScale),
                          onLoaded(&R::keepMassPositive)};
    }
    void fixedUpdate() override;

private:
    Vec2f pendingForce_;
    void keepMassPositive() {
        if (mass <= 0) mass = 1;
    }
};

class Physics2D {
public:
    static inline Vec2f gravity{0, -9.81f};
    // The enabled hit area on an active object containing the point: the
    // nearest to the viewer (lowest z) first, then the latest in the scene.
    static Collider2D* overlapPoint(Vec2f worldPoint);
    static std::vector<Collider2D*> overlapPointAll(Vec2f worldPoint);
};

}  // namespace plat
