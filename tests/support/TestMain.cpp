// Test entry: mutes the log echo (tests read the lines instead) and keeps
// every file the game writes inside a throwaway folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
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
