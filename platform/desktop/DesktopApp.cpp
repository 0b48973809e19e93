#include "platform/desktop/DesktopApp.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace plat::desktop {

namespace {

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

void loadFonts(float scale) {
    ImGuiIO& io = ImGui::GetIO();
    const char* text = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    ImFont* base = nullptr;
    if (std::ifstream(text).good()) base = io.Fonts->AddFontFromFileTTF(text, 20.0f * scale);
    if (!base) {
        Log::warning("DejaVu Sans not found; using the built-in font");
        io.Fonts->AddFontDefault();
    }
    if (std::ifstream(icons).good()) {
        static const ImWchar range[] = {0xf000, 0xf2e0, 0};
        ImFontConfig cfg;
        cfg.MergeMode = true;
        cfg.PixelSnapH = true;
        io.Fonts->AddFontFromFileTTF(icons, 18.0f * scale, &cfg, range);
    }
}

double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }

InputField* focusedField(Scene* scene) {
    if (!scene) return nullptr;
    auto* es = scene->findObjectOfType<EventSystem>();
    return es ? es->focused() : nullptr;
}

void eraseLastCharacter(InputField& f) {
    std::string t = f.text();
    if (t.empty()) return;
    std::size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;  // back over UTF-8 continuation bytes
    t.erase(i);
    f.setText(t);
}

}  // namespace

bool writeScreenshot(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows run bottom-up; PNG rows top-down.
    std::vector<unsigned char> flipped(pixels.size());
    std::size_t row = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(height - 1 - y) * row], row, &flipped[static_cast<std::size_t>(y) * row]);
    bool ok = stbi_write_png(path.c_str(), width, height, 3, flipped.data(), static_cast<int>(row)) != 0;
    if (ok) Log::info("Screenshot written: " + path);
    else Log::error("Screenshot could not be written: " + path);
    return ok;
}

int runDesktop(const DesktopConfig& config, DesktopHooks& hooks) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return 3;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Vantorel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                          config.height, flags);
    if (!window) {
        Log::error(std::string("No window: ") + SDL_GetError());
        SDL_Quit();
        return 3;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        Log::error(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 3;
    }
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(1);

    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    SDL_GetWindowSize(window, &winW, &winH);
    float dpiScale = winW > 0 ? static_cast<float>(drawW) / static_cast<float>(winW) : 1.0f;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    loadFonts(dpiScale);
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    SceneRenderer renderer;
    renderer.init();

    Input& input = Input::get();
    float ddpi = 96;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) input.screenDpi = ddpi;
    input.systemMemoryMB = SDL_GetSystemRAM();

    std::ofstream frameLog;
    if (!config.frameTimeLog.empty()) frameLog.open(config.frameTimeLog);

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    bool fullscreen = config.fullscreen;
    bool running = true;
    const auto minFrame = std::chrono::microseconds(16667);  // at most 60 frames a second
    while (running) {
        auto frameStart = clock::now();
        double cpuAtStart = frameLog ? processCpuMs() : 0.0;
        double threadAtStart = frameLog ? threadCpuMs() : 0.0;
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        SDL_GetWindowSize(window, &winW, &winH);
        float sx = winW > 0 ? static_cast<float>(drawW) / static_cast<float>(winW) : 1.0f;
        float sy = winH > 0 ? static_cast<float>(drawH) / static_cast<float>(winH) : 1.0f;
        input.screenWidth = drawW;
        input.screenHeight = drawH;

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        input.pointerDown = input.pointerHeld = true;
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
                    if (e.type == SDL_FINGERUP && input.touchCount > 0) --input.touchCount;
                    break;
                }
                case SDL_KEYDOWN: {
                    std::string k = keyName(e.key.keysym.sym);
                    if (!e.key.repeat) input.keysDown.insert(k);
                    input.keysHeld.insert(k);
                    if (InputField* f = focusedField(hooks.scene)) {
                        if (k == "Backspace") eraseLastCharacter(*f);
                        if (k == "Return") f->submit();
                    }
                    if (k == "F11" && !e.key.repeat) {
                        fullscreen = !fullscreen;
                        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    }
                    break;
                }
                case SDL_KEYUP: input.keysHeld.erase(keyName(e.key.keysym.sym)); break;
                case SDL_TEXTINPUT:
                    if (InputField* f = focusedField(hooks.scene)) f->type(e.text.text);
                    break;
                default: break;
            }
        }
        if (!running) break;
        if (hooks.beforeFrame) hooks.beforeFrame();

        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        dt = std::clamp(dt, 0.0f, 0.1f);  // a stall must not turn into a leap of game time
        if (hooks.frame) hooks.frame(dt);
        if (hooks.quitRequested && hooks.quitRequested()) running = false;
        if (config.seconds >= 0 && Time::time >= config.seconds) running = false;

        glViewport(0, 0, drawW, drawH);
        renderer.draw3D(hooks.scene, drawW, drawH);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        renderer.drawUi(hooks.scene, drawW, drawH, dpiScale);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

        std::string shot;
        if (hooks.screenshotRequest && hooks.screenshotRequest(shot) && !shot.empty()) writeScreenshot(shot, drawW, drawH);
        if (!running && !config.screenshotPath.empty()) writeScreenshot(config.screenshotPath, drawW, drawH);

        SDL_GL_SwapWindow(window);
        if (frameLog) {
            // The main thread's CPU for the frame (game, drawing, swap), then the whole
            // process's (a software renderer's worker threads included).
            frameLog << (threadCpuMs() - threadAtStart) << " " << (processCpuMs() - cpuAtStart) << "\n";
        }
        auto spent = clock::now() - frameStart;
        if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
    }
    if (hooks.quit) hooks.quit();

    renderer.shutdown();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace plat::desktop
