// The package's settings holder and HUD parts: lives and gems kept across
// runs, the booster stock, the interstitial cadence, the rewarded-ad limit,
// the progress bar, the backdrop, the camera and screen clamps, the pre-play
// panel and the level-state file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "Tarnwick/Background.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/KeepUIInScreen.h"
#include "Tarnwick/LevelDebugger.h"
#include "Tarnwick/MapCamera.h"
#include "Tarnwick/PrePlay.h"
#include "Tarnwick/ProgressBarScript.h"
#include "Tarnwick/RewardedButton.h"
#include "Tarnwick/SoundBase.h"
#include "platform/AdNetwork.h"
#include "platform/Audio.h"
#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Tarnwick;

namespace {

// Fixture that swaps the process-wide settings store, ad network and calendar for in-memory ones.
// The tests keep their own pointers to the three, so they can look inside the store, count the
// adverts shown and move the clock, which starts at noon on 4 May 2026.
class PackageTest : public BoardTest {
protected:
    std::shared_ptr<plat::MemorySettingsStore> store = std::make_shared<plat::MemorySettingsStore>();
    std::shared_ptr<plat::HeadlessAdNetwork> network = std::make_shared<plat::HeadlessAdNetwork>();
    std::shared_ptr<plat::FixedCalendar> calendar =
        std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 5, 4, 12, 0));

    // The fakes go in before a test can make a holder, because a holder going live already reads
    // and seeds the store and loads an advert.
    void SetUp() override {
        BoardTest::SetUp();
        plat::SettingsStore::install(store);
        plat::AdNetwork::install(network);
        plat::Calendar::install(calendar);
        InitScript::resetStatics();
    }
    // The statics are cleared again on the way out, so lives, gems or timers set here do not leak
    // into the next test. The services are then dropped in the reverse order of their
    // installation.
    void TearDown() override {
        InitScript::resetStatics();
        plat::Calendar::install(nullptr);
        plat::AdNetwork::install(nullptr);
        plat::SettingsStore::install(nullptr);
        BoardTest::TearDown();
    }
    // A holder as the scene makes it: properties, then the object goes live.
    InitScript* holder(const nlohmann::json& props = nlohmann::json::object()) {
        plat::GameObject* o = scene.createObject("InitScript");
        // The object stays inactive while the component is added and loaded. The start-up code
        // then runs with the given properties, such as CapOfLife, and not with the defaults.
        o->setActive(false);
        auto* s = o->addComponent<InitScript>();
        s->load(props);
        o->setActive(true);
        return s;
    }
};

TEST_F(PackageTest, FirstRunSeedsTheKeysAndLaterRunsReadThemBack) {
    InitScript* first = holder({{"CapOfLife", 5}, {"FirstGems", 20}});
    EXPECT_EQ(InitScript::Instance, first);
    EXPECT_EQ(InitScript::targetFrameRate, 60);
    // The empty store makes this a first run: lives start at the cap and gems at FirstGems, and
    // both are written out at once.
    EXPECT_EQ(store->getInt("Lifes"), 5);
    EXPECT_EQ(store->getInt("Gems"), 20);
    EXPECT_EQ(store->getInt("Music"), 1);
    EXPECT_EQ(store->getInt("Sound"), 1);
    EXPECT_EQ(store->getInt("Lauched"), 1);
    EXPECT_TRUE(first->rate && !first->rate->activeSelf()) << "the rate menu waits hidden";

    // Two lives lost and a refill running when the game goes away.
    InitScript::Lifes = 3;
    InitScript::RestLifeTimer = 42.5f;
    first->onApplicationPause(true);
    EXPECT_EQ(store->getInt("Lifes"), 3);
    EXPECT_FLOAT_EQ(store->getFloat("RestLifeTimer"), 42.5f);
    // The exit time is stored as plain text taken from the installed calendar, which is why the
    // fixed noon shows up here to the second.
    EXPECT_EQ(store->getString("DateOfExit"), "2026-05-04 12:00:00");
    plat::destroy(first->gameObject());
    scene.step(0.02f);

    // Wiping the statics stands in for a new process: the values checked below can then come from
    // the store and not from memory.
    InitScript::resetStatics();
    // Seven differs from both FirstGems and the 20 seeded earlier, so reading 7 back proves that
    // the stored value wins over the property.
    store->setInt("Gems", 7);
    InitScript* next = holder({{"CapOfLife", 5}, {"FirstGems", 20}});
    EXPECT_EQ(InitScript::Lifes, 3) << "no second first run";
    EXPECT_EQ(InitScript::Gems, 7);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 42.5f);
    EXPECT_EQ(InitScript::DateOfExit, "2026-05-04 12:00:00");
    // Lives regained past the cap are lowered and stored when read.
    InitScript::Lifes = 9;
    // GetLife is more than a getter: it cuts the 9 to the cap of 5 and writes that to the store,
    // so calling it can change saved state.
    EXPECT_EQ(next->GetLife(), 5);
    EXPECT_EQ(store->getInt("Lifes"), 5);
    // A count under the cap comes back as it is.
    InitScript::Lifes = 4;
    EXPECT_EQ(next->GetLife(), 4);
}

