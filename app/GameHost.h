#pragma once
// Owns the one scene and runs the frame loop, headless or under a front end.
#include <memory>
#include <string>

#include "app/ScriptRunner.h"
#include "platform/Scene.h"

namespace vantorel {

class GameHost {
public:
    GameHost();
    ~GameHost();

    // Registers the component types and builds the start scene from assets/.
    bool boot();
    plat::Scene& scene() { return scene_; }

    // One frame of dt seconds.
    void frame(float dt);
    // Headless: frames of 1/60 s until `seconds` of game time (or until quit
    // when seconds < 0, paced to the wall clock).
    int runHeadless(double seconds);
    void requestQuit();
    // Scripted input played before each frame (the same headless and in the window).
    void setScript(std::unique_ptr<ScriptRunner> script) { script_ = std::move(script); }
    ScriptRunner* script() { return script_.get(); }

private:
    plat::Scene scene_;
    std::unique_ptr<ScriptRunner> script_;
};

}  // namespace vantorel
