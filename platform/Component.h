#pragma once
// Components: behaviour attached to a scene object, with the lifecycle the
// game uses. Subclasses derive from ComponentOf<Self> so cloning copies them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace plat {

class GameObject;
class Transform;
class Scene;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& o)
        : Object(o), std::enable_shared_from_this<Component>(), scenePaths_(o.scenePaths_), enabled_(o.enabled_),
          linksWired_(o.linksWired_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the scene, not destroyed.
    bool isActiveAndEnabled() const { return live_; }

    // Lifecycle, in the order the scene calls them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The base versions note that a type has nothing to do there, so the
    // frame passes stop calling it (most components only react to events).
    virtual void update() { noteUnusedPass(kUpdatePass); }
    virtual void lateUpdate() { noteUnusedPass(kLatePass); }
    virtual void fixedUpdate() { noteUnusedPass(kFixedPass); }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    // A named operation called by an animation event or sendMessage; true when handled.
    virtual bool onMessage(const std::string& /*operation*/) { return false; }
    // Properties from scene data.
    virtual void load(const nlohmann::json& /*props*/) {}
    // Resolves the links of the scene interface (platform/SceneInterface.h)
    // once: the scene does it before awake, code that needs them earlier (an
    // operation on a screen not yet shown) calls it first.
    void wireOnce() {
        if (linksWired_) return;
        linksWired_ = true;
        wireLinks();
    }

    virtual std::shared_ptr<Component> cloneComponent() const = 0;

    // Timed callbacks by name, scoped to this component.
    void invoke(const std::string& name, double delay, std::function<void()> fn);
    void invokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

    // Cooperative routines owned by this component.
    RoutineHandle startRoutine(Routine r, const std::string& name = {});
    void stopRoutine(const RoutineHandle& h);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    static constexpr uint8_t kUpdatePass = 1, kLatePass = 2, kFixedPass = 4;
    bool usesPass(uint8_t pass) const { return (passesUnused_ & pass) == 0; }

protected:
    virtual void wireLinks() {}
    // The link paths the scene data gave, kept until the links are wired.
    std::shared_ptr<const nlohmann::json> scenePaths_;

private:
    friend class GameObject;
    friend class Scene;
    void noteUnusedPass(uint8_t pass);
    uint8_t passesUnused_ = 0;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool linksWired_ = false;
};

namespace detail {
// Walkers of a component's sceneInterface(), defined in platform/SceneInterface.h.
// Whether ComponentOf<Self, Base> walks Self's list: not when Self only
// inherits the list of a base that walks it itself.
template <class Self, class Base>
constexpr bool ownsSceneInterface() {
    if constexpr (!requires { Self::sceneInterface(); }) return false;
    else if constexpr (requires {
                           Base::sceneInterface();
                           typename Base::SceneSelf;
                       })
        return !(std::is_same_v<typename Base::SceneSelf, Base> &&
                 std::is_same_v<decltype(Self::sceneInterface()), decltype(Base::sceneInterface())>);
    else return true;
}
template <class Self>
void loadSceneInterface(Self& self, const nlohmann::json& props, std::shared_ptr<const nlohmann::json>& kept);
template <class Self>
void wireSceneInterface(Self& self, const std::shared_ptr<const nlohmann::json>& kept);
template <class Self>
bool callSceneOperation(Self& self, const std::string& operation);
}  // namespace detail

template <class Self, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    using SceneSelf = Self;
    std::shared_ptr<Component> cloneComponent() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    // A type that declares sceneInterface() is loaded, wired and sent its
    // operations by walking that list; its base keeps its own.
    void load(const nlohmann::json& props) override {
        Base::load(props);
        if constexpr (detail::ownsSceneInterface<Self, Base>()) detail::loadSceneInterface(self(), props, this->scenePaths_);
    }
    bool onMessage(const std::string& operation) override {
        if constexpr (detail::ownsSceneInterface<Self, Base>())
            if (detail::callSceneOperation(self(), operation)) return true;
        return Base::onMessage(operation);
    }

protected:
    void wireLinks() override {
        Base::wireLinks();
        if constexpr (detail::ownsSceneInterface<Self, Base>()) detail::wireSceneInterface(self(), this->scenePaths_);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace plat
