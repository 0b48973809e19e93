/*
 * Converts colours between text and float channels. parse is the general entry: it tries the name
 * table and hex digits, and named itself goes through fromHex, so both forms share one decoder.
 * Text that fits neither gives nullopt. toHex writes the reverse form, with alpha and without '#'.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace plat {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Needs at least two characters, since it indexes without checking; fromHex tests the total length
// first. "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
std::optional<float> hexByte(std::string_view s) {
    int hi = hexDigit(s[0]), lo = hexDigit(s[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}
struct NamedColor {
    const char* name;
    const char* hex;
};
// The names rich text knows; anything else must be a hex code.
constexpr NamedColor kNames[] = {
    {"aqua", "00FFFF"},      {"black", "000000"},     {"blue", "0000FF"},   {"brown", "A52A2A"},
    {"cyan", "00FFFF"},      {"darkblue", "0000A0"},  {"fuchsia", "FF00FF"}, {"green", "008000"},
    {"grey", "808080"},      {"gray", "808080"},      {"lightblue", "ADD8E6"}, {"lime", "00FF00"},
    {"magenta", "FF00FF"},   {"maroon", "800000"},    {"navy", "000080"},   {"olive", "808000"},
    {"orange", "FFA500"},    {"purple", "800080"},    {"red", "FF0000"},    {"silver", "C0C0C0"},
    {"teal", "008080"},      {"white", "FFFFFF"},     {"yellow", "FFFF00"},
};
}  // namespace

Color Color::lerp(const Color& a, const Color& b, float t) {
    // t outside 0 to 1 is clamped, so the result never goes past either end colour.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    Color c;
    auto r = hexByte(hex.substr(0, 2)), g = hexByte(hex.substr(2, 2)), b = hexByte(hex.substr(4, 2));
    if (!r || !g || !b) return std::nullopt;
    c.r = *r;
    c.g = *g;
    c.b = *b;
    // With six digits, alpha stays as a default-constructed Color has it.
    if (hex.size() == 8) {
        auto a = hexByte(hex.substr(6, 2));
        if (!a) return std::nullopt;
        c.a = *a;
    }
    return c;
}

std::optional<Color> Color::named(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which plain char can hold.
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& n : kNames)
        if (lower == n.name) return fromHex(n.hex);
    return std::nullopt;
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.empty() && text[0] == '#') return fromHex(text);
    // Names come before bare hex, so "red" is looked up first, while "FF0000" misses the table and
    // is decoded as digits.
    if (auto c = named(text)) return c;
    return fromHex(text);
}

std::string Color::toHex() const {
    // Clamping keeps each channel within two hex digits, and rounding lets a parsed byte come back
    // unchanged: 0.5 * 255 = 127.5 becomes 128, written "80".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Eight digits and the terminating null.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace plat
