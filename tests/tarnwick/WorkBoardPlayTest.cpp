// A work day played as the player plays it: drags and taps at screen points
// through the minigame camera, the booster buttons, the score popups, the
// stars and the counters, on the real scene and clip table.
#include "WorkBoardWorld.h"
#include "Tarnwick/LevelFlowRules.h"
#include "Tarnwick/TargetIcon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Tarnwick;

// Adds nothing to the base world; it gives these tests a suite of their own. They share one
// rhythm: set hooks and settings, start the day, wait until the board is ready, act at screen
// points, then run frames until the effect is seen.
class WorkBoardPlay : public WorkBoardWorld {};

TEST_F(WorkBoardPlay, ADragAlongTheHintSwapsThroughTheCameraAndCostsAMove) {
    for (int32_t device : {0, 1}) {
        SCOPED_TRACE(device ? "tablet" : "phone");
        // Set before startDay, so the whole day runs under this device. The lambda copies the
        // number because the hook outlives this pass of the loop.
        GameHooks::get().deviceType = [device] { return device; };
        startDay(1);
        ASSERT_TRUE(boardReady());
        // Both counters are read once the board has settled, so the differences below come from
        // the drag alone.
        const int32_t moves = lm->Limit, made = lm->moveID;
        Move m = hintedMove();
        ASSERT_TRUE(m.mover && m.other);
        drag(screenOf(m.mover), screenOf(m.other));
        // The swap takes some frames to register after the drag, so the test waits for the move
        // number to rise.
        ASSERT_TRUE(runUntil([&] { return lm->moveID == made + 1; }, 2)) << "the drag made a swap";
        EXPECT_EQ(lm->Limit, moves - 1);
        // Matches, falls and refills must finish before the item count means anything.
        ASSERT_TRUE(boardReady(10));
        EXPECT_GT(LevelManager::Score, 0);
        EXPECT_EQ(itemCount(), 64) << "the board is full again";
    }
}

TEST_F(WorkBoardPlay, TheBombButtonArmsAndATapOnTheBoardSpendsIt) {
    // The stock is set before the day starts, so the booster is there to be used when the button
    // is clicked.
    plat::SettingsStore::current().setInt("Bomb", 5);
    startDay(1);
    ASSERT_TRUE(boardReady());
    // Clicking the button just arms the booster. Nothing is spent until a tap on the board picks
    // the item.
    ASSERT_TRUE(harness.click("MiniGame/LevelMiniGame/CanvasMiniGame/Panel_Boosts/Boost_Bomb"));
    ASSERT_EQ(lm->activeBoostType(), BoostType::Bomb);
    Item* target = lm->GetSquare(3, 3)->itemPtr();
    ASSERT_TRUE(target);
    // A checked reference is taken before the tap, since the raw pointer is of no use once the
    // item is destroyed. It turns false at that moment, which is what the test reads later.
    auto gone = target->ref<Item>();
    tap(screenOf(target));
    // The stock drops from 5 to 4 as soon as the tap lands, before the explosion has played out.
    EXPECT_EQ(plat::SettingsStore::current().getInt("Bomb", 0), 4) << "spent at the tap";
    EXPECT_EQ(lm->activeBoostType(), BoostType::None);
    ASSERT_TRUE(boardReady(10));
    EXPECT_FALSE(gone) << "the tapped item went";
    EXPECT_EQ(lm->moveID, 0) << "a booster is not a move";
}

TEST_F(WorkBoardPlay, ALevelPlayedByDragsEndsAndPaysOnce) {
    std::vector<double> pays;
    // Set before the day begins. Each call is recorded, so a second payment would show up as a
    // second entry.
    GameHooks::get().finishMiniGame = [&](double pay, bool, int32_t) { pays.push_back(pay); };
    startDay(1, 500);
    int32_t drags = 0;
    // The bound of 60 drags keeps a level that cannot be won from looping forever.
    while (lm->gameStatus() != GameState::Win && drags < 60) {
        // A board that does not settle again may already be ending the level, so the loop stops
        // and the wait below decides.
        if (!boardReady(10)) break;
        Move m = hintedMove();
        ASSERT_TRUE(m.mover && m.other);
        drag(screenOf(m.mover), screenOf(m.other));
        ++drags;
    }
    ASSERT_TRUE(runUntil([&] { return lm->gameStatus() == GameState::Win; }, 30)) << "after " << drags << " drags";
    ASSERT_EQ(pays.size(), 1u);
    // Pay rises in step with the score up to star3, loses its fraction and is capped at the
    // target. With star3 at 2000, a score of 1000 would pay 250, and 4000 would still pay 500.
    EXPECT_EQ(pays[0], std::min(500.0, std::trunc(500.0 / lm->star3 * LevelManager::Score)));
}

