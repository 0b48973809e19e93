#pragma once
// What the chart component shows: one line series, the x-axis labels, the
// y-axis labels and range, the x label size and each axis's tick count.
// Data only; a renderer draws it and redraws when revision() moves on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class Chart {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
        bool operator==(const Point&) const = default;
    };

    void clearPoints();
    // A point with a NaN or infinite coordinate is dropped with a log line.
    void addPoint(double x, double y);
    const std::vector<Point>& points() const { return points_; }

    void clearXLabels();
    void addXLabel(const std::string& label);
    const std::vector<std::string>& xLabels() const { return xLabels_; }

    void clearYLabels();
    void addYLabel(const std::string& label);
    const std::vector<std::string>& yLabels() const { return yLabels_; }

    // Set one at a time, so min may pass max for a moment; yLow()/yHigh()
    // give the range in order.
    void setYMin(double value);
    void setYMax(double value);
    double yMin() const { return yMin_; }
    double yMax() const { return yMax_; }
    double yLow() const { return yMin_ <= yMax_ ? yMin_ : yMax_; }
    double yHigh() const { return yMin_ <= yMax_ ? yMax_ : yMin_; }

    void setXLabelSize(float size);
    float xLabelSize() const { return xLabelSize_; }

    // Negative counts read as 0.
    void setXTickCount(int32_t count);
    void setYTickCount(int32_t count);
    int32_t xTickCount() const { return xTicks_; }
    int32_t yTickCount() const { return yTicks_; }

    // Where point i stands across the chart, 0 (left) .. 1 (right): in the
    // order given, evenly apart, so days that share an x still stand apart.
    double xFraction(std::size_t i) const;
    // The y axis's labels, each at its height 0 (yLow) .. 1 (yHigh): the
    // labels the screen gave, or yTickCount prices (at least two) when none.
    struct Tick {
        double at = 0.0;
        std::string label;
        bool operator==(const Tick&) const = default;
    };
    std::vector<Tick> yAxis() const;

    uint64_t revision() const { return revision_; }

private:
    void changed() { ++revision_; }

    std::vector<Point> points_;
    std::vector<std::string> xLabels_;
    std::vector<std::string> yLabels_;
    double yMin_ = 0.0;
    double yMax_ = 1.0;
    float xLabelSize_ = 10.0f;
    int32_t xTicks_ = 2;
    int32_t yTicks_ = 2;
    uint64_t revision_ = 0;
};

}  // namespace plat
