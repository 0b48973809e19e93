#pragma once
// A task's icon from the HUD's list of task icons.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "player/HudHub.h"

// The sprite of an icon index; "" when the list has no such icon (logged),
// so a save made with a longer list still opens.
inline std::string taskIconSprite(const HudHub* ui, int32_t indexIcon) {
    if (!ui) return {};
    const std::vector<std::string>& icons = ui->taskIcons();
    if (indexIcon < 0 || static_cast<std::size_t>(indexIcon) >= icons.size()) {
        plat::Log::warning("Task icon " + std::to_string(indexIcon) + " is not in the HUD's list of " +
                           std::to_string(icons.size()) + " icons");
        return {};
    }
    return icons[static_cast<std::size_t>(indexIcon)];
}
