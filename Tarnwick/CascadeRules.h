#pragma once
// The cascade's choices that need no time: which runs stand on the board,
// which cells a refill fills and where a thriving cell spreads.
#include <cstdint>
#include <optional>
#include <vector>

#include "Tarnwick/BoardSnapshot.h"
#include "Tarnwick/Enums.h"

namespace Tarnwick {

// The run through one cell: the vertical run when it reaches `matches`,
// else the horizontal one, else nothing. Every item the floods touch is
// marked in `counted` (cell indices), whether or not it made a run.
std::vector<int32_t> runThrough(const BoardSnapshot& b, int32_t col, int32_t row, FindSeparating separating,
                                int32_t matches, bool onlyFalling, std::vector<char>& counted);
// Every run of `matches` or more, column by column from the left, each
// column from the top; a cell already counted starts no run.
std::vector<std::vector<int32_t>> findRuns(const BoardSnapshot& b, FindSeparating separating = FindSeparating::NONE,
                                           int32_t matches = 3, bool onlyFalling = false);
// Any straight line of three alike, checked cell by cell: the yardstick the
// finders are held to.
bool hasReadyLine(const BoardSnapshot& b);

// Cells a refill creates an item in, in creation order. While items fall
// (`falling`), nothing is created under a solid, undestroyable or thriving cell.
std::vector<int32_t> refillCells(const BoardSnapshot& b, bool falling);

// The cell a thriving cell overgrows at the end of a turn, if any.
std::optional<int32_t> thrivingSpreadTarget(const BoardSnapshot& b);

}  // namespace Tarnwick
