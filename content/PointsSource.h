#pragma once
// The skill points a player holds, by points id ("points_charm"), for the
// catalogue's needs and levels. The player record sits above the catalogue
// and implements it.
#include <cstdint>
#include <optional>
#include <string_view>

class PointsSource {
public:
    virtual ~PointsSource() = default;
    // None for an id the record holds no points of ("health", a typo).
    virtual std::optional<int32_t> pointsOf(std::string_view id) const = 0;
};
