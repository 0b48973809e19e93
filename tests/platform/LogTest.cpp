// Start-up's helper threads (the scene's loading, the sound device's opening)
// log while the main thread does: no line is lost or torn.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

TEST(Log, LinesFromSeveralThreadsAreAllKept) {
    plat::Log::clear();
    plat::Log::setEcho(false);
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) plat::Log::info("thread " + std::to_string(t) + " line");
        });
    for (auto& th : threads) th.join();
    plat::Log::setEcho(true);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(plat::Log::count("thread " + std::to_string(t) + " line"), kEach);
    EXPECT_EQ(plat::Log::lines().size(), static_cast<std::size_t>(kThreads * kEach));
    plat::Log::clear();
}
