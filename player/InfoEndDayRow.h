#pragma once
// One line of the day summary, shown and cleared at night. Saved as a
// four-field tuple (kind, title, value text, colour name).
#include <string>

#include "content/Enums.h"

struct InfoEndDayRow {
    typeInfoDay type = typeInfoDay::other;
    std::string title;
    std::string value;      // "" or a formatted amount
    std::string colorName;  // "green", "red" or "orange"

    bool operator==(const InfoEndDayRow&) const = default;
};
