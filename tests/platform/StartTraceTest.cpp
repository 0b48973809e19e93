// The start-up trace a benchmark reads: nothing printed unless asked for,
// and, when on, one line a step with the time since the process began,
// never going back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/StartTrace.h"

TEST(StartTrace, PrintsTimedStepsOnlyWhenOn) {
    testing::internal::CaptureStdout();
    plat::StartTrace::enable(false);
    plat::StartTrace::mark("unseen");
    plat::StartTrace::enable(true);
    plat::StartTrace::mark("window made");
    plat::StartTrace::mark(plat::StartTrace::kFirstFrame);
    plat::StartTrace::enable(false);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(out.find("unseen"), std::string::npos) << out;
    std::istringstream lines(out);
    std::string line;
    double last = -1;
    int seen = 0;
    const char* steps[] = {"window made", "first frame on the screen"};
    while (std::getline(lines, line)) {
        ASSERT_LT(seen, 2) << out;
        ASSERT_EQ(line.rfind("start-up: ", 0), 0u) << line;
        char* end = nullptr;
        const double ms = std::strtod(line.c_str() + 10, &end);
        EXPECT_EQ(std::string(end), std::string(" ms ") + steps[seen]) << line;
        EXPECT_GE(ms, last) << line;
        EXPECT_LE(ms, plat::StartTrace::sinceStartMs());
        last = ms;
        ++seen;
    }
    EXPECT_EQ(seen, 2) << out;
}
