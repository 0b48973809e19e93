/*
 * Picks the level's picture by number and writes its sprite name into the object's view when the
 * component is enabled. load must have filled the picture list by then, or the view keeps what it
 * has.
 */
#include "Tarnwick/Background.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/ui/Image.h"

namespace Tarnwick {

// With 20 levels per picture, level 20 gives floor(0.99) = 0 and level 21 gives floor(1.04) = 1.
// Levels past the last span stay on the last picture, and level 0 is clamped up from -1.
int32_t backgroundIndex(int32_t level, int32_t everyLevels, int32_t pictureCount) {
    if (pictureCount <= 0 || everyLevels <= 0) return 0;
    // The small offset puts the last level of a span on that span's picture.
    const double at = std::floor(static_cast<double>(level) / static_cast<double>(everyLevels) - 0.01);
    return static_cast<int32_t>(std::clamp(at, 0.0, static_cast<double>(pictureCount - 1)));
}

void Background::load(const nlohmann::json& props) {
    if (auto it = props.find("pictures"); it != props.end() && it->is_array()) {
        pictures.clear();
        for (const auto& p : *it)
            if (p.is_string()) pictures.push_back(p.get<std::string>());
    }
    if (auto it = props.find("changeBackgoundEveryLevels"); it != props.end() && it->is_number_integer())
        changeBackgoundEveryLevels = it->get<int32_t>();
    // Checked even when the key is absent, so the period is positive after every load.
    if (changeBackgoundEveryLevels <= 0) {
        plat::Log::warning("Background: changeBackgoundEveryLevels must be above 0; 20 kept");
        changeBackgoundEveryLevels = 20;
    }
}

void Background::onEnable() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm || pictures.empty()) return;
    const std::string& sprite = pictures[static_cast<std::size_t>(
        backgroundIndex(lm->currentLevel, changeBackgoundEveryLevels, static_cast<int32_t>(pictures.size())))];
    // An Image wins over a SpriteRenderer when the object has both.
    if (auto* img = gameObject()->getComponent<plat::Image>()) img->sprite = sprite;
    else if (auto* view = gameObject()->getComponent<plat::SpriteRenderer>()) view->sprite = sprite;
}

}  // namespace Tarnwick
