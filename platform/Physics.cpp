/*
 * Casts rays against colliders, moves rigid bodies and tells their objects when contacts begin and
 * end. Enabled colliders enter a live list, from which solidsOf() builds a grid of world bounds
 * shared by the bodies of one fixed step. Each body's fixedUpdate() first moves it, then
 * detectContacts() looks up nearby bounds in that grid and compares the result with the contacts
 * of the step before. Contacts are judged on axis-aligned bounds alone and push nothing apart; ray
 * casts test the real box or sphere.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace plat {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

float maxAbs(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

bool usable(const Collider* c) { return c && c->isActiveAndEnabled(); }
}  // namespace

// ---- Collider ----

namespace {
std::vector<Collider*>& liveColliders() {
    static std::vector<Collider*> list;
    return list;
}
uint64_t gLiveVersion = 0;  // one more on every change of the live list

// The bounds of every live solid collider of a scene, taken once per fixed
// step for all the bodies that look for contacts in it, and filed in a grid
// over the ground (x, z) so that a body looks only at the colliders near it:
// traffic puts dozens of bodies among the buildings. A body moved earlier in
// the same step is seen where the step found it.
struct SolidBounds {
    Collider* collider;
    Rigidbody* body;
    Bounds bounds;
};
// Cells are square and stored row by row, x along a row and z across rows. A collider is filed in
// every cell its bounds touch.
struct SolidGrid {
    std::vector<SolidBounds> list;
    float x0 = 0, z0 = 0, cell = 1;
    int cols = 0, rows = 0;
    std::vector<std::vector<uint32_t>> cells;  // indices into list, ascending

    void cellRange(const Bounds& b, int& c0, int& c1, int& r0, int& r1) const {
        auto at = [](float v, float origin, float size, int n) {
            // Clamping puts a box outside the grid into the border cells. That can only add
            // candidates, which the overlap test in detectContacts() sorts out.
            return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, n - 1);
        };
        c0 = at(b.min.x, x0, cell, cols);
        c1 = at(b.max.x, x0, cell, cols);
        r0 = at(b.min.z, z0, cell, rows);
        r1 = at(b.max.z, z0, cell, rows);
    }
    void build() {
        for (auto& c : cells) c.clear();  // keeps each cell's room for the next step
        cols = rows = 0;
        if (list.empty()) return;
        Bounds all = list.front().bounds;
        for (const auto& e : list) {
            // Height is left at 0 because the cells divide only x and z.
            all.min = {std::min(all.min.x, e.bounds.min.x), 0, std::min(all.min.z, e.bounds.min.z)};
            all.max = {std::max(all.max.x, e.bounds.max.x), 0, std::max(all.max.z, e.bounds.max.z)};
        }
        constexpr int kMaxSide = 16;
        const float w = std::max(all.max.x - all.min.x, 1e-3f), d = std::max(all.max.z - all.min.z, 1e-3f);
        // At least 8 units, and large enough for about 16 cells a side: a 400 by 100 area gives
        // max(25, 6.25, 8) = 25, hence 17 columns and 5 rows. The extra one holds bounds that end
        // exactly on the far edge.
        cell = std::max({w / kMaxSide, d / kMaxSide, 8.0f});
        if (!std::isfinite(cell)) cell = 1e30f;  // colliders at infinity: one cell for all
        x0 = all.min.x;
        z0 = all.min.z;
        cols = std::clamp(static_cast<int>(w / cell) + 1, 1, kMaxSide + 1);
        rows = std::clamp(static_cast<int>(d / cell) + 1, 1, kMaxSide + 1);
        // The cell table only grows; cells beyond cols * rows were cleared above and are not
        // looked at.
        cells.resize(std::max(cells.size(), static_cast<std::size_t>(cols * rows)));
        for (uint32_t i = 0; i < list.size(); ++i) {
            int c0, c1, r0, r1;
            cellRange(list[i].bounds, c0, c1, r0, r1);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) cells[static_cast<std::size_t>(r * cols + c)].push_back(i);
        }
    }
    // The colliders whose cells the box touches, in list order.
    void near(const Bounds& b, std::vector<uint32_t>& out) const {
        // With no colliders there are no cells, and clamping to 0..-1 in cellRange() would be
        // undefined.
        if (cols == 0) return;
        int c0, c1, r0, r1;
        cellRange(b, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const auto& v = cells[static_cast<std::size_t>(r * cols + c)];
                // Appends without clearing, and a collider spanning several cells comes more than
                // once; the caller removes the repeats.
                out.insert(out.end(), v.begin(), v.end());
            }
    }
};
const SolidGrid& solidsOf(Scene* s) {
    static SolidGrid grid;
    static int64_t step = -1;
    static Scene* scene = nullptr;
    static uint64_t version = 0;
    // The snapshot is reused only within the same fixed step, scene and live-list version; outside
    // a fixed step it is rebuilt on every call. The grid is a single static, so the returned
    // reference shows new contents after the next rebuild.
    if (Time::inFixedStep && step == Time::fixedStepCount && scene == s && version == gLiveVersion) return grid;
    grid.list.clear();
    for (Collider* c : liveColliders()) {
        if (c->isTrigger || c->gameObject()->scene() != s) continue;
        grid.list.push_back({c, c->attachedRigidbody(), c->bounds()});
    }
    grid.build();
    step = Time::inFixedStep ? Time::fixedStepCount : -1;
    scene = s;
    version = gLiveVersion;
    return grid;
}
}  // namespace

void Collider::onEnable() {
    liveColliders().push_back(this);
    // Makes solidsOf() rebuild, so a collider enabled or disabled in the middle of a step counts
    // from the next body on.
    ++gLiveVersion;
}

void Collider::onDisable() {
    auto& list = liveColliders();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ++gLiveVersion;
}

const std::vector<Collider*>& Collider::live() { return liveColliders(); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? gameObject()->getComponentInParent<Rigidbody>() : nullptr; }

bool Collider::ignores(const Collider* other) const {
    // Looking at one side is enough, because ignoreCollision() records the pair on both colliders.
    for (auto& r : ignored_)
        if (r.get() == other) return true;
    return false;
}

// ---- BoxCollider ----

bool BoxCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    // A box flattened on any axis cannot be hit; the divisions below need a scale other than zero.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;
    Quat inv = t.rotation().inverse();
    // The ray in the box's own space; the parameter stays the world distance.
    Vec3 o = inv.rotate(ray.origin - t.position());
    Vec3 d = inv.rotate(ray.direction);
    o = {o.x / scale.x, o.y / scale.y, o.z / scale.z};
    d = {d.x / scale.x, d.y / scale.y, d.z / scale.z};
    Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // The ray is inside the box where its spans between the three pairs of faces overlap. With x
    // scale 2, size 1 and a ray from x = -5 along +x, the local origin is -2.5 and the direction
    // 0.5, so it enters at (-0.5 + 2.5) / 0.5 = 4, the world distance.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray either stays outside them for good, or they put
        // no limit on it.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        tmin = std::max(tmin, a);
        tmax = std::min(tmax, b);
        if (tmin > tmax) return false;
    }
    // A negative entry means the ray starts inside the box or the box lies behind it; both count
    // as a miss.
    if (tmin < 0 || tmin > maxDistance) return false;
    distance = tmin;
    return true;
}

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    const uint64_t stamp = t.worldStamp();
    // The centre and size are compared as well as the stamp, since a change to these fields must
    // also renew the cached bounds.
    if (stamp == cachedStamp_ && center == cachedCenter_ && size == cachedSize_) return cached_;
    // The box's centre and its three half axes in the world: the bounds reach
    // as far as the half axes' lengths along each world axis add up to.
    const Quat r = t.rotation();
    const Vec3 s = Vec3::scale(t.lossyScale(), size * 0.5f);
    const Vec3 ax = r.rotate({s.x, 0, 0}), ay = r.rotate({0, s.y, 0}), az = r.rotate({0, 0, s.z});
    // A box of size 2 at scale 1 turned 45 degrees about y has two half axes reaching 0.707 along
    // x, so half.x is 1.414 while half.y stays 1.
    const Vec3 half{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                    std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    const Vec3 c = t.transformPoint(center);
    const Bounds b{c - half, c + half};
    cached_ = b;
    cachedStamp_ = stamp;
    cachedCenter_ = center;
    cachedSize_ = size;
    return b;
}

// ---- SphereCollider ----

Vec3 SphereCollider::worldCenter() const { return transform().transformPoint(center); }
// The largest axis scale wins, so the shape stays a sphere: radius 0.5 under scale (1, -3, 2)
// gives 1.5.
float SphereCollider::worldRadius() const { return radius * maxAbs(transform().lossyScale()); }

bool SphereCollider::raycast(const Ray& ray, float maxDistance, float& distance) const {
    Vec3 c = worldCenter();
    float r = worldRadius();
    Vec3 oc = ray.origin - c;
    // Solves the quadratic for a direction of length 1, which raycastAll() provides. From 5 units
    // away, straight at a sphere of radius 1: b = -5, cc = 24, disc = 1, and the near hit is at 5
    // - 1 = 4.
    float b = Vec3::dot(oc, ray.direction);
    float cc = Vec3::dot(oc, oc) - r * r;
    if (cc <= 0) return false;  // from inside
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    return true;
}

Bounds SphereCollider::bounds() const {
    // Same caching as for the box, with the radius in place of the size.
    const uint64_t stamp = transform().worldStamp();
    if (stamp == cachedStamp_ && center == cachedCenter_ && radius == cachedRadius_) return cached_;
    Vec3 c = worldCenter();
    float r = worldRadius();
    cached_ = {c - Vec3{r, r, r}, c + Vec3{r, r, r}};
    cachedStamp_ = stamp;
    cachedCenter_ = center;
    cachedRadius_ = radius;
    return cached_;
}

// ---- Physics ----

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Scene* s = Scene::current();
    if (!s) return hits;
    // A unit direction makes each collider's ray parameter a distance in world units, comparable
    // with maxDistance and between colliders. A near-zero direction normalizes to zero and hits
    // nothing.
    Ray r{ray.origin, ray.direction.normalized()};
    if (r.direction.length() == 0) return hits;
    for (Collider* c : s->findObjectsOfType<Collider>()) {
        if (!usable(c) || (c->isTrigger && !hitTriggers)) continue;
        float d = 0;
        if (c->raycast(r, maxDistance, d)) hits.push_back({c->gameObject(), c, d, r.pointAt(d), c->gameObject()->tag});
    }
    // Stable, so hits at equal distance keep the order in which the scene gave the colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers) {
    auto all = raycastAll(ray, maxDistance, hitTriggers);
    // On a miss the caller's hit is left untouched.
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

void Physics::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto setOne = [ignore](Collider* from, Collider* to) {
        // Removing the old entry first prevents duplicates when a pair is ignored twice, and is
        // all that ending the ignore takes. Dead references go along with it.
        std::erase_if(from->ignored_, [to](const Ref<Collider>& r) { return !r || r.get() == to; });
        if (ignore) from->ignored_.push_back(to->ref<Collider>());
    };
    setOne(a, b);
    setOne(b, a);
}

// ---- Rigidbody ----

void Rigidbody::addForce(const Vec3& force) { pendingForce_ += force; }
// Takes effect at once, whereas addForce() gathers forces until the next fixedUpdate(). A mass of
// zero or less counts as 1.
void Rigidbody::addImpulse(const Vec3& impulse) { velocity += impulse / (mass > 0 ? mass : 1.0f); }

void Rigidbody::fixedUpdate() {
    float dt = Time::fixedDeltaTime;
    if (!isKinematic) {
        velocity += pendingForce_ * (dt / (mass > 0 ? mass : 1.0f));
        if (useGravity) velocity += Physics::gravity * dt;
        // Dividing by 1 + drag * dt slows the body but cannot reverse it, however large the drag:
        // drag 5 at a step of 0.02 keeps 1 / 1.1, about 91 percent.
        if (drag > 0) velocity = velocity * (1.0f / (1.0f + drag * dt));
        if (angularDrag > 0) angularVelocity = angularVelocity * (1.0f / (1.0f + angularDrag * dt));
        Transform& t = transform();
        // Uses the velocity just updated, so this step's forces, gravity and drag already shape
        // the move.
        t.setPosition(t.position() + velocity * dt);
        float w = angularVelocity.length();
        if (w > 0) t.setRotation(Quat::axisAngle(angularVelocity, w * dt * kRadToDeg) * t.rotation());
    }
    // Also cleared for a kinematic body, so forces given to it do not pile up and act when it
    // stops being kinematic.
    pendingForce_ = {};
    detectContacts();
}

void Rigidbody::detectContacts() {
    Scene* s = gameObject()->scene();
    if (!s) return;
    // The colliders below this object are gathered again only when the structure epoch changes.
    // Inactive ones are kept in the list, because whether they are usable is checked anew each
    // step.
    if (belowAt_ != GameObject::structureEpoch()) {
        below_.clear();
        for (Collider* c : gameObject()->getComponentsInChildren<Collider>(true)) below_.push_back(c->ref<Collider>());
        belowAt_ = GameObject::structureEpoch();
    }
    // Colliders under a child that has its own body belong to that body and are left out.
    std::vector<Collider*> mine;
    for (const auto& r : below_)
        if (Collider* c = r.get(); usable(c) && !c->isTrigger && c->attachedRigidbody() == this) mine.push_back(c);
    std::vector<std::pair<Collider*, Collider*>> now;  // (mine, theirs)
    std::vector<Bounds> myBounds;
    myBounds.reserve(mine.size());
    for (Collider* c : mine) myBounds.push_back(c->bounds());
    const SolidGrid& solids = solidsOf(s);
    std::vector<uint32_t> candidates;
    for (const Bounds& b : myBounds) solids.near(b, candidates);
    // Restores the order of the live list and drops colliders that were found through several
    // cells or by several of this body's bounds.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (uint32_t index : candidates) {
        const SolidBounds& other = solids.list[index];
        // The trigger flag is read again because it may have changed since the snapshot was taken.
        if (other.body == this || other.collider->isTrigger) continue;
        for (size_t i = 0; i < mine.size(); ++i)
            if (myBounds[i].overlaps(other.bounds) && !mine[i]->ignores(other.collider)) {
                now.emplace_back(mine[i], other.collider);
                // One contact per foreign collider, credited to the first own collider that
                // overlaps it: two boxes of a body on the same wall report it once.
                break;
            }
    }
    auto wasTouching = [this](Collider* other) {
        return std::any_of(touching_.begin(), touching_.end(), [other](const Ref<Collider>& r) { return r.get() == other; });
    };
    auto tell = [](GameObject* obj, const Collision& c, bool enter) {
        // Walks a copy of the component list, so a receiver may add or remove components; the
        // shared pointers keep them alive meanwhile.
        for (auto& comp : std::vector<std::shared_ptr<Component>>(obj->components()))
            if (auto* rcv = dynamic_cast<CollisionReceiver*>(comp.get()); rcv && comp->isActiveAndEnabled()) {
                if (enter) rcv->onCollisionEnter(c);
                else rcv->onCollisionExit(c);
            }
    };
    std::vector<Ref<Collider>> next;
    for (auto [c, other] : now) {
        next.push_back(other->ref<Collider>());
        if (wasTouching(other)) continue;
        Rigidbody* theirs = other->attachedRigidbody();
        // Velocity relative to the other body; a collider without a body counts as standing still.
        Vec3 rel = velocity - (theirs ? theirs->velocity : Vec3{});
        tell(gameObject(), {other->gameObject(), c, other, rel}, true);
        // A body hitting a body: the other one hears of it in its own step.
        if (!theirs) tell(other->gameObject(), {gameObject(), other, c, rel * -1.0f}, true);
    }
    for (auto& r : touching_) {
        Collider* other = r.get();
        // A collider that no longer exists gets no exit call; its entry simply drops out of the
        // list.
        if (!other) continue;
        bool still = std::any_of(now.begin(), now.end(), [other](auto& p) { return p.second == other; });
        if (!still) tell(gameObject(), {other->gameObject(), nullptr, other, {}}, false);
    }
    // Replaced only now, since both the enter check and the exit loop compare against the contacts
    // of the previous step.
    touching_ = std::move(next);
}

}  // namespace plat