// SpendBoost lowers the stored stock by one without looking at it, so 1 goes to 0 and then to -1.
// Whoever calls it has to check that there is something to spend.
TEST_F(PackageTest, SpendBoostTakesOneWithNoFloor) {
    store->setInt("Bomb", 1);
    InitScript::SpendBoost(BoostType::Bomb);
    EXPECT_EQ(store->getInt("Bomb"), 0);
    InitScript::SpendBoost(BoostType::Bomb);
    EXPECT_EQ(store->getInt("Bomb"), -1);
    InitScript::SpendBoost(BoostType::None);
    EXPECT_FALSE(store->hasKey(""));
    // The enum's spelling doubles as the key in the store. Changing one of these strings would cut
    // the game off from stock already saved under it.
    EXPECT_STREQ(boostKey(BoostType::Random_color), "Random_color");
    EXPECT_STREQ(boostKey(BoostType::Colorful_bomb), "Colorful_bomb");
}

// Counts wins against the loaded advert rules and checks after which of them an advert appears. A
// rule whose everyLevel is 0 is dropped at load and logged, so two of the three given here remain.
TEST_F(PackageTest, InterstitialOnEveryThirdWin) {
    InitScript* s = holder({{"adsEvents", {{{"gameEvent", 7}, {"adType", 0}, {"everyLevel", 3}},
                                           {{"gameEvent", 7}, {"adType", 1}, {"everyLevel", 1}},
                                           {{"gameEvent", 4}, {"adType", 0}, {"everyLevel", 0}}}}});
    ASSERT_EQ(s->adsEvents.size(), 2u) << "a rule with no period is left out";
    EXPECT_TRUE(plat::Log::contains("ads rule is malformed"));
    // Holds the running total of adverts after each win, so a step up in the list marks the win
    // that showed one.
    std::vector<std::size_t> shows;
    for (int i = 1; i <= 9; ++i) {
        GameHooks::get().checkAdsEvents(GameState::Playing);  // other states count nothing
        GameHooks::get().checkAdsEvents(GameState::Win);
        shows.push_back(network->shown().size());
    }
    // An advert is loaded at start, so the third win already shows one; network 1 is switched off.
    EXPECT_EQ(shows, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    // The counter is not reset when an advert shows: it stands at 9 after three of them. The nine
    // Playing calls left it alone.
    EXPECT_EQ(s->adsEvents[0].calls, 9);
}

// Asking about the limit also uses up a view, so the call must be made once per offer. With a
// limit of 2 the first call stores the count 1, the second reaches the cap and stores the time in
// place of the count but still allows the view, and the third is refused.
TEST_F(PackageTest, RewardedLimitSharesItsKeyBetweenCountAndDate) {
    InitScript* s = holder({{"dailyRewardedFrequency", 2}, {"dailyRewardedFrequencyTime", 0}});
    EXPECT_FALSE(s->RewardedReachedLimit(RewardedAdsType::GetGems));
    EXPECT_EQ(store->getInt("GetGems"), 1);
    EXPECT_FALSE(s->RewardedReachedLimit(RewardedAdsType::GetGems));
    EXPECT_EQ(store->getString("GetGems"), "2026-05-04 12:00:00") << "the cap stores the time";
    EXPECT_TRUE(s->RewardedReachedLimit(RewardedAdsType::GetGems));
    EXPECT_FALSE(s->RewardedReachedLimit(RewardedAdsType::GetLifes)) << "types count apart";
    calendar->advanceSeconds(23 * 3600);
    EXPECT_TRUE(s->RewardedReachedLimit(RewardedAdsType::GetGems));
    // 23 hours were not enough; this hour makes exactly 24, and the full period already counts as
    // passed.
    calendar->advanceSeconds(3600);
    EXPECT_FALSE(s->RewardedReachedLimit(RewardedAdsType::GetGems)) << "a day on, counting starts again";
    // The new count overwrites the date under the shared key, so the key holds one or the other
    // but not both.
    EXPECT_EQ(store->getInt("GetGems"), 1);

    // A frequency of 0 means no limit: the check keeps answering false and leaves no key behind.
    s->dailyRewardedFrequency = 0;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s->RewardedReachedLimit(RewardedAdsType::GetGoOn));
    EXPECT_FALSE(store->hasKey("GetGoOn"));

    struct Case {
        double seconds;
        RewardedAdsTime unit;
        bool passed;
    };
    // The hour and minute units read the clock parts of the span, as the package always did.
    const Case cases[] = {{86399, RewardedAdsTime::Day, false}, {86400, RewardedAdsTime::Day, true},
                          {3599, RewardedAdsTime::Hour, false}, {3600, RewardedAdsTime::Hour, true},
                          {86400, RewardedAdsTime::Hour, false}, {59, RewardedAdsTime::Minute, false},
                          {60, RewardedAdsTime::Minute, true}};
    // A TimeSpan is built from ticks, 10,000,000 to the second, so 60 s goes in as 600,000,000.
    for (const auto& c : cases)
        EXPECT_EQ(rewardedPeriodPassed(plat::TimeSpan{static_cast<int64_t>(c.seconds * 1e7)}, c.unit), c.passed)
            << c.seconds << " s, unit " << int(c.unit);
}

