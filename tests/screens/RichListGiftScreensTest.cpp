// The rich list, the login-gift calendar and the gift popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Calendar.h"
#include "platform/RichText.h"
#include "platform/ui/Image.h"
#include "player/DailyGift.h"
#include "player/RichListClient.h"
#include "screens/Panel_BuyCompany.h"
#include "screens/Panel_ControlCompany.h"
#include "screens/Panel_Forbes.h"
#include "screens/Panel_Gifts.h"
#include "screens/Popup_GetGift.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Counts the downloads the screen asks for; none reaches a network.
struct CountingRichList : QuietRichList {
    int downloads = 0;
    // Counts the request and delivers nothing, so no reply arrives by itself: a test puts the
    // entries into scoreList by hand and then opens the screen again.
    void startDownload(MyPlayer&) override { ++downloads; }
};

class RichListGiftScreens : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        counting = std::make_shared<CountingRichList>();
        // Installed before newGame, so a request made while the game starts reaches this client
        // too. The rich list test therefore compares with a count taken beforehand and does not
        // expect an absolute number.
        RichListClient::install(counting);
        newGame();
        forbes = hudAt("Panel_Forbes")->getComponent<Panel_Forbes>();
        gifts = hudAt("Panel_Gifts")->getComponent<Panel_Gifts>();
        popup = hudAt("Popup_GetGift")->getComponent<Popup_GetGift>();
        ASSERT_TRUE(forbes && gifts && popup);
    }
    // Row i counts from 0 in drawing order. at() throws when the row is missing, so a list that is
    // too short fails the test instead of reading past its end.
    std::string rowText(std::size_t i, const char* name) const {
        return text(forbes->list_forbesObjects.at(i)->findChild(name)->getComponent<plat::Text>());
    }

    std::shared_ptr<CountingRichList> counting;
    Panel_Forbes* forbes = nullptr;
    Panel_Gifts* gifts = nullptr;
    Popup_GetGift* popup = nullptr;
};

TEST_F(RichListGiftScreens, EveryScreenFindsItsSceneParts) {
    // The screens wait hidden; they take their links when first shown.
    auto* buy = hudAt("Panel_BuyCompany")->getComponent<Panel_BuyCompany>();
    auto* control = hudAt("Panel_ControlCompany")->getComponent<Panel_ControlCompany>();
    ASSERT_TRUE(buy && control);
    buy->wireOnce();
    control->wireOnce();
    forbes->wireOnce();
    gifts->wireOnce();
    popup->wireOnce();
    // Goes through the whole log once per screen, looking for that screen's own "no object"
    // message. The offending line is printed on failure, which names the part that was not found.
    for (const char* screen : {"Panel_BuyCompany", "Panel_ControlCompany", "Panel_Forbes", "Panel_Gifts",
                               "Popup_GetGift"})
        for (const std::string& line : plat::Log::lines())
            EXPECT_EQ(line.find(std::string(screen) + ": no object"), std::string::npos) << line;
    // The log check above covers parts reported as missing; from here on the links themselves are
    // checked to be set.
    EXPECT_TRUE(buy->button_buy && buy->text_PriceCompany && buy->list_req[2] && buy->text_valueReq[2]);
    EXPECT_TRUE(control->contentUpgradeTable && control->text_level && control->list_upgrades && control->list_hr &&
                control->list_closed && control->text_daysOpen);
    EXPECT_TRUE(forbes->contentForbes && forbes->text_positionPlayer);
    // Index 6 is day 7, the last day of the gift week, so this also shows that both arrays were
    // filled to their end.
    EXPECT_TRUE(gifts->focusGift[6] && gifts->clearGift[6]);
    EXPECT_TRUE(popup->textDay && popup->TextNamePoints && popup->infoPoints && popup->image_giftObj);
}

