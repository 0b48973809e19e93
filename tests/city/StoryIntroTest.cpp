/*
 * Checks the hero's speech bubble, the tutorial steps and the intro drive of a new game. A line
 * goes through player->updateTextInfo into list_textInfo; the one being typed stands in
 * textInfo_1, and timeCountPrintEffect writes it into the bubble one character a tick. Most typing
 * tests cancel the timed chain and tick by hand, so that the counts are exact. The tutorial stands
 * at player->currentNumberStoryTask, which setDoneStoryTask moves on, while hub->timer() runs a
 * clock step by hand. Intro starts from the name entry instead of newGame(), because the drive
 * itself is under test.
 */
#include <gtest/gtest.h>

#include "city/CameraRace.h"
#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "content/StoryTask.h"
#include "platform/Camera.h"
#include "platform/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Leaves a running game with an empty queue, no tutorial step and the bubble closed, so the first
// say() starts typing at once.
class Bubble : public SceneHubWorld {
protected:
    void SetUp() override {
        SceneHubWorld::SetUp();
        // Set before newGame(), so the game already starts with the plainer graphics.
        settings->setInt("detailedGraphics", 0);
        newGame();
        player->currentNumberStoryTask = 0;  // no tutorial line in the way
        ui->closePanelInfoAction();
        player->list_textInfo.clear();
        player->currentIndexText = 0;
        hub->trafficFolder()->setActive(false);  // costly to drive headless, and not what this is about
    }
    // One typewriter tick as the timed chain runs it (the chain itself is not run: no frames pass).
    void tick(int n = 1) {
        // Tests that count ticks cancel timerPrintEffect after their last say(), because starting
        // a line also starts the timed chain.
        for (int i = 0; i < n; ++i) hub->timeCountPrintEffect(false);
    }
    void say(const std::string& line) { player->updateTextInfo(line, "Alex", true, true, false, false); }
    // Gives the title, a line break and the characters typed so far, so "Alex\n" means that
    // nothing of the line is written yet.
    std::string typed() { return text(testAccess(*ui).textInfo()); }
};

// Character i is written at tick i + 5. "Hi" with its blanks has indices 0 to 30, so H comes at
// tick 5, the last blank at tick 35, and tick 36 finds nothing left and ends the line.
TEST_F(Bubble, ALineTypesOneCharacterATickAfterAFifthOfATenthAndThenStaysUp) {
    say("Hi");  // with the queue's 29 blanks: 31 characters; tick 0 ran already
    hub->cancelInvoke("timerPrintEffect");
    EXPECT_TRUE(testAccess(*ui).panel_Info()->activeSelf());
    EXPECT_EQ(typed(), "Alex\n");
    tick(4);  // ticks 1..4
    EXPECT_EQ(typed(), "Alex\n");
    tick();  // tick 5 writes character 0
    EXPECT_EQ(typed(), "Alex\nH");
    tick();
    EXPECT_EQ(typed(), "Alex\nHi");
    tick(29);  // up to tick 35: the last blank
    EXPECT_EQ(typed(), "Alex\nHi" + std::string(29, ' '));
    EXPECT_TRUE(hub->bubbleTyping());
    tick();  // tick 36 completes it
    EXPECT_FALSE(hub->bubbleTyping());
    // The counter holds the number of the next tick. Completing the line sets it back, and the
    // same tick then counts once.
    EXPECT_EQ(testAccess(*hub).timeValuePrint(), 1);
    EXPECT_TRUE(testAccess(*ui).panel_Info()->activeSelf()) << "the bubble stays up until it is closed";
    EXPECT_EQ(typed(), "Alex\nHi" + std::string(29, ' '));
    EXPECT_TRUE(player->list_textInfo.empty());
}

