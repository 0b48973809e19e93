/*
 * Gives the verb handlers one way to fail and one way to move the pointer. Failures become
 * "NAME:LINE: message" in error, and Step::Stop ends the run; pointer calls write into the shared
 * plat::Input.
 */
#include "app/script/ScriptContext.h"

#include "app/script/ScriptParser.h"
#include "app/script/ScriptVerbs.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace vantorel {

Step ScriptContext::fail(const ScriptCommand& c, const std::string& message) {
    error = name + ":" + std::to_string(c.line) + ": " + message;
    plat::Log::error(error);
    return Step::Stop;
}

plat::GameObject* ScriptContext::find(const ScriptCommand& c, const std::string& path) {
    plat::GameObject* g = scene->find(path);
    if (!g) fail(c, "no active object at path '" + path + "'");
    return g;
}

void ScriptContext::pressAt(plat::Vec2f p) {
    auto& in = input();
    in.pointerPosition = p;
    // Only the press raises pointerDown; holdAt sets just pointerHeld, so a stroke has a single
    // press.
    in.pointerDown = in.pointerHeld = true;
}

void ScriptContext::holdAt(plat::Vec2f p) {
    auto& in = input();
    in.pointerHeld = true;
    in.pointerPosition = p;
}

void ScriptContext::releaseAt(plat::Vec2f p) {
    auto& in = input();
    in.pointerPosition = p;
    in.pointerHeld = false;
    in.pointerUp = true;
}

}  // namespace vantorel
