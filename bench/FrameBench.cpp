// One frame of the game as the window plays it at 1280 x 720: the game's step
// and the drawing of the world and the UI, on the main thread. The city with
// its HUD after a new game, and a work day being played. Run under a display
// (xvfb-run); without one the drawing part cannot be measured and the
// benchmarks say so.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MoveSearch.h"
#include "Tarnwick/Square.h"
#include "app/GameHost.h"
#include "hubs/SceneControl.h"
#include "content/DataGame.h"
#include "content/Job.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/GameWindow.h"
#include "hubs/GameUI.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "tests/support/HubAccess.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game booted into a fresh data folder, a new player in the city, drawn in a hidden window.
struct PlayedGame {
    std::unique_ptr<plat::desktop::GameWindow> window = std::make_unique<plat::desktop::GameWindow>();
    // Declared after the window, so it closes first; its thread's mixing is not the main thread's.
    std::unique_ptr<plat::desktop::AudioOutput> audio = std::make_unique<plat::desktop::AudioOutput>();
    std::unique_ptr<vantorel::GameHost> host;
    GameUI* ui = nullptr;
    MyPlayer* player = nullptr;
    Tarnwick::LevelManager* level = nullptr;

    bool drawn = true;  // off: the game's step alone, as the headless game runs it

    bool start(std::string& why, bool withWindow = true) {
        drawn = withWindow;
        plat::Log::setEcho(std::getenv("VANTOREL_BENCH_LOG") != nullptr);
        plat::Random::global().seed(3);
        auto dir = std::filesystem::temp_directory_path() / ("vantorel-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        plat::Paths::setDataDir(dir);
        plat::Paths::setConfigDir(dir);
        plat::Paths::ensureDir(dir);
        plat::SettingsStore::install(std::make_shared<plat::MemorySettingsStore>());
        if (drawn && !window->open(1280, 720, false, true)) {
            why = "no display: run under xvfb-run";
            return false;
        }
        if (audio->open()) audio->ready();  // sound on, as the window plays (SDL_AUDIODRIVER=disk or dummy without a device)
        host = std::make_unique<vantorel::GameHost>();
        if (!host->boot()) {
            why = "the start scene did not load";
            return false;
        }
        frames(2);
        plat::Scene& scene = host->scene();
        auto* hub = scene.findObjectOfType<SceneControl>();
        ui = scene.findObjectOfType<GameUI>();
        auto* menu = scene.findObjectOfType<MainMenu>(true);
        if (!hub || !ui || !menu) {
            why = "the scene has no hub, HUD or title menu";
            return false;
        }
        // A new player as the name entry leaves it, past the intro.
        plat::SettingsStore::current().setString("namePlayer", "Alex");
        plat::SettingsStore::current().setInt("firstLaunch", 0);
        menu->load_();
        frames(2);
        player = hub->livePlayer();
        testAccess(*hub).introMode() = false;
        level = hub->workGameCamera()->gameObject()->getComponent<Tarnwick::LevelManager>();
        frames(180);  // three seconds of the city
        return player && level;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void frame() {
        host->frame(kFrame);
        plat::Audio::update();
        if (!drawn) return;
        window->draw(&host->scene());
        window->present();
    }
    // VANTOREL_BENCH_SHOTS=DIR keeps a picture of what a benchmark measures.
    void picture(const std::string& name) {
        const char* dir = std::getenv("VANTOREL_BENCH_SHOTS");
        if (!dir || !*dir || !drawn) return;
        host->frame(kFrame);
        window->draw(&host->scene());
        window->screenshot(std::string(dir) + "/" + name + ".png");
        window->present();
    }
    // A day's work started as the night starts it.
    void startWorkDay() {
        auto job = std::make_shared<Job>(*DataGame::dict_Jobs.begin()->second);
        player->jobData = job;
        ui->startMiniGame(0, 0, nullptr);
        for (int i = 0; i < 600 && level->gameStatus() != Tarnwick::GameState::Playing; ++i) frame();
    }
    // The swap the move search finds, made when the board rests.
    void moveWhenResting() {
        if (level->gameStatus() != Tarnwick::GameState::Playing || level->DragBlocked() || level->anyItemFalling()) return;
        auto move = Tarnwick::findMove(level->snapshot(), Tarnwick::kItemColorCount);
        if (!move) return;
        Tarnwick::Square* from = level->squaresArray[static_cast<std::size_t>(move->mover)].get();
        if (Tarnwick::Item* mover = from ? from->itemPtr() : nullptr)
            mover->SwitchDirection({static_cast<float>(-move->dCol), static_cast<float>(move->dRow), 0});
    }
};

void WindowFrameCity(benchmark::State& state) {
    PlayedGame game;
    std::string why;
    if (!game.start(why)) return state.SkipWithError(why.c_str());
    game.picture("city");
    for (auto _ : state) game.frame();
}
BENCHMARK(WindowFrameCity)->Unit(benchmark::kMillisecond)->MinTime(3);

// The city's step without drawing: traffic, the map, the HUD's logic, physics.
void HeadlessFrameCity(benchmark::State& state) {
    PlayedGame game;
    std::string why;
    if (!game.start(why, false)) return state.SkipWithError(why.c_str());
    for (auto _ : state) game.frame();
}
BENCHMARK(HeadlessFrameCity)->Unit(benchmark::kMicrosecond)->MinTime(3);

void WindowFrameWorkDay(benchmark::State& state) {
    PlayedGame game;
    std::string why;
    if (!game.start(why)) return state.SkipWithError(why.c_str());
    game.startWorkDay();
    game.picture("work-day");
    for (auto _ : state) {
        // A level lasts some hundred frames; a new one starts when it pays.
        if (!DataGame::loadMiniGame) {
            state.PauseTiming();
            game.startWorkDay();
            state.ResumeTiming();
        }
        game.moveWhenResting();
        game.frame();
    }
}
BENCHMARK(WindowFrameWorkDay)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
