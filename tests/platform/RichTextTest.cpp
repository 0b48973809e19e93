/*
 * Checks how tagged text is split into styled runs, how malformed tags fall back to visible
 * characters, and how escaping lets outside text sit inside tags. Most cases go straight through
 * the parser; the last test goes through a text component, which fills in its own size and colour
 * where a run has none.
 */
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
// Expected runs list text, size, colour, whether a colour was given, bold and italic. Size 0 means
// that no size tag applied.
struct RunCase {
    const char* input;
    std::vector<TextRun> runs;
};
const Color kGreen = *Color::fromHex("72FF77");
const Color kRed = *Color::fromHex("FF0000");
const Color kHalfBlue = *Color::fromHex("0000FF80");
}  // namespace

TEST(RichText, ParsesSizeColourBoldAndItalicIntoRuns) {
    // Closing an inner tag restores the outer value: in the nested size case "c" is back at 20
    // after the 40 of "b". Empty input gives no runs at all, not one empty run.
    const RunCase cases[] = {
        {"plain", {{"plain", 0, {}, false, false, false}}},
        {"<size=30><color=#72FF77>+1120$</color></size>", {{"+1120$", 30, kGreen, true, false, false}}},
        {"a<color=red>b</color>c",
         {{"a", 0, {}, false, false, false}, {"b", 0, kRed, true, false, false}, {"c", 0, {}, false, false, false}}},
        {"<color=#0000FF80>x</color>", {{"x", 0, kHalfBlue, true, false, false}}},
        {"<b>B<i>BI</i></b><i>I</i>",
         {{"B", 0, {}, false, true, false}, {"BI", 0, {}, false, true, true}, {"I", 0, {}, false, false, true}}},
        {"<size=20>a<size=40>b</size>c</size>",
         {{"a", 20, {}, false, false, false}, {"b", 40, {}, false, false, false}, {"c", 20, {}, false, false, false}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRichText(c.input), c.runs) << c.input;
}

TEST(RichText, BrokenTagsStayLiteralText) {
    // Only a tag that is well formed and properly closed disappears. In the crossed case the bold
    // pair closes, but the italic tag opened inside it does not close before it, so both italic
    // tags show as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=30>never closed", "<size=30>never closed"},
        {"stray</color> close", "stray</color> close"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"a < b > c", "a < b > c"},
        {"<b>crossed<i>tags</b></i>", "crossed<i>tags</i>"},
        {"unterminated <size=4", "unterminated <size=4"},
        {"<", "<"},
        {"<<b>>x</b>", "<>x"},
    };
    for (const auto& [in, shown] : cases) EXPECT_EQ(plainRichText(in), shown) << in;
    // The crossed case keeps bold on the part it does close.
    auto runs = parseRichText("<b>crossed<i>tags</b></i>");
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs.front().bold);
}

TEST(RichText, EscapedOutsideTextShowsLiterallyInsideTags) {
    // Each name would change the outcome if it were read as markup: "</size>" would end the outer
    // size, and the noparse ones try to end a literal stretch early.
    const char* names[] = {"<color=red>Boss</color>", "</size>", "<noparse>x</noparse>", "</noparse><b>", "a<b", "Ann"};
    for (const char* name : names) {
        std::string wrapped = "<size=30><color=#72FF77>" + escapeRichText(name) + "</color></size>";
        auto runs = parseRichText(wrapped);
        // A single run with the name intact shows that nothing in it was taken as a tag.
        ASSERT_EQ(runs.size(), 1u) << name;
        EXPECT_EQ(runs[0].text, name);
        EXPECT_EQ(runs[0].size, 30) << "the outer tags still apply around " << name;
        EXPECT_EQ(runs[0].color, kGreen);
    }
    EXPECT_EQ(escapeRichText("Ann"), "Ann");
}

TEST(RichText, TextFillsInItsOwnSizeAndColour) {
    Text t;
    t.text = "a<size=30>b</size>";
    t.fontSize = 14;
    t.color = kRed;
    auto runs = t.runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size, 14);
    // A size given by a tag wins over the component's font size, while the missing colour still
    // comes from the component.
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[1].color, kRed);
    t.richText = false;
    EXPECT_EQ(t.plainText(), "a<size=30>b</size>");
}
