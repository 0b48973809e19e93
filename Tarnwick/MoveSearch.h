#pragma once
// Which swap would make a line: the straight patterns (a mover steps beside
// or into the end of two alike) and the middle pattern (a mover fills the
// gap between two alike). Decided on a picture of the board.
#include <cstdint>
#include <optional>
#include <vector>

#include "Tarnwick/BoardSnapshot.h"

namespace Tarnwick {

enum class CombineType : int32_t { LShape = 0, VShape = 1 };

struct FoundMove {
    int32_t color = -1;
    int32_t target = -1;  // cell the mover steps into
    int32_t mover = -1;   // cell the mover comes from
    std::vector<int32_t> items;  // the three cells whose items form the line
    int32_t dCol = 0, dRow = 0;  // the mover's step; rows grow downwards
    CombineType combineType = CombineType::LShape;
    int32_t pattern = 0;  // 1..12 straight, 13 middle
};

// The first move in search order: colour, then column from the left, then
// row from the top; the twelve straight patterns before the middle one.
std::optional<FoundMove> findMove(const BoardSnapshot& b, int32_t colorCount);

}  // namespace Tarnwick
