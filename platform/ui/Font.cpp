/*
 * Measures UTF-8 text with stb_truetype. The constructor loads the typeface and tabulates the
 * advances of the code points below 0x800; width() then decodes a text and adds up its advances.
 * They are stored per pixel of height, so one table serves different sizes, and no kerning is
 * added.
 */
#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/Log.h"

namespace plat {

struct Font::Info {
    stbtt_fontinfo font{};
    float scaleForOnePixel = 0;  // font units to pixels at a pixel height of 1
};

const char* Font::uiFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

const Font& Font::ui() {
    static const Font font;
    return font;
}

// Defined here because the unique_ptr can delete Info only where that type is complete.
Font::~Font() = default;

Font::Font() {
    std::ifstream in(uiFontPath(), std::ios::binary);
    if (in) data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!data_.empty()) {
        info_ = std::make_unique<Info>();
        // The font info keeps pointing into data_, so those bytes must not change or move while
        // info_ is in use.
        if (stbtt_InitFont(&info_->font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) != 0) {
            info_->scaleForOnePixel = stbtt_ScaleForPixelHeight(&info_->font, 1.0f);
        } else {
            info_.reset();
            // Emptied so that loaded() reports the failure.
            data_.clear();
        }
    }
    if (!info_) Log::warning(std::string("The UI typeface ") + uiFontPath() + " could not be read; texts are measured roughly");
    unitAdvance_.assign(0x800, -1.0f);
    // Read once for the common code points, so measuring never writes later.
    for (char32_t cp = 0; cp < 0x800; ++cp) unitAdvance_[cp] = unitAdvanceOf(cp);
}

float Font::unitAdvanceOf(char32_t cp) const {
    // At 20 pixels each glyph then measures 11.
    if (!info_) return fallback_;
    int advance = 0, lsb = 0;
    int glyph = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp));
    if (glyph == 0 && cp != 0) glyph = stbtt_FindGlyphIndex(&info_->font, '?');  // drawn as the fallback glyph
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &lsb);
    return static_cast<float>(advance) * info_->scaleForOnePixel;
}

float Font::advance(char32_t cp, float pixelHeight) const {
    // Code points past the table are looked up afresh and not stored.
    float unit = cp < unitAdvance_.size() ? unitAdvance_[cp] : unitAdvanceOf(cp);
    return unit * pixelHeight;
}

// Needs i below s.size(), and moves it on by at least one byte, which is what ends the loop in
// width(). The bytes C3 A9 give one extra byte and a first value of 3, then 3 * 64 + 0x29 = 0xE9.
char32_t Font::nextCodepoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;  // cut short: the byte stands for itself
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so decoding resumes at the byte that broke the
            // sequence.
            extra = 0;
            cp = c;
            break;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

float Font::width(std::string_view utf8, float pixelHeight) const {
    float w = 0;
    for (std::size_t i = 0; i < utf8.size();) w += advance(nextCodepoint(utf8, i), pixelHeight);
    return w;
}

}  // namespace plat
