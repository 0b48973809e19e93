#pragma once
// The game in a real window: SDL2, OpenGL 3.3 and Dear ImGui. It draws the
// scene the game holds and feeds input back through plat::Input; no game
// rule lives here.
#include <functional>
#include <string>

namespace plat {
class Scene;
}

namespace plat::desktop {

struct DesktopConfig {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    double seconds = -1;          // quit after this much game time (< 0: run until closed)
    std::string screenshotPath;   // PNG written just before quitting
    std::string frameTimeLog;     // a line a frame: main-thread CPU ms, whole-process CPU ms, game seconds, main-thread page faults
};

// A message the player must see even though the game will not start: a
// window of its own, closed with its button.
void showStartError(const std::string& text);

struct DesktopHooks {
    Scene* scene = nullptr;
    std::function<bool()> ready;             // waits for the scene once the window is open; false: no game
    std::function<void(float)> frame;        // advance the game one frame
    std::function<void()> quit;              // run the quit hooks
    std::function<bool()> quitRequested;
    std::function<void()> beforeFrame;       // scripted input, if any
    std::function<bool(std::string&)> screenshotRequest;  // polled: a script asks for a picture
};

// Starts SDL's events, before the game starts any thread of its own: that
// start may fork (a session bus launched for the screen saver's inhibition;
// SDL's video start after it forks no more), and a fork while another thread
// is inside the allocator leaves the child waiting on a lock no thread holds
// under the sanitizers. Then the OpenGL driver starts loading on a thread of
// its own; the video itself starts with the window, while the scene loads.
// Failing here is not fatal: the window's own start says why there is no window.
void startWindowSystem();

// Runs until the window closes or the game quits; 3 when no window could be
// made, 1 when the game behind it did not load.
int runDesktop(const DesktopConfig& config, DesktopHooks& hooks);

}  // namespace plat::desktop
