#pragma once
// What a level text sets on the controller. Kept as one value so a text is
// applied to a copy and committed only when the whole text is sound.
#include <array>
#include <cstdint>
#include <vector>

#include "Tarnwick/Enums.h"
#include "Tarnwick/SquareBlocks.h"

namespace Tarnwick {

struct LevelFields {
    Target target = Target::SCORE;
    int32_t maxCols = 9;
    int32_t maxRows = 9;
    std::vector<SquareBlocks> levelSquaresFile = std::vector<SquareBlocks>(81);
    LIMIT limitType = LIMIT::MOVES;
    int32_t Limit = 30;
    int32_t colorLimit = 5;
    int32_t star1 = 0;
    int32_t star2 = 0;
    int32_t star3 = 0;
    std::array<int32_t, 2> ingrCountTarget{0, 0};
    std::array<CollectItems, 2> collectItems{CollectItems::None, CollectItems::None};
    std::array<Ingredients, 2> ingrTarget{Ingredients::None, Ingredients::None};
};

}  // namespace Tarnwick
