/*
 * Drives a score bar's fill and its two star markers. load reads the marker paths, awake turns
 * them into references, and onEnable registers the bar as Instance and resets it. UpdateDisplay
 * then refreshes the fill from a share and the markers from the live score. Markers are matched to
 * LevelManager's first two star thresholds by index.
 */
#include "Tarnwick/ProgressBarScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarnwick {

float starMarkerX(float width, int32_t star, int32_t star3) {
    if (star3 <= 0) return 0;
    // Whole percent, rounded down: star 500 of 1500 gives 33, so a bar 200 wide puts the marker at
    // 66 - 100 = -34. Widening to 64 bits first keeps star * 100 from overflowing.
    const int64_t percent = static_cast<int64_t>(star) * 100 / star3;
    return width * static_cast<float>(percent) / 100.0f - width / 2.0f;
}

void ProgressBarScript::load(const nlohmann::json& props) {
    if (auto it = props.find("stars"); it != props.end() && it->is_array()) {
        starPaths_.clear();
        for (const auto& p : *it)
            if (p.is_string()) starPaths_.push_back(p.get<std::string>());
    }
}

void ProgressBarScript::awake() {
    for (const auto& path : starPaths_) {
        plat::GameObject* m = gameObject()->findChild(path);
        if (!m) {
            plat::Log::warning("Progress bar: no star marker '" + path + "'");
            continue;
        }
        stars.push_back(m->ref());
    }
}

void ProgressBarScript::onEnable() {
    Instance = this;
    InitBar();
}

void ProgressBarScript::onDestroy() {
    // Only the bar still registered clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::InitBar() {
    slider = gameObject()->getComponent<plat::Image>();
    maxWidth = 1;
    if (slider) slider->setFillAmount(0);
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    auto* rect = gameObject()->getComponent<plat::RectTransform>();
    const float width = rect ? rect->sizeDelta.x : 0;
    const int32_t thresholds[] = {lm->star1, lm->star2};
    for (std::size_t i = 0; i < stars.size() && i < 2; ++i) {
        plat::GameObject* m = stars[i].get();
        if (!m) continue;
        if (auto* r = m->getComponent<plat::RectTransform>())
            r->anchoredPosition.x = starMarkerX(width, thresholds[i], lm->star3);
        // Markers start unlit; their children are what UpdateDisplay switches on.
        for (const auto& inner : m->children()) inner->setActive(false);
    }
}

void ProgressBarScript::UpdateDisplay(float x) {
    if (slider) slider->setFillAmount(std::clamp(x * maxWidth, 0.0f, 1.0f));
    // A marker lights once the live score reaches its star, as the big stars do.
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    const int32_t thresholds[] = {lm->star1, lm->star2};
    for (std::size_t i = 0; i < stars.size() && i < 2; ++i)
        if (plat::GameObject* m = stars[i].get())
            for (const auto& inner : m->children()) inner->setActive(LevelManager::Score >= thresholds[i]);
}

}  // namespace Tarnwick
