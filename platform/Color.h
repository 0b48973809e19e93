#pragma once
// An RGBA colour with float channels 0..1, as scene data and rich text use it.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color lerp(const Color& a, const Color& b, float t);

    // "#RRGGBB", "#RRGGBBAA" (the '#' optional) or a colour name ("red", "green", ...).
    static std::optional<Color> parse(std::string_view text);
    static std::optional<Color> fromHex(std::string_view hex);
    static std::optional<Color> named(std::string_view name);
    // "RRGGBBAA", upper case.
    std::string toHex() const;
};

}  // namespace plat
