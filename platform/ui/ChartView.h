#pragma once
// Where a chart is drawn: a UI object whose rectangle the line fills. The
// screen that owns the chart's data points the view at it; the view holds no
// data of its own, so a screen's chart and what is drawn never disagree.
#include "platform/Chart.h"
#include "platform/Component.h"

namespace plat {

class ChartView : public ComponentOf<ChartView> {
public:
    const Chart* source = nullptr;  // none: nothing is drawn
};

}  // namespace plat
