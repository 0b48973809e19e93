#pragma once
// A task's icon from the HUD's list of task icons.
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "player/HudHub.h"

// The sprite of an icon index; "" when the list has no such icon (logged),
// so a save made with a longer list still opens.
inline std::string taskIconSprite(const HudHub* ui, int32_t indexIcon) {
    if (!ui) return {};
    if (indexIcon < 0 || static_cast<std::size_t>(indexIcon) >= ui->list_taskIcons.size()) {
        plat::Log::warning("Task icon " + std::to_string(indexIcon) + " is not in the HUD's list of " +
                           std::to_string(ui->list_taskIcons.size()) + " icons");
        return {};
    }
    return ui->list_taskIcons[static_cast<std::size_t>(indexIcon)];
}
