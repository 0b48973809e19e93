#include "content/TextCollation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Weights {
    std::vector<uint32_t> primary;
    std::vector<uint8_t> accents;
    std::vector<uint8_t> cases;
};

constexpr uint32_t kPunct = 0x00000;
constexpr uint32_t kDigit = 0x10000;
constexpr uint32_t kLetter = 0x20000;
constexpr uint32_t kOther = 0x30000;

// Decodes one code point; a bad sequence yields its first byte above every code point.
uint32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0x110000u + b0;
    }
    uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b >> 6) != 2) {
            ++i;
            return 0x110000u + b0;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

// Base letters of the Latin-1 and Latin Extended-A letters (U+00C0..U+017F)
// with an accent class: 1 grave, 2 acute, 3 circumflex, 4 tilde,
// 5 diaeresis, 6 ring, 7 cedilla or ogonek, 8 stroke, 9 caron, 10 other,
// 11 a letter written as two (æ, ß, œ).
struct Folded {
    const char* base;
    uint8_t accent;
    bool upper;
};

constexpr Folded kFolds[] = {
    {"a", 1, true},  // U+00C0 latin capital letter a with grave
    {"a", 2, true},  // U+00C1 latin capital letter a with acute
    {"a", 3, true},  // U+00C2 latin capital letter a with circumflex
    {"a", 4, true},  // U+00C3 latin capital letter a with tilde
    {"a", 5, true},  // U+00C4 latin capital letter a with diaeresis
    {"a", 6, true},  // U+00C5 latin capital letter a with ring above
    {"ae", 11, true},  // U+00C6 latin capital letter ae
    {"c", 7, true},  // U+00C7 latin capital letter c with cedilla
    {"e", 1, true},  // U+00C8 latin capital letter e with grave
    {"e", 2, true},  // U+00C9 latin capital letter e with acute
    {"e", 3, true},  // U+00CA latin capital letter e with circumflex
    {"e", 5, true},  // U+00CB latin capital letter e with diaeresis
    {"i", 1, true},  // U+00CC latin capital letter i with grave
    {"i", 2, true},  // U+00CD latin capital letter i with acute
    {"i", 3, true},  // U+00CE latin capital letter i with circumflex
    {"i", 5, true},  // U+00CF latin capital letter i with diaeresis
    {"d", 8, true},  // U+00D0 latin capital letter eth
    {"n", 4, true},  // U+00D1 latin capital letter n with tilde
    {"o", 1, true},  // U+00D2 latin capital letter o with grave
    {"o", 2, true},  // U+00D3 latin capital letter o with acute
    {"o", 3, true},  // U+00D4 latin capital letter o with circumflex
    {"o", 4, true},  // U+00D5 latin capital letter o with tilde
    {"o", 5, true},  // U+00D6 latin capital letter o with diaeresis
    {nullptr, 0, false},  // U+00D7
    {"o", 8, true},  // U+00D8 latin capital letter o with stroke
    {"u", 1, true},  // U+00D9 latin capital letter u with grave
    {"u", 2, true},  // U+00DA latin capital letter u with acute
    {"u", 3, true},  // U+00DB latin capital letter u with circumflex
    {"u", 5, true},  // U+00DC latin capital letter u with diaeresis
    {"y", 2, true},  // U+00DD latin capital letter y with acute
    {"th", 11, true},  // U+00DE latin capital letter thorn
    {"ss", 11, false},  // U+00DF latin small letter sharp s
    {"a", 1, false},  // U+00E0 latin small letter a with grave
    {"a", 2, false},  // U+00E1 latin small letter a with acute
    {"a", 3, false},  // U+00E2 latin small letter a with circumflex
    {"a", 4, false},  // U+00E3 latin small letter a with tilde
    {"a", 5, false},  // U+00E4 latin small letter a with diaeresis
    {"a", 6, false},  // U+00E5 latin small letter a with ring above
    {"ae", 11, false},  // U+00E6 latin small letter ae
    {"c", 7, false},  // U+00E7 latin small letter c with cedilla
    {"e", 1, false},  // U+00E8 latin small letter e with grave
    {"e", 2, false},  // U+00E9 latin small letter e with acute
    {"e", 3, false},  // U+00EA latin small letter e with circumflex
    {"e", 5, false},  // U+00EB latin small letter e with diaeresis
    {"i", 1, false},  // U+00EC latin small letter i with grave
    {"i", 2, false},  // U+00ED latin small letter i with acute
    {"i", 3, false},  // U+00EE latin small letter i with circumflex
    {"i", 5, false},  // U+00EF latin small letter i with diaeresis
    {"d", 8, false},  // U+00F0 latin small letter eth
    {"n", 4, false},  // U+00F1 latin small letter n with tilde
    {"o", 1, false},  // U+00F2 latin small letter o with grave
    {"o", 2, false},  // U+00F3 latin small letter o with acute
    {"o", 3, false},  // U+00F4 latin small letter o with circumflex
    {"o", 4, false},  // U+00F5 latin small letter o with tilde
    {"o", 5, false},  // U+00F6 latin small letter o with diaeresis
    {nullptr, 0, false},  // U+00F7
    {"o", 8, false},  // U+00F8 latin small letter o with stroke
    {"u", 1, false},  // U+00F9 latin small letter u with grave
    {"u", 2, false},  // U+00FA latin small letter u with acute
    {"u", 3, false},  // U+00FB latin small letter u with circumflex
    {"u", 5, false},  // U+00FC latin small letter u with diaeresis
    {"y", 2, false},  // U+00FD latin small letter y with acute
    {"th", 11, false},  // U+00FE latin small letter thorn
    {"y", 5, false},  // U+00FF latin small letter y with diaeresis
    {"a", 10, true},  // U+0100 latin capital letter a with macron
    {"a", 10, false},  // U+0101 latin small letter a with macron
    {"a", 10, true},  // U+0102 latin capital letter a with breve
    {"a", 10, false},  // U+0103 latin small letter a with breve
    {"a", 7, true},  // U+0104 latin capital letter a with ogonek
    {"a", 7, false},  // U+0105 latin small letter a with ogonek
    {"c", 2, true},  // U+0106 latin capital letter c with acute
    {"c", 2, false},  // U+0107 latin small letter c with acute
    {"c", 3, true},  // U+0108 latin capital letter c with circumflex
    {"c", 3, false},  // U+0109 latin small letter c with circumflex
    {"c", 10, true},  // U+010A latin capital letter c with dot above
    {"c", 10, false},  // U+010B latin small letter c with dot above
    {"c", 9, true},  // U+010C latin capital letter c with caron
    {"c", 9, false},  // U+010D latin small letter c with caron
    {"d", 9, true},  // U+010E latin capital letter d with caron
    {"d", 9, false},  // U+010F latin small letter d with caron
    {"d", 8, true},  // U+0110 latin capital letter d with stroke
    {"d", 8, false},  // U+0111 latin small letter d with stroke
    {"e", 10, true},  // U+0112 latin capital letter e with macron
    {"e", 10, false},  // U+0113 latin small letter e with macron
    {"e", 10, true},  // U+0114 latin capital letter e with breve
    {"e", 10, false},  // U+0115 latin small letter e with breve
    {"e", 10, true},  // U+0116 latin capital letter e with dot above
    {"e", 10, false},  // U+0117 latin small letter e with dot above
    {"e", 7, true},  // U+0118 latin capital letter e with ogonek
    {"e", 7, false},  // U+0119 latin small letter e with ogonek
    {"e", 9, true},  // U+011A latin capital letter e with caron
    {"e", 9, false},  // U+011B latin small letter e with caron
    {"g", 3, true},  // U+011C latin capital letter g with circumflex
    {"g", 3, false},  // U+011D latin small letter g with circumflex
    {"g", 10, true},  // U+011E latin capital letter g with breve
    {"g", 10, false},  // U+011F latin small letter g with breve
    {"g", 10, true},  // U+0120 latin capital letter g with dot above
    {"g", 10, false},  // U+0121 latin small letter g with dot above
    {"g", 7, true},  // U+0122 latin capital letter g with cedilla
    {"g", 7, false},  // U+0123 latin small letter g with cedilla
    {"h", 3, true},  // U+0124 latin capital letter h with circumflex
    {"h", 3, false},  // U+0125 latin small letter h with circumflex
    {"h", 8, true},  // U+0126 latin capital letter h with stroke
    {"h", 8, false},  // U+0127 latin small letter h with stroke
    {"i", 4, true},  // U+0128 latin capital letter i with tilde
    {"i", 4, false},  // U+0129 latin small letter i with tilde
    {"i", 10, true},  // U+012A latin capital letter i with macron
    {"i", 10, false},  // U+012B latin small letter i with macron
    {"i", 10, true},  // U+012C latin capital letter i with breve
    {"i", 10, false},  // U+012D latin small letter i with breve
    {"i", 7, true},  // U+012E latin capital letter i with ogonek
    {"i", 7, false},  // U+012F latin small letter i with ogonek
    {"i", 10, true},  // U+0130 latin capital letter i with dot above
    {"i", 10, false},  // U+0131 latin small letter dotless i
    {"ij", 11, true},  // U+0132 latin capital ligature ij
    {"ij", 11, false},  // U+0133 latin small ligature ij
    {"j", 3, true},  // U+0134 latin capital letter j with circumflex
    {"j", 3, false},  // U+0135 latin small letter j with circumflex
    {"k", 7, true},  // U+0136 latin capital letter k with cedilla
    {"k", 7, false},  // U+0137 latin small letter k with cedilla
    {"q", 10, false},  // U+0138 latin small letter kra
    {"l", 2, true},  // U+0139 latin capital letter l with acute
    {"l", 2, false},  // U+013A latin small letter l with acute
    {"l", 7, true},  // U+013B latin capital letter l with cedilla
    {"l", 7, false},  // U+013C latin small letter l with cedilla
    {"l", 9, true},  // U+013D latin capital letter l with caron
    {"l", 9, false},  // U+013E latin small letter l with caron
    {"l", 10, true},  // U+013F latin capital letter l with middle dot
    {"l", 10, false},  // U+0140 latin small letter l with middle dot
    {"l", 8, true},  // U+0141 latin capital letter l with stroke
    {"l", 8, false},  // U+0142 latin small letter l with stroke
    {"n", 2, true},  // U+0143 latin capital letter n with acute
    {"n", 2, false},  // U+0144 latin small letter n with acute
    {"n", 7, true},  // U+0145 latin capital letter n with cedilla
    {"n", 7, false},  // U+0146 latin small letter n with cedilla
    {"n", 9, true},  // U+0147 latin capital letter n with caron
    {"n", 9, false},  // U+0148 latin small letter n with caron
    {"n", 10, false},  // U+0149 latin small letter n preceded by apostrophe
    {"n", 10, true},  // U+014A latin capital letter eng
    {"n", 10, false},  // U+014B latin small letter eng
    {"o", 10, true},  // U+014C latin capital letter o with macron
    {"o", 10, false},  // U+014D latin small letter o with macron
    {"o", 10, true},  // U+014E latin capital letter o with breve
    {"o", 10, false},  // U+014F latin small letter o with breve
    {"o", 10, true},  // U+0150 latin capital letter o with double acute
    {"o", 10, false},  // U+0151 latin small letter o with double acute
    {"oe", 11, true},  // U+0152 latin capital ligature oe
    {"oe", 11, false},  // U+0153 latin small ligature oe
    {"r", 2, true},  // U+0154 latin capital letter r with acute
    {"r", 2, false},  // U+0155 latin small letter r with acute
    {"r", 7, true},  // U+0156 latin capital letter r with cedilla
    {"r", 7, false},  // U+0157 latin small letter r with cedilla
    {"r", 9, true},  // U+0158 latin capital letter r with caron
    {"r", 9, false},  // U+0159 latin small letter r with caron
    {"s", 2, true},  // U+015A latin capital letter s with acute
    {"s", 2, false},  // U+015B latin small letter s with acute
    {"s", 3, true},  // U+015C latin capital letter s with circumflex
    {"s", 3, false},  // U+015D latin small letter s with circumflex
    {"s", 7, true},  // U+015E latin capital letter s with cedilla
    {"s", 7, false},  // U+015F latin small letter s with cedilla
    {"s", 9, true},  // U+0160 latin capital letter s with caron
    {"s", 9, false},  // U+0161 latin small letter s with caron
    {"t", 7, true},  // U+0162 latin capital letter t with cedilla
    {"t", 7, false},  // U+0163 latin small letter t with cedilla
    {"t", 9, true},  // U+0164 latin capital letter t with caron
    {"t", 9, false},  // U+0165 latin small letter t with caron
    {"t", 8, true},  // U+0166 latin capital letter t with stroke
    {"t", 8, false},  // U+0167 latin small letter t with stroke
    {"u", 4, true},  // U+0168 latin capital letter u with tilde
    {"u", 4, false},  // U+0169 latin small letter u with tilde
    {"u", 10, true},  // U+016A latin capital letter u with macron
    {"u", 10, false},  // U+016B latin small letter u with macron
    {"u", 10, true},  // U+016C latin capital letter u with breve
    {"u", 10, false},  // U+016D latin small letter u with breve
    {"u", 6, true},  // U+016E latin capital letter u with ring above
    {"u", 6, false},  // U+016F latin small letter u with ring above
    {"u", 10, true},  // U+0170 latin capital letter u with double acute
    {"u", 10, false},  // U+0171 latin small letter u with double acute
    {"u", 7, true},  // U+0172 latin capital letter u with ogonek
    {"u", 7, false},  // U+0173 latin small letter u with ogonek
    {"w", 3, true},  // U+0174 latin capital letter w with circumflex
    {"w", 3, false},  // U+0175 latin small letter w with circumflex
    {"y", 3, true},  // U+0176 latin capital letter y with circumflex
    {"y", 3, false},  // U+0177 latin small letter y with circumflex
    {"y", 5, true},  // U+0178 latin capital letter y with diaeresis
    {"z", 2, true},  // U+0179 latin capital letter z with acute
    {"z", 2, false},  // U+017A latin small letter z with acute
    {"z", 10, true},  // U+017B latin capital letter z with dot above
    {"z", 10, false},  // U+017C latin small letter z with dot above
    {"z", 9, true},  // U+017D latin capital letter z with caron
    {"z", 9, false},  // U+017E latin small letter z with caron
    {"s", 10, false},  // U+017F latin small letter long s
};
static_assert(sizeof(kFolds) / sizeof(kFolds[0]) == 0x180 - 0xC0);

Folded fold(uint32_t cp) {
    if (cp >= 0xC0 && cp < 0x180) return kFolds[cp - 0xC0];
    return {nullptr, 0, false};
}

Weights weigh(std::string_view s) {
    Weights w;
    std::size_t i = 0;
    while (i < s.size()) {
        const uint32_t cp = nextCodePoint(s, i);
        if (cp < 0x80) {
            const auto c = static_cast<char>(cp);
            if (c >= 'a' && c <= 'z') {
                w.primary.push_back(kLetter + static_cast<uint32_t>(c));
                w.accents.push_back(0);
                w.cases.push_back(0);
            } else if (c >= 'A' && c <= 'Z') {
                w.primary.push_back(kLetter + static_cast<uint32_t>(c - 'A' + 'a'));
                w.accents.push_back(0);
                w.cases.push_back(1);
            } else if (c >= '0' && c <= '9') {
                w.primary.push_back(kDigit + cp);
                w.accents.push_back(0);
                w.cases.push_back(0);
            } else {
                w.primary.push_back(kPunct + cp);
                w.accents.push_back(0);
                w.cases.push_back(0);
            }
            continue;
        }
        const Folded f = fold(cp);
        if (f.base == nullptr) {
            w.primary.push_back(kOther + cp);
            w.accents.push_back(0);
            w.cases.push_back(0);
            continue;
        }
        for (const char* p = f.base; *p; ++p) {
            w.primary.push_back(kLetter + static_cast<uint32_t>(*p));
            w.accents.push_back(f.accent);
            w.cases.push_back(f.upper ? 1 : 0);
        }
    }
    return w;
}

template <class T>
int compareSeq(const std::vector<T>& a, const std::vector<T>& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int collateText(std::string_view a, std::string_view b) {
    const Weights wa = weigh(a);
    const Weights wb = weigh(b);
    if (int c = compareSeq(wa.primary, wb.primary)) return c;
    if (int c = compareSeq(wa.accents, wb.accents)) return c;
    return compareSeq(wa.cases, wb.cases);
}
