#pragma once
// The window the game is drawn in: an SDL2 window with an OpenGL 3.3 context
// and Dear ImGui on it, and the renderer that draws the scene there. The play
// loop and the frame benchmark draw through the same object.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/HeapReserve.h"

struct SDL_Window;
struct ImFontAtlas;

namespace plat {
class Scene;
}

namespace plat::desktop {

class SceneRenderer;

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (with a log line) when no window or no context could be made.
    bool open(int width, int height, bool fullscreen, bool hidden = false);
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* sdl() const { return window_; }

    // Reads the drawable size into plat::Input (pixels) and returns the
    // factor from window points to pixels.
    float updateSize();
    int width() const { return drawW_; }
    int height() const { return drawH_; }
    float dpiScale() const { return dpiScale_; }
    void toggleFullscreen();

    // The driver's first use of the world's and the UI's shaders, which the
    // first frame would otherwise pay for; nothing is left drawn.
    void warmUp();

    // Draws the scene: the world, then the UI.
    void draw(Scene* scene);
    // Shows what was drawn.
    void present();
    // Takes the frame just drawn (before present) and writes it to a PNG
    // file on a worker thread.
    bool screenshot(const std::string& path);
    // Waits for the pictures taken so far to be written.
    void finishScreenshots();

private:
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<ImFontAtlas> fonts_;  // the UI's letters, shared with ImGui's context
    int drawW_ = 0, drawH_ = 0;
    float dpiScale_ = 1;
    bool fullscreen_ = false;
    bool imgui_ = false;
    std::vector<std::future<bool>> pendingShots_;
    HeapReserve startHeap_;  // see open
};

}  // namespace plat::desktop
