#pragma once
// Owns the one scene and runs the frame loop, headless or under a front end.
#include <memory>
#include <string>

#include "platform/Scene.h"

namespace vantorel {

// Input played before each frame in place of a player's (the script runner
// of --script, linked by the executable, not by the game's libraries).
class ScriptedInput {
public:
    virtual ~ScriptedInput() = default;
    virtual void beforeFrame(plat::Scene& scene) = 0;
    virtual bool failed() const = 0;
    virtual const std::string& error() const = 0;
    // A picture asked for; cleared when taken.
    virtual bool takeScreenshotRequest(std::string& path) = 0;
};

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
    void setScript(std::unique_ptr<ScriptedInput> script) { script_ = std::move(script); }
    ScriptedInput* script() { return script_.get(); }

private:
    plat::Scene scene_;
    std::unique_ptr<ScriptedInput> script_;
};

}  // namespace vantorel
