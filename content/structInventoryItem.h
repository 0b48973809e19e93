#pragma once
// A value record of the saved product inventory, which is always written empty.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Reflect.h"

struct structInventoryItem {
    static constexpr std::string_view kTypeName = "structInventoryItem";
    static constexpr bool kValueType = true;

    std::optional<std::string> id;
    std::optional<std::string> idPlace;
    double count = 0;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &structInventoryItem::id),
            plat::field("idPlace", &structInventoryItem::idPlace),
            plat::field("count", &structInventoryItem::count),
        };
    }
};
