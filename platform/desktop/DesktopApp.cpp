/*
 * Opens the window and runs the game's frame loop on the calling thread. Each pass copies SDL
 * events into the shared Input, runs the hooks that script input and advance the game, then draws,
 * captures and presents the scene. The order matters: input must be in place before the game
 * steps, and screenshots must be read before the buffers swap. Backspace, Return and typed text
 * also go straight to the scene's focused text field.
 */
#include "platform/desktop/DesktopApp.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/StartTrace.h"
#include "platform/Time.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/GlDriverPreload.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace plat::desktop {

namespace {

// Input's key sets hold these names and the loop compares against them, so the keys it acts on are
// spelled out here. The back button of Android counts as Escape. Other keys take SDL's own name,
// such as "A" for SDLK_a.
std::string keyName(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return "Escape";
        case SDLK_AC_BACK: return "Escape";
        case SDLK_F11: return "F11";
        case SDLK_RETURN: return "Return";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_SPACE: return "Space";
        default: break;
    }
    const char* n = SDL_GetKeyName(k);
    return n ? n : "";
}

// A reading is a running total, so only the difference between two is of use: 2 s and 500,000,000
// ns give 2500 ms.
double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
// A running total for the calling thread alone, minor and major faults together; RUSAGE_THREAD is
// a Linux extension.
long threadPageFaults() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt + r.ru_majflt;
}

// Null when there is no scene, no event system in it or no field in focus, so callers test a
// single pointer.
InputField* focusedField(Scene* scene) {
    if (!scene) return nullptr;
    auto* es = scene->findObjectOfType<EventSystem>();
    return es ? es->focused() : nullptr;
}

// Removes one code point, not one byte. "aé" is 61 C3 A9: i starts at 2, A9 is a continuation
// byte, so i moves to 1 and the erase leaves "a". Empty text must return first, as size() - 1
// would wrap round.
void eraseLastCharacter(InputField& f) {
    std::string t = f.text();
    if (t.empty()) return;
    std::size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;  // back over UTF-8 continuation bytes
    t.erase(i);
    f.setText(t);
}

}  // namespace

