/*
 * Maintains a tree in which parents own their children by shared_ptr and children point back with
 * a raw pointer, so moves, copies and destruction must keep both sides in step. World position,
 * rotation and scale are worked out from local values when read, and cached against a global
 * change counter that the setters raise. Changes of activity, parent or components update the tree
 * first and are then passed to the scene, found by walking up to the topmost object. Nothing here
 * is locked, the static counters included, so use it from one thread.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <functional>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace plat {

// ---- Transform ----

namespace {
// The scene's hidden holder (the one object with a scene of its own and no
// parent) does not count as a parent for transforms.
bool isSceneHolder(const GameObject* p) { return !p->parent() && p->scene(); }
// Null means that local values are world values, both for a detached object and for one directly
// under the scene's holder.
const Transform* spatialParent(const GameObject* o) {
    GameObject* p = o->parent();
    if (!p || isSceneHolder(p)) return nullptr;
    return &p->transform;
}
Vec3 divide(const Vec3& a, const Vec3& b) {
    // An axis scaled to 0 has no inverse; it yields 0 rather than infinity or NaN.
    auto safe = [](float v, float d) { return d != 0 ? v / d : 0.0f; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const { return const_cast<Transform*>(spatialParent(owner_)); }

// Suppose the cache dates from epoch 5 and an unrelated object moves, making it 6: worldStamp is
// still at most 5, so the cache is only re-dated. Had a parent moved, its stamp of 6 would exceed
// 5 and the values would be computed anew.
void Transform::refresh() const {
    if (cachedAt_ == epoch_) return;
    // Something moved somewhere since; not here or above here: still true.
    if (cachedAt_ != 0 && worldStamp() <= cachedAt_) {
        cachedAt_ = epoch_;
        return;
    }
    const Transform* p = spatialParent(owner_);
    if (!p) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // Brings the parent's cached fields up to date before they are read directly below; the
        // recursion ends at the topmost spatial parent.
        p->refresh();
        // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, local x
        // = 1 lands at 12.
        worldPosition_ = p->worldPosition_ + p->worldRotation_.rotate(Vec3::scale(p->worldScale_, localPosition_));
        worldRotation_ = p->worldRotation_ * localRotation_;
        worldScale_ = Vec3::scale(p->worldScale_, localScale_);
    }
    cachedAt_ = epoch_;
}

Vec3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = spatialParent(owner_);
    // Only the local value is stored, so a later move of the parent carries this object along.
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    touch();
}

Quat Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = spatialParent(owner_);
    // Solves world = parent * local for local; quaternion products do not commute, so the inverse
    // must stand on the left.
    localRotation_ = p ? p->rotation().inverse() * world : world;
    touch();
}

uint64_t Transform::worldStamp() const {
    uint64_t s = stamp_;
    // Takes the maximum over the chain because a move of any ancestor changes the world values
    // here without touching this object's own stamp.
    for (const Transform* p = spatialParent(owner_); p; p = spatialParent(p->owner_)) s = std::max(s, p->stamp_);
    return s;
}

Vec3 Transform::lossyScale() const {
    refresh();
    return worldScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return position() + rotation().rotate(Vec3::scale(lossyScale(), local));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // Undoes transformPoint in reverse order: with position 10 and scale 2, world 12 becomes 2,
    // then 1.
    return divide(rotation().inverse().rotate(world - position()), lossyScale());
}

void Transform::lookAt(const Vec3& target) {
    Vec3 d = (target - position()).normalized();
    // Without a direction there is no heading, so the rotation stays as it is.
    if (d.length() == 0) return;
    // Angles are in degrees: a target straight along +x gives atan2(1, 0), a yaw of 90.
    float yaw = std::atan2(d.x, d.z) * 57.29577951308232f;
    // Looking up is a negative pitch. The clamp matters because rounding can push d.y just past 1,
    // where asin returns NaN.
    float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * 57.29577951308232f;
    setRotation(Quat::euler({pitch, yaw, 0}));
}

// ---- GameObject ----

std::shared_ptr<GameObject> GameObject::create(std::string name) { return std::make_shared<GameObject>(std::move(name)); }

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Children may outlive this object through other shared_ptrs. Their back pointer would then
    // dangle, and their world values no longer include this parent.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->transform.touch();
    }
    // Tells holders of results gathered from a subtree, who compare structureEpoch, to gather
    // again.
    ++parentsEpoch_;
    Transform::changed();
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only the scene's holder has this set, so a detached tree gives null.
    return o->sceneRoot_;
}

bool GameObject::inScene() const { return scene() != nullptr && !isDestroyed(); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Called after active_ has changed, since activeInHierarchy reads the flag.
    if (Scene* s = scene()) s->refreshLifecycle(this);
}

std::size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    // 0 also stands for an object without a parent, so the result alone does not prove a position.
    return 0;
}

void GameObject::setSiblingIndex(std::size_t i) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::size_t cur = siblingIndex();
    // The copied shared_ptr keeps the object alive while it is out of the list. The index counts
    // in the list without it: moving A to 2 in [A, B, C] leaves [B, C], then gives [B, C, A].
    auto self = sib[cur];
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(cur));
    i = std::min(i, sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(i), self);
    if (Scene* s = scene()) s->markHierarchyChanged();  // update order follows the hierarchy
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object does not count as its own child.
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // No parent inside the scene means a scene root, as in the original engine.
    if (!newParent)
        if (Scene* s = scene(); s && this != s->root()) newParent = s->root();
    // Tested after null was turned into the scene's root, so detaching an object that is already a
    // scene root changes nothing.
    if (newParent == parent_) return;
    // A loop in the tree would make the walks up the parents endless.
    if (newParent == this || (newParent && newParent->isChildOf(this))) {
        Log::error("setParent: '" + name + "' cannot be placed under itself");
        return;
    }
    // Read before parent_ changes, because both depend on the old chain.
    Vec3 worldPos = transform.position();
    Quat worldRot = transform.rotation();
    Scene* before = scene();
    // The old parent's list may hold the last reference, so this one keeps the object alive past
    // the erase. It requires an object owned by a shared_ptr, as create makes.
    auto self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    }
    parent_ = newParent;
    // The new chain's stamps may all be older than this cache, which would then pass as current; a
    // fresh stamp forces it and those of the descendants to be recomputed.
    transform.touch();
    ++parentsEpoch_;
    if (newParent) newParent->children_.push_back(self);
    // Restores position and rotation only: the local scale is kept, so the world scale follows the
    // new parent. Without the flag all local values stay and the object may jump.
    if (worldPositionStays) {
        transform.setPosition(worldPos);
        transform.setRotation(worldRot);
    }
    Scene* after = scene();
    // An object taken out of its scene has no scene afterwards, so the one it left is told
    // instead.
    if (Scene* s = after ? after : before) s->refreshLifecycle(this);
}

void GameObject::addChild(std::shared_ptr<GameObject> c, bool worldPositionStays) {
    if (c) c->setParent(this, worldPositionStays);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    // For "A/B" the first round finds child A and leaves "B", the second finds B and stops. The
    // first live match is final at each level: if that A has no B, a later sibling also named A is
    // not tried. An empty path gives null.
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->isDestroyed() && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

std::vector<GameObject*> GameObject::findChildrenContaining(std::string_view text) const {
    std::vector<GameObject*> out;
    // depth first, in child order
    std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
        for (auto& c : o->children_) {
            // Skips the whole subtree of a destroyed child, not just the child.
            if (c->isDestroyed()) continue;
            if (c->name.find(text) != std::string::npos) out.push_back(c.get());
            walk(c.get());
        }
    };
    walk(this);
    return out;
}

std::string GameObject::path() const {
    std::string p = name;
    // Stops below the scene's holder, whose name is not part of the path.
    for (const GameObject* o = parent_; o && !o->sceneRoot_; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void GameObject::attachComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    // Drops kept lookups, including those that recorded finding nothing, before the scene can ask
    // for components.
    componentsChanged();
    if (Scene* s = scene()) s->refreshLifecycle(this);
}

bool GameObject::sendMessage(const std::string& operation) {
    bool handled = false;
    // A handler may add or remove components; the copy keeps the loop valid and its components
    // alive.
    auto snapshot = components_;
    for (auto& c : snapshot)
        if (!c->isDestroyed() && c->onMessage(operation)) handled = true;
    return handled;
}

std::shared_ptr<GameObject> GameObject::clone() const {
    auto copy = GameObject::create(name);
    copy->tag = tag;
    copy->active_ = active_;
    // Written without the setters; the copy's cachedAt_ is still 0, so its first world read
    // computes from these values.
    copy->transform.localPosition_ = transform.localPosition_;
    copy->transform.localRotation_ = transform.localRotation_;
    copy->transform.localScale_ = transform.localScale_;
    Transform::changed();
    for (auto& c : components_) {
        if (c->isDestroyed()) continue;
        auto cc = c->cloneComponent();
        cc->owner_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : children_) {
        // A child waiting for destruction is left out, or its copy would outlive it.
        if (ch->isDestroyed() || ch->destroyQueued_) continue;
        auto cc = ch->clone();
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    Transform::changed();
    return copy;
}

GameObject* instantiate(const GameObject& original, GameObject* parent, std::optional<Vec3> worldPosition,
                        std::optional<Quat> worldRotation) {
    auto copy = original.clone();
    copy->name += "(Clone)";
    const Transform* pt = nullptr;
    if (parent) {
        Scene* s = parent->scene();
        // The scene's holder gives no spatial parent, matching spatialParent; world values are
        // then used as local ones.
        if (!(s && parent == s->root())) pt = &parent->transform;
    }
    // The copy has no parent yet, so world values are converted against the future one. Placing it
    // before it joins the tree means the scene first sees it in its final place; addChild then
    // keeps the local values.
    if (worldPosition) copy->transform.setLocalPosition(pt ? pt->inverseTransformPoint(*worldPosition) : *worldPosition);
    if (worldRotation) copy->transform.setLocalRotation(pt ? pt->rotation().inverse() * *worldRotation : *worldRotation);
    GameObject* raw = copy.get();
    if (parent) parent->addChild(copy);
    else if (Scene* s = Scene::current()) s->addRoot(copy);
    else {
        // Nothing owns the copy in this case, so it is freed on return.
        Log::error("instantiate: no scene for '" + raw->name + "'");
        return nullptr;
    }
    return raw;
}

void destroy(GameObject* obj, double delay) {
    if (!obj || obj->isDestroyed()) return;
    Scene* s = obj->scene();
    // A detached object has no scene of its own, so the current one takes the request; with
    // neither, the call does nothing.
    if (!s) s = Scene::current();
    if (s) s->queueDestroy(obj, delay);
}

void destroy(Component* c) {
    if (!c || c->isDestroyed()) return;
    Scene* s = c->gameObject() ? c->gameObject()->scene() : nullptr;
    if (!s) s = Scene::current();
    if (s) s->queueDestroy(c);
}

}  // namespace plat
