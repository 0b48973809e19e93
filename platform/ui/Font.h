#pragma once
// The game's typeface, measured as the window draws it, with no window: a
// glyph's advance at a pixel height (the height from the font's ascent to its
// descent), the same metrics the window's text renderer lays glyphs out by.
// A letter the UI typeface lacks (Hebrew points, CJK, emoji, ...) comes from
// the first installed typeface that has it, as the system's font
// configuration lists them; the window draws it from that same face, so a
// measured text and a drawn one agree. Only when no installed face has it is
// it measured and drawn as "?".
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

class Font {
public:
    // The typeface of the UI, loaded on first use. Without its file (a log
    // line says so) every glyph is measured as 0.55 of the pixel height.
    static const Font& ui();
    // The file the UI typeface comes from (the window loads the same one).
    static const char* uiFontPath();

    // How far a glyph moves the pen at that pixel height.
    float advance(char32_t codepoint, float pixelHeight) const;
    // The width of a UTF-8 text on one line.
    float width(std::string_view utf8, float pixelHeight) const;
    bool loaded() const { return !faces_.empty(); }

    // A glyph as coverage, one byte a pixel, placed from the pen on the
    // baseline; "?" of the UI typeface when no installed face has it.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;  // top: from the baseline down (negative above it)
        std::vector<unsigned char> coverage;
        float advance = 0;
    };
    std::optional<Bitmap> bitmap(char32_t codepoint, float pixelHeight) const;
    // The file of the face that draws the code point, for the log and tests; empty when none does.
    std::string faceFile(char32_t codepoint) const;

    // The next code point of a UTF-8 text from `i` on (advancing it); a bad byte reads as itself.
    static char32_t nextCodepoint(std::string_view s, std::size_t& i);

    ~Font();

private:
    Font();
    struct Face;
    // The face and glyph that draw a code point (the UI face's "?" when none has it); null without a UI face.
    std::pair<const Face*, int> glyphOf(char32_t cp) const;
    int faceIndexOf(char32_t cp) const;  // under mutex_
    float unitAdvanceOf(char32_t cp) const;

    std::vector<std::unique_ptr<Face>> faces_;  // [0] the UI typeface, then the ones found for missing letters
    std::vector<float> unitAdvance_;  // advance per pixel of height, by code point below 0x800 (-1: not in the UI face)
    float fallback_ = 0.55f;
    mutable std::mutex mutex_;  // the faces found later and the letters asked for
    mutable std::unordered_map<char32_t, int> faceOf_;  // -1: no installed face has it
    mutable std::unordered_map<std::string, int> faceByFile_;
    mutable std::vector<std::unique_ptr<Face>> found_;
};

}  // namespace plat
