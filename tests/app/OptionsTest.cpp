/*
 * Feeds argument lists to parseOptions and checks the parsed fields, or the message left in error
 * when an argument is missing, malformed or unknown.
 */
#include <gtest/gtest.h>

#include "app/App.h"

using vantorel::parseOptions;

TEST(Options, ParsesTheCommandLine) {
    auto o = parseOptions({"--headless", "--seconds", "5", "--seed", "42", "--data-dir", "/tmp/x", "--trace-start"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 5.0);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.traceStart);
}

TEST(Options, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs a number of seconds"},
        {{"--seconds", "abc"}, "--seconds needs a number of seconds, not 'abc'"},
        {{"--seconds", "-1"}, "not '-1'"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
    };
    // The expected text may be just a part of the error, so "not '-1'" checks that the rejected
    // value is quoted back without fixing the words before it.
    for (auto& c : cases) {
        auto o = parseOptions(c.args);
        EXPECT_NE(o.error.find(c.message), std::string::npos) << o.error;
    }
}
