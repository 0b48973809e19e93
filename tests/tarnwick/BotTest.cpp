// Whole levels played through the real cascade by the headless player.
#include "BoardFixture.h"
#include "Tarnwick/CascadeRules.h"
#include "drivers/AutoPlayer.h"

using namespace Tarnwick;

// Each level is played from load to pay-out by the automatic player, and the levels share one
// scene and one LevelManager, so whatever a finished level leaves behind meets the next one.
TEST_F(BoardTest, BotPlaysWholeWorkLevelsToTheirPayOut) {
    struct Case {
        int32_t level;
        uint64_t seed;
    };
    // Work days by moves and a side job by time, plain and obstacle layouts.
    const Case cases[] = {{1, 11}, {2, 12}, {5, 13}, {10, 14}, {51, 15}};
    lm->installBoardFlow();
    plat::GameObject* canvas = scene.createObject("CanvasMiniGame");
    for (const char* name : {"CompleteLabel", "PreCompleteBanner", "NoMoreMatches"})
        scene.createObject(name, canvas)->setActive(false);
    std::vector<double> pays;
    GameHooks::get().finishMiniGame = [&](double pay, bool, int32_t) { pays.push_back(pay); };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Reseeding before the load gives each level its own fixed run of random draws, whatever
        // the levels before it consumed.
        plat::Random::global().seed(c.seed);
        pays.clear();
        plat::SettingsStore::current().setInt("OpenLevel", c.level);
        ASSERT_TRUE(lm->LoadLevel());
        // Play uses Limit up, so the starting allowance is kept here for the move check after the
        // game.
        const int32_t limit = lm->Limit;
        lm->ScoreTargetMiniGame = 1000;
        lm->setGameStatus(GameState::WaitForPopup);
        ASSERT_TRUE(scene.runUntil([&] { return lm->gameStatus() == GameState::Playing; }, 3, 0.05f));
        EXPECT_FALSE(hasReadyLine(lm->snapshot())) << "a new level never starts with a line";
        AutoPlayResult r = autoPlay(scene, *lm, 400, 0.05f);
        ASSERT_TRUE(r.won) << "stuck in state " << int(lm->gameStatus()) << " after " << r.moves << " moves";
        EXPECT_GT(r.moves, 0);
        if (lm->limitType == LIMIT::MOVES) {
            EXPECT_LE(r.moves, limit);
        }
        ASSERT_EQ(pays.size(), 1u);
        // The pay is the whole part of the score's share of 1000, capped there: with star3 at
        // 3000, a score of 2999 gives 999 and 4000 gives 1000.
        EXPECT_EQ(pays[0], static_cast<double>(std::min(1000, static_cast<int32_t>(1000.0 / lm->star3 * r.score))));
        for (const auto& line : plat::Log::lines()) EXPECT_EQ(line.find("Match-3:"), std::string::npos) << line;
    }
}
