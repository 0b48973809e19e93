/*
 * Turns values and pointer positions into the slider's stored value. A press or drag runs through
 * onDrag, setNormalizedValue and setValue, which notifies only when the stored value changed.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace plat {

void Slider::setValueWithoutNotify(float v) {
    // NaN never equals itself, so a stored one would make setValue notify each time.
    if (std::isnan(v)) v = minValue;
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(gameObject(), value_);
}

float Slider::normalizedValue() const {
    // An empty or reversed range has no share to divide out: 0 to 0 with value 0 reads as full.
    if (maxValue <= minValue) return value_ >= maxValue ? 1.0f : 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::onDrag(Vec2f p) {
    if (!isInteractable()) return;
    Rect r = RectTransform::screenRectOf(gameObject(), Input::get().screenWidth, Input::get().screenHeight);
    if (r.width <= 0) return;
    setNormalizedValue((p.x - r.x) / r.width);
}

}  // namespace plat
