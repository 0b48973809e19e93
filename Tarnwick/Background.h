#pragma once
// The level's backdrop: one picture for every so many levels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Tarnwick {

// The picture shown for a level; 0 without pictures or a bad period.
int32_t backgroundIndex(int32_t level, int32_t everyLevels, int32_t pictureCount);

class Background : public plat::ComponentOf<Background> {
public:
    std::vector<std::string> pictures;  // sprite names
    int32_t changeBackgoundEveryLevels = 20;

    void load(const nlohmann::json& props) override;
    void onEnable() override;
};

}  // namespace Tarnwick
