/*
 * Measures text and rasterises single glyphs. UTF-8 is decoded to code points, and each is
 * resolved to a face and a glyph in one place, glyphOf(): the UI face first, then an installed
 * face found through fontconfig, then the UI face's question mark. Metrics are held for a pixel
 * height of 1 and multiplied by the size asked for. The search results are shared caches behind a
 * mutex, while the advances read by the constructor need no lock.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace plat {

// The stbtt_fontinfo points into data instead of copying it, so the bytes must live as long as the
// face. Faces are held by unique_ptr, so their addresses stay put when the list of found faces
// grows.
struct Font::Face {
    std::string file;
    std::vector<unsigned char> data;
    stbtt_fontinfo font{};
    float scaleForOnePixel = 0;  // font units to pixels at a pixel height of 1

    static std::unique_ptr<Face> load(const std::string& file, int index) {
        auto f = std::make_unique<Face>();
        f->file = file;
        std::ifstream in(file, std::ios::binary);
        if (in) f->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (f->data.empty()) return nullptr;
        const int offset = stbtt_GetFontOffsetForIndex(f->data.data(), index);
        if (offset < 0 || stbtt_InitFont(&f->font, f->data.data(), offset) == 0) return nullptr;
        f->scaleForOnePixel = stbtt_ScaleForPixelHeight(&f->font, 1.0f);
        return f;
    }
    // Glyph 0 means the face lacks the code point; callers test for it.
    int glyph(char32_t cp) const { return stbtt_FindGlyphIndex(&font, static_cast<int>(cp)); }
};

namespace {

// Control codes, which are neither searched for among the installed faces nor warned about.
bool noLetter(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The first installed outline face that has the code point, as the font
// configuration orders them for it; colour-bitmap faces are passed over
// (their glyphs are pictures, not outlines).
std::optional<std::pair<std::string, int>> installedFaceFor(char32_t cp) {
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        // Handed back at exit, so the leak check sees only leaks of ours.
        if (c) std::atexit([] {
            FcConfigDestroy(config);
            FcFini();
        });
        return c;
    }();
    // A failed load is not tried again: the static stays null and every search comes back empty.
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, static_cast<FcChar32>(cp));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The sort only ranks faces by how well they fit, so the loop still checks each one for the
    // code point. Trimming is off, which keeps faces that add no new coverage in the list.
    FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::optional<std::pair<std::string, int>> out;
    for (int i = 0; set && i < set->nfont && !out; ++i) {
        FcPattern* f = set->fonts[i];
        FcCharSet* has = nullptr;
        FcBool color = FcFalse;
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(f, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, static_cast<FcChar32>(cp)))
            continue;
        // A face that does not state the colour property counts as an outline face.
        if (FcPatternGetBool(f, FC_COLOR, 0, &color) == FcResultMatch && color) continue;
        if (FcPatternGetString(f, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
            (std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0 &&
             std::strcmp(reinterpret_cast<const char*>(format), "CFF") != 0))
            continue;
        if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(f, FC_INDEX, 0, &index);
        // The path belongs to the pattern, so it is copied before the set is destroyed below.
        out = std::pair{std::string(reinterpret_cast<const char*>(file)), index};
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return out;
}

}  // namespace

const char* Font::uiFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

const Font& Font::ui() {
    static const Font font;
    return font;
}

// Defined here because destroying the owned faces needs the complete Face type.
Font::~Font() = default;

Font::Font() {
    if (auto face = Face::load(uiFontPath(), 0)) faces_.push_back(std::move(face));
    else Log::warning(std::string("The UI typeface ") + uiFontPath() + " could not be read; texts are measured roughly");
    // -1 marks an advance not read yet, which advance() then works out on demand. The loop fills
    // in only code points that glyphOf() answers from the UI face, so construction starts no
    // fontconfig search.
    unitAdvance_.assign(0x800, -1.0f);
    // Read once for the common code points the UI face has, so measuring them never locks.
    if (!faces_.empty())
        for (char32_t cp = 0; cp < 0x800; ++cp)
            if (faces_[0]->glyph(cp) != 0 || cp == 0) unitAdvance_[cp] = unitAdvanceOf(cp);
}

// The caller must hold mutex_, as this fills the caches even though it is const. A result of -1 is
// cached too, so a code point nobody has is searched and warned about once. The file key includes
// the face index, since one collection file can hold several faces.
int Font::faceIndexOf(char32_t cp) const {
    if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
    int index = -1;
    if (!noLetter(cp))
        if (auto where = installedFaceFor(cp)) {
            const std::string key = where->first + "#" + std::to_string(where->second);
            if (auto known = faceByFile_.find(key); known != faceByFile_.end()) {
                index = known->second;
            } else if (auto face = Face::load(where->first, where->second)) {
                found_.push_back(std::move(face));
                index = static_cast<int>(found_.size()) - 1;
                faceByFile_[key] = index;
                Log::info("Text: letters the UI typeface lacks come from " + where->first);
            } else {
                faceByFile_[key] = -1;
            }
            // The face may load and still give no glyph for this code point.
            if (index >= 0 && found_[static_cast<std::size_t>(index)]->glyph(cp) == 0) index = -1;
        }
    if (index < 0 && !noLetter(cp)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        Log::warning(std::string("Text: no installed typeface has ") + code + "; it shows as \"?\"");
    }
    faceOf_[cp] = index;
    return index;
}

// The face is null only when the UI face failed to load; installed faces are not tried then. The
// pointer is used after the lock is released, which works because found faces stay at their
// address.
std::pair<const Font::Face*, int> Font::glyphOf(char32_t cp) const {
    if (faces_.empty()) return {nullptr, 0};
    const Face* ui = faces_[0].get();
    if (const int g = ui->glyph(cp); g != 0 || cp == 0) return {ui, g};
    std::lock_guard lock(mutex_);
    if (const int i = faceIndexOf(cp); i >= 0) {
        const Face* f = found_[static_cast<std::size_t>(i)].get();
        return {f, f->glyph(cp)};
    }
    return {ui, ui->glyph('?')};  // drawn as the fallback glyph
}

float Font::unitAdvanceOf(char32_t cp) const {
    const auto [face, glyph] = glyphOf(cp);
    if (!face) return fallback_;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&face->font, glyph, &advance, &lsb);
    // With a scale of 0.0005 an advance of 1000 font units gives 0.5, which advance() turns into 8
    // pixels at a height of 16.
    return static_cast<float>(advance) * face->scaleForOnePixel;
}

float Font::advance(char32_t cp, float pixelHeight) const {
    const float unit = cp < unitAdvance_.size() && unitAdvance_[cp] >= 0 ? unitAdvance_[cp] : unitAdvanceOf(cp);
    return unit * pixelHeight;
}

std::optional<Font::Bitmap> Font::bitmap(char32_t cp, float pixelHeight) const {
    const auto [face, glyph] = glyphOf(cp);
    if (!face) return std::nullopt;
    Bitmap b;
    const float scale = face->scaleForOnePixel * pixelHeight;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.left = x0;
    b.top = y0;
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&face->font, glyph, &advance, &lsb);
    b.advance = static_cast<float>(advance) * scale;
    // A blank glyph such as a space has an empty box: coverage stays empty, but the advance is
    // still set.
    if (b.width > 0 && b.height > 0) {
        b.coverage.assign(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height), 0);
        stbtt_MakeGlyphBitmap(&face->font, b.coverage.data(), b.width, b.height, b.width, scale, scale, glyph);
    }
    return b;
}

std::string Font::faceFile(char32_t cp) const {
    const auto [face, glyph] = glyphOf(cp);
    // Getting the question mark's glyph for another code point means the fallback was used, so no
    // file is named.
    if (!face || (glyph == face->glyph('?') && cp != '?')) return {};
    return face->file;
}

// Needs i below s.size() and moves it on by at least one, so a loop over the text ends. C3 A9
// gives 3, then (3 << 6) | 0x29 = 0xE9, and i moves by two. A byte that starts no complete
// sequence is returned as its own value, and i moves by one.
char32_t Font::nextCodepoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;  // cut short: the byte stands for itself
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            extra = 0;
            cp = c;
            break;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// A plain sum of advances, without kerning or rounding; empty text is 0 wide.
float Font::width(std::string_view utf8, float pixelHeight) const {
    float w = 0;
    for (std::size_t i = 0; i < utf8.size();) w += advance(nextCodepoint(utf8, i), pixelHeight);
    return w;
}

}  // namespace plat
