#pragma once
// A finger on a test scene: each step sets the pointer as the window would
// and runs one frame.
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace pointer {

// A fresh screen of that size with a canvas on it, which the event system feeds.
inline plat::GameObject* screenWithCanvas(plat::Scene& scene, int width, int height) {
    plat::Input::get().reset();
    plat::Input::get().screenWidth = width;
    plat::Input::get().screenHeight = height;
    plat::GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<plat::Canvas>();
    scene.createObject("EventSystem")->addComponent<plat::EventSystem>();
    return canvas;
}

inline void press(plat::Scene& scene, plat::Vec2f p) {
    auto& in = plat::Input::get();
    in.pointerPosition = p;
    in.pointerDown = in.pointerHeld = true;
    scene.step(1.0f / 60.0f);
}
inline void moveTo(plat::Scene& scene, plat::Vec2f p) {
    plat::Input::get().pointerPosition = p;
    scene.step(1.0f / 60.0f);
}
inline void release(plat::Scene& scene, plat::Vec2f p) {
    auto& in = plat::Input::get();
    in.pointerPosition = p;
    in.pointerHeld = false;
    in.pointerUp = true;
    scene.step(1.0f / 60.0f);
}

}  // namespace pointer
