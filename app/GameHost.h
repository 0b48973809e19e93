#pragma once
// Owns the one scene and runs the frame loop, headless or under a front end.
#include <memory>
#include <string>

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

private:
    plat::Scene scene_;
};

}  // namespace vantorel
