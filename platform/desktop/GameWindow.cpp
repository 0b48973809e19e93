#include "platform/desktop/GameWindow.h"

#include <SDL.h>
#include <strings.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/StartTrace.h"
#include "platform/desktop/GlDriverPreload.h"
#include "platform/desktop/SceneRenderer.h"

namespace plat::desktop {

namespace {

// What the shaders' compiling and warming up and llvmpipe's first frame of the
// city at 1280x720 take from the heap (about 40 MB), with room for each later
// frame's some 20 MB beside what stays. Kept until the window closes: what a
// frame takes from above the reserve, or from a reserve whose top was let go,
// the heap hands back to the system at the frame's end, and every frame then
// takes those pages again (some 5000 faults).
constexpr std::size_t kSoftwareStartHeap = 64u << 20;

// Whether the user asked Mesa for its software renderer, read as Mesa reads
// LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER.
bool softwareRendererAsked() {
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        for (const char* yes : {"1", "true", "y", "yes"})
            if (strcasecmp(v, yes) == 0) return true;
    }
    const char* driver = std::getenv("GALLIUM_DRIVER");
    return driver && std::strcmp(driver, "llvmpipe") == 0;
}

void loadFonts(ImFontAtlas& fonts, float scale) {
    const char* text = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    ImFont* base = nullptr;
    if (std::ifstream(text).good()) base = fonts.AddFontFromFileTTF(text, 20.0f * scale);
    if (!base) {
        Log::warning("DejaVu Sans not found; using the built-in font");
        fonts.AddFontDefault();
    }
    if (std::ifstream(icons).good()) {
        static const ImWchar range[] = {0xf000, 0xf2e0, 0};
        ImFontConfig cfg;
        cfg.MergeMode = true;
        cfg.PixelSnapH = true;
        fonts.AddFontFromFileTTF(icons, 18.0f * scale, &cfg, range);
    }
}

// The atlas with every glyph rasterised, as the OpenGL back-end asks for it
// on the first frame; it needs no ImGui context, so it is made off the main thread.
std::unique_ptr<ImFontAtlas> makeFonts(float scale) {
    auto fonts = std::make_unique<ImFontAtlas>();
    loadFonts(*fonts, scale);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    return fonts;
}

// The UI's shader and letter texture made, and one speck drawn with them,
// so the driver's first-use work on them is not in the first frame.
void warmUpUi(int width, int height) {
    if (!ImGui_ImplOpenGL3_CreateDeviceObjects()) return;
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect(ImVec2(0, 0), ImVec2(static_cast<float>(width), static_cast<float>(height)));
    list.AddRectFilled(ImVec2(0, 0), ImVec2(1, 1), IM_COL32(0, 0, 0, 255));
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    data.FramebufferScale = ImVec2(1, 1);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

}  // namespace

GameWindow::GameWindow() = default;

// Pictures are waited for first. The renderer and the ImGui backend free OpenGL objects, so they
// must go while the context still exists. Each step checks its own member, so a window that was
// never opened, or failed to open, passes through without touching SDL.
GameWindow::~GameWindow() {
    finishScreenshots();
    if (renderer_) renderer_->shutdown();
    renderer_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || gl_) SDL_Quit();
}

