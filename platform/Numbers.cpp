#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace plat {

namespace {

// Unsigned 128-bit arithmetic for the exact scaled value; a GNU extension.
__extension__ typedef unsigned __int128 U128;

constexpr int kMaxDecimals = 15;
// 10^d and 5^d for d in 0..15, all exact.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr uint64_t kPow5[] = {1,         5,          25,          125,          625,           3125,
                              15625,     78125,      390625,      1953125,      9765625,       48828125,
                              244140625, 1220703125, 6103515625, 30517578125};

// Nearest double to n / 10^d, n at most a few times 2^53 * 10^15.
double decimalToDouble(U128 n, int decimals) {
    if (n < (U128{1} << 53)) return static_cast<double>(static_cast<uint64_t>(n)) / kPow10[decimals];
    char digits[48];
    int len = 0;
    do {
        digits[len++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    std::string text(digits, digits + len);
    text.assign(text.rbegin(), text.rend());
    text += "e-" + std::to_string(decimals);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double mag = std::fabs(value);
    // mag = m * 2^e with m a whole number below 2^53.
    int exp2 = 0;
    const double frac = std::frexp(mag, &exp2);
    const auto m = static_cast<uint64_t>(std::ldexp(frac, 53));
    const int e = exp2 - 53;
    // mag * 10^d = m * 5^d * 2^(e + d): whole already when e + d >= 0.
    const int shift = -(e + decimals);
    if (m == 0 || shift <= 0) return value == 0 ? 0.0 : value;
    const U128 n = U128{m} * kPow5[decimals];
    // Far below half a unit: nothing of it stays.
    if (shift > 100) return 0.0;
    const U128 q = n >> shift;  // whole units, exact
    const U128 r = n - (q << shift);
    const U128 half = U128{1} << (shift - 1);
    int cmp = r < half ? -1 : (r > half ? 1 : 0);

    // The decimal value the arithmetic meant: a double within a few units in
    // the last place of a tie is the tie (0.35 * 90 / 100 is 0.31499999999999995
    // in binary and meant as 0.315). Only where that slack is far below the
    // rounding unit; beyond, the binary value is rounded exactly.
    const double unit = 1.0 / kPow10[decimals];
    const double ulp = std::nextafter(mag, HUGE_VAL) - mag;
    const double slack = std::min(8 * ulp, unit / 1024);
    if (cmp != 0 && slack > ulp) {
        const double tie = static_cast<double>(2 * static_cast<uint64_t>(q) + 1) / (2 * kPow10[decimals]);
        if (std::fabs(mag - tie) <= slack) cmp = 0;
    }
    const bool up = cmp > 0 || (cmp == 0 && (q & 1) != 0);
    const double rounded = decimalToDouble(up ? q + 1 : q, decimals);
    if (rounded == 0) return 0.0;  // no "-0"
    return value < 0 ? -rounded : rounded;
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

int32_t mulSaturating(int32_t a, int32_t b) {
    const int64_t p = static_cast<int64_t>(a) * b;
    if (p > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (p < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(p);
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
