/*
 * Runs chooseDriverOptions twice, first with the user's colour option in the environment and then
 * without it, and checks the variables and the note each call leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/GlDriverPreload.h"

using namespace plat::desktop;

// Mesa's options are the user's first: the game only fills in what was not set.
TEST(DriverOptions, TheGameAsksFor8BitConfigsUnlessTheUserChoseAndSaysSoInItsLog) {
    ::setenv("allow_rgb10_configs", "true", 1);
    ::unsetenv("MESA_DEBUG");
    chooseDriverOptions();
    EXPECT_STREQ(std::getenv("allow_rgb10_configs"), "true");
    EXPECT_EQ(std::getenv("MESA_DEBUG"), nullptr) << "the user's own override is announced as Mesa does";
    EXPECT_EQ(driverOptionsNote(), "");

    ::unsetenv("allow_rgb10_configs");
    ::setenv("MESA_DEBUG", "flush", 1);
    // MESA_DEBUG already holds "flush" here, so filling in the colour option must not disturb it.
    chooseDriverOptions();
    EXPECT_STREQ(std::getenv("allow_rgb10_configs"), "false");
    EXPECT_STREQ(std::getenv("MESA_DEBUG"), "flush");
    EXPECT_EQ(driverOptionsNote(), "The window asks Mesa for 8-bit colour configs only (allow_rgb10_configs=false)");
}
