/*
 * Checks which links may be opened and how an allowed one reaches the program that opens it. The
 * first test needs no process: it asks isAllowed and a recording opener. The other two put a small
 * script named xdg-open first on PATH, let SystemUrlOpener start it, wait for the file it writes
 * and compare what it was given. PATH is put back and the directory removed at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"

using namespace plat;
namespace fs = std::filesystem;

TEST(UrlOpener, OnlyWebAndMailLinksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/app", true},
        {"http://example.org", true},
        {"HTTPS://example.org/", true},
        {"mailto:dev@example.org?subject=Game%3A%20Vantorel&body=Hello", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"/usr/bin/xterm", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(UrlOpener::isAllowed(url), ok) << url;

    RecordingUrlOpener opener;
    // Cleared so that the log checks below see only what these two open calls write.
    Log::clear();
    EXPECT_TRUE(opener.open("https://example.org/privacy"));
    EXPECT_FALSE(opener.open("file:///etc/passwd?secret=1"));
    // The refused link came second, so a refusal must leave both the last link and the record
    // untouched.
    EXPECT_EQ(opener.lastUrl(), "https://example.org/privacy");
    EXPECT_EQ(opener.opened().size(), 1u);
    EXPECT_TRUE(Log::contains("Refused to open link file:///etc/passwd"));
    // The refusal is logged with the link cut before its query, which may carry private data.
    EXPECT_FALSE(Log::contains("secret"));
}

TEST(SystemUrlOpener, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    // A stand-in xdg-open first on PATH writes down what it was given.
    const fs::path dir = fs::temp_directory_path() / ("vantorel-xdg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args.txt";
    const fs::path marker = dir / "pwned";
    // The script writes under another name and renames the file when done, so once the file exists
    // its content is complete. Mode 0755 lets the script be run.
    ASSERT_TRUE(Files::writeAtomic(dir / "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + out.string() + ".tmp\"\nmv \"" +
                                                         out.string() + ".tmp\" \"" + out.string() + "\"\n",
                                   nullptr, 0755));
    // Copied into a string, since setenv may invalidate what getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // A shell would run the touch and create the marker. ${IFS} stands where a space would be,
    // because links with spaces are refused.
    const std::string url = "https://example.org/$(touch${IFS}" + marker.string() + ")';`id`&x=1";
    {
        SystemUrlOpener opener;
        EXPECT_TRUE(opener.open(url));
        // Waits at most 500 x 10 ms = 5 s for the other process, and goes on as soon as the file
        // is there.
        for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(opener.lastUrl(), url);
    }
    ::setenv("PATH", oldPath.c_str(), 1);
    // The 1 is the script's argument count: the link came whole, as a single argument.
    EXPECT_EQ(Files::read(out), "1|" + url);
    EXPECT_FALSE(fs::exists(marker));
    fs::remove_all(dir);
}

TEST(SystemUrlOpener, TheLinksProgramGetsTheEnvironmentTheGameWasStartedWith) {
    // What the game set for its own libraries (a driver option) stays with the game.
    const fs::path dir = fs::temp_directory_path() / ("vantorel-xdg-env-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "env.txt";
    ASSERT_TRUE(Files::writeAtomic(dir / "xdg-open",
                                   "#!/bin/sh\nprintf '%s|%s' \"${VANTOREL_URL_TEST_USERS-unset}\" \"${VANTOREL_URL_TEST_GAMES-unset}\" > \"" +
                                       out.string() + ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n",
                                   nullptr, 0755));
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    ::setenv("VANTOREL_URL_TEST_USERS", "users", 1);
    ::unsetenv("VANTOREL_URL_TEST_GAMES");
    // Sets the variable in this process too, yet the script must find it missing. The user's
    // variable, set directly, must still get through.
    ASSERT_TRUE(Environment::setDefault("VANTOREL_URL_TEST_GAMES", "games"));
    {
        SystemUrlOpener opener;
        EXPECT_TRUE(opener.open("https://example.org/"));
        for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(Files::read(out), "users|unset");
    fs::remove_all(dir);
}
