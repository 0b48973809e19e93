#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Chart.h"
#include "platform/Log.h"

using namespace plat;

TEST(Chart, HoldsWhatTheScreenFillsAndMovesTheRevisionOnEveryChange) {
    Chart c;
    const uint64_t r0 = c.revision();
    c.addXLabel("X");
    c.addPoint(0, 105.5);
    c.addXLabel("1");
    c.addPoint(1, 99.25);
    c.setYMax(110.5);  // set before the minimum: for a moment max < min is fine
    c.setYMin(94.25);
    c.setXLabelSize(10);
    c.setXTickCount(13);
    c.setYTickCount(10);
    EXPECT_GT(c.revision(), r0);
    EXPECT_EQ(c.points(), (std::vector<Chart::Point>{{0, 105.5}, {1, 99.25}}));
    EXPECT_EQ(c.xLabels(), (std::vector<std::string>{"X", "1"}));
    EXPECT_EQ(c.yLow(), 94.25);
    EXPECT_EQ(c.yHigh(), 110.5);
    EXPECT_EQ(c.xTickCount(), 13);
    EXPECT_EQ(c.yTickCount(), 10);

    // Taken after the filling, so the clearing calls alone have to move the revision.
    const uint64_t r1 = c.revision();
    c.clearPoints();
    c.clearXLabels();
    c.clearYLabels();
    EXPECT_TRUE(c.points().empty() && c.xLabels().empty() && c.yLabels().empty());
    EXPECT_GT(c.revision(), r1);
}

TEST(Chart, BadNumbersAreDroppedWithALogLine) {
    Chart c;
    Log::clear();
    c.setYMin(5);
    c.setYMax(2);  // reversed: the renderer still gets an ordered range
    EXPECT_EQ(c.yLow(), 2);
    EXPECT_EQ(c.yHigh(), 5);
    c.addPoint(std::nan(""), 1);
    c.addPoint(1, std::numeric_limits<double>::infinity());
    c.setYMin(std::nan(""));
    c.setXTickCount(-3);
    c.setXLabelSize(-1);
    EXPECT_TRUE(c.points().empty());
    // The refused NaN leaves the earlier 5 in place. yMin() returns the value as it was set, while
    // yLow() above gave the smaller of the two limits.
    EXPECT_EQ(c.yMin(), 5);
    EXPECT_EQ(c.xTickCount(), 0);
    EXPECT_EQ(c.xLabelSize(), 10.0f);
    EXPECT_EQ(Log::count("Chart:"), 3);
}

// Days that share an x (the history before the first day) still stand apart,
// and the y axis reads prices from the range's bottom to its top.
TEST(Chart, PointsStandApartInTheirOrderAndTheYAxisShowsPrices) {
    plat::Chart c;
    for (double x : {0.0, 0.0, 0.0, 1.0, 2.0}) c.addPoint(x, 10);
    const double expected[] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(c.xFraction(i), expected[i]) << i;

    c.setYMin(10);
    c.setYMax(20);
    c.setYTickCount(3);
    EXPECT_EQ(c.yAxis(), (std::vector<plat::Chart::Tick>{{0.0, "10"}, {0.5, "15"}, {1.0, "20"}}));
    c.setYTickCount(0);  // an axis always has its two ends
    EXPECT_EQ(c.yAxis().size(), 2u);
    c.addYLabel("low");
    c.addYLabel("high");
    EXPECT_EQ(c.yAxis(), (std::vector<plat::Chart::Tick>{{0.0, "low"}, {1.0, "high"}}));
}
