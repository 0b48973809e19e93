/*
 * Reads an amount field by trimming blanks, dropping a leading plus and parsing the rest as one
 * number, with 0 for a null field.
 */
#include "screens/FieldAmount.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/ui/InputField.h"

double fieldAmount(const plat::InputField* field) {
    if (!field) return 0;
    std::string_view s = field->text();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return 0;
    double v = 0;
    // The fixed format takes no exponent: "1e5" stops at the "e", the end check fails and the
    // result is 0.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}