TEST_F(Bubble, AQueuedLineFollowsFourTicksAfterTheFirstCompletes) {
    say("Hi");
    say("Yo");  // waits its turn
    hub->cancelInvoke("timerPrintEffect");
    // "Hi" is typed at tick 36 and, with a line behind it, kept up to be read
    // (2 s and 60 ms a letter); the tick that ends its reading starts "Yo".
    tick(105);
    EXPECT_EQ(player->textInfo_1, "Hi" + std::string(29, ' '));
    EXPECT_EQ(typed(), "Alex\nHi" + std::string(29, ' '));
    // The reading time counts from the start of the line and leaves out the blanks: 2 s + 2 × 0.06
    // s = 2.12 s, or 106 ticks of 0.02 s. Tick 0 ran inside say(), so the 105 above end just short
    // of it.
    tick();
    EXPECT_EQ(player->textInfo_1, "Yo" + std::string(29, ' '));
    EXPECT_TRUE(hub->bubbleTyping());
    // Starting "Yo" runs its tick 0, and the tick that started it counts as well. Ticks 2, 3 and 4
    // therefore write nothing and tick 5 writes the Y, four ticks from here instead of five.
    EXPECT_EQ(testAccess(*hub).timeValuePrint(), 2);
    tick(3);
    EXPECT_EQ(typed(), "Alex\n");
    tick();
    EXPECT_EQ(typed(), "Alex\nY");
}

// Eight ticks bring the first line only to "Firs" when the bubble is closed. The rest is dropped,
// and the next tick opens the bubble again for the second line, with no reading time between.
TEST_F(Bubble, ClosingTheBubbleEndsTheLineAtTheNextTickAndTheNextOneStarts) {
    say("First line");
    say("Second line");
    hub->cancelInvoke("timerPrintEffect");
    tick(8);
    ui->closePanelInfoAction();
    tick();
    EXPECT_EQ(player->textInfo_1, "Second line" + std::string(29, ' '));
    EXPECT_TRUE(testAccess(*ui).panel_Info()->activeSelf());
}

// Here the chain is left to run by frames. The line needs 36 ticks, about 0.72 s, so one second is
// enough; with nothing queued behind it, the chain must then stop calling itself.
TEST_F(Bubble, TheTimedChainTypesTheWholeLineAndStops) {
    say("Hi");
    harness.stepSeconds(1.0, 0.02f);
    EXPECT_EQ(typed(), "Alex\nHi" + std::string(29, ' '));
    EXPECT_FALSE(hub->bubbleTyping());
    EXPECT_FALSE(hub->isInvoking("timerPrintEffect"));
    EXPECT_EQ(testAccess(*hub).timeValuePrint(), 0);
}

using StorySteps = Bubble;

TEST_F(StorySteps, OnlyTheCurrentStepCompletesAndItsNextLineIsSaid) {
    player->currentNumberStoryTask = 4;
    // Forgets the writes made by the new game, so whatever is recorded from here on comes from the
    // step.
    save->clearWrites();
    hub->setDoneStoryTask(5);
    EXPECT_EQ(player->currentNumberStoryTask, 4);
    EXPECT_TRUE(save->writes().empty());

    hub->setDoneStoryTask(4);
    EXPECT_EQ(player->currentNumberStoryTask, 5);
    EXPECT_FALSE(save->writes().empty());
    // Only the beginning is compared, because the queue adds blanks after the line. rfind with
    // position 0 matches at the very start or not at all.
    EXPECT_EQ(player->textInfo_1.rfind(DataGame::dict_StoryTasks.at(5)->textOfTask.front(), 0), 0u);
    EXPECT_EQ(typed(), "Find a cafe\n");
    hub->setDoneStoryTask(4);
    EXPECT_EQ(player->currentNumberStoryTask, 5) << "a step is done once";

    // Nothing before the tutorial starts or for a step the catalogue lacks.
    for (int32_t c : {0, 31}) {
        // The step asked for is also the current one, so the check for the current step cannot be
        // what refuses it here.
        player->currentNumberStoryTask = c;
        hub->setDoneStoryTask(c);
        EXPECT_EQ(player->currentNumberStoryTask, c);
    }
}

// Step 30 needs no action from the player: the next clock step completes it, sets the number to 0,
// pays 1000 and uploads to the rich list. Once the number is 0, asking for step 30 again must
// neither complete nor pay anything.
TEST_F(StorySteps, TheLastStepCompletesAtTheNextTickAndPaysItsBonusOnce) {
    player->currentNumberStoryTask = 29;
    hub->setDoneStoryTask(29);
    EXPECT_EQ(player->currentNumberStoryTask, 30);
    EXPECT_NE(player->textInfo_1.find("Cool! Keep up the good work."), std::string::npos);

    const double before = player->balance;
    const int uploads = richList->uploads;
    hub->timer();
    EXPECT_EQ(player->currentNumberStoryTask, 0) << "the tutorial is done";
    EXPECT_DOUBLE_EQ(player->balance, before + 1000);
    EXPECT_GT(richList->uploads, uploads);
    hub->setDoneStoryTask(30);
    hub->timer();
    EXPECT_DOUBLE_EQ(player->balance, before + 1000);

    // While a results bubble is typed the last step waits.
    player->currentNumberStoryTask = 30;
    // The step is put back to 30 by hand, so only the dialog flag stands between it and
    // completion.
    testAccess(*hub).dialogTimer() = true;
    hub->timer();
    EXPECT_EQ(player->currentNumberStoryTask, 30);
}

