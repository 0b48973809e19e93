#pragma once
// Pointer, keys and the device's screen as the game reads them. The headless
// loop and the desktop front end both write this state; the game only reads.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace plat {

struct Vec2f {
    float x = 0, y = 0;
};

class Input {
public:
    static Input& get();

    // Pointer (mouse or first touch), in screen pixels, origin bottom-left as the UI uses.
    bool pointerDown = false;      // pressed this frame
    bool pointerHeld = false;      // held (also on the press frame)
    bool pointerUp = false;        // released this frame
    Vec2f pointerPosition;
    // Where the pointer went down, and whether it has since moved far enough
    // to be a drag rather than a tap (kept until the next press).
    Vec2f pressPosition;
    bool dragging = false;
    float wheelDelta = 0;
    int touchCount = 0;
    std::unordered_set<std::string> keysDown;  // pressed this frame, by name ("Escape", "F11", "A", ...)
    std::unordered_set<std::string> keysHeld;

    // Device facts.
    int screenWidth = 1280;
    int screenHeight = 720;
    float screenDpi = 96;
    int graphicsMemoryMB = 4096;
    int systemMemoryMB = 8192;

    // Set by the UI layer: the tags of the UI objects under a screen point,
    // topmost first. Empty when no UI is loaded.
    std::function<std::vector<std::string>(Vec2f)> uiRaycastTags;
    std::vector<std::string> uiTagsAtPointer() const { return uiRaycastTags ? uiRaycastTags(pointerPosition) : std::vector<std::string>{}; }

    bool keyDown(const std::string& name) const { return keysDown.count(name) != 0; }
    bool keyHeld(const std::string& name) const { return keysHeld.count(name) != 0; }

    // A press that moves less than this many pixels is a tap, as touch screens judge it.
    float dragThreshold() const;

    // Notes the press and the drag; the loop calls it before a frame.
    void beginFrame();
    // Clears the one-frame edges; the loop calls it after a frame.
    void endFrame();
    void reset();
};

}  // namespace plat
