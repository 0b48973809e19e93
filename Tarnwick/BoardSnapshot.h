#pragma once
// A still picture of the board: each cell's kind and what stands in it. The
// matching, the move search and the cascade's choices read this picture, so
// they are decided (and tested) without a scene or a clock.
#include <cstdint>
#include <vector>

#include "Tarnwick/Enums.h"

namespace Tarnwick {

struct SnapCell {
    SquareTypes kind = SquareTypes::NONE;
    bool item = false;
    int32_t color = -1;
    ItemsTypes type = ItemsTypes::NONE;
    ItemsTypes nextType = ItemsTypes::NONE;
    bool destroying = false;
    bool justCreated = false;
};

struct BoardSnapshot {
    int32_t cols = 0;
    int32_t rows = 0;
    std::vector<SnapCell> cells;  // row-major, like the grid

    BoardSnapshot() = default;
    BoardSnapshot(int32_t c, int32_t r)
        : cols(c), rows(r), cells(static_cast<std::size_t>(c > 0 && r > 0 ? c * r : 0)) {}

    bool inside(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < cols && r < rows; }
    int32_t index(int32_t c, int32_t r) const { return c + r * cols; }
    int32_t colOf(int32_t i) const { return i % cols; }
    int32_t rowOf(int32_t i) const { return i / cols; }
    // Off the grid reads as a hole with nothing in it.
    const SnapCell& at(int32_t c, int32_t r) const {
        static const SnapCell none;
        return inside(c, r) ? cells[static_cast<std::size_t>(index(c, r))] : none;
    }
    SnapCell& mut(int32_t c, int32_t r) { return cells[static_cast<std::size_t>(index(c, r))]; }
};

}  // namespace Tarnwick