// The clock step itself looks at the food, and an open screen does not hold it back, unlike the
// first line after Continue, which waits for a free map.
TEST_F(StorySteps, EnoughFoodCompletesStepSevenEvenWithAScreenOpen) {
    player->currentNumberStoryTask = 7;
    player->food = 85;
    hub->setMode(modeGame::openedMenu);
    hub->timer();
    EXPECT_EQ(player->currentNumberStoryTask, 8);
}

TEST_F(StorySteps, AStepWithoutLinesCompletesSilently) {
    // The catalogue is static and this pointer leads to its own entry, so emptying the lines
    // changes them for every test. They are copied first and put back before the checks.
    auto step = DataGame::dict_StoryTasks.at(6);
    const auto lines = step->textOfTask;
    step->textOfTask.clear();
    player->currentNumberStoryTask = 5;
    hub->setDoneStoryTask(5);
    step->textOfTask = lines;
    EXPECT_EQ(player->currentNumberStoryTask, 6);
    EXPECT_EQ(player->textInfo_1, "");
}

TEST_F(StorySteps, EachMarkPointsAtTheButtonItsStepNeeds) {
    const auto a = testAccess(*hub);
    // Several steps share the navigation mark. Step 2 has none, so its row expects every mark to
    // be off.
    const std::pair<int32_t, plat::GameObject*> marks[] = {
        {1, a.tutorialMark_buttonOpenActionsBuild()}, {3, a.tutorialMark_buttonMenu()},
        {4, a.tutorialMark_buttonNavigation()},       {12, a.tutorialMark_buttonNavigation()},
        {15, a.tutorialMark_buttonNavigation()},      {23, a.tutorialMark_buttonNavigation()},
        {25, a.tutorialMark_buttonNavigation()},      {8, a.tutorialMark_buttonFindJob()},
        {10, a.tutorialMark_buttonCharacterMenu()},   {18, a.tutorialMark_buttonEvents()},
        {28, a.tutorialMark_buttonTasks()},           {2, nullptr},
    };
    const std::vector<plat::GameObject*> fields = {
        a.tutorialMark_buttonOpenActionsBuild(), a.tutorialMark_buttonMenu(),
        a.tutorialMark_buttonNavigation(),       a.tutorialMark_buttonFindJob(),
        a.tutorialMark_buttonCharacterMenu(),    a.tutorialMark_buttonEvents(),
        a.tutorialMark_buttonTasks()};
    // Checked first, because the loop below reads each mark through its pointer.
    for (plat::GameObject* f : fields) ASSERT_TRUE(f) << "every mark is in the scene";
    for (const auto& [step, mark] : marks) {
        player->currentNumberStoryTask = step;
        hub->visualTutorialEdit();
        // All the marks are looked at for each step, so one left on from the row before is caught
        // as well.
        for (plat::GameObject* f : fields) EXPECT_EQ(f->activeSelf(), f == mark) << "step " << step;
    }
}

TEST_F(StorySteps, AfterContinueTheCurrentLineIsSaidOnceWhenTheMapIsFree) {
    player->currentNumberStoryTask = 5;
    // Saved before leaving for the menu, so that Continue has step 5 to come back to.
    player->saveData(false);
    ASSERT_TRUE(MainMenu::exitInMainMenu(*hub));
    harness.stepFrames(1);
    // Set before Continue, because the first clock tick already runs inside that call.
    hub->setMode(modeGame::openedMenu);  // a screen open at the first tick: the line waits
    menu->continueAction();
    EXPECT_EQ(player->currentNumberStoryTask, 5);
    EXPECT_TRUE(player->textInfo_1.empty());
    // The flag stays up while the line waits; it is what lets a later tick still say it. Saying
    // the line takes it down, and so the two extra ticks at the end add nothing to the queue.
    EXPECT_TRUE(hub->firstLaunch());

    hub->setMode(modeGame::none);
    hub->timer();
    const std::string& line = DataGame::dict_StoryTasks.at(5)->textOfTask.front();
    EXPECT_EQ(player->textInfo_1.rfind(line, 0), 0u);
    EXPECT_FALSE(hub->firstLaunch());
    EXPECT_TRUE(testAccess(*ui).buttonCurrentTask()->gameObject()->activeSelf());
    const std::size_t queued = player->list_textInfo.size();
    hub->timer();
    hub->timer();
    EXPECT_EQ(player->list_textInfo.size(), queued) << "said once";
}

