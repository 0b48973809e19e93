// The work game headless: one whole 25-move level through the real cascade
// (zero-length clips) from the board's build to its pay-out, and one frame of
// a work day as the window runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#ifdef VANTOREL_BENCH_DRAWING
#include <imgui.h>

#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/UiPainter.h"
#endif

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MoveSearch.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/TarnwickComponents.h"
#include "drivers/AutoPlayer.h"
#include "drivers/Harness.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

namespace {

double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The argument is the frame length in milliseconds of the headless run.
void Match3WholeLevel(benchmark::State& state) {
    const float dt = static_cast<float>(state.range(0)) / 1000.0f;
    plat::Assets::setRoot(VANTOREL_ASSETS_DIR);
    plat::Log::setEcho(false);
    plat::SettingsStore::install(nullptr);
    plat::Animator::setZeroLengthClips(true);
    int64_t moves = 0, frames = 0, wins = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        plat::Time::reset();
        plat::Log::clear();
        plat::Random::global().seed(seed++);
        Tarnwick::GameHooks::reset();
        Tarnwick::LevelManager::resetStatics();
        auto scene = std::make_unique<plat::Scene>();
        auto* lm = scene->createObject("CameraMiniGame")->addComponent<Tarnwick::LevelManager>();
        scene->step(0.02f);
        lm->installBoardFlow();
        plat::SettingsStore::current().setInt("OpenLevel", 5);  // 25 moves
        lm->LoadLevel();
        lm->ScoreTargetMiniGame = 1000;
        state.ResumeTiming();

        lm->setGameStatus(Tarnwick::GameState::WaitForPopup);
        auto r = Tarnwick::autoPlay(*scene, *lm, 600, dt);
        moves += r.moves;
        frames += r.frames;
        wins += r.won;

        state.PauseTiming();
        scene.reset();
        Tarnwick::LevelManager::resetStatics();
        state.ResumeTiming();
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(static_cast<double>(wins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Match3WholeLevel)->Arg(50)->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond);


// One frame of a work day as the window runs it, main-thread CPU: the scene's
// step (the board playing its hinted moves through the real clip table) and,
// where the window's drawing is built, the world pass and the UI painter
// filling their draw lists at 1280x720. "worst_ms" is the longest frame.
// (Only the work game's own scene: the city's share of a frame is the city's bench.)
void WorkDayFrame(benchmark::State& state) {
    plat::Assets::setRoot(VANTOREL_ASSETS_DIR);
    plat::Log::setEcho(false);
    plat::SettingsStore::install(nullptr);
    plat::Animator::setZeroLengthClips(false);
    plat::Time::reset();
    plat::Random::global().seed(9);
    Tarnwick::GameHooks::reset();
    Tarnwick::LevelManager::resetStatics();
    registerTarnwickComponents(plat::ComponentRegistry::instance());
    auto& in = plat::Input::get();
    in.screenWidth = 1280;
    in.screenHeight = 720;
    plat::Harness harness;
    plat::GameObject* game = harness.load("scenes/minigame.json");
    plat::GameObject* hud = harness.scene().createObject("HUD");
    auto* canvas = hud->addComponent<plat::Canvas>();
    canvas->referenceResolution = {1280, 720};
    harness.load("ui/screens/Panel_MiniGame.json")->setParent(hud, false);
    harness.stepFrames(1);
    plat::GameObject* camObject = game->findChild("CameraMiniGame");
    auto* lm = camObject->getComponent<Tarnwick::LevelManager>();
    camObject->getComponent<plat::Camera>()->setEnabled(true);
    plat::GameObject* level = game->findChild("LevelMiniGame");
    level->setActive(true);
    lm->GameField = level->findChild("GameField")->ref();
    lm->installBoardFlow();
    auto startLevel = [&] {
        plat::SettingsStore::current().setInt("OpenLevel", 6);
        lm->LoadLevel();
        lm->ScoreTargetMiniGame = 1000;
        lm->setGameStatus(Tarnwick::GameState::WaitForPopup);
    };
    startLevel();
#ifdef VANTOREL_BENCH_DRAWING
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280, 720);
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int tw = 0, th = 0;
    io.Fonts->AddFontDefault();
    io.Fonts->GetTexDataAsRGBA32(&pixels, &tw, &th);
#endif
    double worst = 0;
    int64_t frames = 0, vertices = 0;
    for (auto _ : state) {
        const double t0 = threadMs();
        harness.stepFrames(1);
        if (lm->gameStatus() == Tarnwick::GameState::Win) startLevel();
        if (lm->gameStatus() == Tarnwick::GameState::Playing && !lm->DragBlocked() && !lm->anyItemFalling())
            if (auto move = Tarnwick::findMove(lm->snapshot(), Tarnwick::kItemColorCount))
                if (Tarnwick::Item* mover = lm->squaresArray[static_cast<std::size_t>(move->mover)]->itemPtr())
                    mover->SwitchDirection({static_cast<float>(-move->dCol), static_cast<float>(move->dRow), 0});
#ifdef VANTOREL_BENCH_DRAWING
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        plat::Camera* cam = plat::Camera::main();
        plat::desktop::drawWorldSprites(&harness.scene(), cam, 1280, 720);
        plat::desktop::drawWorldCanvasTexts(&harness.scene(), cam, 1280, 720);
        plat::desktop::drawCanvases(&harness.scene(), 1280, 720);
        ImGui::Render();
        vertices = ImGui::GetDrawData()->TotalVtxCount;
#endif
        worst = std::max(worst, threadMs() - t0);
        ++frames;
    }
#ifdef VANTOREL_BENCH_DRAWING
    ImGui::DestroyContext();
#endif
    state.counters["worst_ms"] = worst;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["vertices"] = static_cast<double>(vertices);  // of the last frame's draw lists
    Tarnwick::LevelManager::resetStatics();
}
BENCHMARK(WorkDayFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
