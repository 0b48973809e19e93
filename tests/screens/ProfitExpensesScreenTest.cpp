/*
 * Fills a new game with a job, a company, bank payments and a house, opens the profit and expenses
 * panel and compares the rows it draws with that state. The fixture starts the game and finds the
 * panel; rows() flattens each drawn row into one string, so a single comparison covers text, sign,
 * colour, icon and order. State has to be set before the panel opens, because opening it is what
 * builds the rows. The second test takes the sources away and expects an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Job.h"
#include "platform/ui/Image.h"
#include "screens/Panel_ProfitExpenses.h"
#include "tests/support/SceneWorld.h"

namespace {

class ProfitExpensesScreen : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        screen = hudAt("Panel_ProfitExpenses")->getComponent<Panel_ProfitExpenses>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_TRUE(screen);
    }
    // Each row as "name | period | value | colour | icon".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (plat::GameObject* r : screen->list_profitsAndExpensesObjects) {
            auto text = [r](const char* child) { return r->findChild(child)->getComponent<plat::Text>(); };
            const plat::Color c = text("Text_Value")->color;
            // The match is exact: any colour but pure red or pure green becomes "?" and shows up
            // in the printed difference.
            const std::string colour = c == plat::Color{1, 0, 0, 1} ? "red" : c == plat::Color{0, 1, 0, 1} ? "green" : "?";
            out.push_back(text("Text_Name")->text + " | " + text("Text_NameExtra")->text + " | " +
                          text("Text_Value")->text + " | " + colour + " | " +
                          r->findChild("ImageInd")->getComponent<plat::Image>()->sprite);
        }
        return out;
    }

    Panel_ProfitExpenses* screen = nullptr;
};

TEST_F(ProfitExpensesScreen, EveryIncomeAndExpenseIsARowWithSignColourAndIcon) {
    auto job = std::make_shared<Job>();
    job->id = "job_9";
    job->name = "Main Cashier";
    job->profitDay = 160;
    player->jobData = job;
    // Guards the begin() below, which must not be dereferenced when there are no companies.
    ASSERT_FALSE(player->companies.empty());
    auto company = player->companies.begin()->second;
    company->myCompany = true;
    company->profit = 4500;
    company->currentPriceStock = 12;
    company->myStocks = 1000;
    player->bankData->paymentProfit = 10;
    player->bankData->paymentCredit = 261;
    Build* house = place("build_house_2");
    ASSERT_TRUE(house);
    house->priceRealty = 250000;
    player->apartments.set(house->idBuild, house);

    ASSERT_TRUE(harness.click("Game/HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_ProfitExpenses"));
    EXPECT_EQ(mode(), modeGame::openedMenu);
    const std::string c = "Company " + company->name;
    // The expected tax of 1125 is a quarter of the 4500 profit, and the house bill of 250 is a
    // thousandth of its price of 250000. The rented flat is not added above; it comes with the new
    // game.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Main Cashier | Per day | +160$ | green | icon_profit",
                          c + " | Per day | +4500$ | green | icon_profit",
                          c + " (Tax) | Per week | -1125$ | red | icon_expense",
                          c + " (Dividends) | Per week | +16$ | green | icon_profit",
                          "Deposit interest | Per week | +10$ | green | icon_profit",
                          "Credit | Per week | -261$ | red | icon_expense",
                          "Small rented flat (Rent) | Per week | -150$ | red | icon_expense",
                          "Bill for Family house | Per week | -250$ | red | icon_expense",
                      }));
    EXPECT_EQ(screen->list_profitsAndExpensesObjects.front()->name, "data_1");
    EXPECT_FALSE(screen->profitAndExpensesObject->activeSelf()) << "the template is hidden";

    // The second opening replaces the rows of the first.
    player->bankData->paymentCredit = 0;
    ui->openProfitExpenses();
    harness.stepFrames(1);
    // A credit payment of 0 gives no row, which leaves 8 - 1 = 7.
    EXPECT_EQ(rows().size(), 7u);
    EXPECT_EQ(screen->contentProfitsAndExpenses->childCount(), 8u) << "seven rows and the template";

    ASSERT_TRUE(harness.click("Game/HUD/Panel_ProfitExpenses/Button_Close"));
    EXPECT_FALSE(hudAt("Panel_ProfitExpenses")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
}

TEST_F(ProfitExpensesScreen, APlayerWithNothingRegularSeesOnlyTheHiddenTemplate) {
    // Drops the flat a new game starts with, whose rent would otherwise be a row.
    player->apartments = {};
    ui->openProfitExpenses();
    harness.stepFrames(1);
    EXPECT_TRUE(screen->list_profitsAndExpensesObjects.empty());
    ASSERT_EQ(screen->contentProfitsAndExpenses->childCount(), 1u);
    EXPECT_FALSE(screen->contentProfitsAndExpenses->child(0)->activeSelf());
}

}  // namespace