// Stops at the title menu after the base setup, so each test begins its own game through the name
// entry.
class Intro : public SceneHubWorld {
protected:
    void SetUp() override {
        SceneHubWorld::SetUp();
        settings->setInt("detailedGraphics", 0);
    }
    // The name entry of a new game, as the player leaves it.
    void enterName(const std::string& name) {
        ASSERT_TRUE(menu->enteredName);
        menu->enteredName->setTextWithoutNotify(name);
        menu->saveNameAction();
        harness.stepFrames(1);
        // The traffic is not what these are about, and costly to drive headless.
        hub->trafficFolder()->setActive(false);
    }
    // True only when all three parts show. Its opposite does not prove that all are hidden, which
    // is why the drive test checks them one by one.
    bool hudShown() const {
        return testAccess(*ui).UpperUI()->activeSelf() && testAccess(*ui).ControlUI()->activeSelf() && testAccess(*ui).LowerUI()->activeSelf();
    }
};

// Follows one drive from start to end: first the hidden HUD, the intro camera and the car, then
// the queued lines, the arrival, and last the return of the normal scene with step 1.
TEST_F(Intro, ANewGameDrivesTheIntroCarForTwentyFiveSecondsThenStartsTheTutorial) {
    enterName("Alex");
    EXPECT_TRUE(hub->introRunning());
    EXPECT_TRUE(hub->firstLaunchGame());
    EXPECT_LT(testAccess(*hub).timeValue(), 1.5f) << "the clock runs from 0";
    EXPECT_FALSE(testAccess(*ui).UpperUI()->activeSelf() || testAccess(*ui).ControlUI()->activeSelf() || testAccess(*ui).LowerUI()->activeSelf());
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_TRUE(testAccess(*hub).cameraIntro_1()->enabled());

    plat::GameObject* car = testAccess(*hub).currentCarIntroObject();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->name, "Car_6A");
    EXPECT_EQ(car->parent()->name, "Intro_Start1");
    EXPECT_EQ(testAccess(*hub).cameraIntro_1()->gameObject()->getComponent<CameraRace>()->objectFollow.get(), car);
    auto* ai = car->getComponent<CarDriverAI>();
    EXPECT_TRUE(ai->enabled());
    EXPECT_EQ(ai->mode, modeCarRace::race);
    EXPECT_FALSE(ai->myCar);
    // This comes to 9.375, half of the model's top speed after scaling by 0.125.
    EXPECT_FLOAT_EQ(car->getComponent<CarDriver>()->speedMax, 150 * 0.125f * 0.5f);  // the model's top speed 150

    // The first line is already being typed but keeps its place in the queue until it is done, so
    // all four are counted.
    ASSERT_EQ(player->list_textInfo.size(), 4u);
    EXPECT_EQ(player->list_textInfo[0].text,
              "Hello Alex! It so happened that I kept all my savings in stocks of a large company." +
                  std::string(89 + 29, ' '));
    EXPECT_EQ(player->list_textInfo[3].title, "Intro");
    // The tutorial waits at 0 while the car drives and moves to 1 only when the intro ends.
    EXPECT_EQ(player->currentNumberStoryTask, 0);

    harness.stepSeconds(20.0, 0.05f);
    EXPECT_TRUE(hub->introRunning());
    EXPECT_FALSE(testAccess(*ui).buttonCurrentTask()->gameObject()->activeSelf());
    EXPECT_LT(plat::Vec3::distance(car->transform.position(), object("Intro_Finish1")->transform.position()), 5)
        << "the car has driven to the start flat";
    // Together with the 20 seconds above this makes 25.5, just past the end of the drive.
    harness.stepSeconds(5.5, 0.05f);

    EXPECT_FALSE(hub->introRunning());
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(testAccess(*hub).cameraIntro_1()->enabled());
    // Both the hub's handle and the object under the start point must be gone, or a car would be
    // left standing in the scene.
    EXPECT_EQ(testAccess(*hub).currentCarIntroObject(), nullptr);
    EXPECT_EQ(object("Intro_Start1")->childCount(), 0u);
    EXPECT_EQ(player->currentNumberStoryTask, 1);
    // By the next clock tick the hero has said step 1 and its mark points at the button.
    harness.stepSeconds(1.0, 0.05f);
    EXPECT_TRUE(testAccess(*hub).tutorialMark_buttonOpenActionsBuild()->activeSelf());
    bool said = false;
    for (const auto& entry : player->list_textInfo)
        said = said || entry.text.rfind(DataGame::dict_StoryTasks.at(1)->textOfTask.front(), 0) == 0;
    // The intro's own lines may still be ahead of it, so the line of step 1 counts whether it is
    // still queued or already in the bubble.
    EXPECT_TRUE(said || player->textInfo_1.rfind(DataGame::dict_StoryTasks.at(1)->textOfTask.front(), 0) == 0);
    EXPECT_TRUE(testAccess(*ui).buttonCurrentTask()->gameObject()->activeSelf());
}

