/*
 * Strips control characters from UTF-8 text and finds the bounds of user-perceived characters with
 * ICU. perceivedLength() counts by stepping through perceivedCharacterEnd(), so a count and a cut
 * at a limit agree. Offsets are bytes throughout.
 */
#include "platform/TextUnits.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "platform/ui/Font.h"

namespace plat {

bool isControlCharacter(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

std::string withoutControlCharacters(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        // nextCodepoint() moves i past the code point, so the bytes from..i are copied as they
        // stood, not encoded anew.
        if (!isControlCharacter(Font::nextCodepoint(utf8, i))) out.append(utf8.substr(from, i - from));
    }
    return out;
}

namespace {

// One iterator a thread, over the UTF-8 bytes themselves: making one costs far more than a short name.
icu::BreakIterator* characters(std::string_view utf8) {
    // An iterator holds a text and a position, so threads cannot share one. A failed creation is
    // remembered as null, and that thread then counts code points.
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    if (!it) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (U_FAILURE(status)) return nullptr;
    // Set on each call, because the iterator still refers to the bytes of the call before.
    it->setText(text, status);  // the iterator keeps its own clone
    utext_close(text);
    return U_FAILURE(status) ? nullptr : it.get();
}

}  // namespace

std::size_t perceivedLength(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < utf8.size(); at = perceivedCharacterEnd(utf8, at)) ++n;
    return n;
}

std::size_t perceivedCharacterEnd(std::string_view utf8, std::size_t from) {
    if (from >= utf8.size()) return utf8.size();
    icu::BreakIterator* it = characters(utf8);
    if (!it) {
        Font::nextCodepoint(utf8, from);  // without ICU, code points
        return from;
    }
    // following() gives the first boundary after the offset. For "e", a two-byte combining accent
    // and "x", offset 0 gives 3 and 3 gives 4, so the length is 2.
    const int32_t end = it->following(static_cast<int32_t>(from));
    return end == icu::BreakIterator::DONE ? utf8.size() : static_cast<std::size_t>(end);
}

}  // namespace plat
