/*
 * Covers three small screens on top of a new game: the end-of-day summary, the yes/no popup and
 * the privacy button. The summary test fills the player's list of lines and reads back the rows
 * built from it. The popup test asks two questions in a row and clicks through the HUD to see
 * whose callback runs. The privacy test swaps in an opener that records addresses, so no browser
 * is needed.
 */
#include <gtest/gtest.h>

#include "platform/UrlOpener.h"
#include "screens/Panel_InfoEndDay.h"
#include "screens/PrivacyPolicy.h"
#include "screens/Popup_YesNo.h"
#include "tests/support/SceneWorld.h"

namespace {

class Screens : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
    }
};

TEST_F(Screens, TheSummaryGroupsProfitExpensesOtherAndEventsInThatOrder) {
    // The kinds are mixed on purpose, so the rows come out right only if they are regrouped.
    // Within a kind the order of this list is kept: "Today is a day off!" stays before "Work". The
    // kind 7 is none of the named ones and gets no row, so seven lines give six rows.
    player->list_infoEndDay = {
        {typeInfoDay::eventDay, "Bakery", "opened", "green"},
        {typeInfoDay::other, "Points Sport", "+1", "orange"},
        {typeInfoDay::expenses, "Rent for apartments", "-150$", "red"},
        {typeInfoDay::profit, "Today is a day off!", "", "orange"},
        {static_cast<typeInfoDay>(7), "Unknown kind", "?", "red"},
        {typeInfoDay::profit, "Work", "+120$", "green"},
        {typeInfoDay::expenses, "Hospital", "-1000$", "red"},
    };
    auto* summary = hudAt("Panel_InfoEndDay")->getComponent<Panel_InfoEndDay>();
    hudAt("Panel_InfoEndDay")->setActive(true);
    summary->showInfoEndDay();
    std::vector<std::string> rows;
    for (plat::GameObject* r : summary->list_Objects)
        rows.push_back(r->name + " " + r->findChild("Text_Name")->getComponent<plat::Text>()->text + " = " +
                       r->findChild("Text_Value")->getComponent<plat::Text>()->plainText());
    // The number in a row's name starts again at 0 in each group, so "list_0" occurs four times.
    // Values are compared as plain text, without their colour tags.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "list_0 Today is a day off! = ", "list_1 Work = +120$", "list_0 Rent for apartments = -150$",
                        "list_1 Hospital = -1000$", "list_0 Points Sport = +1", "list_0 Bakery = opened"}));
    // Row 1 is "Work"; its raw text must still carry the colour that plainText() leaves out.
    EXPECT_NE(summary->list_Objects[1]->findChild("Text_Value")->getComponent<plat::Text>()->text.find("<color="),
              std::string::npos);
    EXPECT_FALSE(summary->content->child(0)->activeSelf()) << "the template is hidden";

    // A second fill starts from its own lines only.
    player->list_infoEndDay = {{typeInfoDay::other, "Points Charm", "+2", "orange"}};
    summary->showInfoEndDay();
    harness.stepFrames(1);
    EXPECT_EQ(summary->list_Objects.size(), 1u);
    // One new row plus the template; rows left from the first fill would raise the count.
    EXPECT_EQ(summary->content->childCount(), 2u);
}

TEST_F(Screens, ASecondQuestionReplacesTheFirstOnesYes) {
    auto* popup = hudAt("Popup_YesNo")->getComponent<Popup_YesNo>();
    int first = 0, second = 0;
    popup->ask("Buy?", "A flat", "100$", true, [&] { ++first; });
    // Sets the menu mode by hand, as the popup is asked here without a screen that would have
    // opened it.
    hub->setMode(modeGame::openedMenu);
    popup->ask("Visit?", "A club", "Yes", true, [&] { ++second; });
    ASSERT_TRUE(harness.click("Game/HUD/Popup_YesNo/Button_Yes"));
    // The first callback must be gone, not queued behind the second: one click on Yes runs the
    // second alone.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Text_Title"), "Visit?");

    // No and Close stay bound from the scene: they hide the popup and free the map.
    for (const char* button : {"Button_No", "Button_Cancel"}) {
        popup->ask("Q", "T", "Yes", false, [] {});
        hub->setMode(modeGame::openedMenu);
        ASSERT_TRUE(harness.click(std::string("Game/HUD/Popup_YesNo/") + button));
        EXPECT_FALSE(hudAt("Popup_YesNo")->activeSelf()) << button;
        EXPECT_EQ(mode(), modeGame::none) << button;
    }
}

TEST_F(Screens, ThePrivacyButtonOpensOnlyAConfiguredPage) {
    auto opener = std::make_shared<plat::RecordingUrlOpener>();
    plat::UrlOpener::install(opener);
    PrivacyPolicy policy;
    EXPECT_FALSE(policy.PolicyButton());
    EXPECT_TRUE(plat::Log::contains("Privacy policy: no address is configured"));
    // The same object is used before and after the setting changes, so the address must be looked
    // up at each press.
    settings->setString("privacyPolicyUrl", "https://example.org/privacy");
    EXPECT_TRUE(policy.PolicyButton());
    EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://example.org/privacy"}));
    // Takes the recording opener out again, so that it does not stay installed after this test.
    plat::UrlOpener::install(nullptr);
}

}  // namespace
