/*
 * Loads a label's settings and turns its string into styled runs or plain text. With richText off
 * the whole string is one run and tags stay as written; with it on the tags are parsed. Either way
 * the runs leave here with a size and a colour, so the layout can measure them directly.
 */
#include "platform/ui/Text.h"

#include <array>

#include "platform/PropReaders.h"

namespace plat {

namespace {
// Same order as Text::Alignment, because load casts the index found here to the enum. The layout
// also relies on it, reading the number as row * 3 + column, so a change must be made in all of
// these places.
constexpr std::array<const char*, 9> kAlignments = {"UpperLeft", "UpperCenter", "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft", "LowerCenter", "LowerRight"};
}

void Text::load(const nlohmann::json& j) {
    Graphic::load(j);
    props::read(j, "text", text);
    props::read(j, "fontSize", fontSize);
    props::read(j, "richText", richText);
    props::read(j, "bestFit", bestFit);
    std::string overflow;
    props::read(j, "horizontalOverflow", overflow);
    // An empty value sets Wrap again, whereas an empty alignment further down keeps the current
    // one.
    if (overflow == "Overflow") horizontalOverflow = Overflow::Overflow;
    else if (overflow == "Wrap" || overflow.empty()) horizontalOverflow = Overflow::Wrap;
    else throw std::invalid_argument("horizontalOverflow must be Wrap or Overflow, not " + overflow);
    // The string is reused, so the horizontal word must not linger and be taken for the vertical
    // one.
    overflow.clear();
    props::read(j, "verticalOverflow", overflow);
    if (overflow == "Overflow") verticalOverflow = Overflow::Overflow;
    else if (overflow == "Truncate" || overflow.empty()) verticalOverflow = Overflow::Truncate;
    else throw std::invalid_argument("verticalOverflow must be Truncate or Overflow, not " + overflow);
    std::string align;
    props::read(j, "alignment", align);
    if (!align.empty()) {
        bool found = false;
        for (std::size_t i = 0; i < kAlignments.size(); ++i)
            if (align == kAlignments[i]) {
                alignment = static_cast<Alignment>(i);
                found = true;
            }
        if (!found) throw std::invalid_argument("unknown alignment " + align);
    }
}

std::vector<TextRun> Text::runs() const {
    std::vector<TextRun> out;
    if (!richText) out.push_back({text, fontSize, color, true, false, false});
    else out = parseRichText(text);
    for (auto& r : out) {
        // Size 0 marks a run without a size of its own; for colour the separate hasColor flag says
        // so.
        if (r.size == 0) r.size = fontSize;
        if (!r.hasColor) {
            r.color = color;
            r.hasColor = true;
        }
    }
    return out;
}

std::string Text::plainText() const { return richText ? plainRichText(text) : text; }

}  // namespace plat
