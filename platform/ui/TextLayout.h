#pragma once
// Where the words of a UI text stand in its rect, as the window draws them:
// rich-text runs measured with the UI typeface, words wrapped at the rect's
// width (a word wider than the box is broken), spaces at a line's end hanging
// outside it, lines that do not fit the height left out, the block aligned by
// the text's alignment. Drawing and the layout check both read it.
#include <string>
#include <vector>

#include "platform/Color.h"

namespace plat {

class Text;

struct TextPiece {
    std::string text;
    float x = 0;     // from the rect's left edge, pixels
    float width = 0;
    float size = 0;  // pixel height
    Color color;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float y = 0;       // top of the line, from the rect's top edge, downwards
    float width = 0;   // of its ink, trailing spaces left out
    float height = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;  // the lines shown
    float inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;  // what they cover, from the rect's top-left
    bool cutOff = false;    // a line did not fit the height, or a word did not fit the width
    bool runsOver = false;  // a text set to overflow runs outside its rect
    float fontScale = 1;  // below 1 when a best-fit text shrank to fit
    bool empty() const { return lines.empty() || inkWidth <= 0; }
};

// The text laid out in a rect of that size (pixels); `scale` turns the
// text's sizes (canvas units) into pixels.
TextLayout layoutText(const Text& text, float width, float height, float scale);

}  // namespace plat