bool GameWindow::open(int width, int height, bool fullscreen, bool hidden) {
    // The letters are rasterised while SDL opens the window. X11 draws at
    // scale 1; a display with another scale has them made again below.
    std::future<std::unique_ptr<ImFontAtlas>> fonts = std::async(std::launch::async, [] { return makeFonts(1.0f); });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    StartTrace::mark("SDL video");
    // Asked for, the software renderer's heap is made now, while the driver
    // may still load: the window's making and the context's then draw on it
    // too, and its filling is further on by the warm-up. (Made after the
    // driver had loaded, the threads filling it slowed the window's making.)
    bool heapMade = false;
    auto makeSoftwareHeap = [&] {
        if (heapMade) return;
        startHeap_.start(kSoftwareStartHeap);
        heapMade = true;
        StartTrace::mark("software heap made");
    };
    const bool software = softwareRendererAsked();
    if (software) makeSoftwareHeap();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    fullscreen_ = fullscreen;
    window_ = SDL_CreateWindow("Vantorel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // the sound, if any, closes on its own
        return false;
    }
    StartTrace::mark("window made");
    if (const std::string note = driverOptionsNote(); !note.empty()) Log::info(note);
    finishGlDriverPreload();  // long over: the window's own loading of the driver waited for it
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        Log::error(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    SDL_GL_SetSwapInterval(1);
    dpiScale_ = updateSize();
    // Mesa's software renderer compiles and bins the first frame's triangles
    // on this thread's heap; one asked for but not given (a driver that does
    // not take Mesa's variables) needs none.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::strstr(renderer, "llvmpipe")) makeSoftwareHeap();
    else if (software) startHeap_.end();
    StartTrace::mark("GL context");

    IMGUI_CHECKVERSION();
    fonts_ = fonts.get();
    if (dpiScale_ != 1.0f) fonts_ = makeFonts(dpiScale_);
    ImGui::CreateContext(fonts_.get());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui_ = true;
    StartTrace::mark("UI fonts and back-end");

    renderer_ = std::make_unique<SceneRenderer>();
    renderer_->init();
    StartTrace::mark("renderer");

    Input& input = Input::get();
    float ddpi = 96;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) input.screenDpi = ddpi;
    input.systemMemoryMB = SDL_GetSystemRAM();
    return true;
}

void GameWindow::warmUp() {
    glViewport(0, 0, drawW_, drawH_);
    renderer_->warmUp();
    warmUpUi(drawW_, drawH_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    StartTrace::mark("shaders warmed");
}

// Called once a frame by the loop, so a resize reaches both the viewport and the game's idea of
// the screen.
float GameWindow::updateSize() {
    int winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    SDL_GetWindowSize(window_, &winW, &winH);
    Input::get().screenWidth = drawW_;
    Input::get().screenHeight = drawH_;
    return winW > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW) : 1.0f;
}

void GameWindow::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The world goes first and the UI is painted over it. The backends' NewFrame calls must come
// before ImGui::NewFrame, and drawUi must fall between that and Render. Without a scene the camera
// is null too.
void GameWindow::draw(Scene* scene) {
    glViewport(0, 0, drawW_, drawH_);
    Camera* cam = scene ? Camera::main() : nullptr;
    renderer_->draw3D(scene, cam, drawW_, drawH_);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    renderer_->drawUi(scene, cam, drawW_, drawH_, dpiScale_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GameWindow::present() { SDL_GL_SwapWindow(window_); }

// True means the pixels were read, not that the file was written; a failed write is logged later
// by finishScreenshots. An empty drawable gives false.
bool GameWindow::screenshot(const std::string& path) {
    if (drawW_ <= 0 || drawH_ <= 0) return false;
    auto pixels = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(drawW_) * static_cast<std::size_t>(drawH_) * 3);
    // By default OpenGL pads rows to four bytes. At a width of 1001 a row of 3003 bytes would
    // become 3004 and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, drawW_, drawH_, GL_RGB, GL_UNSIGNED_BYTE, pixels->data());
    // The picture is encoded and written off the frame; the window waits for it when it closes.
    const int w = drawW_, h = drawH_;
    // The worker holds its own copies and a share of the pixels and makes no OpenGL calls. The
    // future is stored because the destructor of one from std::async would block until the picture
    // is done.
    pendingShots_.push_back(std::async(std::launch::async, [pixels, w, h, path] {
        // OpenGL rows run bottom-up; PNG rows top-down.
        const std::size_t row = static_cast<std::size_t>(w) * 3;
        std::vector<unsigned char> flipped(pixels->size());
        // With 720 rows, output row 0 is copied from input row 719.
        for (int y = 0; y < h; ++y)
            std::copy_n(&(*pixels)[static_cast<std::size_t>(h - 1 - y) * row], row, &flipped[static_cast<std::size_t>(y) * row]);
        return stbi_write_png(path.c_str(), w, h, 3, flipped.data(), static_cast<int>(row)) != 0;
    }));
    Log::info("Screenshot taken: " + path);
    return true;
}

void GameWindow::finishScreenshots() {
    // get blocks until the worker has finished and may be called only once for each future, so the
    // list is cleared afterwards.
    for (auto& f : pendingShots_)
        if (f.valid() && !f.get()) Log::error("A screenshot could not be written");
    pendingShots_.clear();
}

}  // namespace plat::desktop