// The early returns skip hooks.quit, which runs only once the loop has ended.
int runDesktop(const DesktopConfig& config, DesktopHooks& hooks) {
    GameWindow window;
    AudioOutput audio;  // closed before the window: the device's thread stops first
    if (!window.open(config.width, config.height, config.fullscreen)) return 3;
    // Work the first frame would do, done while the scene may still load; a
    // scene loaded already would only have the first frame pay for it instead.
    window.warmUp();
    if (hooks.ready && !hooks.ready()) return 1;
    StartTrace::mark("scene ready");
    Input& input = Input::get();

    std::ofstream frameLog;
    if (!config.frameTimeLog.empty()) frameLog.open(config.frameTimeLog);

    using clock = std::chrono::steady_clock;
    // Taken after loading, so the first step's dt does not contain the start-up time.
    auto last = clock::now();
    bool running = true;
    bool firstFrame = true;
    const auto minFrame = std::chrono::microseconds(16667);  // at most 60 frames a second
    while (running) {
        auto frameStart = clock::now();
        double cpuAtStart = frameLog ? processCpuMs() : 0.0;
        double threadAtStart = frameLog ? threadCpuMs() : 0.0;
        long faultsAtStart = frameLog ? threadPageFaults() : 0;
        // Read again each frame because the window can be resized; an F11 handled below shows in
        // these sizes from the next frame on.
        window.updateSize();
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window.sdl(), &winW, &winH);
        const int drawH = window.height();
        // SDL reports the mouse in window points while Input works in drawable pixels. A
        // 1280-point window with 2560 pixels gives sx = 2, so x = 100 becomes 200. A zero size
        // falls back to 1 rather than being divided by.
        float sx = winW > 0 ? static_cast<float>(window.width()) / static_cast<float>(winW) : 1.0f;
        float sy = winH > 0 ? static_cast<float>(drawH) / static_cast<float>(winH) : 1.0f;

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        input.pointerDown = input.pointerHeld = true;
                        // SDL counts y down from the top, Input up from the bottom: with drawH =
                        // 1440 and sy = 2, y = 100 becomes 1440 - 200 = 1240.
                        input.pointerPosition = {e.button.x * sx, static_cast<float>(drawH) - e.button.y * sy};
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        input.pointerUp = true;
                        input.pointerHeld = false;
                        input.pointerPosition = {e.button.x * sx, static_cast<float>(drawH) - e.button.y * sy};
                    }
                    break;
                case SDL_MOUSEMOTION:
                    input.pointerPosition = {e.motion.x * sx, static_cast<float>(drawH) - e.motion.y * sy};
                    break;
                case SDL_MOUSEWHEEL: input.wheelDelta += static_cast<float>(e.wheel.y); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Touches arrive as normalised coordinates; SDL also synthesises mouse events for
                    // the first finger, so only the count is kept here.
                    if (e.type == SDL_FINGERDOWN) ++input.touchCount;
                    // A finger lifted without a counted press must not take the count below zero.
                    if (e.type == SDL_FINGERUP && input.touchCount > 0) --input.touchCount;
                    break;
                }
                case SDL_KEYDOWN: {
                    std::string k = keyName(e.key.keysym.sym);
                    // Auto-repeat must not look like a new press to the game. The field below does
                    // get repeats, so holding Backspace keeps erasing.
                    if (!e.key.repeat) input.keysDown.insert(k);
                    input.keysHeld.insert(k);
                    if (InputField* f = focusedField(hooks.scene)) {
                        if (k == "Backspace") eraseLastCharacter(*f);
                        if (k == "Return") f->submit();
                    }
                    // Without the repeat test, holding F11 would flip the window back and forth.
                    if (k == "F11" && !e.key.repeat) window.toggleFullscreen();
                    break;
                }
                case SDL_KEYUP: input.keysHeld.erase(keyName(e.key.keysym.sym)); break;
                case SDL_TEXTINPUT:
                    if (InputField* f = focusedField(hooks.scene)) f->type(e.text.text);
                    break;
                default: break;
            }
        }
        // Closing the window leaves at once, with no further step, drawing or closing screenshot;
        // the quit tests further down let their frame finish first.
        if (!running) break;
        // Runs after the real events and before the step, so the game sees scripted input in the
        // same frame.
        if (hooks.beforeFrame) hooks.beforeFrame();

        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        // Stored before the clamp, so time lost in a stall is dropped, not repaid later: a 2 s gap
        // advances the game by 0.1 s once.
        last = now;
        dt = std::clamp(dt, 0.0f, 0.1f);  // a stall must not turn into a leap of game time
        if (hooks.frame) hooks.frame(dt);
        if (firstFrame) StartTrace::mark("first game step");
        Audio::update();
        if (hooks.quitRequested && hooks.quitRequested()) running = false;
        if (config.seconds >= 0 && Time::time >= config.seconds) running = false;

        window.draw(hooks.scene);
        if (firstFrame) StartTrace::mark("first frame drawn");
        std::string shot;
        // Screenshots read the back buffer, whose contents are undefined after the swap, so both
        // kinds must come between draw and present.
        if (hooks.screenshotRequest && hooks.screenshotRequest(shot) && !shot.empty()) window.screenshot(shot);
        if (!running && !config.screenshotPath.empty()) window.screenshot(config.screenshotPath);
        window.present();
        if (firstFrame) {
            StartTrace::mark(StartTrace::kFirstFrame);
            firstFrame = false;
            // The sound starts once the first frame is shown: starting SDL's
            // audio probes its drivers on this thread, and that frame plays
            // nothing. The device itself opens on its own thread.
            if (running) {
                audio.open();
                StartTrace::mark("audio started");
            }
        }
        if (frameLog) {
            // The main thread's CPU for the frame (game, drawing, swap), the whole
            // process's (a software renderer's worker threads included), the game
            // clock, and the page faults the main thread took in the frame.
            frameLog << (threadCpuMs() - threadAtStart) << " " << (processCpuMs() - cpuAtStart) << " " << Time::time << " "
                     << (threadPageFaults() - faultsAtStart) << "\n";
        }
        // The swap's wait is already in spent, so only the rest is slept: a 10 ms frame sleeps
        // 6.667 ms, and one over 16.667 ms does not sleep.
        auto spent = clock::now() - frameStart;
        if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
    }
    // Runs while the window, its context and the sound still exist; they are destroyed when this
    // function returns.
    if (hooks.quit) hooks.quit();
    return 0;
}

// The options go first because the driver reads them from the environment as it loads.
void startWindowSystem() {
    chooseDriverOptions();
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return;
    preloadGlDriver();
}

// Needs no window of the game's: the parent is null, and SDL allows the call even before SDL_Init.
void showStartError(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vantorel", text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "vantorel: no message window: %s\n", SDL_GetError());
}

}  // namespace plat::desktop
