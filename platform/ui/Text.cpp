/*
 * Turns a label's text into styled runs or plain words, parsing tags only when richText is on.
 */
#include "platform/ui/Text.h"

namespace plat {

std::vector<TextRun> Text::runs() const {
    std::vector<TextRun> out;
    if (!richText) out.push_back({text, fontSize, color, true, false, false});
    else out = parseRichText(text);
    for (auto& r : out) {
        // Size 0 stands for a run without a size of its own.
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
