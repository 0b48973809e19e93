// Test entry: mutes the log echo (tests read the lines instead), keeps every
// file the game writes inside a throwaway folder, and puts the platform's
// process-wide state back before each test, so no test leans on another's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Calendar.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"

namespace {
class FreshPlatform : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        plat::Input::get().reset();
        plat::Time::reset();
        plat::RenderSettings::reset();
        plat::Animator::setZeroLengthClips(false);
        plat::Assets::setRoot({});
        plat::Random::global().seed(1);
        plat::SettingsStore::install(nullptr);
        plat::HttpClient::install(nullptr);
        plat::AdNetwork::install(nullptr);
        plat::UrlOpener::install(nullptr);
        plat::Calendar::install(nullptr);
        plat::Log::clear();
    }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    plat::Log::setEcho(std::getenv("VANTOREL_LOG_ECHO") != nullptr);
    auto dir = std::filesystem::temp_directory_path() / ("vantorel-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    setenv("VANTOREL_DATA_DIR", dir.c_str(), 1);
    setenv("VANTOREL_CONFIG_DIR", dir.c_str(), 1);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
