/*
 * Checks how text is measured and laid out: Font gives widths, advances and glyph bitmaps, and
 * layoutText turns a Text component and a box size into lines made of pieces, with flags for text
 * that was cut off or runs over. Expected horizontal positions are worked out from Font's own
 * widths, not written as fixed numbers, so they don't depend on the exact typeface.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace plat;

namespace {

struct TextBox : ::testing::Test {
    Scene scene;
    Text* text = nullptr;
    void SetUp() override { text = scene.createObject("Label")->addComponent<Text>(); }
    // Changes only the string and the size. Alignment, overflow and best fit stay as the test last
    // set them on the shared Text, so set them before the call and expect them to hold for later
    // ones.
    TextLayout lay(const std::string& s, float w, float h, int size = 20) {
        text->text = s;
        text->fontSize = size;
        return layoutText(*text, w, h, 1.0f);
    }
    static std::string lineText(const TextLine& l) {
        std::string out;
        for (const auto& p : l.pieces) out += p.text;
        return out;
    }
};

}  // namespace

TEST(Font, MeasuresWithTheWindowsTypeface) {
    const Font& f = Font::ui();
    ASSERT_TRUE(f.loaded()) << Font::uiFontPath();
    // Proportional, and in proportion to the size.
    EXPECT_GT(f.width("W", 20), f.width("i", 20) * 2);
    EXPECT_NEAR(f.width("Hello", 40), 2 * f.width("Hello", 20), 1e-3);
    // A width is the plain sum of its letters' advances, with no kerning between pairs.
    EXPECT_NEAR(f.width("ab", 20), f.width("a", 20) + f.width("b", 20), 1e-4);
    // Several bytes of one code point are one glyph.
    EXPECT_NEAR(f.width("\xc3\xa9", 20), f.advance(0xE9, 20), 1e-4);
    std::size_t i = 0;
    // The index moves past the bytes that were read: the euro sign takes three, which leaves i on
    // the "!".
    EXPECT_EQ(Font::nextCodepoint("\xe2\x82\xac!", i), 0x20ACu);
    EXPECT_EQ(i, 3u);
    i = 0;
    EXPECT_EQ(Font::nextCodepoint("\xe2", i), 0xE2u) << "a cut-short sequence stands for its byte";
}

// Letters the UI typeface lacks are measured and drawn from an installed face
// that has them (a name in Hebrew, Chinese or with an emoji shows as typed),
// and only a letter no face has is the UI typeface's "?".
TEST(Font, LettersTheTypefaceLacksComeFromAnInstalledFaceThatHasThem) {
    const Font& f = Font::ui();
    ASSERT_TRUE(f.loaded()) << Font::uiFontPath();
    // The bitmap of "?" is the yardstick: a letter whose coverage equals it was not found in any
    // face.
    const auto question = f.bitmap('?', 20);
    ASSERT_TRUE(question);
    const struct {
        char32_t cp;
        const char* what;
    } letters[] = {{0x05E9, "Hebrew shin"}, {0x4E2D, "CJK middle"}, {0xAC00, "Hangul ga"},
                   {0x1F600, "grinning face"}, {0x0915, "Devanagari ka"}};
    for (const auto& l : letters) {
        SCOPED_TRACE(l.what);
        EXPECT_FALSE(f.faceFile(l.cp).empty()) << "no installed face has it";
        const auto b = f.bitmap(l.cp, 20);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->coverage.empty());
        EXPECT_NE(b->coverage, question->coverage) << "drawn as \"?\"";
        EXPECT_FLOAT_EQ(f.advance(l.cp, 20), b->advance) << "measured as it is drawn";
    }
    EXPECT_EQ(f.faceFile('A'), Font::uiFontPath());
    EXPECT_TRUE(f.faceFile(0x10FFFD).empty()) << "a private-use letter no face has";
    // A letter drawn as "?" must be measured as one too, or the text after it would be misplaced.
    EXPECT_FLOAT_EQ(f.advance(0x10FFFD, 20), f.advance('?', 20));
}

TEST_F(TextBox, WordsWrapAtTheWidthAndSpacesHangAtALinesEnd) {
    const float space = Font::ui().width(" ", 20);
    const float one = Font::ui().width("alpha", 20);
    // The box holds two words and the space between them with 1 to spare, so the third word has to
    // wrap.
    TextLayout l = lay("alpha alpha alpha", one * 2 + space + 1, 200);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(lineText(l.lines[0]), "alpha alpha");
    EXPECT_EQ(lineText(l.lines[1]), "alpha");
    EXPECT_NEAR(l.lines[1].y, 20, 1e-3);
    EXPECT_FALSE(l.cutOff);

    // Blanks typed after a line take no room: a centred line stays where it is.
    text->alignment = Text::Alignment::UpperCenter;
    // If the 89 blanks counted towards the width, the centred word would move left or the line
    // would wrap.
    TextLayout bare = lay("alpha", 300, 50), padded = lay("alpha" + std::string(89, ' '), 300, 50);
    ASSERT_EQ(padded.lines.size(), 1u);
    EXPECT_NEAR(padded.lines[0].pieces[0].x, bare.lines[0].pieces[0].x, 1e-3);
    EXPECT_NEAR(padded.inkWidth, one, 1e-3);
}

TEST_F(TextBox, WhatDoesNotFitIsCutOffAndSaidSo) {
    // Lines beyond the height are left out; the first one always shows.
    TextLayout l = lay("one\ntwo\nthree", 300, 45);
    // Lines are 20 high, so two take 40 of the 45 and a third would need 60.
    EXPECT_EQ(l.lines.size(), 2u);
    EXPECT_TRUE(l.cutOff);
    // A line of 20 in a box of 10 is still laid out, but is reported as cut off.
    EXPECT_TRUE(lay("one", 300, 10).cutOff);
    EXPECT_EQ(lay("one", 300, 10).lines.size(), 1u);
    // A word wider than the box is broken at its edge.
    TextLayout w = lay("Supercalifragilistic", 60, 200);
    EXPECT_GT(w.lines.size(), 1u);
    // Breaking inside a word sets cutOff as well, though wrapping between words does not.
    EXPECT_TRUE(w.cutOff);
    EXPECT_FALSE(lay("fits", 300, 30).cutOff);
    // Run over as asked.
    text->horizontalOverflow = Text::Overflow::Overflow;
    text->verticalOverflow = Text::Overflow::Overflow;
    TextLayout over = lay("a long line that runs on", 40, 5);
    // With both overflows on, the text is neither wrapped at 40 nor dropped for height; runsOver
    // is set in place of cutOff.
    EXPECT_EQ(over.lines.size(), 1u);
    EXPECT_FALSE(over.cutOff);
    EXPECT_TRUE(over.runsOver);
}

TEST_F(TextBox, RichRunsKeepTheirSizesAndColoursOnOneLine) {
    text->color = Color::white();
    TextLayout l = lay("<size=40><color=#FF0000>Big</color></size> small", 400, 100);
    ASSERT_EQ(l.lines.size(), 1u);
    // The nested tags make a single piece, and the space after them belongs to the second. The
    // tallest piece sets the line's height, here 40.
    ASSERT_EQ(l.lines[0].pieces.size(), 2u);
    EXPECT_EQ(l.lines[0].height, 40);
    EXPECT_EQ(l.lines[0].pieces[0].size, 40);
    EXPECT_EQ(l.lines[0].pieces[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.lines[0].pieces[1].text, " small");
    EXPECT_NEAR(l.lines[0].pieces[1].x, Font::ui().width("Big", 40), 1e-3);
}

TEST_F(TextBox, ABestFitTextShrinksUntilItFits) {
    text->bestFit = true;
    // At full size the lines need 60 + 22 + 22 = 104, more than the 80 there is, so the scale has
    // to drop, and it applies to the size tag too.
    TextLayout l = lay("<size=60>Title</size>\nline one\nline two", 400, 80, 22);
    EXPECT_FALSE(l.cutOff);
    EXPECT_LT(l.fontScale, 1.0f);
    EXPECT_LE(l.inkHeight, 80.5f);
    EXPECT_EQ(l.lines.size(), 3u);
    TextLayout small = lay("fits at once", 400, 80, 22);
    EXPECT_EQ(small.fontScale, 1.0f);
}

TEST_F(TextBox, TheBlockAndEachLineAlignAsAsked) {
    const float w = Font::ui().width("ab", 20);
    text->alignment = Text::Alignment::MiddleRight;
    TextLayout l = lay("ab", 100, 60);
    EXPECT_NEAR(l.lines[0].pieces[0].x, 100 - w, 1e-3);
    // The block of 20 is centred in 60, which leaves (60 - 20) / 2 = 20 above it.
    EXPECT_NEAR(l.lines[0].y, 20, 1e-3);
    text->alignment = Text::Alignment::LowerCenter;
    l = lay("ab", 100, 60);
    EXPECT_NEAR(l.lines[0].pieces[0].x, (100 - w) / 2, 1e-3);
    // Aligned to the bottom, the same block starts at 60 - 20 = 40.
    EXPECT_NEAR(l.inkTop, 40, 1e-3);
}
