/*
 * Turns pointer positions, shares and loaded numbers into one stored value. Each way in ends at
 * setValueWithoutNotify, and setValue adds the event on top, so a drag notifies listeners while
 * load does not. Clamping is done on shares only, not on value_.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/PropReaders.h"
#include "platform/ui/RectTransform.h"

namespace plat {

void Slider::setValueWithoutNotify(float v) {
    // NaN is unequal even to itself, so if stored it would make setValue fire on each call.
    if (std::isnan(v)) v = minValue;
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}

// The comparison comes after rounding: with wholeNumbers, going from 2 to 2.3 stores 2 again and
// sends nothing.
void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(gameObject(), value_);
}

float Slider::normalizedValue() const {
    // An empty or reversed range has no width to divide by, so the bar is simply full or empty.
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

void Slider::load(const nlohmann::json& j) {
    Selectable::load(j);
    props::read(j, "minValue", minValue);
    props::read(j, "maxValue", maxValue);
    props::read(j, "wholeNumbers", wholeNumbers);
    float v = value_;
    props::read(j, "value", v);
    setValueWithoutNotify(v);
    if (auto it = j.find("onValueChanged"); it != j.end())
        onValueChanged.persistent = detail::readPersistentCalls(*it, "onValueChanged");
}

}  // namespace plat
