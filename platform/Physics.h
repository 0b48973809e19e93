#pragma once
// Colliders, ray casts and a small rigid body. Boxes follow their object's
// full world transform (position, rotation, scale); spheres its position and
// largest scale. Bodies integrate velocity in the fixed step and report the
// colliders they start touching to every CollisionReceiver on both objects.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {

class Collider;
class Rigidbody;

struct RaycastHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point;
    std::string tag;
};

// World-space axis-aligned bounds.
struct Bounds {
    Vec3 min, max;
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

class Collider : public Component {
public:
    bool isTrigger = false;

    // Distance along the ray to where it enters this collider; none from inside.
    virtual bool raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    virtual Bounds bounds() const = 0;
    Rigidbody* attachedRigidbody() const;
    bool ignores(const Collider* other) const;

    static constexpr auto sceneInterface() { return std::tuple{prop("isTrigger", &Collider::isTrigger)}; }
    // Live colliders are listed for the contact pass, which runs every fixed step.
    void onEnable() override;
    void onDisable() override;
    // The colliders active and enabled now, in the order they came alive.
    static const std::vector<Collider*>& live();

private:
    friend class Physics;
    std::vector<Ref<Collider>> ignored_;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vec3 center;
    Vec3 size = Vec3::one();
    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;
    Bounds bounds() const override;
    static constexpr auto sceneInterface() {
        return std::tuple_cat(Collider::sceneInterface(),
                              std::tuple{prop("center", &BoxCollider::center), prop("size", &BoxCollider::size)});
    }

private:
    // Most boxes stand still: their bounds (eight turned corners) are kept
    // until the box, its size or anything above it moves.
    mutable Bounds cached_;
    mutable uint64_t cachedStamp_ = 0;
    mutable Vec3 cachedCenter_, cachedSize_;
};

// A mesh's collider, standing in as the box around the mesh.
class MeshCollider : public ComponentOf<MeshCollider, BoxCollider> {};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    Vec3 center;
    float radius = 0.5f;
    Vec3 worldCenter() const;
    float worldRadius() const;
    bool raycast(const Ray& ray, float maxDistance, float& distance) const override;
    Bounds bounds() const override;
    static constexpr auto sceneInterface() {
        return std::tuple_cat(Collider::sceneInterface(),
                              std::tuple{prop("center", &SphereCollider::center), prop("radius", &SphereCollider::radius)});
    }

private:
    mutable Bounds cached_;
    mutable uint64_t cachedStamp_ = 0;
    mutable Vec3 cachedCenter_;
    mutable float cachedRadius_ = 0;
};

struct Collision {
    GameObject* other = nullptr;
    Collider* collider = nullptr;       // this side
    Collider* otherCollider = nullptr;  // the other side
    Vec3 relativeVelocity;
};

// Mixed into a component that wants to hear of collisions of its object.
class CollisionReceiver {
public:
    virtual ~CollisionReceiver() = default;
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}
};

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    Vec3 velocity;
    Vec3 angularVelocity;  // radians per second, world axes
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    // Off by default: the headless world has no ground to stand on.
    bool useGravity = false;

    void addForce(const Vec3& force);    // over the next fixed step
    void addImpulse(const Vec3& impulse);
    static constexpr auto sceneInterface() {
        using R = Rigidbody;
        return std::tuple{prop("velocity", &R::velocity),       prop("angularVelocity", &R::angularVelocity),
                          prop("mass", &R::mass),               prop("drag", &R::drag),
                          prop("angularDrag", &R::angularDrag), prop("isKinematic", &R::isKinematic),
                          prop("useGravity", &R::useGravity),   onLoaded(&R::keepMassPositive)};
    }
    void fixedUpdate() override;

private:
    void detectContacts();
    void keepMassPositive() {
        if (mass <= 0) mass = 1;
    }
    Vec3 pendingForce_;
    // The colliders below this body, gathered again only when the subtree changes.
    std::vector<Ref<Collider>> below_;
    uint64_t belowAt_ = 0;
    std::vector<Ref<Collider>> touching_;
};

class Physics {
public:
    static inline Vec3 gravity{0, -9.81f, 0};
    // Every hit within the distance, nearest first; disabled colliders and
    // inactive objects are skipped, triggers too unless asked for.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, bool hitTriggers = false);
    static bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers = false);
    static void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
};

}  // namespace plat
