#include "app/GameHost.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "app/GameComponents.h"
#include "platform/AdNetwork.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "player/FileSaveGateway.h"
#include "player/RichListClient.h"

namespace vantorel {

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

GameHost::GameHost() = default;
GameHost::~GameHost() {
    // Nothing handed to the save writer is lost when the game closes.
    SaveGateway::current().flush();
}

bool GameHost::boot() {
    // The player lives in the data folder from the first frame on.
    SaveGateway::install(std::make_shared<FileSaveGateway>(std::filesystem::path{}, FileSaveGateway::Writes::InBackground));
    // The rich list's address and codes are checked once, at start.
    RichListClient::install(std::make_shared<BasicRichListClient>(RichListConfig::fromEnvironmentAndSettings()));
    registerGameComponents(plat::ComponentRegistry::instance());
    auto root = plat::SceneLoader::loadFile("scenes/main.json");
    if (!root) {
        plat::Log::error("The start scene could not be loaded");
        return false;
    }
    scene_.addRoot(root);
    return true;
}

void GameHost::frame(float dt) {
    // Replies of the network and the ad network arrive on the main thread, before the frame.
    plat::HttpClient::current().poll();
    plat::AdNetwork::current().poll();
    SaveGateway::current().poll();
    if (script_) script_->beforeFrame(scene_);
    scene_.step(dt);
}

void GameHost::requestQuit() { scene_.quit(); }

int GameHost::runHeadless(double seconds) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!scene_.quitRequested()) {
        if (g_stop) {
            scene_.quit();
            break;
        }
        if (seconds >= 0 && plat::Time::time + 1e-9 >= seconds) {
            scene_.quit();
            break;
        }
        frame(kFrame);
        if (seconds < 0 && !script_) {
            // An endless headless run keeps to the wall clock instead of spinning.
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

}  // namespace vantorel
