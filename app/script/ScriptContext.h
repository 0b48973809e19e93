#pragma once
// What the script's commands share while they run: the scene, the pointer,
// and the progress of the command that takes frames.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"

namespace plat {
class Scene;
}

namespace vantorel {

struct ScriptCommand;
enum class Step;

struct ScriptContext {
    std::string name;  // the script's file, for messages
    plat::Scene* scene = nullptr;  // the frame's scene

    // Progress inside a command that takes frames; zeroed when a command is done.
    int phase = 0;
    int count = 0;  // moves made, strokes dragged
    double waitUntil = 0;
    plat::Vec2f from, to;
    plat::Ref<plat::GameObject> target;

    std::vector<std::string> dismiss;  // tapped away whenever shown before a tap or drag
    std::string screenshot;            // asked for, not yet taken
    std::string error;

    plat::Input& input() const { return plat::Input::get(); }
    // Records the failure with the command's line and logs it; the run ends.
    Step fail(const ScriptCommand& c, const std::string& message);
    // The object at the path, or null with the failure recorded.
    plat::GameObject* find(const ScriptCommand& c, const std::string& path);
    // The pointer pressed at, held at, or released at a screen point (bottom-left origin).
    void pressAt(plat::Vec2f p);
    void holdAt(plat::Vec2f p);
    void releaseAt(plat::Vec2f p);
};

// The point a stroke from a to b has reached at t (0..1).
inline plat::Vec2f strokeAt(plat::Vec2f a, plat::Vec2f b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace vantorel