// A name is plain text in the intro's greeting and the bubble's title, at
// every step of the typing as at its end.
TEST_F(Intro, TheNamesTagsShowAsTypedInTheGreetingAndTheTitle) {
    // Twenty characters: a complete size tag and, at the end, an open "<b" that could run into the
    // text after the name if it were read as markup.
    const std::string name = "<size=200>B</size><b";  // the longest name the entry takes
    enterName(name);
    ASSERT_FALSE(player->list_textInfo.empty());
    const std::string greeting = "Hello " + name + "! It so happened";
    hub->cancelInvoke("timerPrintEffect");
    std::string shown;
    // The limit ends the loop even if the typing never does. The greeting is 42 characters long,
    // so 200 ticks show it in full.
    for (int i = 0; i < 200 && hub->bubbleTyping(); ++i) {
        hub->timeCountPrintEffect(false);
        if (!hub->bubbleTyping()) break;
        shown = text(testAccess(*ui).textInfo());
        const std::string want = "Intro\n" + greeting;
        // Compares only as far as both strings reach: at first the typed part against the start of
        // the greeting, later the whole greeting against the start of a longer text.
        ASSERT_EQ(shown.substr(0, std::min(shown.size(), want.size())), want.substr(0, shown.size())) << i;
        // A run of size 200 would mean that the tag in the name had been obeyed instead of shown.
        for (const auto& run : plat::parseRichText(testAccess(*ui).textInfo()->text)) ASSERT_NE(run.size, 200) << shown;
    }
    EXPECT_NE(shown.find(greeting), std::string::npos) << shown;

    // The greeting may still be unfinished. Without emptying both, the new line would wait behind
    // it and its title would not be up yet.
    player->list_textInfo.clear();
    player->textInfo_1.clear();
    player->updateTextInfo("So I am here!", player->namePlayer, true, true, false, false);
    const std::string title = text(testAccess(*ui).textInfo());
    EXPECT_EQ(title.substr(0, title.find('\n')), name) << title;
    for (const auto& run : plat::parseRichText(testAccess(*ui).textInfo()->text)) EXPECT_NE(run.size, 200);
}

TEST_F(Intro, ContinuingASavedGamePlaysNoIntro) {
    enterName("Alex");
    // Lets the 25-second drive finish, so the game being left already stands at step 1.
    harness.stepSeconds(26.0, 0.1f);
    ASSERT_FALSE(hub->introRunning());
    ASSERT_TRUE(MainMenu::exitInMainMenu(*hub));
    harness.stepFrames(1);
    menu->continueAction();
    harness.stepFrames(1);
    EXPECT_FALSE(hub->introRunning());
    EXPECT_EQ(testAccess(*hub).currentCarIntroObject(), nullptr);
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    // The test makes no save of its own, so the step must have been kept by the game itself.
    EXPECT_EQ(player->currentNumberStoryTask, 1) << "the saved step";
}

}  // namespace
