/*
 * Turns level text into level fields by working on a copy and handing it back only when the whole
 * text has passed. applyLevelText cuts the text into lines and gives each non-blank one to
 * Parser::apply, which picks a keyword branch or treats the line as a grid row. The branches share
 * the copied fields, the result flags and the count of grid rows read so far. Order matters: SIZE
 * must come before the grid rows, and MODE before COLLECT ITEMS, whose values are read according
 * to the target.
 */
#include "Tarnwick/LevelText.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace Tarnwick {

namespace {

// Biggest side a board may have; the screen holds no more.
constexpr int32_t kMaxSide = 12;

// Strips spaces and tabs at both ends; text of nothing else gives an empty string, which
// applyLevelText uses to recognise blank lines.
std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Removes each occurrence found, not just a leading one. The word must not be empty, since an
// empty match erases nothing and the loop would never end.
std::string removeAll(std::string line, const std::string& word) {
    for (auto p = line.find(word); p != std::string::npos; p = line.find(word, p)) line.erase(p, word.size());
    return line;
}

// Splits at any one of the separator characters and drops empty parts, so "5//7" gives two parts
// and a trailing separator adds none.
std::vector<std::string> split(const std::string& s, std::string_view seps) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto j = s.find_first_of(seps, i);
        if (j == std::string::npos) j = s.size();
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// Accepts a whole number with blanks around it. Empty text, trailing characters as in "12a", and
// values too large for 32 bits give nullopt.
std::optional<int32_t> toInt(const std::string& part) {
    std::string t = trim(part);
    if (t.empty()) return std::nullopt;
    const char* b = t.data();
    // from_chars does not accept a leading plus, so it is stepped over here.
    if (*b == '+') ++b;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(b, t.data() + t.size(), v);
    // Parsing has to reach the end of the text; stopping early means something other than digits
    // follows.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

struct Parser {
    LevelFields f;
    LevelTextResult r;
    int gridRows = 0;
    std::string error;

    // Records the message and returns false, so a check can report and leave in one statement.
    bool fail(const std::string& line, const std::string& why) {
        error = "\"" + line + "\": " + why;
        return false;
    }

    // Parts of a keyword line; `minParts`..`maxParts` integers after "/".
    bool numbers(const std::string& line, const std::string& word, std::size_t minParts, std::size_t maxParts,
                 std::vector<int32_t>& out) {
        // "LIMIT 0/30" loses its word, is trimmed to "0/30" and splits into 0 and 30. Values are
        // appended to `out`, so callers pass an empty vector.
        auto parts = split(trim(removeAll(line, word)), "/");
        if (parts.size() < minParts) return fail(line, "too few values");
        if (parts.size() > maxParts) return fail(line, "too many values");
        for (auto& p : parts) {
            auto v = toInt(p);
            if (!v) return fail(line, "\"" + trim(p) + "\" is not a whole number");
            out.push_back(*v);
        }
        return true;
    }

    // Returns false with `error` set at the first fault. A line that starts with no keyword, even
    // one with a blank before its keyword, goes to gridRow and has to pass as cells.
    bool apply(const std::string& line) {
        std::vector<int32_t> v;
        // Searching backwards from position 0 can only match at the start, so "COLOR LIMIT 5" does
        // not enter the LIMIT branch.
        auto starts = [&](const char* w) { return line.rfind(w, 0) == 0; };
        if (starts("MODE")) {
            if (!numbers(line, "MODE", 1, 1, v)) return false;
            if (v[0] < 0 || v[0] > 3) return fail(line, "mode must be 0 to 3");
            f.target = static_cast<Target>(v[0]);
        } else if (starts("SIZE ")) {
            if (!numbers(line, "SIZE ", 2, 2, v)) return false;
            if (v[0] < 1 || v[1] < 1 || v[0] > kMaxSide || v[1] > kMaxSide)
                return fail(line, "size must be 1 to " + std::to_string(kMaxSide) + " each way");
            // A second SIZE would wipe the cells already read while gridRows kept its count, so it
            // is refused.
            if (r.sizeSet) return fail(line, "a second SIZE");
            f.maxCols = v[0];
            f.maxRows = v[1];
            // Columns come first: "SIZE 9/8" makes 72 default cells in 8 rows of 9.
            f.levelSquaresFile.assign(static_cast<std::size_t>(v[0] * v[1]), SquareBlocks{});
            r.sizeSet = true;
        } else if (starts("LIMIT")) {
            if (!numbers(line, "LIMIT", 2, 2, v)) return false;
            if (v[0] < 0 || v[0] > 1) return fail(line, "limit type must be 0 (moves) or 1 (time)");
            if (v[1] < 1) return fail(line, "the limit must be positive");
            f.limitType = static_cast<LIMIT>(v[0]);
            f.Limit = v[1];
        } else if (starts("COLOR LIMIT ")) {
            if (!numbers(line, "COLOR LIMIT ", 1, 1, v)) return false;
            if (v[0] < 1 || v[0] > kItemColorCount)
                return fail(line, "colour limit must be 1 to " + std::to_string(kItemColorCount));
            f.colorLimit = v[0];
        } else if (starts("STARS")) {
            if (!numbers(line, "STARS", 3, 3, v)) return false;
            if (v[0] < 0 || v[1] < 0) return fail(line, "star scores cannot be negative");
            if (v[2] < 1) return fail(line, "the third star must be above 0");
            f.star1 = v[0];
            f.star2 = v[1];
            f.star3 = v[2];
            r.starsSet = true;
        } else if (starts("COLLECT COUNT ")) {
            if (!numbers(line, "COLLECT COUNT ", 1, 2, v)) return false;
            // With a single value, the second count keeps what the incoming fields held.
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (v[i] < 0) return fail(line, "counts cannot be negative");
                f.ingrCountTarget[i] = v[i];
            }
        } else if (starts("COLLECT ITEMS ")) {
            if (!numbers(line, "COLLECT ITEMS ", 1, 2, v)) return false;
            for (std::size_t i = 0; i < v.size(); ++i) {
                // The same numbers mean colours or ingredient kinds depending on the target. With
                // any other target they must still parse, but are dropped.
                if (f.target == Target::COLLECT) {
                    if (v[i] < 0 || v[i] > kItemColorCount) return fail(line, "colours to collect are 0 to 6");
                    f.collectItems[i] = static_cast<CollectItems>(v[i]);
                } else if (f.target == Target::INGREDIENT) {
                    if (v[i] < 0 || v[i] > 2) return fail(line, "ingredient kinds are 0 to 2");
                    f.ingrTarget[i] = static_cast<Ingredients>(v[i]);
                }
            }
        } else {
            return gridRow(line);
        }
        return true;
    }

    bool gridRow(const std::string& line) {
        if (!r.sizeSet) return fail(line, "grid row before SIZE");
        // Surplus rows are stopped here, before they could index past the grid; missing rows show
        // only at the end of the text.
        if (gridRows >= f.maxRows) return fail(line, "more grid rows than the size holds");
        auto tokens = split(line, " \t");
        if (static_cast<int32_t>(tokens.size()) != f.maxCols)
            return fail(line, std::to_string(tokens.size()) + " cells, the size says " + std::to_string(f.maxCols));
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            const auto& t = tokens[j];
            // Both characters are checked as digits because they are turned into cell types by
            // subtracting '0' below.
            if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9')
                return fail(line, "cell \"" + t + "\" is not two digits");
            // Cells are stored row after row: in a grid 9 wide, the fourth token of the third row
            // lands at 2 * 9 + 3 = 21. The first digit is the block, the second the obstacle, so
            // "03" gives block 0 and obstacle 3.
            auto& cell = f.levelSquaresFile[static_cast<std::size_t>(gridRows * f.maxCols) + j];
            cell.block = static_cast<SquareTypes>(t[0] - '0');
            cell.obstacle = static_cast<SquareTypes>(t[1] - '0');
        }
        ++gridRows;
        return true;
    }
};

}  // namespace

LevelTextResult applyLevelText(const std::string& text, LevelFields& fields) {
    Parser p;
    p.f = fields;
    int lineNo = 0;
    // The last line needs no newline: `nl` becomes the text size, `at` goes one past it and the
    // loop ends. Empty text counts as one blank line and succeeds.
    for (std::size_t at = 0; at <= text.size();) {
        auto nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        std::string line = removeAll(text.substr(at, nl - at), "\r");
        at = nl + 1;
        // Blank lines are counted too, so the number in an error matches the line in the text.
        ++lineNo;
        if (trim(line).empty()) continue;
        if (!p.apply(line)) {
            p.r.error = "line " + std::to_string(lineNo) + " " + p.error;
            return p.r;
        }
    }
    // The row count is checked only when this text set a size; without SIZE the grid of the
    // incoming fields stays.
    if (p.r.sizeSet && p.gridRows != p.f.maxRows) {
        p.r.error = std::to_string(p.gridRows) + " grid rows, the size says " + std::to_string(p.f.maxRows);
        return p.r;
    }
    p.r.ok = true;
    // The only write to the caller's fields, reached after every check has passed.
    fields = std::move(p.f);
    return p.r;
}

}  // namespace Tarnwick
