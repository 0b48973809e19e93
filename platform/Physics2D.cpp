/*
 * Tests points against flat hit areas and moves 2D bodies. Forces gather in pendingForce_ until
 * fixedUpdate turns them into velocity, then velocity into position; impulses change velocity at
 * once. Point queries scan the current scene afresh on each call, and overlapPoint takes the front
 * of overlapPointAll's sorted list.
 */
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace plat {

bool Collider2D::overlapPoint(Vec2f p) const {
    const Transform& t = transform();
    // The point borrows the object's own z, so depth never decides a hit.
    Vec3 local = t.inverseTransformPoint({p.x, p.y, t.position().z});
    float dx = local.x - offset.x, dy = local.y - offset.y;
    if (shape == Shape::Circle) return dx * dx + dy * dy <= radius * radius;
    return std::fabs(dx) <= size.x * 0.5f && std::fabs(dy) <= size.y * 0.5f;
}

void Rigidbody2D::addForce(Vec2f f) {
    pendingForce_.x += f.x;
    pendingForce_.y += f.y;
}

void Rigidbody2D::addImpulse(Vec2f i) {
    // Guards the division, since code can set mass after the load-time check.
    float m = mass > 0 ? mass : 1.0f;
    velocity.x += i.x / m;
    velocity.y += i.y / m;
}

void Rigidbody2D::fixedUpdate() {
    float dt = Time::fixedDeltaTime;
    if (bodyType == BodyType::Static) return;
    if (bodyType == BodyType::Dynamic) {
        float m = mass > 0 ? mass : 1.0f;
        velocity.x += (pendingForce_.x / m + Physics2D::gravity.x * gravityScale) * dt;
        velocity.y += (pendingForce_.y / m + Physics2D::gravity.y * gravityScale) * dt;
    }
    // Kinematic bodies drop their forces here unused but still move by velocity.
    pendingForce_ = {};
    Transform& tr = transform();
    tr.setPosition(tr.position() + Vec3{velocity.x * dt, velocity.y * dt, 0});
    if (angularVelocity != 0) tr.setRotation(Quat::axisAngle(Vec3::forward(), angularVelocity * dt) * tr.rotation());
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2f p) {
    std::vector<Collider2D*> out;
    Scene* s = Scene::current();
    if (!s) return out;
    for (Collider2D* c : s->findObjectsOfType<Collider2D>())
        if (c->isActiveAndEnabled() && c->overlapPoint(p)) out.push_back(c);
    // Reversing first lets the stable sort keep later objects ahead on equal z: A(0), B(0), C(-1)
    // becomes C, B, A.
    std::reverse(out.begin(), out.end());
    std::stable_sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return out;
}

Collider2D* Physics2D::overlapPoint(Vec2f p) {
    auto all = overlapPointAll(p);
    return all.empty() ? nullptr : all.front();
}

}  // namespace plat
