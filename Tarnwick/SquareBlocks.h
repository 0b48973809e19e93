#pragma once
// One cell of a level's layout: the block digit and the obstacle digit.
#include "Tarnwick/Enums.h"

namespace Tarnwick {

struct SquareBlocks {
    SquareTypes block = SquareTypes::EMPTY;
    SquareTypes obstacle = SquareTypes::NONE;
    bool operator==(const SquareBlocks&) const = default;
};

}  // namespace Tarnwick
