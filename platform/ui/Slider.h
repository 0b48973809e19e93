#pragma once
// A slider from minValue to maxValue, left to right. The value is kept as
// given, also above the maximum (progress bars are handed uncapped ratios
// and show full); normalizedValue is the clamped share the bar draws.
#include "platform/SceneInterface.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Slider : public ComponentOf<Slider, Selectable> {
public:
    UiEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    static constexpr auto sceneInterface() {
        using S = Slider;
        return std::tuple_cat(Selectable::sceneInterface(),
                              std::tuple{prop("minValue", &S::minValue), prop("maxValue", &S::maxValue),
                                         prop("wholeNumbers", &S::wholeNumbers), prop("value", &S::value_),
                                         calls("onValueChanged", &S::onValueChanged),
                                         onLoaded(&S::settleValue)});
    }
    // Dragging sets the value from the pointer's place along the slider's rect.
    void onPointerDown(Vec2f p) override { onDrag(p); }
    void onDrag(Vec2f screenPoint) override;
    bool takesDrag() const override { return true; }
    bool paintsItself() const override { return true; }

private:
    void settleValue() { setValueWithoutNotify(value_); }  // whole when wholeNumbers
    float value_ = 0;
};

}  // namespace plat
