#pragma once
// Name order for lists the player reads: letters compare without regard to
// case or accents first ("cafe" < "Café" < "Casino"), then accents, then
// case (lower before upper). Blanks and punctuation sort before digits,
// digits before letters. Input is UTF-8; bytes that do not decode compare
// by their value after everything else.
#include <string_view>

// Negative, zero or positive like strcmp.
int collateText(std::string_view a, std::string_view b);