TEST_F(WorkBoardPlay, EachScoreStandsWhereItWasMadeInItsItemsColoursForAFewTenthsOfASecond) {
    startDay(1);
    ASSERT_TRUE(boardReady());
    plat::GameObject* holder = level->findChild("CanvasScore");
    // Destroyed popups can still be listed among the children for a while, so they are filtered
    // out along with hidden ones.
    auto popups = [&] {
        std::vector<plat::GameObject*> out;
        for (auto& c : holder->children())
            if (c->name == "popupScore" && !c->isDestroyed() && c->activeSelf()) out.push_back(c.get());
        return out;
    };
    struct Case {
        int32_t color;
        plat::Color text, outline;  // expected
    };
    // These are the colours the popup template has before a score colour is applied.
    const plat::Color templateText = plat::Color::white(), templateOutline = plat::Color::black();
    // The colour is an index into the level's colour lists, and not each value an item can carry
    // is a valid one. -1 falls back to entry 0, while 555 and 1000 lie outside the lists and leave
    // the template's colours alone.
    const Case cases[] = {
        {2, lm->scoresColors[2], lm->scoresColorsOutline[2]},
        {5, lm->scoresColors[5], lm->scoresColorsOutline[5]},
        {-1, lm->scoresColors[0], lm->scoresColorsOutline[0]},  // counts as the first colour
        {555, templateText, templateOutline},                   // the colour bomb keeps the template's
        {1000, templateText, templateOutline},                  // so does an ingredient
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.color));
        const int32_t before = LevelManager::Score;
        const plat::Vec3 at{1.5f, -2.0f, -0.4f};
        lm->PopupScore(25, at, c.color);
        EXPECT_EQ(LevelManager::Score, before + 25);
        auto shown = popups();
        // Exactly one popup also shows that the one from the case before has gone.
        ASSERT_EQ(shown.size(), 1u);
        plat::GameObject* p = shown.front();
        EXPECT_EQ(p->getComponent<plat::Text>()->text, "25");
        EXPECT_EQ(p->getComponent<plat::Text>()->color, c.text);
        EXPECT_EQ(p->getComponent<plat::Outline>()->effectColor, c.outline);
        EXPECT_NEAR(p->transform.position().x, at.x, 1e-4);
        EXPECT_NEAR(p->transform.position().y, at.y, 1e-4);
        EXPECT_NEAR(p->transform.localScale().x, 1 / 1.5, 1e-4);
        harness.stepSeconds(0.25);
        EXPECT_EQ(popups().size(), 1u) << "still up after a quarter second";
        // Together with the quarter second above this makes 0.35 s, just past the popup's 0.3 s.
        harness.stepSeconds(0.1);
        EXPECT_TRUE(popups().empty()) << "gone after 0.3 s";
    }

    // A swap's line scores each of its items where it stood.
    Move m = hintedMove();
    ASSERT_TRUE(m.mover && m.other);
    // Read before the drag, because the match may destroy the mover.
    const int32_t colour = m.mover->COLOR;
    drag(screenOf(m.mover), screenOf(m.other));
    // A line has at least three items and each makes its own popup, so three must be up at the
    // same moment.
    ASSERT_TRUE(runUntil([&] { return popups().size() >= 3; }, 2));
    for (plat::GameObject* p : popups()) {
        EXPECT_EQ(p->getComponent<plat::Text>()->text, "10");
        EXPECT_EQ(p->getComponent<plat::Text>()->color, lm->scoresColors[static_cast<std::size_t>(colour)]);
    }

    // Without the scene's switch nothing is shown, but the score still counts.
    ASSERT_TRUE(runUntil([&] { return popups().empty(); }, 1));
    lm->showPopupScores = false;
    const int32_t before = LevelManager::Score;
    lm->PopupScore(10, {}, 0);
    EXPECT_EQ(LevelManager::Score, before + 10);
    EXPECT_TRUE(popups().empty());
}

