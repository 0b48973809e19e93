#pragma once
// Scene objects: a name, a tag, an active flag, a transform, ordered
// children and components. An object takes part in the lifecycle once it is
// under one of the scene's roots.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace plat {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) { touch(); }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        touch();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = q;
        touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(Quat::euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        touch();
    }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(const Vec3& e) { setRotation(Quat::euler(e)); }
    Vec3 lossyScale() const;

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 forward() const { return rotation().rotate(Vec3::forward()); }
    Vec3 right() const { return rotation().rotate(Vec3::right()); }
    Vec3 up() const { return rotation().rotate(Vec3::up()); }
    void lookAt(const Vec3& target);
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    // Any local change or re-parenting anywhere; the world values cached from
    // an older count are worked out again when next read.
    static void changed() { ++epoch_; }
    // The newest change of this transform or of one above it: its world values
    // are as they were for as long as this stays the same.
    uint64_t worldStamp() const;

private:
    friend class GameObject;
    void refresh() const;
    // A change here: a stamp newer than every one before it.
    void touch() { stamp_ = ++epoch_; }

    GameObject* owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    // World position, rotation and scale as of cachedAt_: reads far outnumber
    // moves (every collider's bounds in every fixed step), and each read would
    // otherwise walk the parent chain several times over.
    static inline uint64_t epoch_ = 1;
    mutable uint64_t cachedAt_ = 0;
    uint64_t stamp_ = 0;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_ = Vec3::one();
};

class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
public:
    static std::shared_ptr<GameObject> create(std::string name = "GameObject");
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{this};

    // Hierarchy
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t i);
    // Moves this object under another (nullptr: detach). Keeps the world
    // position when asked, like the engine's SetParent.
    void setParent(GameObject* newParent, bool worldPositionStays = false);
    void addChild(std::shared_ptr<GameObject> c, bool worldPositionStays = false);
    // Direct child by name, or a path "A/B/C"; inactive children count.
    GameObject* findChild(std::string_view path) const;
    // Descendants (any depth) whose name contains the text.
    std::vector<GameObject*> findChildrenContaining(std::string_view text) const;
    bool isChildOf(const GameObject* ancestor) const;
    std::string path() const;

    // Activity
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    bool inScene() const;
    Scene* scene() const;

    // Components
    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attachComponent(std::move(c));
        return raw;
    }
    void attachComponent(std::shared_ptr<Component> c);
    // The first live component that is a T. Lookups by type repeat every frame
    // (a collider's body, a screen's parts), so each object keeps what it found
    // until a component is added or destroyed anywhere.
    template <class T>
    T* getComponent() const {
        const void* key = typeKey<T>();
        if (lookupsAt_ != componentsEpoch_) {
            lookups_.clear();
            lookupsAt_ = componentsEpoch_;
        } else {
            for (const auto& l : lookups_)
                if (l.type == key) return static_cast<T*>(l.found);
        }
        T* found = nullptr;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({key, found});
        return found;
    }
    // A component was added or destroyed: every kept lookup is stale.
    static void componentsChanged() { ++componentsEpoch_; }
    // Grows with every component added or destroyed and every object moved to
    // another parent: what was gathered from a subtree holds while it stays.
    static uint64_t structureEpoch() { return componentsEpoch_ + parentsEpoch_; }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        appendComponents<T>(out);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return firstInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || activeInHierarchy()) collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component that knows it.
    bool sendMessage(const std::string& operation);

    // A deep copy of this subtree with copies of its components, not yet in the scene.
    std::shared_ptr<GameObject> clone() const;

    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }
    std::shared_ptr<GameObject> shared() { return shared_from_this(); }

private:
    friend class Scene;
    friend class Component;
    template <class T>
    // This object is known to be active in the hierarchy (or inactive ones are
    // wanted): a child then needs only its own flag, not a walk to the root.
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        appendComponents<T>(out);
        for (auto& ch : children_)
            if (includeInactive || ch->active_) ch->collectInChildren<T>(out, includeInactive);
    }
    template <class T>
    void appendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* firstInChildren(bool includeInactive) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->active_)
                if (auto* t = ch->firstInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* type;
        void* found;  // a T*, or none
    };
    static inline uint64_t componentsEpoch_ = 1;
    static inline uint64_t parentsEpoch_ = 0;
    mutable uint64_t lookupsAt_ = 0;
    mutable std::vector<Lookup> lookups_;

    GameObject* parent_ = nullptr;
    Scene* sceneRoot_ = nullptr;  // set on the scene's root holder only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool destroyQueued_ = false;
};

// Clones a template under a parent (the copy's root gets "(Clone)").
GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr,
                        std::optional<Vec3> worldPosition = std::nullopt,
                        std::optional<Quat> worldRotation = std::nullopt);
// Destroys an object or a component at the end of the frame (or after a delay).
void destroy(GameObject* obj, double delay = 0);
void destroy(Component* c);

}  // namespace plat