TEST_F(RichListGiftScreens, TheRichListShowsTheLastDownloadAndAsksForANewOne) {
    const int before = counting->downloads;
    ui->openForbesAction();
    EXPECT_TRUE(hudAt("Panel_Forbes")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    // Opening asks for a download straight away but does not wait for it: the panel shows what
    // scoreList holds at that moment, here nothing.
    EXPECT_EQ(counting->downloads, before + 1);
    EXPECT_TRUE(forbes->list_forbesObjects.empty()) << "nothing downloaded yet";
    ASSERT_TRUE(forbes->forbesObject);
    EXPECT_FALSE(forbes->forbesObject->activeSelf());
    EXPECT_TRUE(plat::Log::contains("Open FORBES IOS - res False"));

    // The download arrives: the player's own entry among the others, in reply order.
    player->scoreList = std::vector<PlayerScore>{
        {"Mia_411", 2500000}, {player->namePlayerID, 1000}, {"", 50}, {"<color=red>Rex</color>_9", -7}};
    ui->openForbesAction();
    EXPECT_EQ(counting->downloads, before + 2);
    ASSERT_EQ(forbes->list_forbesObjects.size(), 4u);
    struct Row {
        const char* number;
        std::string name;
        const char* balance;
    };
    const Row rows[] = {{"1", "Mia_411", "2500000$"},
                        {"2", player->namePlayerID, "1000$"},
                        {"3", "", "50$"},
                        {"4", "<color=red>Rex</color>_9", "-7$"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        // The object name counts from 0 and the number on the screen from 1: the first row is
        // "forbes_0" and shows "1".
        EXPECT_EQ(forbes->list_forbesObjects[i]->name, "forbes_" + std::to_string(i));
        EXPECT_TRUE(forbes->list_forbesObjects[i]->activeSelf());
        EXPECT_EQ(rowText(i, "Text_Number"), rows[i].number);
        EXPECT_EQ(rowText(i, "Text_Name"), rows[i].name) << "a leaderboard name shows as it was typed";
        EXPECT_EQ(rowText(i, "Text_Balance"), rows[i].balance);
    }

    // A new listing replaces the old rows instead of adding to them.
    player->scoreList = std::vector<PlayerScore>{{"Mia_411", 2600000}};
    ui->openForbesAction();
    // A frame is stepped before the content is searched, so the search below sees what is left
    // once that frame has run. Rows surviving from the previous opening would raise its count
    // above 1.
    harness.stepFrames(1);
    ASSERT_EQ(forbes->list_forbesObjects.size(), 1u);
    EXPECT_EQ(rowText(0, "Text_Balance"), "2600000$");
    EXPECT_EQ(forbes->contentForbes->findChildrenContaining("forbes_").size(), 1u);

    hudAt("Panel_Forbes/Button_Close")->getComponent<plat::Button>()->click();
    EXPECT_FALSE(hudAt("Panel_Forbes")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
}

// Names from the service pass the reader and the screen: escaped once, on the way to the screen.
TEST_F(RichListGiftScreens, ADownloadedNameShowsExactlyAsTheServiceSentIt) {
    // Two names with complete tags, one with a lone "<" and a plain one. Escaping too little would
    // let the tags act as markup; escaping twice would show the escape itself.
    const std::string names[] = {"<size=400>Big</size>_1", "<noparse>x</noparse>_2", "a<b_3", "Ann_4"};
    std::string reply;
    for (const std::string& n : names) reply += n + "|5\n";
    // The reply has one "name|score" line per entry. The parser puts the entries into the player's
    // list, and the opening below draws them from there.
    OrganizeInfo(*player, reply);
    ui->openForbesAction();
    ASSERT_EQ(forbes->list_forbesObjects.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(rowText(i, "Text_Name"), names[i]);
        // Parses the raw text of the component as the renderer's markup. A size of 0 means that no
        // size tag took effect, whereas a live <size=400> would give its run a size of its own.
        for (const auto& run : plat::parseRichText(forbes->list_forbesObjects[i]->findChild("Text_Name")->getComponent<plat::Text>()->text))
            EXPECT_EQ(run.size, 0) << names[i];
    }
}

TEST_F(RichListGiftScreens, TheCalendarMarksTakenDaysAndTheNextGift) {
    struct Case {
        int32_t streak;
        int32_t focus;  // 1..7
    };
    // 0: never given yet; 9: outside the week, starts over.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 1}, {9, 1}};
    // All cases run on one panel, so marks left by the previous streak must be reset at the next
    // opening. After streak 7, for example, streak 0 has to clear six taken days and move the
    // focus back to day 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        player->currentDayGift = c.streak;
        ui->openPanelGifts();
        EXPECT_TRUE(hudAt("Panel_Gifts")->activeSelf());
        EXPECT_EQ(mode(), modeGame::openedMenu);
        // The player's own panel is hidden while the calendar is open and must return on closing,
        // as checked at the end of each case.
        EXPECT_FALSE(testAccess(*ui).MyPlayerUI()->activeSelf());
        for (int32_t d = 1; d <= 7; ++d) {
            // Days before the focus are marked as taken, the focus day is highlighted and later
            // days carry neither mark. With focus 3, days 1 and 2 are taken, 3 has the focus and 4
            // to 7 stay plain.
            EXPECT_EQ(gifts->clearGift[d - 1]->activeSelf(), d < c.focus) << "day " << d;
            EXPECT_EQ(gifts->focusGift[d - 1]->activeSelf(), d == c.focus) << "day " << d;
        }
        hudAt("Panel_Gifts/Button_Close")->getComponent<plat::Button>()->click();
        EXPECT_FALSE(hudAt("Panel_Gifts")->activeSelf());
        EXPECT_EQ(mode(), modeGame::none);
        EXPECT_TRUE(testAccess(*ui).MyPlayerUI()->activeSelf());
    }
    EXPECT_TRUE(plat::Log::contains("streak day 9 shown as day 1"));
}

TEST_F(RichListGiftScreens, ThePopupShowsTheGiftPaidOnceAndItsButtonOnlyCloses) {
    // A fixed date makes "one gift a day" testable: the day changes only where the test advances
    // the calendar.
    auto calendar = std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 3, 10, 9, 30));
    plat::Calendar::install(calendar);
    plat::GameObject* popupObj = hudAt("Popup_GetGift");
    // Hidden first, so finding it active afterwards proves that giving the gift opened it.
    popupObj->setActive(false);
    const double start = player->balance;

    DailyGift::getEverydayGift(*ui);
    ASSERT_TRUE(popupObj->activeSelf());
    // The money is paid when the gift is given, before the button is pressed. The balance is
    // therefore checked here and again after closing.
    EXPECT_EQ(player->balance, start + 500);
    EXPECT_EQ(text(popup->textDay), "Day 1");
    EXPECT_EQ(text(popup->textMoney), "500$");
    EXPECT_EQ(popup->image_giftObj->getComponent<plat::Image>()->sprite, popup->image_gift[0]);
    // Day 1 has no points: the points group and its texts stay out of sight.
    EXPECT_FALSE(popup->infoPoints->activeSelf());
    EXPECT_FALSE(popup->TextPoints->gameObject()->activeSelf());
    EXPECT_FALSE(popup->TextNamePoints->gameObject()->activeSelf());

    hudAt("Popup_GetGift/Button_Get")->getComponent<plat::Button>()->click();
    EXPECT_FALSE(popupObj->activeSelf());
    EXPECT_EQ(player->balance, start + 500) << "closing pays nothing more";
    DailyGift::getEverydayGift(*ui);
    EXPECT_FALSE(popupObj->activeSelf()) << "one gift a day";
    EXPECT_EQ(player->balance, start + 500);

    calendar->advanceDays(1);
    DailyGift::getEverydayGift(*ui);
    ASSERT_TRUE(popupObj->activeSelf());
    // Day 2 pays 750 on top of the 500 of day 1, so the balance has grown by 1250 in all.
    EXPECT_EQ(player->balance, start + 500 + 750);
    EXPECT_EQ(text(popup->textDay), "Day 2");
    EXPECT_EQ(text(popup->TextPoints), "+1");
    EXPECT_TRUE(popup->infoPoints->activeSelf());
    EXPECT_TRUE(popup->TextPoints->gameObject()->activeSelf());
    EXPECT_TRUE(popup->TextNamePoints->gameObject()->activeSelf());
    // rfind with position 0 can match only at the very start, so this is a prefix test. The kind
    // of points after the prefix is left open.
    EXPECT_EQ(text(popup->TextNamePoints).rfind("Points ", 0), 0u);
    // Calls the action directly, where day 1 went through the button; both ways must hide the
    // popup.
    popup->getAction();
    EXPECT_FALSE(popupObj->activeSelf());
}

}  // namespace
