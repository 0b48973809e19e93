/*
 * Google Test cases for the job search panel, run on a new game with the panel opened from the
 * HUD. A tab lists catalogue jobs as rows named by job id; choosing a row fills the texts for
 * needs and gains and decides whether the job can be taken. The tests follow that path from
 * listing to hiring, then check the refusals, the point rules, the way to a workplace and closing.
 * Listing a tab again builds new offers, so a row or job object kept from before may no longer be
 * the one on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Job.h"
#include "platform/Numbers.h"
#include "screens/Panel_FindWork.h"
#include "tests/support/SceneWorld.h"

namespace {

const std::string kPanel = "Game/HUD/Panel_FindWork/";

// Each test starts on the first tab with its rows already built, since SetUp opens the panel as a
// player would.
class FindWorkScreen : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        screen = hudAt("Panel_FindWork")->getComponent<Panel_FindWork>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(harness.click("Game/HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_FindWork"));
    }
    // Searches only the tab now listed and gives null for a job on another one. Look a row up
    // again after showPanel, which rebuilds the list.
    plat::GameObject* row(const std::string& jobId) const {
        for (plat::GameObject* r : screen->list_jobObjects)
            if (r->name == jobId) return r;
        return nullptr;
    }
    // Presses the offer's row as the player would.
    void choose(const std::string& jobId) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on after the failure is recorded.
        plat::GameObject* r = row(jobId);
        ASSERT_TRUE(r) << jobId << " is not listed";
        ASSERT_TRUE(r->getComponent<plat::Button>()->click());
    }
    std::string rowText(plat::GameObject* r, const char* child) const {
        return r->findChild(child)->getComponent<plat::Text>()->text;
    }
    std::string needs() const { return text(screen->text_requiredPoints); }
    std::string gives() const { return text(screen->text_getPoints); }
    bool canTake() const { return screen->buttonGetWork->interactable; }

    Panel_FindWork* screen = nullptr;
};

TEST_F(FindWorkScreen, EachTabListsItsLinesOfWorkCheapestFirst) {
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_NE(std::find(hub->storySteps.begin(), hub->storySteps.end(), 8), hub->storySteps.end());
    // Indexed by tab minus one; the first tab gathers four lines of work and the others have one
    // each.
    const std::vector<lineOfWork> lines[] = {{lineOfWork::none, lineOfWork::IT, lineOfWork::sales, lineOfWork::design},
                                             {lineOfWork::showBusiness},
                                             {lineOfWork::politics},
                                             {lineOfWork::sport},
                                             {lineOfWork::criminal}};
    // Tab 6 has no lines and is selected by a direct call. It must give an empty list, no focus
    // mark and closed buttons.
    for (int32_t tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        if (tab == 1) {
            // the HUD opened it
        } else if (tab <= 5) {
            ASSERT_TRUE(harness.click(kPanel + "Tabs/Button_Tab_" + std::to_string(tab)));
        } else {
            screen->selectTabAction(tab);
        }
        // Gives the scene a frame to drop the rows of the previous tab before the children are
        // counted.
        harness.stepFrames(1);
        std::size_t expected = 0;
        // The expected number is counted from the catalogue, so added jobs do not break the test.
        // The tab check comes first because lines has no entry for tab 6.
        for (const auto& [id, job] : DataGame::dict_Jobs)
            if (tab <= 5 && std::count(lines[tab - 1].begin(), lines[tab - 1].end(), job->lineOfWork)) ++expected;
        ASSERT_EQ(screen->list_jobObjects.size(), expected);
        EXPECT_EQ(hudAt("Panel_FindWork/ScrollRect/Content")->childCount(), expected + 1) << "old rows are gone";
        double lastPay = 0;
        for (plat::GameObject* r : screen->list_jobObjects) {
            const auto& job = *DataGame::dict_Jobs.get(r->name);
            // Equal pay is allowed; only a drop from one row to the next breaks the order.
            EXPECT_GE(job.profitDay, lastPay) << r->name;
            lastPay = job.profitDay;
            EXPECT_EQ(rowText(r, "Text_Profit"), plat::numberText(job.profitDay) + "$");
        }
        for (int32_t mark = 1; mark <= 5; ++mark)
            EXPECT_EQ(hudAt("Panel_FindWork/Tabs/Button_Tab_" + std::to_string(mark) + "/Focus")->activeSelf(),
                      mark == tab);
        // Changing tabs clears the choice, so no offer can be taken until a row is pressed.
        EXPECT_FALSE(screen->buttonGetWork->interactable);
        EXPECT_FALSE(screen->buttonFindWork->interactable);
    }
    // Goes back from the empty tab to check exact rows and their texts.
    screen->showPanel(1);
    ASSERT_GE(screen->list_jobObjects.size(), 3u);
    plat::GameObject* first = screen->list_jobObjects[0];
    EXPECT_EQ(first->name, "job_6");
    EXPECT_EQ(rowText(first, "Text_Name"), "Room Cleaner");
    EXPECT_EQ(rowText(first, "Text_Profit"), "70$");
    EXPECT_EQ(rowText(first, "Text_Graph"), "3/1");
    EXPECT_EQ(rowText(first, "Text_NameCompany"), "");
    EXPECT_EQ(screen->list_jobObjects[1]->name, "job_4");
    EXPECT_EQ(screen->list_jobObjects[2]->name, "job_3");
}

// Covers hiring and what follows: the job is stored and saved, a message and a story step are
// added, and further offers are refused.
TEST_F(FindWorkScreen, AJoblessPlayerTakesAnOfferWithoutRequirements) {
    choose("job_2");
    EXPECT_TRUE(row("job_2")->findChild("ImageFocus")->activeSelf());
    EXPECT_EQ(needs(), "Energy -55/day\nNo work experience...");
    EXPECT_EQ(gives(), "Points Career +1");
    ASSERT_TRUE(canTake());
    // Choosing another row moves the focus.
    choose("job_3");
    EXPECT_FALSE(row("job_2")->findChild("ImageFocus")->activeSelf());
    EXPECT_TRUE(row("job_3")->findChild("ImageFocus")->activeSelf());
    choose("job_2");

    // Holds on to the offer so that later checks can compare the very object, even after the list
    // has been rebuilt.
    const std::shared_ptr<Job> offer = screen->selectedJob;
    // Earlier writes are dropped so that any write found afterwards comes from taking the job.
    save->clearWrites();
    ASSERT_TRUE(harness.click(kPanel + "Panel_Detail/Button_GetWork"));
    EXPECT_EQ(player->jobData, offer) << "the offer object itself becomes the job";
    EXPECT_EQ(player->jobData->dayWork, 1);
    EXPECT_FALSE(canTake());
    EXPECT_FALSE(save->writes().empty());
    ASSERT_FALSE(player->list_textInfo.empty());
    EXPECT_NE(player->list_textInfo.back().text.find("You have got a new job!"), std::string::npos);
    EXPECT_EQ(player->list_textInfo.back().title, player->namePlayer);
    EXPECT_EQ(hub->storySteps.back(), 9);

    // A new listing builds fresh offers; the job held stays the object that was hired.
    screen->showPanel(1);
    EXPECT_NE(DataGame::dict_Jobs.get("job_2"), offer);
    EXPECT_EQ(player->jobData, offer);

    // Now employed: every offer is closed, the held one with its own reason.
    choose("job_3");
    EXPECT_FALSE(canTake());
    EXPECT_EQ(gives(), "Points Career +1\nYou must first quit your current job...");
    // The catalogue now has a different job_2 object, yet it is still recognised as the job the
    // player holds.
    choose("job_2");
    EXPECT_FALSE(canTake());
    EXPECT_EQ(gives(), "Points Career +1\nYou have already get this job...");
    // Bypasses the closed button to show that the action refuses by itself.
    screen->getWorkAction();
    EXPECT_EQ(player->jobData, offer) << "a stray take does not replace the job";
}

// Tests both sides of the limit: 14 of 15 career points is refused, 15 of 15 is accepted. The held
// points stand in brackets after the need.
TEST_F(FindWorkScreen, UnmetRequirementsShowTheNeedTheHeldPointsAndTheRefusal) {
    player->points_totalWork = 14;
    choose("job_5");  // Waiter: 15 career points
    EXPECT_EQ(needs(), "Energy -60/day\nPoints Career - 15 (14)\nNot enough experience points...");
    EXPECT_NE(screen->text_requiredPoints->text.find("<color="), std::string::npos);
    EXPECT_FALSE(canTake());
    EXPECT_TRUE(screen->buttonFindWork->interactable);
    EXPECT_EQ(gives(), "Points Career +1\n");
    EXPECT_FALSE(harness.click(kPanel + "Panel_Detail/Button_GetWork"));
    screen->getWorkAction();
    // Being jobless means a job object with an empty id, not a null pointer.
    EXPECT_TRUE(player->jobData->id.empty()) << "still jobless";

    player->points_totalWork = 15;
    // The row is chosen again because the texts and the button are worked out at the moment of
    // choosing.
    choose("job_5");
    EXPECT_EQ(needs(), "Energy -60/day\nPoints Career - 15 (15)");
    EXPECT_TRUE(canTake());
}

// The look adds 10 to a bare charm of 10, so the label shows 20 against a need of 15, yet the
// offer is refused. Only raising the bare points to 15 opens it.
TEST_F(FindWorkScreen, CharmIsShownWithTheLookBonusButJudgedOnTheBarePoints) {
    player->points_totalWork = 55;
    player->points_charm = 10;
    structClothesPlayer look;
    look.points_charm = 10;
    player->clothes.set("look_test", look);
    // Must match the key used in the clothes map above, or the bonus would not be found.
    player->idLook = "look_test";
    choose("job_11");  // Assistant Manager: 55 career, 15 charm
    EXPECT_EQ(needs(), "Energy -40/day\nPoints Career - 55 (55)\nPoints Attractiveness - 15 (20)\n"
                       "Not enough experience points...");
    EXPECT_FALSE(canTake());
    player->points_charm = 15;
    choose("job_11");
    EXPECT_TRUE(canTake());
}

TEST_F(FindWorkScreen, ThePointsAJobGivesFollowItsLineAndTheExtraPoint) {
    struct Case {
        const char* tab;
        const char* job;
        const char* gives;
    };
    // This factor is the number of points shown for the job's main skill; setting it to 2 further
    // down turns +1 into +2.
    player->coefPoints = 1;
    for (const Case& c : {Case{"4", "job_50", "Points Strenght +1"}, Case{"2", "job_100", "Points Popularity +1"},
                          Case{"3", "job_150", "Points Popularity +1"}, Case{"5", "job_200", "Points Criminal +1"},
                          Case{"1", "job_19", "Points Career +1\nPopularity +1"}}) {
        screen->showPanel(std::stoi(c.tab));
        choose(c.job);
        // Requirements are not met by a new player, hence the closing line break.
        EXPECT_EQ(gives(), std::string(c.gives) + (canTake() ? "" : "\n")) << c.job;
    }
    player->coefPoints = 2;
    screen->showPanel(4);
    choose("job_50");
    // The expected text is 19 characters long, so cutting at 20 also shows that nothing follows
    // the line break.
    EXPECT_EQ(gives().substr(0, 20), "Points Strenght +2\n");
}

TEST_F(FindWorkScreen, ClosingFreesTheMapAndTheWorkplaceButtonNeedsACompany) {
    choose("job_2");
    // A copy of the camera targets, compared after the press to show that none was added.
    const auto glides = hub->cameraTargets;
    ASSERT_TRUE(harness.click(kPanel + "Panel_Detail/Button_FindWork"));
    EXPECT_EQ(hub->cameraTargets, glides) << "catalogue offers have no workplace";

    // An offer of one of the player's companies shows its building with a marker on it.
    ASSERT_FALSE(player->companies.empty());
    const auto company = player->companies.begin()->second;
    plat::GameObject* markerTemplate = harness.scene().createObject("MarkerTemplate");
    markerTemplate->tag = "locationTarget";
    // Kept inactive so that an active marker on the building proves that placing it also switched
    // it on.
    markerTemplate->setActive(false);
    testAccess(*hub).locationTarget() = markerTemplate;
    // A copy, so that giving it a company does not alter the catalogue's own job.
    auto offer = std::make_shared<Job>(*DataGame::dict_Jobs.get("job_2"));
    offer->idCompany = company->id;
    // Passed in directly because no row stands for this offer.
    screen->selectJobSearch(true, offer);
    ASSERT_TRUE(harness.click(kPanel + "Panel_Detail/Button_FindWork"));
    EXPECT_EQ(hub->cameraTargets.back(), company->idBuild);
    plat::GameObject* building = place(company->idBuild)->gameObject();
    plat::GameObject* marker = building->findChild("locationTarget");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->tag, "locationTarget");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform.localPosition(), (plat::Vec3{0, 1, 0}));
    ASSERT_TRUE(harness.click(kPanel + "Button_Close"));
    EXPECT_FALSE(hudAt("Panel_FindWork")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    // The markers are looked for one frame after closing, when their removal has taken effect.
    harness.stepFrames(1);
    EXPECT_TRUE(harness.scene().findWithTag("locationTarget").empty()) << "closing removes the markers";
}

}  // namespace
