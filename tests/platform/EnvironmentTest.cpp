/*
 * Checks how the game's own environment defaults live beside the user's variables: setDefault
 * fills in a name that is not set, setHere tells whether the game set it, and forChildren lists
 * the environment without the game's additions. The test prepares its variables first, because the
 * answers depend on what was set before setDefault ran.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Environment.h"

using namespace plat;

namespace {
// The value NAME has in an environment list, or null when it is not there.
const char* valueIn(const std::vector<char*>& env, const std::string& name) {
    // The list ends with a null entry, which is skipped. Requiring '=' right after the name keeps
    // a longer name with the same beginning from matching.
    for (char* e : env)
        if (e && std::strncmp(e, name.c_str(), name.size()) == 0 && e[name.size()] == '=') return e + name.size() + 1;
    return nullptr;
}
}  // namespace

TEST(Environment, TheUsersValueWinsAndOnlyTheGamesOwnAreKeptFromChildren) {
    ::setenv("VANTOREL_ENV_TEST_USERS", "mine", 1);
    ::unsetenv("VANTOREL_ENV_TEST_OURS");
    ::setenv("VANTOREL_ENV_TEST_EMPTY", "", 1);

    EXPECT_FALSE(Environment::setDefault("VANTOREL_ENV_TEST_USERS", "game"));
    EXPECT_FALSE(Environment::setDefault("VANTOREL_ENV_TEST_EMPTY", "game"));  // set, if empty, is the user's choice
    EXPECT_TRUE(Environment::setDefault("VANTOREL_ENV_TEST_OURS", "game"));
    // The game's own first default now counts as set, so a second one is refused and "game" stays.
    EXPECT_FALSE(Environment::setDefault("VANTOREL_ENV_TEST_OURS", "again"));

    EXPECT_STREQ(std::getenv("VANTOREL_ENV_TEST_USERS"), "mine");
    EXPECT_STREQ(std::getenv("VANTOREL_ENV_TEST_EMPTY"), "");
    EXPECT_STREQ(std::getenv("VANTOREL_ENV_TEST_OURS"), "game");
    EXPECT_TRUE(Environment::setHere("VANTOREL_ENV_TEST_OURS"));
    EXPECT_FALSE(Environment::setHere("VANTOREL_ENV_TEST_USERS"));

    const auto env = Environment::forChildren();
    ASSERT_FALSE(env.empty());
    EXPECT_EQ(env.back(), nullptr);
    EXPECT_STREQ(valueIn(env, "VANTOREL_ENV_TEST_USERS"), "mine");
    EXPECT_STREQ(valueIn(env, "VANTOREL_ENV_TEST_EMPTY"), "");
    EXPECT_EQ(valueIn(env, "VANTOREL_ENV_TEST_OURS"), nullptr);
    // A name that only begins like one of ours stays.
    ::setenv("VANTOREL_ENV_TEST_OURS2", "x", 1);
    EXPECT_STREQ(valueIn(Environment::forChildren(), "VANTOREL_ENV_TEST_OURS2"), "x");
    EXPECT_NE(valueIn(Environment::forChildren(), "PATH"), nullptr);
}
