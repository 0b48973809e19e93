#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace plat {

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // The decimal value the arithmetic meant: twelve significant digits drop
    // the binary noise (0.35 * 90 / 100 is 0.31499999999999995 in binary).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.11e", value);
    std::string text(buf);
    bool negative = false;
    std::size_t pos = 0;
    if (text[0] == '-') {
        negative = true;
        pos = 1;
    }
    std::size_t ePos = text.find('e');
    std::string mantissa = text.substr(pos, ePos - pos);
    int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    // value = 0.digits * 10^(exponent + 1); keep the digits before the cut.
    int keep = exponent + 1 + decimals;
    if (keep >= static_cast<int>(digits.size())) return value;  // nothing to cut
    std::vector<int> kept;
    if (keep > 0)
        for (int i = 0; i < keep; ++i) kept.push_back(digits[static_cast<std::size_t>(i)] - '0');
    // Compare the remainder against one half.
    int cmp;  // -1 below half, 0 exactly half, 1 above
    if (keep < 0) {
        cmp = -1;
    } else {
        int first = digits[static_cast<std::size_t>(keep)] - '0';
        bool restNonZero = false;
        for (std::size_t i = static_cast<std::size_t>(keep) + 1; i < digits.size(); ++i)
            if (digits[i] != '0') restNonZero = true;
        if (first > 5 || (first == 5 && restNonZero)) cmp = 1;
        else if (first == 5) cmp = 0;
        else cmp = -1;
    }
    bool lastOdd = !kept.empty() && (kept.back() % 2 == 1);
    bool roundUp = cmp > 0 || (cmp == 0 && lastOdd);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<std::size_t>(i)] < 9) {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
            kept[static_cast<std::size_t>(i)] = 0;
            --i;
        }
        if (i < 0) kept.insert(kept.begin(), 1), ++keep;
    }
    std::string out = negative ? "-" : "";
    if (kept.empty()) out += "0";
    for (int d : kept) out += static_cast<char>('0' + d);
    out += "e" + std::to_string(-decimals + (keep - static_cast<int>(kept.size())));
    double result = std::strtod(out.c_str(), nullptr);
    return result == 0.0 ? 0.0 : result;  // no "-0"
}

namespace {
std::string gText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    std::string s(buf);
    for (auto& c : s)
        if (c == 'e') c = 'E';
    return s;
}
}  // namespace

std::string numberText(double value) { return gText(value, 15); }
std::string numberText(float value) { return gText(static_cast<double>(value), 7); }
std::string numberText(int32_t value) { return std::to_string(value); }
std::string numberText(int64_t value) { return std::to_string(value); }

int32_t toInt32Saturating(double value) {
    if (std::isnan(value)) return 0;
    double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

int32_t addSaturating(int32_t a, int32_t b) {
    int64_t s = static_cast<int64_t>(a) + b;
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

std::string formatPattern(const std::string& pattern, std::initializer_list<std::string> args) {
    std::vector<std::string> a(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                bool allDigits = true;
                for (std::size_t j = i + 1; j < close; ++j)
                    if (pattern[j] < '0' || pattern[j] > '9') allDigits = false;
                if (allDigits) {
                    std::size_t n = std::stoul(pattern.substr(i + 1, close - i - 1));
                    if (n < a.size()) {
                        out += a[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace plat
