/*
 * Holds a chart's data and works out where its points and y labels stand. Mutators that accept
 * their input raise the revision, which tells a renderer to redraw; a point or y limit that is not
 * finite is logged and leaves everything unchanged.
 */
#include "platform/Chart.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Numbers.h"

namespace plat {

void Chart::clearPoints() {
    points_.clear();
    changed();
}

void Chart::addPoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Log::warning("Chart: dropped a point that is not a finite number");
        return;
    }
    points_.push_back(Point{x, y});
    changed();
}

void Chart::clearXLabels() {
    xLabels_.clear();
    changed();
}

void Chart::addXLabel(const std::string& label) {
    xLabels_.push_back(label);
    changed();
}

void Chart::clearYLabels() {
    yLabels_.clear();
    changed();
}

void Chart::addYLabel(const std::string& label) {
    yLabels_.push_back(label);
    changed();
}

void Chart::setYMin(double value) {
    if (!std::isfinite(value)) {
        Log::warning("Chart: ignored a y minimum that is not a finite number");
        return;
    }
    yMin_ = value;
    changed();
}

void Chart::setYMax(double value) {
    if (!std::isfinite(value)) {
        Log::warning("Chart: ignored a y maximum that is not a finite number");
        return;
    }
    yMax_ = value;
    changed();
}

void Chart::setXLabelSize(float size) {
    // A NaN, infinite, zero or negative size keeps the current one; the revision moves either way.
    xLabelSize_ = std::isfinite(size) && size > 0.0f ? size : xLabelSize_;
    changed();
}

void Chart::setXTickCount(int32_t count) {
    xTicks_ = count < 0 ? 0 : count;
    changed();
}

void Chart::setYTickCount(int32_t count) {
    yTicks_ = count < 0 ? 0 : count;
    changed();
}

double Chart::xFraction(std::size_t i) const {
    // A lone point sits in the middle, which also avoids dividing by zero. Three points stand at
    // 0, 0.5 and 1.
    if (points_.size() < 2) return 0.5;
    return static_cast<double>(i) / static_cast<double>(points_.size() - 1);
}

std::vector<Chart::Tick> Chart::yAxis() const {
    std::vector<Tick> ticks;
    const std::size_t given = yLabels_.size();
    // Given labels decide the count by themselves, and the tick count is ignored.
    const std::size_t count = given > 0 ? given : static_cast<std::size_t>(std::max(2, yTicks_));
    for (std::size_t k = 0; k < count; ++k) {
        // A single given label is centred. Without labels, three ticks over a range of 0 to 10
        // stand at 0, 0.5 and 1 and show the values 0, 5 and 10.
        const double at = count < 2 ? 0.5 : static_cast<double>(k) / static_cast<double>(count - 1);
        ticks.push_back({at, given > 0 ? yLabels_[k] : numberText(roundToCents(yLow() + (yHigh() - yLow()) * at))});
    }
    return ticks;
}

}  // namespace plat
