#pragma once
// The one game clock. The loop advances it; tests step it by hand. Game code
// never reads the wall clock for game time.
#include <cstdint>

namespace plat {

struct Time {
    static inline double time = 0;            // scaled seconds since start
    static inline double unscaledTime = 0;
    static inline float deltaTime = 0;        // scaled length of this frame
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline double fixedTime = 0;
    static inline float timeScale = 1;
    static inline int64_t frameCount = 0;
    static inline int64_t fixedStepCount = 0;
    static inline bool inFixedStep = false;

    static void reset() {
        time = unscaledTime = fixedTime = 0;
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        timeScale = 1;
        frameCount = fixedStepCount = 0;
        inFixedStep = false;
    }
};

}  // namespace plat