TEST_F(WorkBoardPlay, StarsComeUpOnceEachWithTheirSoundAndANewDayStartsWithout) {
    std::vector<std::string> sounds;
    GameHooks::get().playSound = [&](const std::string& s) { sounds.push_back(s); };
    startDay(1);
    ASSERT_TRUE(boardReady());
    // Score popups are not wanted here; the points still count and still raise the stars.
    lm->showPopupScores = false;
    // The same three objects are looked at again after the second day starts, so a new day has to
    // hide them and not replace them.
    plat::GameObject* star[] = {lm->star1Anim.get(), lm->star2Anim.get(), lm->star3Anim.get()};
    ASSERT_TRUE(star[0] && star[1] && star[2]) << "the scene names the star effects";
    auto shown = [&] {
        std::string s;
        for (auto* o : star) s += o->activeSelf() ? '*' : '.';
        return s;
    };
    auto starSounds = [&] { return std::count(sounds.begin(), sounds.end(), "star"); };
    EXPECT_EQ(shown(), "...");
    // Ten points short: the first 5 leaves the star down, and the second lands exactly on star1
    // and brings it up.
    LevelManager::Score = lm->star1 - 10;
    lm->PopupScore(5, {}, 0);
    EXPECT_EQ(shown(), "...");
    lm->PopupScore(5, {}, 0);
    EXPECT_EQ(shown(), "*..");
    EXPECT_EQ(lm->stars, 1);
    EXPECT_EQ(starSounds(), 1);
    // Adds precisely what is missing, so the second star too is tested on its threshold.
    lm->PopupScore(lm->star2 - LevelManager::Score, {}, 0);
    EXPECT_EQ(shown(), "**.");
    // Goes 50 past star3 to show that overshooting still gives one star and one sound.
    lm->PopupScore(lm->star3 - LevelManager::Score + 50, {}, 0);
    EXPECT_EQ(shown(), "***");
    EXPECT_EQ(lm->stars, 3);
    EXPECT_EQ(starSounds(), 3) << "one sound per star as it comes up";
    lm->PopupScore(10, {}, 0);
    EXPECT_EQ(starSounds(), 3) << "none for a star already up";

    startDay(2);
    EXPECT_EQ(shown(), "...") << "the next day's board has earned no star yet";
}

TEST_F(WorkBoardPlay, LivesGemsAndTheTargetLineShowTheirValues) {
    InitScript::Lifes = 7;  // over the cap of the scene's holder
    InitScript::Gems = 42;
    auto text = [&](const char* name) {
        return level->findChild(std::string("CanvasMiniGame/") + name)->getComponent<plat::Text>()->plainText();
    };
    struct Case {
        int32_t level;
        std::string target;
    };
    // Each line names the score of the full pay and what ends the day early.
    const Case cases[] = {
        {2, "More points, more pay:\nfull pay at 2100 points.\nStars at 700, 1400, 2100"},   // a score level
        {10, "More points, more pay:\nfull pay at 3300 points.\nThe last block ends the day"},  // blocks
        {11, "More points, more pay:\nfull pay at 2700 points.\nThe last fruit down ends the day"},  // ingredients
        {3, "More points, more pay:\nfull pay at 1800 points.\nThe last item ends the day"},   // collect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        startDay(c.level);
        // The texts are refreshed as frames run, so one has to pass before they are read.
        harness.stepFrames(1);
        EXPECT_EQ(text("TargetDescription1"), c.target);
        // What the line promises holds for the level's own money: the score it
        // names pays the whole target, one point less does not.
        const std::string line = text("TargetDescription1");
        // The searched phrase is 12 characters long, so this points at the first digit; stoi then
        // stops at the space after the number.
        const auto at = line.find("full pay at ") + 12;
        const int32_t full = std::stoi(line.substr(at));
        // The full score must pay the target exactly in spite of rounding, and one point less must
        // fall short: 72 at 2099 of 2100 points comes to about 71.97.
        for (int32_t target : {72, 4056, 200}) {
            EXPECT_EQ(earnedPay(target, lm->star3, full), target);
            EXPECT_LT(earnedPay(target, lm->star3, full - 1), target);
        }
        // The 7 lives set above are cut to 5 on the way to the display.
        EXPECT_EQ(text("Lifes"), "5") << "capped to the holder's most";
        EXPECT_EQ(text("Gems"), "42");
    }
}

