#pragma once
// The game's typeface, measured as the window draws it, with no window: a
// glyph's advance at a pixel height (the height from the font's ascent to its
// descent), the same metrics the window's text renderer lays glyphs out by.
#include <cstdint>
#include <memory>
#include <string_view>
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
    bool loaded() const { return !data_.empty(); }

    // The next code point of a UTF-8 text from `i` on (advancing it); a bad byte reads as itself.
    static char32_t nextCodepoint(std::string_view s, std::size_t& i);

    ~Font();

private:
    Font();
    std::vector<unsigned char> data_;
    std::vector<float> unitAdvance_;  // advance per pixel of height, by code point below 0x800 (-1: not read yet)
    float fallback_ = 0.55f;
    struct Info;
    std::unique_ptr<Info> info_;
    float unitAdvanceOf(char32_t cp) const;
};

}  // namespace plat
