/*
 * Tests trading in a company's shares on the company control screen, from the HUD's market list to
 * the effects on balance, holdings, task counters and control of the company. The fixture fixes
 * price, issue, controlling stake and money, so expected sums can be worked out by hand. Most
 * tests open the screen, type a count into a field, look at the button and its message, and then
 * click. Some set the count or call the action directly, to show that the action applies its own
 * rules apart from the button. Player and company are shared by all steps of a test, so later
 * numbers build on earlier trades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/Task.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/InputField.h"
#include "screens/Panel_ControlCompany.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

const std::string kTrade = "Game/HUD/Panel_ControlCompany/Panel_ControlStocks/";

class ShareMarketScreen : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        screen = hudAt("Panel_ControlCompany")->getComponent<Panel_ControlCompany>();
        ASSERT_TRUE(screen);
        ASSERT_FALSE(player->companies.empty());
        company = player->companies.begin()->second;
        // At a price of 12 a trade of n shares moves 12n. The controlling stake of 375000 is half
        // the issue of 750000, and half of that stake, 187500, is where the points requirement
        // below comes in.
        company->currentPriceStock = 12;
        company->countStocksTotal = 750000;
        company->controlStocksForBuy = 375000;
        company->myStocks = 0;
        company->requirements = {{"points_business", 50}};
        // Today's entry in the price history matches the current price, so the chart and the price
        // label agree.
        company->dict_stockPriceByDays.set(player->day, 12);
        player->balance = 1000;
    }
    // Opens the company's share market from the HUD's list, as a tap on its row does.
    void openFromList() {
        // Returns void because the ASSERT macros need that. The last check matters: the clicked
        // row must lead to the fixture's company, whose numbers the tests change.
        ui->openStockMarket();
        ASSERT_FALSE(testAccess(*ui).list_stockMarketObjects().empty());
        ASSERT_TRUE(testAccess(*ui).list_stockMarketObjects().front()->getComponent<plat::Button>()->click());
        ASSERT_EQ(screen->currentCompany, company);
    }
    // Replaces what the field holds, as a player clearing it and typing would.
    void enter(const char* field, const std::string& value) {
        // The field's own text change drives the screen: the tests read sums, messages and button
        // states right after this, without another update call.
        auto* f = harness.object(kTrade + field).getComponent<plat::InputField>();
        f->setText("");
        f->setText(value);
    }
    bool canBuy() const { return screen->button_buyStocks->interactable; }
    bool canSell() const { return screen->button_sellStocks->interactable; }
    std::string operation() const { return text(screen->text_OperationStocks); }
    // Gives an empty string when there are no bubbles, so a missing message fails the comparison
    // instead of reading the back of an empty list.
    std::string lastBubble() const { return player->list_textInfo.empty() ? "" : player->list_textInfo.back().text; }
    std::string lastTitle() const { return player->list_textInfo.empty() ? "" : player->list_textInfo.back().title; }

    Panel_ControlCompany* screen = nullptr;
    std::shared_ptr<Company> company;
};

TEST_F(ShareMarketScreen, TheHudListOpensTheTradingTabWithTheChartOfTwelveDays) {
    openFromList();
    EXPECT_TRUE(hudAt("Panel_ControlCompany")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_TRUE(screen->stockMarketMode);
    EXPECT_FALSE(screen->panel_tabMenu->activeSelf()) << "the share market hides the tab menu";
    EXPECT_TRUE(screen->panel_stocks->activeSelf());
    EXPECT_TRUE(screen->panel_controlStocks->activeSelf());
    EXPECT_FALSE(testAccess(*ui).panel_stockMarket()->activeSelf()) << "the apps panel goes back to its menu";
    EXPECT_EQ(text(screen->text_currentPriceStockGraph), "12$");
    EXPECT_EQ(text(screen->text_CountMyStocks), "0/750000");
    EXPECT_EQ(text(screen->text_SummBuy), "0$ / 1000$");
    EXPECT_FALSE(canBuy());
    EXPECT_FALSE(canSell());

    // Day 1: the ten days of history before the game stand at x 0, then days 0 and 1.
    const plat::Chart& chart = screen->chart;
    ASSERT_TRUE(screen->chartView) << "the window draws the chart through the screen's view";
    EXPECT_EQ(screen->chartView->source, &chart);
    // The twelve days are -10 to 1. Days before 0 are labelled "X", the others carry their number.
    std::vector<std::string> labels(10, "X");
    labels.insert(labels.end(), {"0", "1"});
    EXPECT_EQ(chart.xLabels(), labels);
    ASSERT_EQ(chart.points().size(), 12u);
    double low = 12, high = 12;
    for (int i = 0; i < 12; ++i) {
        const int32_t day = i - 10;
        // The expected prices are read from the company's own history, because the set-up fixes
        // only today's; the test holds for whatever prices the new game made.
        const double price = company->dict_stockPriceByDays.get(day);
        EXPECT_EQ(chart.points()[i], (plat::Chart::Point{day < 0 ? 0.0 : day, price})) << day;
        low = std::min(low, price);
        high = std::max(high, price);
    }
    // The axis leaves 5 on both sides of the price range but never goes below 0. If 12 were the
    // lowest price it would start at 7, and with 4 at 0 instead of -1.
    EXPECT_EQ(chart.yMin(), std::max(low - 5, 0.0));
    EXPECT_EQ(chart.yMax(), high + 5);
    EXPECT_EQ(chart.xTickCount(), 13);
    EXPECT_EQ(chart.yTickCount(), 10);
    EXPECT_EQ(chart.xLabelSize(), 10);

    // One redraw 0.1 s after the first fill, and none after later fills.
    const uint64_t drawn = chart.revision();
    // Waits 0.2 s, longer than the redraw's delay of 0.1 s, so a redraw that is pending must have
    // happened by then.
    harness.stepSeconds(0.2);
    const uint64_t redrawn = chart.revision();
    EXPECT_GT(redrawn, drawn);
    screen->updateInfo(3);
    const uint64_t refilled = chart.revision();
    EXPECT_GT(refilled, redrawn);
    harness.stepSeconds(0.2);
    // An unchanged revision after the same wait shows that the later fill scheduled no redraw.
    EXPECT_EQ(chart.revision(), refilled);
    EXPECT_FALSE(screen->isInvoking("showStocks"));
}

TEST_F(ShareMarketScreen, TheChartSkipsMissingDaysAndKeepsItsFloorAtZero) {
    // On day 30 the twelve days are 19 to 30, so day 19 is the oldest that counts and day 10 falls
    // outside. Days without a price are left out, not drawn as 0.
    player->day = 30;
    company->dict_stockPriceByDays = {};
    company->dict_stockPriceByDays.set(10, 3);   // too old for the twelve days
    company->dict_stockPriceByDays.set(19, 2);
    company->dict_stockPriceByDays.set(25, 4);
    company->dict_stockPriceByDays.set(30, 6);
    company->currentPriceStock = 6;
    Panel_ControlCompany::open(testAccess(*ui).panel_controlCompany(), place(company->idBuild), true, 3);
    EXPECT_EQ(screen->chart.xLabels(), (std::vector<std::string>{"19", "25", "30"}));
    // The lowest price is 2 and 2 - 5 = -3 is raised to 0; the highest is 6, which gives 11 below.
    EXPECT_EQ(screen->chart.yMin(), 0);
    EXPECT_EQ(screen->chart.yMax(), 11);
}

TEST_F(ShareMarketScreen, BuyingChargesThePriceCountsTheGoalsAndIsRefusedBeyondMoneyOrIssue) {
    openFromList();
    // 100 shares cost 1200, more than the balance of 1000.
    enter("InputField_BuyStocks", "100");
    EXPECT_EQ(text(screen->text_SummBuy), "1200$ / 1000$");
    EXPECT_FALSE(canBuy());
    EXPECT_EQ(operation(), "Not enough money! Your balance 1000$.");

    // Now the money is ample and the issue sets the limit: 750000 - 749950 leaves 50 shares, fewer
    // than the 100 asked for. Each refusal is tried with the other limit out of the way.
    player->balance = 800000;
    company->myStocks = 749950;
    enter("InputField_BuyStocks", "100");
    EXPECT_FALSE(canBuy());
    EXPECT_EQ(operation(),
              "The number of stocks purchased will exceed the maximum number of stocks issued. Available stocks 50.");
    company->myStocks = 0;

    player->balance = 5000;
    // Zero, a negative count and an empty field all leave the button off, although the balance
    // would cover a small purchase.
    for (const char* bad : {"0", "-5", ""}) {
        enter("InputField_BuyStocks", bad);
        EXPECT_FALSE(canBuy()) << "'" << bad << "'";
    }
    enter("InputField_BuyStocks", "100");
    EXPECT_TRUE(canBuy());
    const int32_t before = taskCount(typeTask::buyStocksSumm_10000);
    ASSERT_TRUE(harness.click(kTrade + "Button_BuyStocks"));
    EXPECT_EQ(company->myStocks, 100);
    // 5000 - 1200 = 3800.
    EXPECT_EQ(player->balance, 3800);
    EXPECT_EQ(richList->uploads, 1);
    EXPECT_NE(lastBubble().find("Congratulations! You bought 100 stocks of company " + company->name),
              std::string::npos);
    EXPECT_EQ(lastTitle(), player->namePlayer);
    // The goals count money, not shares: all four sizes of the goal advance by 1200 for the same
    // purchase. The starting value is read from the first one and expected of the others too.
    for (typeTask t : {typeTask::buyStocksSumm_10000, typeTask::buyStocksSumm_250000,
                       typeTask::buyStocksSumm_1000000, typeTask::buyStocksSumm_100000000})
        EXPECT_EQ(taskCount(t), before + 1200) << static_cast<int>(t);
    EXPECT_EQ(taskCount(typeTask::sellStocksSumm_10000), 0);
    EXPECT_EQ(harness.object(kTrade + "InputField_BuyStocks").getComponent<plat::InputField>()->text(), "");
    EXPECT_EQ(screen->countBuyStocks, 0);
    EXPECT_EQ(text(screen->text_CountMyStocks), "100/750000");
    EXPECT_EQ(hub->storySteps.back(), 21);
    EXPECT_FALSE(company->myCompany);

    // Shares go by the whole part of the count, and so does the charge.
    screen->countBuyStocks = 2.5;
    screen->updateInfoStocks();
    screen->buyStocksAction();
    EXPECT_EQ(company->myStocks, 102);
    EXPECT_EQ(player->balance, 3800 - 24);

    // A purchase worth more than the counters hold fills them instead of wrapping.
    player->points_business = 50;
    player->balance = 1e10;
    company->currentPriceStock = 10000;
    enter("InputField_BuyStocks", "300000");
    ASSERT_TRUE(canBuy());
    ASSERT_TRUE(harness.click(kTrade + "Button_BuyStocks"));
    EXPECT_EQ(company->myStocks, 300102);
    EXPECT_EQ(player->balance, 1e10 - 3e9);
    // 300000 * 10000 is 3e9, above the 2147483647 that a 32-bit counter holds. The balance is a
    // double and takes the full sum.
    EXPECT_EQ(taskCount(typeTask::buyStocksSumm_100000000), INT32_MAX);
}

// The purchase itself refuses, as the sale does, whatever its button shows.
TEST_F(ShareMarketScreen, APurchaseBeyondMoneyOrIssueIsRefusedByTheActionItself) {
    struct Case {
        const char* what;
        double money;
        int32_t held;
        double count;
        const char* why;
    };
    // One limit is broken in each case: 100 shares cost 1200 against 1000, or 100 are asked for
    // where 50 are left. Money and holdings are set anew per case, so the cases do not depend on
    // each other.
    const Case cases[] = {
        {"not enough money", 1000, 0, 100, "Not enough money! Your balance 1000$."},
        {"beyond the issue", 1e9, 749950, 100,
         "The number of stocks purchased will exceed the maximum number of stocks issued. Available stocks 50."},
    };
    openFromList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->balance = c.money;
        company->myStocks = c.held;
        screen->countBuyStocks = c.count;  // as if the button had been left on
        const int32_t counter = taskCount(typeTask::buyStocksSumm_10000);
        // Calls the action without the button. A refusal must change nothing, so holdings,
        // balance, goal counter and uploads are all compared, and the reason still appears on the
        // screen.
        screen->buyStocksAction();
        EXPECT_EQ(company->myStocks, c.held);
        EXPECT_EQ(player->balance, c.money);
        EXPECT_EQ(taskCount(typeTask::buyStocksSumm_10000), counter);
        EXPECT_EQ(richList->uploads, 0);
        EXPECT_EQ(operation(), c.why);
    }
}

TEST_F(ShareMarketScreen, HalfTheControllingStakeNeedsTheCompanysPoints) {
    player->balance = 1e9;
    openFromList();
    struct Case {
        int32_t held;
        const char* buy;
        bool bought;
    };
    // Half of 375000 is 187500: 187000 + 499 stays below it, + 500 reaches it.
    for (const Case& c : {Case{187000, "499", true}, Case{187000, "500", false}, Case{187499, "1", false}}) {
        // Holdings and messages are reset, so the text checked below can only come from this case.
        company->myStocks = c.held;
        player->list_textInfo.clear();
        player->textInfo_1.clear();
        enter("InputField_BuyStocks", c.buy);
        // The button stays on here: money and issue allow the purchase, and the missing points are
        // noticed only by the action.
        ASSERT_TRUE(canBuy());
        ASSERT_TRUE(harness.click(kTrade + "Button_BuyStocks"));
        if (c.bought) {
            EXPECT_EQ(company->myStocks, c.held + std::stoi(c.buy));
            continue;
        }
        EXPECT_EQ(company->myStocks, c.held) << c.buy;
        EXPECT_NE(lastBubble().find("To buy a share of more than 50% of the controlling stake, you need points: "
                                    "Business 50"),
                  std::string::npos);
        // Without points the holding may grow to 187499 at most. A holder of 187000 is therefore
        // offered 499 more shares, and a holder of 187499 none.
        EXPECT_EQ(lastTitle(), "Available stocks for purchase: " + std::to_string(187500 - c.held - 1));
    }
    // Only the first case bought anything: 499 shares for 5988.
    EXPECT_EQ(player->balance, 1e9 - 499 * 12.0) << "refused purchases cost nothing";

    // With the points, reaching the whole stake gives control.
    player->points_business = 50;
    // 374000 + 1000 is exactly the stake of 375000, so reaching it is enough and it need not be
    // exceeded.
    company->myStocks = 374000;
    enter("InputField_BuyStocks", "1000");
    ASSERT_TRUE(harness.click(kTrade + "Button_BuyStocks"));
    EXPECT_EQ(company->myStocks, 375000);
    EXPECT_TRUE(company->myCompany);
    EXPECT_NE(lastBubble().find("You have acquired a controlling stake and now you can manage the company " +
                                company->name),
              std::string::npos);
}

TEST_F(ShareMarketScreen, SellingWarnsBeforeControlIsLostAndEndsItBelowFortyPercent) {
    // With this issue 40 % is a whole number, 306000. Holding one share more lets a sale of 1 end
    // exactly on the limit and a sale of 2 end just below it.
    company->countStocksTotal = 765000;
    company->myStocks = 306001;
    company->myCompany = true;
    openFromList();
    enter("InputField_SellStocks", "1");
    EXPECT_TRUE(canSell());
    EXPECT_EQ(operation(), "") << "306000 left is still 40 %";
    enter("InputField_SellStocks", "2");
    EXPECT_TRUE(canSell()) << "a warning, not a refusal";
    EXPECT_EQ(operation(), "By selling the shares, you will have less than 40% of the controlling stake and you will "
                           "lose control of the company. Are you sure?");
    // One more than the 306001 held. Unlike losing control, this is a refusal and switches the
    // button off.
    enter("InputField_SellStocks", "306002");
    EXPECT_FALSE(canSell());
    EXPECT_EQ(operation(), "You don't have enough stocks!");
    enter("InputField_SellStocks", "-3");
    EXPECT_FALSE(canSell());

    // The share market hides this menu, so it is shown by hand; that it is hidden again at the end
    // is then due to the loss of control.
    screen->panel_tabMenu->setActive(true);
    enter("InputField_SellStocks", "1");
    ASSERT_TRUE(harness.click(kTrade + "Button_SellStocks"));
    EXPECT_EQ(company->myStocks, 306000);
    // Exactly 40 % still keeps the company.
    EXPECT_TRUE(company->myCompany);
    EXPECT_EQ(player->balance, 1012);
    EXPECT_EQ(operation(), "Congratulations! You sold 1 stocks of company " + company->name);
    EXPECT_EQ(text(screen->text_SummSell), "0$");

    enter("InputField_SellStocks", "1");
    EXPECT_EQ(text(screen->text_SummSell), "12$");
    ASSERT_TRUE(harness.click(kTrade + "Button_SellStocks"));
    // 305999 is one share below the limit, and the sale goes through even though it costs control.
    EXPECT_EQ(company->myStocks, 305999);
    EXPECT_FALSE(company->myCompany);
    EXPECT_FALSE(screen->panel_tabMenu->activeSelf());
    for (typeTask t : {typeTask::sellStocksSumm_10000, typeTask::sellStocksSumm_250000,
                       typeTask::sellStocksSumm_1000000, typeTask::sellStocksSumm_100000000})
        EXPECT_EQ(taskCount(t), 24) << static_cast<int>(t);
}

TEST_F(ShareMarketScreen, ATradeCompletesTheNewsEventThatLedHereOnce) {
    auto news = std::make_shared<CityEvent>();
    news->id = "event_0";
    news->type = typeEvent::company_news;
    player->list_events.push_back(news);
    // The news was about another company; any trade on this screen completes it.
    Panel_ControlCompany::open(testAccess(*ui).panel_controlCompany(), place(company->idBuild), true, 3, news);
    // Closing keeps the event attached.
    screen->closePanel();
    EXPECT_FALSE(screen->stockMarketMode);
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_EQ(hub->storySteps.back(), 22);
    EXPECT_EQ(screen->currentEvent, news);

    Panel_ControlCompany::open(testAccess(*ui).panel_controlCompany(), place(company->idBuild), true, 3);
    // This opening brought no event, yet the earlier one is still attached: opening without an
    // event does not clear it.
    EXPECT_EQ(screen->currentEvent, news);
    const int32_t before = taskCount(typeTask::executeNewsEvents_10);
    enter("InputField_BuyStocks", "1");
    ASSERT_TRUE(harness.click(kTrade + "Button_BuyStocks"));
    // The trade does three things at once: it takes the event off the player's list, detaches it
    // from the screen and advances the three goals by one.
    EXPECT_TRUE(player->list_events.empty());
    EXPECT_FALSE(screen->currentEvent);
    for (typeTask t : {typeTask::executeNewsEvents_10, typeTask::executeNewsEvents_30, typeTask::executeNewsEvents_100})
        EXPECT_EQ(taskCount(t), before + 1) << static_cast<int>(t);

    // Sells the share just bought. With no event attached any more, this trade leaves the news
    // counter alone.
    enter("InputField_SellStocks", "1");
    ASSERT_TRUE(harness.click(kTrade + "Button_SellStocks"));
    EXPECT_EQ(taskCount(typeTask::executeNewsEvents_10), before + 1) << "counted once";
}

}  // namespace
