// One whole 25-move work level played headless through the real cascade
// (zero-length clips): from the board's build to its pay-out.
#include <benchmark/benchmark.h>

#include "Tarnwick/AutoPlayer.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/LevelManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"

namespace {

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

}  // namespace
