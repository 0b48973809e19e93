/*
 * Stores the chart's data and moves the revision on whenever a setter takes effect, so a renderer
 * can compare revisions instead of contents. Points and y limits that are not finite are logged
 * and return before the revision changes. Setting an equal value still counts as a change.
 */
#include "platform/Chart.h"

#include <cmath>

#include "platform/Log.h"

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
    // Zero, negative, NaN or infinite sizes keep the previous one: after 12, a call with -3 leaves
    // 12. The revision moves on either way.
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

}  // namespace plat
