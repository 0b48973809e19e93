#pragma once
// One line of the day summary, shown and cleared at night. Saved as a
// four-field tuple (kind, title, value text, colour name).
#include <string>
#include <tuple>

#include "content/Enums.h"
#include "platform/Reflect.h"

struct InfoEndDayRow {
    static constexpr bool kTupleOnWire = true;

    typeInfoDay type = typeInfoDay::other;
    std::string title;
    std::string value;      // "" or a formatted amount
    std::string colorName;  // "green", "red" or "orange"

    bool operator==(const InfoEndDayRow&) const = default;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("type", &InfoEndDayRow::type),
            plat::field("title", &InfoEndDayRow::title),
            plat::field("value", &InfoEndDayRow::value),
            plat::field("colorName", &InfoEndDayRow::colorName),
        };
    }
};