TEST_F(PackageTest, RewardedButtonHidesAtTheLimit) {
    holder({{"dailyRewardedFrequency", 1}});
    plat::GameObject* o = scene.createObject("ButtonLifes");
    auto* b = o->addComponent<RewardedButton>();
    b->SetEnabled();
    EXPECT_TRUE(o->activeSelf()) << "the first check counts the one view allowed";
    // Switching the object off and on runs the check a second time. The single view is used up by
    // then, so the button turns its own object off.
    o->setActive(false);
    o->setActive(true);
    EXPECT_FALSE(o->activeSelf());
}

// Markers sit at whole percents of the bar, measured from its centre. 1000 of 3000 is cut to 33
// percent, 33 percent of 300 is 99, and taking off half the width gives -51; 2000 becomes 66
// percent, 198, and so 48.
TEST_F(PackageTest, ProgressBarMarkersAndFill) {
    EXPECT_FLOAT_EQ(starMarkerX(300, 1000, 3000), -51);
    EXPECT_FLOAT_EQ(starMarkerX(300, 2000, 3000), 48);
    EXPECT_FLOAT_EQ(starMarkerX(300, 1000, 0), 0) << "no third star, no division";

    plat::GameObject* bar = scene.createObject("ProgressBar");
    // The bar stays off until its rectangle, image and star children exist and the level's star
    // scores are set, because going live is what places the markers.
    bar->setActive(false);
    bar->addComponent<plat::RectTransform>()->sizeDelta = {300, 16};
    bar->addComponent<plat::Image>();
    for (const char* name : {"Star1", "Star2"}) {
        plat::GameObject* m = scene.createObject(name, bar);
        m->addComponent<plat::RectTransform>();
        scene.createObject("Picture", m);
    }
    auto* p = bar->addComponent<ProgressBarScript>();
    p->load({{"stars", {"Star1", "Star2"}}});
    lm->star1 = 1000;
    lm->star2 = 2000;
    lm->star3 = 3000;
    // No holder is made in this test, so the hooks are installed by hand; without them PopupScore
    // would not reach the bar.
    InitScript::installPackageHooks();
    bar->setActive(true);
    EXPECT_EQ(ProgressBarScript::Instance, p);
    EXPECT_FLOAT_EQ(bar->findChild("Star1")->getComponent<plat::RectTransform>()->anchoredPosition.x, -51);
    EXPECT_FLOAT_EQ(bar->findChild("Star2")->getComponent<plat::RectTransform>()->anchoredPosition.x, 48);
    EXPECT_FALSE(bar->findChild("Star1/Picture")->activeSelf());
    auto* img = bar->getComponent<plat::Image>();
    EXPECT_FLOAT_EQ(img->fillAmount(), 0);
    // The level's score reaches the bar through the package's hook.
    LevelManager::Score = 0;
    lm->PopupScore(1500, {}, 0);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.5f);
    EXPECT_TRUE(bar->findChild("Star1/Picture")->activeSelf()) << "the first star is reached";
    EXPECT_FALSE(bar->findChild("Star2/Picture")->activeSelf());
    // This brings the score to 2000, equal to star2, which shows that the comparison includes the
    // threshold itself.
    lm->PopupScore(500, {}, 0);
    EXPECT_TRUE(bar->findChild("Star2/Picture")->activeSelf()) << "exactly the second star's score";
    LevelManager::Score = 1500;
    // Fractions outside 0 to 1 are pinned to the nearer end, so an overshooting score cannot
    // overfill the bar.
    p->UpdateDisplay(1.7f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    p->UpdateDisplay(-0.2f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0);
}

