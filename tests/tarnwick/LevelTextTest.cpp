/*
 * Level texts and target lists are given to their parsers as plain strings first, and then loaded
 * by number through the level manager. applyLevelText changes a LevelFields only when the whole
 * text is accepted, and what an accepted text does not mention stays as it was. Several tests rest
 * on this by planting a value or applying a second text to the same fields. The level manager
 * keeps the same promise when a load fails, but also clears its levelLoaded flag so that no board
 * is built from the old fields.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardFixture.h"
#include "Tarnwick/LevelText.h"
#include "Tarnwick/TargetLevel.h"

using namespace Tarnwick;

namespace {
// In a grid token the first digit is the block and the second the obstacle, so 13 is an empty
// square under wire and 00 is no square at all. Two tests read single cells of this text by index.
const char* kFixture = "MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n10 10 10\n20 13 00\n";
}

TEST(LevelText, FixtureGivesTheCellsItLists) {
    LevelFields f;
    auto r = applyLevelText(kFixture, f);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(f.maxCols, 3);
    EXPECT_EQ(f.maxRows, 2);
    EXPECT_EQ(f.limitType, LIMIT::MOVES);
    EXPECT_EQ(f.Limit, 20);
    EXPECT_EQ(f.colorLimit, 5);
    EXPECT_EQ((std::array{f.star1, f.star2, f.star3}), (std::array{100, 200, 300}));
    ASSERT_EQ(f.levelSquaresFile.size(), 6u);
    // Cells lie row after row, index = row * 3 + column, so 3, 4 and 5 are the second row: 20, 13
    // and 00.
    EXPECT_EQ(f.levelSquaresFile[3], (SquareBlocks{SquareTypes::BLOCK, SquareTypes::NONE}));
    EXPECT_EQ(f.levelSquaresFile[4], (SquareBlocks{SquareTypes::EMPTY, SquareTypes::WIREBLOCK}));
    EXPECT_EQ(f.levelSquaresFile[5].block, SquareTypes::NONE);
}

TEST(LevelText, CarriageReturnsAndBlankLinesAreIgnored) {
    LevelFields f;
    // A carriage return kept at the end of a grid row would turn its last token into three
    // characters, and the blank line must not count as a row.
    std::string crlf = "MODE 0\r\n\r\nSIZE 3/2\r\nLIMIT 0/20\r\nSTARS 1/2/3\r\n10 10 10\r\n20 13 00\r\n";
    ASSERT_TRUE(applyLevelText(crlf, f).ok);
    EXPECT_EQ(f.levelSquaresFile[4].obstacle, SquareTypes::WIREBLOCK);
}

// The same number lands in different fields depending on the mode read before it: mode 1 fills
// collectItems, mode 2 fills ingrTarget, and modes 0 and 3 leave both at None.
TEST(LevelText, CollectItemsFollowsTheCurrentMode) {
    struct Case {
        const char* text;
        CollectItems first;
        Ingredients firstIngr;
    };
    const Case cases[] = {
        {"MODE 1\nCOLLECT ITEMS 2/3\n", CollectItems::Item2, Ingredients::None},
        {"MODE 0\nCOLLECT ITEMS 2/3\n", CollectItems::None, Ingredients::None},
        {"MODE 3\nCOLLECT ITEMS 2/3\n", CollectItems::None, Ingredients::None},
        {"MODE 2\nCOLLECT ITEMS 2/1\n", CollectItems::None, Ingredients::Ingredient2},
    };
    for (const auto& c : cases) {
        LevelFields f;
        ASSERT_TRUE(applyLevelText(c.text, f).ok) << c.text;
        EXPECT_EQ(f.collectItems[0], c.first) << c.text;
        EXPECT_EQ(f.ingrTarget[0], c.firstIngr) << c.text;
    }
    // Without a MODE line the kept target kind decides.
    LevelFields kept;
    kept.target = Target::COLLECT;
    // One number is enough here, while three are refused in the test of bad texts.
    ASSERT_TRUE(applyLevelText("COLLECT ITEMS 4\n", kept).ok);
    EXPECT_EQ(kept.collectItems[0], CollectItems::Item4);
}

TEST(LevelText, BadTextsFailAndChangeNothing) {
    const char* head = "MODE 0\nSIZE 3/2\nLIMIT 0/20\nCOLOR LIMIT 5\n";
    const std::string bad[] = {
        std::string(head) + "STARS 1/2/3\n10 1 10\n20 13 00\n",        // one-character token
        std::string(head) + "STARS 1/2/3\n10 10 10\n",                 // a row missing
        std::string(head) + "STARS 1/2/3\n10 10\n20 13 00\n",          // a short row
        std::string(head) + "STARS 1/2/3\n10 10 10\n20 13 00\n10 10 10\n",  // a row too many
        std::string(head) + "STARS 1/2/3\n10 10 1x\n20 13 00\n",       // not digits
        std::string(head) + "STARS 1/2/0\n10 10 10\n20 13 00\n",       // no third star
        std::string(head) + "STARS 1/2\n10 10 10\n20 13 00\n",         // too few parts
        "MODE 1\nCOLLECT ITEMS 1/2/3\n",                               // three parts
        "COLLECT COUNT 1/2/3\n",
        "COLOR LIMIT 0\n",
        "COLOR LIMIT 7\n",
        "MODE x\n",
        "LIMIT 2/20\n",
        "10 10 10\n",  // grid row before SIZE
    };
    for (const auto& text : bad) {
        LevelFields f;
        // Many of the texts hold a valid LIMIT 0/20 ahead of the mistake. A parser that wrote as
        // it read would leave 20 here, and its SIZE line would turn the default of 9 columns into
        // 3.
        f.Limit = 77;
        auto r = applyLevelText(text, f);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(f.Limit, 77) << "a failed text leaves the fields alone: " << text;
        EXPECT_EQ(f.maxCols, 9);
    }
}

TEST(LevelText, TextWithoutSizeKeepsThePreviousGrid) {
    LevelFields f;
    ASSERT_TRUE(applyLevelText(kFixture, f).ok);
    // Only the limit is named, so the 3-column grid and its cells have to survive while the limit
    // changes from moves to time.
    ASSERT_TRUE(applyLevelText("LIMIT 1/60\n", f).ok);
    EXPECT_EQ(f.maxCols, 3);
    EXPECT_EQ(f.levelSquaresFile[3].block, SquareTypes::BLOCK);
    EXPECT_EQ(f.limitType, LIMIT::TIME);
}

TEST_F(BoardTest, OpenLevelZeroLoadsLevelOne) {
    plat::SettingsStore::current().setInt("OpenLevel", 0);
    ASSERT_TRUE(lm->LoadLevel());
    EXPECT_EQ(lm->currentLevel, 1);
    EXPECT_TRUE(lm->levelLoaded);
    plat::SettingsStore::current().setInt("OpenLevel", 54);
    ASSERT_TRUE(lm->LoadLevel());
    EXPECT_EQ(lm->currentLevel, 54);
    EXPECT_EQ(lm->limitType, LIMIT::TIME);
}

TEST_F(BoardTest, AFailedLoadLogsAndKeepsTheLoadedLevel) {
    ASSERT_TRUE(lm->LoadDataFromLocal(3));
    int32_t limit = lm->Limit;
    EXPECT_FALSE(lm->LoadDataFromLocal(99));
    EXPECT_TRUE(plat::Log::contains("level 99"));
    // The old limit is still in place, so this flag is what tells that the last load failed. The
    // state change below has to respect it and build nothing.
    EXPECT_FALSE(lm->levelLoaded);
    EXPECT_EQ(lm->Limit, limit);
    lm->setGameStatus(GameState::WaitForPopup);  // no board from a failed load, and no crash
    EXPECT_TRUE(lm->GetItems().empty());
}

TEST_F(BoardTest, LiveTargetsAreCopiesOfTheAsset) {
    ASSERT_TRUE(lm->LoadDataFromLocal(3));
    ASSERT_EQ(lm->targetObject.size(), 2u);
    // If the live list shared its objects with the loaded asset, this 5 would still be there after
    // the second load.
    lm->targetObject[0]->countCollected = 5;
    ASSERT_TRUE(lm->LoadDataFromLocal(3));
    EXPECT_EQ(lm->targetObject[0]->countCollected, 0);
}

TEST_F(BoardTest, EveryShippedLevelAndTargetFileLoads) {
    std::vector<int> numbers;
    for (int n = 1; n <= 15; ++n) numbers.push_back(n);
    for (int n = 51; n <= 60; ++n) numbers.push_back(n);
    for (int n : numbers) {
        SCOPED_TRACE("level " + std::to_string(n));
        // The last log line names the reason. It is fetched only on failure, so the log may well
        // be empty when a load succeeds.
        ASSERT_TRUE(lm->LoadDataFromLocal(n)) << plat::Log::lines().back();
        EXPECT_GE(lm->colorLimit, 3);
        EXPECT_GT(lm->star3, 0);
        EXPECT_LE(lm->star1, lm->star2);
        EXPECT_LE(lm->star2, lm->star3);
        // Levels above 50 are played against time, the lower ones with moves.
        EXPECT_EQ(lm->limitType, n > 50 ? LIMIT::TIME : LIMIT::MOVES);
        EXPECT_FALSE(lm->targetObject.empty());
        for (auto& t : lm->targetObject) EXPECT_EQ(t->type, lm->target) << "targets follow the level's mode";
    }
}

TEST(TargetLevel, MalformedTargetsAreRefused) {
    // In order: no object at the top, no list, an unknown type, a colour out of range, a count of
    // zero, an ingredient given by its count alone, and a count that is not whole.
    const char* bad[] = {
        "[]",
        "{\"targets\": 3}",
        "{\"targets\": [{\"type\": \"GOLD\", \"targetCount\": 3}]}",
        "{\"targets\": [{\"type\": \"COLLECT\", \"color\": 6, \"targetCount\": 3}]}",
        "{\"targets\": [{\"type\": \"SCORE\", \"targetCount\": 0}]}",
        "{\"targets\": [{\"type\": \"INGREDIENT\", \"targetCount\": 2}]}",
        "{\"targets\": [{\"type\": \"SCORE\", \"targetCount\": 1.5}]}",
    };
    for (const char* j : bad) {
        std::string error;
        EXPECT_FALSE(TargetLevel::parse(j, &error)) << j;
        EXPECT_FALSE(error.empty());
    }
    // An empty list is valid, unlike a list that is missing or of the wrong type.
    auto ok = TargetLevel::parse("{\"targets\": []}");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->targets.empty());
}
