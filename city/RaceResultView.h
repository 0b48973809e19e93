#pragma once
// What the race asks of its result screen: show the outcome of the race
// just run (the event's mode is win or defeat). The screen on the HUD's
// panel_eventFinish implements it; without one the race only logs.
#include <memory>

class CityEvent;
class SceneHub;

class RaceResultView {
public:
    virtual ~RaceResultView() = default;
    virtual void showRaceResult(SceneHub& hub, const std::shared_ptr<CityEvent>& event) = 0;
};