TEST_F(PackageTest, SoundsPlayTheFirstClipOfTheirField) {
    plat::GameObject* o = scene.createObject("Sounds");
    auto* s = o->addComponent<SoundBase>();
    // A sound field may hold a list or a single name; from the list just the first clip is used.
    s->load({{"complete", {"complete_a", "complete_b"}}, {"click", "tap"}});
    InitScript::installPackageHooks();
    // The record of played clips is static, so it is emptied before counting.
    plat::Audio::clearPlayed();
    GameHooks::get().playSound("complete");
    GameHooks::get().playSound("click");
    // An unknown field name is ignored quietly: the count below stays at 2.
    GameHooks::get().playSound("noSuchField");
    ASSERT_EQ(plat::Audio::played().size(), 2u);
    EXPECT_EQ(plat::Audio::played()[0].clip, "complete_a");
    EXPECT_EQ(plat::Audio::played()[1].clip, "tap");
    // At volume 0 the clip is not started at all, so nothing is added to the record.
    s->setVolume(0);
    GameHooks::get().playSound("click");
    EXPECT_EQ(plat::Audio::played().size(), 2u) << "sound off";
}

// Blocks of `every` levels share a picture, counted from level 1: with 5 per block, level 5 is
// still in block 0 and level 6 opens block 1. Level 0, a period of 0 and an empty picture list
// give index 0, so a caller without pictures must not use the index to fetch one.
TEST(PackageRules, BackgroundPictureByLevel) {
    struct Case {
        int32_t level, every, pictures, index;
    };
    const Case cases[] = {{1, 5, 3, 0}, {5, 5, 3, 0}, {6, 5, 3, 1}, {60, 5, 3, 2}, {20, 20, 3, 0},
                          {21, 20, 3, 1}, {0, 5, 3, 0}, {7, 0, 3, 0}, {7, 5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(backgroundIndex(c.level, c.every, c.pictures), c.index) << c.level << " / " << c.every;
}

TEST(PackageRules, CameraAndScreenClamps) {
    // Centre and size: the box spans -10 to 10 across and -5 to 5 up.
    const ViewBox box{{0, 0, 0}, {20, 10, 0}};
    struct Case {
        plat::Vec3 pos;
        float halfW, halfH;
        plat::Vec3 out;
    };
    // The camera may go as far as the box edge less half the view: 10 - 4 = 6 across and 5 - 2 = 3
    // up. The axes are handled apart, so a view too wide for the box is centred in x while its y
    // of 1 stays, and z passes through untouched.
    const Case cases[] = {
        {{0, 0, -10}, 4, 2, {0, 0, -10}},   {{9, 4, -10}, 4, 2, {6, 3, -10}},
        {{-9, -4, -10}, 4, 2, {-6, -3, -10}}, {{3, 1, -10}, 12, 2, {0, 1, -10}},  // wider than the box: centred
    };
    for (const auto& c : cases) {
        plat::Vec3 v = clampViewInto(c.pos, c.halfW, c.halfH, box);
        EXPECT_FLOAT_EQ(v.x, c.out.x);
        EXPECT_FLOAT_EQ(v.y, c.out.y);
        EXPECT_FLOAT_EQ(v.z, c.out.z);
    }
    using Scripts::GUI::keepInScreenX;
    EXPECT_FLOAT_EQ(keepInScreenX(30, 100, 1280), 50);     // sticks out left: left edge to 0
    EXPECT_FLOAT_EQ(keepInScreenX(640, 100, 1280), 640);   // inside
    EXPECT_FLOAT_EQ(keepInScreenX(1260, 90, 1280), 1250);  // sticks out right: a third of the width in
}

// Checks which parts of the panel show for a level's target. Two targets of the same kind are
// added into the first slot, 3 + 2 = 5, and the second is hidden. A picture left alone moves to x
// 0, while a hidden one keeps its usual place. Collect levels use the ingredients part as well.
TEST(PackageRules, PrePlayPanelLayout) {
    struct Case {
        const char* name;
        Target target;
        std::array<int32_t, 2> counts;
        std::array<int32_t, 2> kinds;
        int32_t blocks;
        bool ingr, blocksShown, score;
        std::array<int32_t, 2> countsOut;
        std::array<bool, 2> shown;
        std::array<float, 2> x;
    };
    const Case cases[] = {
        {"two kinds", Target::INGREDIENT, {3, 2}, {1, 2}, 0, true, false, false, {3, 2}, {true, true}, {-74.37f, 50.1f}},
        {"same kind merges", Target::INGREDIENT, {3, 2}, {1, 1}, 0, true, false, false, {5, 0}, {true, false}, {0, 50.1f}},
        {"second only", Target::COLLECT, {0, 4}, {0, 3}, 0, true, false, false, {0, 4}, {false, true}, {-74.37f, 0}},
        {"blocks", Target::BLOCKS, {0, 0}, {0, 0}, 12, false, true, false, {0, 0}, {false, false}, {-74.37f, 50.1f}},
        {"score", Target::SCORE, {0, 0}, {0, 0}, 0, false, false, true, {0, 0}, {false, false}, {-74.37f, 50.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFields level;
        level.target = c.target;
        level.ingrCountTarget = c.counts;
        for (std::size_t i = 0; i < 2; ++i) {
            // The kinds go into the field that belongs to the target, and the other field gets 0,
            // so the layout has to pick the right one by target.
            level.ingrTarget[i] = static_cast<Ingredients>(c.target == Target::INGREDIENT ? c.kinds[i] : 0);
            level.collectItems[i] = static_cast<CollectItems>(c.target == Target::INGREDIENT ? 0 : c.kinds[i]);
        }
        const PrePlayLayout l = prePlayLayout(level, c.blocks);
        EXPECT_EQ(l.ingredients, c.ingr);
        EXPECT_EQ(l.blocks, c.blocksShown);
        EXPECT_EQ(l.score, c.score);
        EXPECT_EQ(l.counts, c.countsOut);
        EXPECT_EQ(l.pictureShown, c.shown);
        EXPECT_FLOAT_EQ(l.pictureX[0], c.x[0]);
        EXPECT_FLOAT_EQ(l.pictureX[1], c.x[1]);
    }
}

class LevelStateFile : public BoardTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        BoardTest::SetUp();
        // The process id gives each test process its own folder, so parallel runs do not overwrite
        // one another's file.
        dir = std::filesystem::temp_directory_path() / ("vantorel_levelstate_" + std::to_string(::getpid()));
        // Ids are reused, so a folder left by an earlier run may still be there.
        std::filesystem::remove_all(dir);
        plat::Paths::setDataDir(dir);
    }
    void TearDown() override {
        // The data directory is pointed away before its folder is deleted.
        plat::Paths::setDataDir({});
        std::filesystem::remove_all(dir);
        BoardTest::TearDown();
    }
};

TEST_F(LevelStateFile, BoardColoursGoOutAndComeBack) {
    // Three columns by two rows; the 00 cell at the end of the first row is the hole, and it gets
    // no item below.
    build("MODE 0\nSIZE 3/2\nLIMIT 0/10\nCOLOR LIMIT 5\nSTARS 10/20/30\n10 10 00\n10 10 10\n");
    put(0, 0, 1);
    put(1, 0, 2);
    put(0, 1, 3);
    put(1, 1, 4);
    put(2, 1, 0);
    const auto colours = LevelDebugger::boardColours(*lm);
    // Cells are listed row by row, so column 2 of row 0 lands at index 2.
    EXPECT_EQ(colours, (std::vector<int32_t>{1, 2, -1, 3, 4, 0})) << "a hole reads -1";
    ASSERT_TRUE(LevelDebugger::SaveMap(colours, lm->maxCols, lm->maxRows));
    EXPECT_EQ(LevelDebugger::stateFile(), dir / "Tarnwick" / "Resources" / "levelstate.txt.txt");
    EXPECT_EQ(*plat::Files::read(LevelDebugger::stateFile()), "1 2 -1 3 4 0 ");

    // Every item is painted 5 first, so the old colours can return only by way of the file.
    for (Item* it : lm->GetItems()) it->SetColor(5);
    auto back = LevelDebugger::LoadMap(lm->maxCols, lm->maxRows);
    ASSERT_TRUE(back);
    // The loaded array is longer than this board's six cells; slots the file did not fill hold -1.
    EXPECT_EQ((*back)[6], -1) << "past the file's end";
    // The result counts the items recoloured: five, since the hole has none.
    EXPECT_EQ(LevelDebugger::applyColours(*lm, *back), 5);
    EXPECT_EQ(LevelDebugger::boardColours(*lm), colours);
}

TEST_F(LevelStateFile, MissingOrBadFileChangesNothing) {
    EXPECT_FALSE(LevelDebugger::LoadMap(9, 9));
    EXPECT_TRUE(plat::Log::contains("Level state: nothing to read"));
    // Values are numbered from 1 in the log, so the x is value 3. One bad value rejects the whole
    // file, including the good numbers before it.
    ASSERT_TRUE(plat::Files::writeAtomic(LevelDebugger::stateFile(), "1 2 x 4"));
    EXPECT_FALSE(LevelDebugger::LoadMap(9, 9));
    EXPECT_TRUE(plat::Log::contains("value 3 is not a number"));
    // More values than the board has room for are read up to the array's end.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "1 ";
    ASSERT_TRUE(plat::Files::writeAtomic(LevelDebugger::stateFile(), many));
    auto c = LevelDebugger::LoadMap(9, 9);
    ASSERT_TRUE(c);
    // Index 98 lies beyond the 81 cells of a 9 by 9 board, so the array is filled further than the
    // board itself needs.
    EXPECT_EQ((*c)[98], 1);
}

}  // namespace
