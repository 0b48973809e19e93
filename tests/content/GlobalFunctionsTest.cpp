/*
 * Exercises the free-standing helpers of GlobalFunctions: rich-text wrapping, names and thresholds
 * of points, random ids, device type and detection of pushes on UI controls. The device and push
 * tests write screen or pointer values into the shared plat::Input object, call a helper and then
 * look at its result and at the shared log. Because both objects outlive a single test, the base
 * fixture resets the input and clears the log before each test. PushButtonTest builds on that
 * fixture with helpers that play out a press over several frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "content/GlobalFunctions.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "player/MyPlayer.h"

namespace {

// Input is reset on both sides of a test, so no screen size or touch count leaks in or out.
class GlobalFunctionsTest : public testing::Test {
protected:
    void SetUp() override {
        plat::Input::get().reset();
        plat::Log::clear();
    }
    void TearDown() override { plat::Input::get().reset(); }
};

// The size tag appears only for a size above 0, the colour tag only for a non-empty colour, and
// the colour tag sits inside. Known names turn into hex codes; other text goes after the #
// unchanged, which is why "ABCDEF" works as a code. Empty text is still wrapped.
TEST_F(GlobalFunctionsTest, FormattedStringWrapsSizeAndColour) {
    struct Case {
        const char* text;
        int32_t size;
        const char* colour;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Hi", 30, "green", "<size=30><color=#72FF77>Hi</color></size>"},
             Case{"Hi", -5, "red", "<color=#FF727B>Hi</color>"},
             Case{"Hi", 12, "ABCDEF", "<size=12><color=#ABCDEF>Hi</color></size>"},
             Case{"Hi", 0, "", "Hi"},
             Case{"Hi", 20, "", "<size=20>Hi</size>"},
             Case{"", 0, "orange", "<color=#FFDF72></color>"},
             Case{"x", 1, "blue", "<size=1><color=#69FFDB>x</color></size>"},
             Case{"x", 0, "white", "<color=#FFFFFF>x</color>"},
             Case{"x", 0, "black", "<color=#000000>x</color>"},
             Case{"x", 0, "Green", "<color=#Green>x</color>"},  // names are case-sensitive
         })
        EXPECT_EQ(GlobalFunctions::getFormattedString(c.text, c.size, c.colour), c.expected)
            << c.size << " " << c.colour;
}

// Ids are matched exactly, including case and the spelling "points_strenght"; an id that is not
// known gives an empty name instead of an error.
TEST_F(GlobalFunctionsTest, NamesOfPointsIds) {
    struct Case {
        const char* id;
        const char* name;
    };
    for (const Case& c : {Case{"points_strenght", "Strenght"}, Case{"points_totalWork", "Career"},
                          Case{"points_charm", "Attractiveness"}, Case{"points_IT", "IT"},
                          Case{"health", "Health"}, Case{"points_strength", ""}, Case{"Points_charm", ""},
                          Case{"", ""}})
        EXPECT_EQ(GlobalFunctions::getNameFromID(c.id), c.name) << c.id;
}

// A check passes when the field is at least the need: 5 against 5 is true, 5 against 6 false. An
// unknown id fails even for a need of -100, so it is not treated as a field holding 0. "health"
// has a display name but is no points id here.
TEST_F(GlobalFunctionsTest, CheckPointsReadsTheFieldOfTheSameName) {
    MyPlayer player;
    player.points_charm = 0;
    player.points_strenght = 5;
    player.points_dance = 7;
    player.points_business = 65;
    player.points_cooking = -1;
    struct Case {
        const char* id;
        int32_t need;
        bool expected;
    };
    for (const Case& c : {Case{"points_charm", 0, true}, Case{"points_strenght", 5, true},
                          Case{"points_strenght", 6, false}, Case{"points_dance", 7, true},
                          Case{"points_business", 66, false}, Case{"points_cooking", 0, false},
                          Case{"points_music", 0, true}, Case{"health", 0, false}, Case{"points_extraCharm", 0, false},
                          Case{"unknown", -100, false}})
        EXPECT_EQ(GlobalFunctions::checkPointsPlayer(c.id, c.need, &player), c.expected) << c.id << " " << c.need;
    EXPECT_FALSE(GlobalFunctions::checkPointsPlayer("points_charm", 0, nullptr));

    // Each of the fifteen ids is wired to its own field.
    const char* ids[] = {"points_cooking", "points_music", "points_dance", "points_charm", "points_intellect",
                         "points_rhetoric", "points_totalWork", "points_sales", "points_IT", "points_business",
                         "points_design", "points_popularity", "points_sport", "points_strenght", "points_criminal"};
    // Runs parallel to ids: entry i of both arrays must mean the same points, so a new id has to
    // be added at the same position in each.
    int32_t MyPlayer::*fields[] = {&MyPlayer::points_cooking, &MyPlayer::points_music, &MyPlayer::points_dance,
                                   &MyPlayer::points_charm, &MyPlayer::points_intellect, &MyPlayer::points_rhetoric,
                                   &MyPlayer::points_totalWork, &MyPlayer::points_sales, &MyPlayer::points_IT,
                                   &MyPlayer::points_business, &MyPlayer::points_design,
                                   &MyPlayer::points_popularity, &MyPlayer::points_sport,
                                   &MyPlayer::points_strenght, &MyPlayer::points_criminal};
    // Only field i reaches the threshold of 3 while the others stay at 0, so the answer is true
    // just where i equals j. An id that reads the wrong field shows up as a mismatch in this grid.
    for (size_t i = 0; i < std::size(ids); ++i) {
        MyPlayer one;
        one.*fields[i] = 3;
        for (size_t j = 0; j < std::size(ids); ++j)
            EXPECT_EQ(GlobalFunctions::checkPointsPlayer(ids[j], 3, &one), i == j) << ids[i] << " vs " << ids[j];
    }
}

TEST_F(GlobalFunctionsTest, RandomIdIsPrefixAndTwelveDigits) {
    plat::Random::global().seed(42);
    // Two groups of six digits, neither starting with 0; the captures let the loop below check
    // each half as a number.
    const std::regex shape("car_([1-9][0-9]{5})([1-9][0-9]{5})");
    for (int i = 0; i < 200; ++i) {
        const std::string id = GlobalFunctions::getRandomID("car", nullptr);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(id, m, shape)) << id;
        for (int g : {1, 2}) {
            const int n = std::stoi(m[g].str());
            EXPECT_GE(n, 100000);
            // The upper bound is exclusive: the pattern alone would let 999999 through.
            EXPECT_LT(n, 999999);
        }
    }
    // The prefix may itself contain an underscore and digits and is kept whole.
    EXPECT_THAT(GlobalFunctions::getRandomID("homeGoods_3", nullptr), testing::StartsWith("homeGoods_3_"));

    plat::Random::global().seed(7);
    const std::string a = GlobalFunctions::getRandomID("x", nullptr);
    plat::Random::global().seed(7);
    EXPECT_EQ(GlobalFunctions::getRandomID("x", nullptr), a);  // every draw goes through the seeded generator
}

// The diagonal in pixels divided by the dpi gives inches. 2048 by 1536 has a diagonal of 2560
// pixels, so a dpi of 2560 / 9.7 yields 9.7 inches. 2080 by 1560 has 2600 pixels: 6.5 inches at
// 400 dpi, type 0, and about 6.52 at 399, type 1.
TEST_F(GlobalFunctionsTest, DeviceTypeByRatioAndDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        int32_t type;
    };
    for (const Case& c : {
             Case{2400, 1080, 100, 0},         // quotient 2: a phone whatever its size
             Case{2048, 1536, 2560 / 9.7f, 1},  // 9.7 inches
             Case{1536, 2048, 2560 / 9.7f, 1},  // portrait alike
             Case{2080, 1560, 400, 0},          // exactly 6.5 inches is not above it
             Case{2080, 1560, 399, 1},
             Case{1280, 800, 243.5f, 0},        // 6.2 inches
         }) {
        auto& in = plat::Input::get();
        in.screenWidth = c.w;
        in.screenHeight = c.h;
        in.screenDpi = c.dpi;
        EXPECT_EQ(GlobalFunctions::GetDeviceType(), c.type) << c.w << "x" << c.h << " @" << c.dpi;
    }
    // The loop left its last row in the shared input, so the screen is set again; 2600 / 400 is
    // exactly 6.5 in a float, which allows the exact comparison.
    plat::Input::get().screenWidth = 2080;
    plat::Input::get().screenHeight = 1560;
    plat::Input::get().screenDpi = 400;
    EXPECT_EQ(GlobalFunctions::DeviceDiagonalSizeInInches(), 6.5f);
    EXPECT_TRUE(plat::Log::contains("Getting device inches: 6.5"));
}

TEST_F(GlobalFunctionsTest, BrokenScreenFactsGiveZeroDiagonalAndPhone) {
    struct Case {
        int w, h;
        float dpi;
    };
    // A zero or negative value in any of the three facts is enough; the negative width matters
    // because squaring would hide its sign.
    for (const Case& c : {Case{0, 1536, 264}, Case{2048, 0, 264}, Case{0, 0, 264}, Case{2048, 1536, 0},
                          Case{2048, 1536, -3}, Case{-2048, 1536, 264}}) {
        auto& in = plat::Input::get();
        in.screenWidth = c.w;
        in.screenHeight = c.h;
        in.screenDpi = c.dpi;
        // Cleared for each row, so the line found below must come from this row's call.
        plat::Log::clear();
        const float inches = GlobalFunctions::DeviceDiagonalSizeInInches();
        EXPECT_EQ(inches, 0.0f) << c.w << "x" << c.h << " @" << c.dpi;
        EXPECT_TRUE(plat::Log::contains("Getting device inches: 0"));
        // 2048 by 1536 has the shape of a type 1 screen, but 0 inches is not above 6.5.
        EXPECT_EQ(GlobalFunctions::GetDeviceType(), 0);
    }
}

class PushButtonTest : public GlobalFunctionsTest {
protected:
    // Stands in for the UI ray cast and reports the same tags wherever the pointer is. The lambda
    // holds its own copy, so it stays valid after this call returns.
    void hitTags(std::vector<std::string> tags) {
        plat::Input::get().uiRaycastTags = [tags](plat::Vec2f) { return tags; };
    }
    // Sets the start of a press as well as the held state, as in the first frame of a real press.
    void press() {
        auto& in = plat::Input::get();
        in.pointerDown = true;
        in.pointerHeld = true;
    }
    void nextFrame() { plat::Input::get().endFrame(); }
};

TEST_F(PushButtonTest, ControlsUnderThePointer) {
    EXPECT_FALSE(GlobalFunctions::checkPushButton());  // no UI loaded at all
    struct Case {
        std::vector<std::string> tags;
        bool expected;
    };
    // One tag equal to "Button" or "UI" anywhere in the list is enough. The match covers the whole
    // tag and its case, so "ButtonBar" and "Ui" do not count.
    for (const Case& c : {Case{{"Button"}, true}, Case{{"Untagged", "UI"}, true}, Case{{"Untagged"}, false},
                          Case{{"button", "Ui", "ButtonBar"}, false}, Case{{}, false}}) {
        hitTags(c.tags);
        press();
        EXPECT_EQ(GlobalFunctions::checkPushButton(), c.expected) << testing::PrintToString(c.tags);
        // The same press is asked again as a touch, which must give the same answer as the mouse.
        plat::Input::get().touchCount = 1;
        EXPECT_EQ(GlobalFunctions::checkPushButton(), c.expected) << "touch " << testing::PrintToString(c.tags);
        // Put back so that the next row begins with the mouse again.
        plat::Input::get().touchCount = 0;
        nextFrame();
    }
}

TEST_F(PushButtonTest, TouchTagsAreLoggedOncePerPress) {
    hitTags({"Untagged", "Map"});
    plat::Input::get().touchCount = 1;
    press();
    // press() is not repeated inside the loop, so the five frames belong to one press and leave
    // one line.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(GlobalFunctions::checkPushButton());
        nextFrame();
    }
    EXPECT_EQ(plat::Log::count("Touch over: Untagged Map"), 1);

    press();  // a second press may log again
    EXPECT_FALSE(GlobalFunctions::checkPushButton());
    nextFrame();
    EXPECT_FALSE(GlobalFunctions::checkPushButton());
    // The log was not cleared in between, so the count covers both presses.
    EXPECT_EQ(plat::Log::count("Touch over: Untagged Map"), 2);

    // The mouse alone writes nothing.
    plat::Log::clear();
    plat::Input::get().touchCount = 0;
    press();
    EXPECT_FALSE(GlobalFunctions::checkPushButton());
    EXPECT_EQ(plat::Log::lines().size(), 0u);
}

}  // namespace
