#pragma once
// Drives the game headless for tests: owns a scene, loads scene files from
// assets into it, steps frames or seconds and acts like a player (clicks
// buttons through the pointer, types into fields). Paths are object paths
// from a scene root, "Canvas/Panel_Bank/Button_Close", inactive objects
// included. A path that names nothing fails with the path in the message.
// It drives the engine alone, so it keeps the engine's namespace.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Scene.h"

namespace plat {

class Button;

class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Harness {
public:
    // With a folder, scene files come from there instead of the game's assets.
    explicit Harness(const std::filesystem::path& assetsRoot = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Scene& scene() { return scene_; }

    // Adds the file's tree as a scene root; throws with the path when it does not load.
    GameObject* load(const std::string& assetPath);

    void stepFrames(int frames = 1, float dt = 1.0f / 60.0f);
    void stepSeconds(double seconds, float dt = 1.0f / 60.0f);

    // The object at the path, or null.
    GameObject* find(const std::string& path) const;
    // The object at the path; throws HarnessError naming the path.
    GameObject& object(const std::string& path) const;

    // Presses and releases the pointer over the button at the path (two
    // frames). Without an event system it calls the button directly and logs
    // that. False, with a log line, when there is nothing to click there or
    // something else lies over it.
    bool click(const std::string& path);
    // A finger's tap at the centre of whatever the path names (a row, a field,
    // a button): false, with a log line, when the finger cannot reach it there.
    bool tap(const std::string& path);
    // A tap at a screen point, in pixels from the top-left corner as a
    // screenshot counts them.
    void tapAt(float x, float y);
    // A drag from one screen point to another (top-left origin), in `steps` frames.
    void dragAt(float x1, float y1, float x2, float y2, int steps = 10);
    // A key pressed for one frame ("Escape", ...).
    void key(const std::string& name);
    // Types into the input field at the path; false when there is none or it takes no input.
    bool type(const std::string& path, const std::string& text);
    bool submit(const std::string& path);
    // What the Text at the path shows, tags removed (rawText keeps them); throws when there is no Text.
    std::string text(const std::string& path) const;
    std::string rawText(const std::string& path) const;
    bool logContains(const std::string& text) const;

private:
    Scene scene_;
    bool ownsRoot_ = false;
};

}  // namespace plat
