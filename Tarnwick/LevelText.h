#pragma once
// The level text format: keyword lines (MODE, SIZE, LIMIT, COLOR LIMIT,
// STARS, COLLECT COUNT, COLLECT ITEMS) and grid rows of two-digit tokens.
#include <optional>
#include <string>

#include "Tarnwick/LevelFields.h"

namespace Tarnwick {

struct LevelTextResult {
    bool ok = false;
    bool sizeSet = false;   // a SIZE line made a new grid
    bool starsSet = false;  // a STARS line was read
    std::string error;      // the first fault, for the log
};

// Applies the text's lines, in order, to `fields`. On any fault `fields` is
// left exactly as it was: a level is loaded whole or not at all.
LevelTextResult applyLevelText(const std::string& text, LevelFields& fields);

}  // namespace Tarnwick
