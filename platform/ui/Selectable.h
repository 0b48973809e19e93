#pragma once
// A UI control the pointer can press: the base of buttons, toggles, sliders
// and input fields. The event system calls the pointer hooks.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable, enabled and on an active object.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }

    static constexpr auto sceneInterface() { return std::tuple{prop("interactable", &Selectable::interactable)}; }

    virtual void onPointerDown(Vec2f /*screenPoint*/) {}
    virtual void onDrag(Vec2f /*screenPoint*/) {}
    virtual void onPointerClick() {}
    // A control that follows a held pointer (a slider) keeps a drag to itself
    // instead of handing it to the scroll view around it.
    virtual bool takesDrag() const { return false; }
    // A control that paints its own widget (a slider's track, a toggle's box)
    // takes a press anywhere on its rect, with no graphic of its own under it.
    virtual bool paintsItself() const { return false; }
};

}  // namespace plat
