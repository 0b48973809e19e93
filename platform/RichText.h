#pragma once
// Rich text as the UI shows it: <size=N>, <color=name|#RRGGBB|#RRGGBBAA>,
// <b>, <i> and <noparse>. Tags that are unknown, malformed or never closed
// show as literal text; a stray closing tag too. Outside text (player names)
// goes through escapeRichText first so its tags show literally.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace plat {

struct TextRun {
    std::string text;
    int size = 0;  // 0: the Text's own font size
    Color color;
    bool hasColor = false;  // false: the Text's own colour
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Splits a rich text into runs of equal style; neighbouring runs differ in style.
std::vector<TextRun> parseRichText(std::string_view text);
// The text a player sees, tags removed.
std::string plainRichText(std::string_view text);
// Makes every '<' of the text literal, so the text shows exactly as given.
std::string escapeRichText(std::string_view text);

}  // namespace plat