TEST_F(WorkBoardPlay, TargetIconsShowTheLiveTargetsBesideTheBoardAndCollectedItemsFlyToThem) {
    struct Case {
        int32_t level;
        std::vector<std::pair<std::string, std::string>> icons;  // picture, count shown
    };
    const Case cases[] = {
        {3, {{"item_0", "15"}, {"item_1", "15"}}},            // collect
        {6, {{"ingredient1", "2"}, {"ingredient2", "1"}}},    // fruit
        {4, {{"target_blocks", "9"}}},                        // blocks
        {1, {{"target_score", "1800"}}},                      // score: the points still to make
    };
    plat::GameObject* group = level->findChild("CanvasMiniGame/TargetsGroup");
    ASSERT_TRUE(group);
    auto rectOf = [](const plat::GameObject* o) { return plat::RectTransform::screenRectOf(o, 1280, 720); };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        startDay(c.level);
        ASSERT_TRUE(boardReady());
        // The group is reused from level to level, so a leftover icon would make this count too
        // high.
        ASSERT_EQ(group->childCount(), c.icons.size()) << "one icon per live target, none left from the last level";
        // The first square's position marks the board's left side in screen points, the same units
        // as the icon rectangles.
        const float boardLeft = screenOf(lm->squaresArray.front()->gameObject()->transform.position()).x;
        for (std::size_t i = 0; i < c.icons.size(); ++i) {
            auto& t = lm->targetObject[i];
            TargetIcon* icon = t->guiObj.get();
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->gameObject()->parent(), group);
            EXPECT_EQ(icon->image()->sprite, c.icons[i].first);
            EXPECT_EQ(icon->text()->plainText(), c.icons[i].second);
            // The icon has to fit between the screen's left edge and the board.
            const plat::Rect r = rectOf(icon->gameObject());
            EXPECT_GT(r.x, 0);
            EXPECT_LT(r.right(), boardLeft) << "beside the board, not over it";
        }
    }

    // A collected red item counts down its icon and a copy of it flies there.
    startDay(3);
    ASSERT_TRUE(boardReady());
    Item* red = nullptr;
    // The loop keeps the last item of colour 0; which one it is does not matter, but there must be
    // one.
    for (Item* it : lm->GetItems())
        if (it->COLOR == 0) red = it;
    ASSERT_TRUE(red);
    lm->CheckCollectedTarget(red->gameObject());
    harness.stepFrames(1);
    TargetIcon* icon = lm->targetObject[0]->guiObj.get();
    // The first target goes from 15 to 14 while the second stays at 15, so the item was counted
    // for its own colour alone.
    EXPECT_EQ(icon->text()->plainText(), "14");
    EXPECT_EQ(lm->targetObject[1]->guiObj->text()->plainText(), "15");
    plat::GameObject* copy = harness.scene().find("FlyingItem");
    ASSERT_TRUE(copy);
    // The copy destroys itself on arrival, so a checked reference is used to notice when it has
    // gone.
    plat::Ref<plat::GameObject> flying = copy->ref();
    plat::Vec3 last = copy->transform.position();
    // The position is noted on each check while the copy lives, because it cannot be asked for
    // once the copy is gone. The last one noted is where it landed.
    ASSERT_TRUE(runUntil([&] {
        if (flying) last = flying->transform.position();
        return !flying;
    }, 3));
    const plat::Rect r = rectOf(icon->gameObject());
    const plat::Vec2f landed = screenOf(last);
    EXPECT_TRUE(r.contains(landed)) << "landed at " << landed.x << "," << landed.y << " beside an icon at " << r.x << ","
                                    << r.y;

    // A lost level crosses the icons of what is not done.
    lm->Limit = 0;
    LevelManager::Score = 0;
    lm->CheckWinLose();
    harness.stepFrames(2);
    // The pointer from before is still good: losing the level marks the existing icon and does not
    // build a new one.
    EXPECT_TRUE(icon->checkShown());
    EXPECT_EQ(icon->checkObject->getComponent<plat::Image>()->sprite, "target_failed");
}
