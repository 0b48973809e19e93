#pragma once
// Number helpers shared by the whole game: half-even rounding on the exact
// decimal value, the player-facing number text and saturating conversions.
#include <cstdint>
#include <string>

namespace plat {

// Rounds to `decimals` places (0 to 15), halves to the even neighbour, judged
// on the decimal value meant: a result a few units in the last place from a
// tie is the tie (0.35 * 90 / 100 -> 0.32 at two places, although the binary
// result is a little below 0.315). Exact at every magnitude a double holds.
double roundHalfEven(double value, int decimals = 0);
inline double roundToCents(double value) { return roundHalfEven(value, 2); }

// Shortest default text: doubles with at most 15 significant digits, floats
// with at most 7; no separators, no trailing zeros, "." as decimal point.
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(int32_t value);
std::string numberText(int64_t value);

// Whole part of a double, saturated at the 32-bit bounds; NaN gives 0.
int32_t toInt32Saturating(double value);
// a + b and a * b in 32 bits, saturated instead of overflowing.
int32_t addSaturating(int32_t a, int32_t b);
int32_t mulSaturating(int32_t a, int32_t b);

// Replaces every "{0}", "{1}", ... in a pattern with the given texts.
std::string formatPattern(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace plat
