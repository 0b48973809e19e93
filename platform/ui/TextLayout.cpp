/*
 * Breaks a label's runs into lines that suit a rect, then aligns them. layoutText calls layoutAt
 * at full size and, for best fit, again at smaller sizes while something is cut off. layoutAt
 * splits the runs into words and spaces for LineBuilder, which decides the breaks, then drops
 * lines beyond the height and shifts the rest. Sizes are multiplied by both scales before
 * measuring, so all widths and positions come out in pixels.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace plat {

namespace {

// The smallest size a best-fit text shrinks to, canvas units.
constexpr int kBestFitMinSize = 10;

struct Styled {
    float size;
    Color color;
};

// Builds lines of pieces; a piece is a run of one style on one line.
class LineBuilder {
public:
    // Starts with one line, since put and finishLine work on lines_.back().
    LineBuilder(float width, bool wrap) : width_(width), wrap_(wrap) { lines_.emplace_back(); }

    void newLine(float minHeight) {
        finishLine(minHeight);
        lines_.emplace_back();
    }
    // A word (no spaces) of one or more styled parts.
    void word(const std::vector<std::pair<std::string, Styled>>& parts, float minHeight) {
        const Font& font = Font::ui();
        float w = 0;
        for (auto& [t, st] : parts) w += font.width(t, st.size);
        // x_ > 0 keeps a word at the start of a line from leaving an empty line above it, and 0.01
        // absorbs rounding in the summed widths. Example: in a width of 100, ink 60, a space of 5
        // and a word of 40 make 105, so the word moves down and the space is dropped.
        if (wrap_ && x_ > 0 && ink_ + pendingSpace_ + w > width_ + 0.01f) newLine(minHeight);
        if (wrap_ && w > width_ + 0.01f) {
            // Wider than the box: broken where it reaches the edge.
            brokenWord_ = true;
            for (auto& [t, st] : parts)
                for (std::size_t i = 0; i < t.size();) {
                    std::size_t start = i;
                    // nextCodepoint moves i past the character, which drives this loop and keeps
                    // the bytes of one character together.
                    char32_t cp = Font::nextCodepoint(t, i);
                    float a = font.advance(cp, st.size);
                    // A character wider than the box is still placed when the line is empty, so
                    // each line gets at least one.
                    if (x_ > 0 && x_ + pendingSpace_ + a > width_ + 0.01f) newLine(minHeight);
                    put(t.substr(start, i - start), st, a);
                }
            return;
        }
        for (auto& [t, st] : parts) put(t, st, font.width(t, st.size));
    }
    void space(const Styled& st) {
        // A space is only held back here. put writes it when a word follows on the same line, so
        // spaces at a line's start or end add no width.
        pendingSpace_ += Font::ui().advance(' ', st.size);
        spaceStyle_ = st;
        haveSpace_ = true;
    }
    std::vector<TextLine> finish(float minHeight) {
        finishLine(minHeight);
        // The lines are moved out, so nothing may be added afterwards; brokenWord() can still be
        // read.
        return std::move(lines_);
    }
    bool brokenWord() const { return brokenWord_; }

private:
    void put(const std::string& t, const Styled& st, float w) {
        TextLine& line = lines_.back();
        if (haveSpace_ && x_ > 0) {
            addPiece(line, " ", spaceStyle_, pendingSpace_);  // spaces inside a line count
        }
        haveSpace_ = false;
        pendingSpace_ = 0;
        addPiece(line, t, st, w);
        ink_ = x_;
        line.height = std::max(line.height, st.size);
    }
    void addPiece(TextLine& line, const std::string& t, const Styled& st, float w) {
        // Text in the same size and colour extends the last piece, so a line in a single style is
        // one piece.
        if (!line.pieces.empty() && line.pieces.back().size == st.size && line.pieces.back().color == st.color) {
            line.pieces.back().text += t;
            line.pieces.back().width += w;
        } else {
            line.pieces.push_back({t, x_, w, st.size, st.color});
        }
        x_ += w;
    }
    void finishLine(float minHeight) {
        TextLine& line = lines_.back();
        line.width = ink_;
        // A line without words gets its height from minHeight, which keeps blank lines visible as
        // gaps.
        line.height = std::max(line.height, minHeight);
        x_ = ink_ = pendingSpace_ = 0;
        haveSpace_ = false;
    }

    float width_;
    bool wrap_;
    std::vector<TextLine> lines_;
    float x_ = 0, ink_ = 0, pendingSpace_ = 0;
    Styled spaceStyle_{0, {}};
    bool haveSpace_ = false;
    bool brokenWord_ = false;
};

// Tabs and carriage returns are measured as one plain space.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

TextLayout layoutAt(const Text& t, float width, float height, float scale, float fontScale) {
    const float base = static_cast<float>(t.fontSize) * scale * fontScale;
    LineBuilder lines(width, t.horizontalOverflow == Text::Overflow::Wrap);
    // Collects the parts of one word across style changes: "ab" in red followed directly by "cd"
    // in blue is wrapped as one word.
    std::vector<std::pair<std::string, Styled>> word;
    auto flushWord = [&] {
        if (!word.empty()) lines.word(word, base);
        word.clear();
    };
    for (const TextRun& run : t.runs()) {
        const Styled st{(run.size > 0 ? static_cast<float>(run.size) : static_cast<float>(t.fontSize)) * scale * fontScale,
                        run.hasColor ? run.color : t.color};
        std::string part;
        for (char c : run.text) {
            if (c == '\n' || isSpace(c)) {
                if (!part.empty()) word.emplace_back(std::move(part), st);
                part.clear();
                flushWord();
                if (c == '\n') lines.newLine(base);
                else lines.space(st);
            } else {
                part += c;
            }
        }
        if (!part.empty()) word.emplace_back(std::move(part), st);  // a word may go on in the next run
    }
    flushWord();

    TextLayout out;
    out.fontScale = fontScale;
    std::vector<TextLine> all = lines.finish(base);
    out.cutOff = lines.brokenWord();
    // Lines that do not fit the height are left out (the first one always shows).
    float y = 0;
    for (auto& line : all) {
        // Example: with height 50 and lines of 20, the third would reach 60, past 50.5, so two are
        // kept and cutOff is set.
        if (!out.lines.empty() && t.verticalOverflow == Text::Overflow::Truncate && y + line.height > height + 0.5f) {
            out.cutOff = true;
            break;
        }
        line.y = y;
        y += line.height;
        out.lines.push_back(std::move(line));
    }
    // Running over the rect is what a text set to overflow asks for; still, it is said.
    if (y > height + 0.5f) (t.verticalOverflow == Text::Overflow::Truncate ? out.cutOff : out.runsOver) = true;
    // A wrapped line can still be too wide when a single character is wider than the box.
    for (auto& line : out.lines)
        if (line.width > width + 0.5f) (t.horizontalOverflow == Text::Overflow::Wrap ? out.cutOff : out.runsOver) = true;

    // Align the block, then each line.
    const int a = static_cast<int>(t.alignment);
    // Example: MiddleRight is 5, which gives column 2 and row 1.
    const int col = a % 3, row = a / 3;
    // For a block taller than the rect dy turns negative: centred text sticks out at both ends,
    // lower-aligned text at the top.
    const float dy = row == 0 ? 0 : row == 1 ? (height - y) * 0.5f : height - y;
    float left = 1e30f, right = -1e30f;
    for (auto& line : out.lines) {
        const float dx = col == 0 ? 0 : col == 1 ? (width - line.width) * 0.5f : width - line.width;
        line.y += dy;
        for (auto& p : line.pieces) p.x += dx;
        // Blank lines do not count towards the ink's width. If all lines are blank, right stays
        // below left and the ink fields stay 0, so empty() is true.
        if (line.width > 0) {
            left = std::min(left, dx);
            right = std::max(right, dx + line.width);
        }
    }
    if (right > left) {
        out.inkLeft = left;
        out.inkWidth = right - left;
        out.inkTop = dy;
        out.inkHeight = y;
    }
    return out;
}

}  // namespace

TextLayout layoutText(const Text& t, float width, float height, float scale) {
    TextLayout out = layoutAt(t, width, height, scale, 1.0f);
    // Only cutOff leads to shrinking; a text that merely runs over because it is set to overflow
    // keeps its size.
    if (!t.bestFit || !out.cutOff) return out;
    // A best-fit text steps down in size until it fits, or to the smallest size.
    for (int size = t.fontSize - 1; size >= kBestFitMinSize; --size) {
        // The ratio also shrinks sizes set by tags: going from 20 to 15 gives 0.75, so a run of 40
        // becomes 30.
        out = layoutAt(t, width, height, scale, static_cast<float>(size) / static_cast<float>(t.fontSize));
        if (!out.cutOff) break;
    }
    return out;
}

}  // namespace plat
