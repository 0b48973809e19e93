// Buying a company's controlling stake and running it: the purchase screen,
// the figures and the twelve upgrade levels of the company screen.
#include <gtest/gtest.h>

#include <string>

#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/Task.h"
#include "platform/ui/InputField.h"
#include "screens/Panel_BuyCompany.h"
#include "screens/Panel_ControlCompany.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Fixture around one company with fixed figures, so that prices, percentages and taxes can be
// worked out by hand. Ownership rests on two fields, myCompany and myStocks, and the same UI
// action opens the purchase screen or the company screen depending on it.
class CompanyScreens : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        buy = hudAt("Panel_BuyCompany")->getComponent<Panel_BuyCompany>();
        control = hudAt("Panel_ControlCompany")->getComponent<Panel_ControlCompany>();
        ASSERT_TRUE(buy && control);
        // The first company of a place, as the table makes it: price 12, 750,000 shares.
        for (const auto& [id, c] : player->companies) {
            // A company's place may be missing from the scene, and it may not be the first company
            // there. Only a company at index 0 will do, because the screens are opened by building
            // and the tests expect them to show this one. The building has to load its companies
            // before it is asked.
            Build* b = place(c->idBuild);
            if (!b) continue;
            b->loadCompaniesInBuild();
            if (b->getCompany(0) == c) {
                company = c;
                build = b;
                break;
            }
        }
        ASSERT_TRUE(company && build);
        // A reference to the shared object, not a copy, so the values below also reach the
        // player's own table.
        Company& c = *company;
        c.currentPriceStock = 12;
        c.countStocksTotal = 750000;
        // Half of the 750,000 shares. At a price of 12 they cost 4,500,000, which the balance of
        // 5,000,000 covers with 500,000 left.
        c.controlStocksForBuy = 375000;
        c.myStocks = 0;
        c.myCompany = false;
        c.daysClosed = 0;
        c.extraPointBusiness = c.extraPointPopulatiry = 0;
        c.hrUpgrade = c.fireUpgrade = c.securityUpgrade = c.taxUpgrade = false;
        c.requirements = {{"points_business", 50}};
        c.dict_stockPriceByDays.set(player->day, 12);
        // Emptied first, so the levels are loaded afresh with the figures above in place;
        // updateInfoCompany follows, so that the profit agrees with them.
        c.dict_upgrades = {};
        c.loadUpgrades();
        c.updateInfoCompany(true, player->day);
        player->points_business = 60;
        player->balance = 5000000;
        // The opening action takes no argument and works on the building chosen here.
        player->choosedBuildOnMap = build;
    }
    // Takes control as the purchase does, without the screen.
    void ownIt(int32_t shares = 375000) {
        // Balance, total issue and messages stay untouched. The default is exactly half of the
        // issue; tests that climb to high levels pass all 750,000.
        company->myCompany = true;
        company->myStocks = shares;
    }
    // With myCompany set, this action leads to the company screen. The rows exist only after it
    // has run, so call it before row, rowText, locked or done; calling it again brings the rows up
    // to date after direct changes to the company.
    void openCompany() {
        ui->openPanelBuyCompanyAction();
        ASSERT_TRUE(hudAt("Panel_ControlCompany")->activeSelf());
        ASSERT_EQ(control->currentCompany, company);
        ASSERT_EQ(control->list_upgradesObjects.size(), 12u);
    }
    // Levels count from 1 and the list from 0, so row(12) is entry 11. The row is looked up on
    // each call, so no test holds one across a refresh.
    plat::GameObject* row(int32_t level) const { return control->list_upgradesObjects.at(level - 1); }
    plat::Button* rowButton(int32_t level) const { return row(level)->findChild("ButtonBuy")->getComponent<plat::Button>(); }
    std::string rowText(int32_t level, const std::string& path) const {
        plat::GameObject* o = row(level)->findChild(path);
        // A wrong path gives a marker text, so the comparison fails with a readable value instead
        // of following a null pointer.
        if (!o) return "<missing>";
        auto* t = o->getComponent<plat::Text>();
        // Some nodes carry the text themselves, others in a child named Text; the node itself
        // comes first.
        if (!t && o->findChild("Text")) t = o->findChild("Text")->getComponent<plat::Text>();
        return text(t);
    }
    bool locked(int32_t level) const { return row(level)->findChild("Image_lock")->activeSelf(); }
    bool done(int32_t level) const { return row(level)->findChild("Image_done")->activeSelf(); }
    // Marks levels as bought without the purchase: nothing is paid, no shares are issued and no
    // protection flag is set. Level 0 marks none.
    void boughtUpTo(int32_t level) {
        for (int32_t k = 1; k <= level; ++k) {
            // u is a copy, so the mark has to be written back with set.
            UpgradeValues u = company->dict_upgrades.get(k);
            u.bought = true;
            company->dict_upgrades.set(k, u);
        }
    }
    // Points into the player's own list, so read it before anything adds another message. It is
    // null while the list is empty, which callers rule out first.
    const InfoTextEntry* lastBubble() const {
        return player->list_textInfo.empty() ? nullptr : &player->list_textInfo.back();
    }

    Panel_BuyCompany* buy = nullptr;
    Panel_ControlCompany* control = nullptr;
    // Shared with the player's table, unlike the raw pointers around it, which point at objects of
    // the scene.
    std::shared_ptr<Company> company;
    Build* build = nullptr;
};

TEST_F(CompanyScreens, BuyingTheControllingStakeMakesThePlayerTheOwner) {
    ui->openPanelBuyCompanyAction();
    ASSERT_TRUE(hudAt("Panel_BuyCompany")->activeSelf());
    EXPECT_FALSE(hudAt("Panel_ControlCompany")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_EQ(buy->currentCompany, company);
    EXPECT_EQ(text(buy->text_NameCompany), company->name);
    // The figures hang together: tax is a quarter of the profit, 4500 / 4 = 1125, and the price is
    // 375,000 x 12 = 4,500,000.
    EXPECT_EQ(text(buy->text_Profit), "4500$");
    EXPECT_EQ(text(buy->text_Taxes), "1125$");
    EXPECT_EQ(text(buy->text_PriceStock), "12$");
    EXPECT_EQ(text(buy->text_TotalStocks), "750000");
    EXPECT_EQ(text(buy->text_MyStocks), "0");
    EXPECT_EQ(text(buy->text_ControllingStocks), "375000");
    EXPECT_EQ(text(buy->text_PriceCompany), "Buy for 4500000$");
    EXPECT_EQ(buy->countStocksBuy, 375000);
    // One requirement fills the first row and the other two hide. Its text gives the points
    // needed, then the player's own in brackets.
    ASSERT_TRUE(buy->list_req[0]->activeSelf());
    EXPECT_FALSE(buy->list_req[1]->activeSelf());
    EXPECT_FALSE(buy->list_req[2]->activeSelf());
    EXPECT_EQ(text(buy->text_nameReq[0]), GlobalFunctions::getNameFromID("points_business"));
    EXPECT_EQ(text(buy->text_valueReq[0]), "50 (60)");
    ASSERT_TRUE(buy->button_buy->interactable);

    // Taken right before the deal, because the check below asks for growth and not for an exact
    // number of uploads.
    const int uploads = richList->uploads;
    ASSERT_TRUE(buy->button_buy->click());
    EXPECT_TRUE(company->myCompany);
    EXPECT_EQ(company->myStocks, 375000);
    EXPECT_EQ(player->balance, 500000);
    EXPECT_EQ(company->profit, 4500) << "the profit now counts the player's shares";
    EXPECT_GT(richList->uploads, uploads) << "a company deal counts for the rich list";
    EXPECT_FALSE(hudAt("Panel_BuyCompany")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    ASSERT_TRUE(lastBubble());
    EXPECT_EQ(lastBubble()->title, "Alex");
    EXPECT_NE(lastBubble()->text.find("You bought a controlling stake"), std::string::npos);

    // The apps panel lists it, and its place now opens the company screen.
    ui->openMyCompanies();
    ASSERT_EQ(testAccess(*ui).list_myCompaniesObjects().size(), 1u);
    EXPECT_EQ(text(testAccess(*ui).list_myCompaniesObjects()[0]->findChild("Text_Name")->getComponent<plat::Text>()),
              company->name + "\nLevel 0");
    // The entry leads to the same place as before, but with myCompany now set the company screen
    // opens instead of the purchase screen.
    ASSERT_TRUE(testAccess(*ui).list_myCompaniesObjects()[0]->getComponent<plat::Button>()->click());
    EXPECT_TRUE(hudAt("Panel_ControlCompany")->activeSelf());
    EXPECT_FALSE(hudAt("Panel_BuyCompany")->activeSelf());
    EXPECT_EQ(control->currentCompany, company);
    EXPECT_EQ(mode(), modeGame::openedMenu);
}

// Both limits are inclusive: 4,500,000 and 50 points are just enough. In the third case 9,000,000
// is ample, so the missing point alone causes the refusal.
TEST_F(CompanyScreens, APurchaseShortOfMoneyOrPointsIsRefusedSilently) {
    struct Case {
        const char* name;
        double balance;
        int32_t points;
        bool open;
        const char* requirement;
    };
    const Case cases[] = {
        {"money and points", 4500000, 50, true, "50 (50)"},
        {"one dollar short", 4499999, 50, false, "50 (50)"},
        {"one point short, money enough", 9000000, 49, false, "50 (49)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->balance = c.balance;
        player->points_business = c.points;
        ui->openPanelBuyCompanyAction();
        EXPECT_EQ(buy->button_buy->interactable, c.open);
        EXPECT_EQ(text(buy->text_valueReq[0]), c.requirement);
        // The accepted case neither buys nor closes, so the next pass opens over the same screen
        // and must switch the button off again.
        if (c.open) continue;
        const std::size_t bubbles = player->list_textInfo.size();
        // Past the disabled button nothing is bought and nothing said.
        hudAt("Panel_BuyCompany")->sendMessage("buyAction");
        EXPECT_FALSE(company->myCompany);
        EXPECT_EQ(company->myStocks, 0);
        EXPECT_EQ(player->balance, c.balance);
        EXPECT_EQ(player->list_textInfo.size(), bubbles);
        buy->closePanel();
        EXPECT_EQ(mode(), modeGame::none);
    }
}

TEST_F(CompanyScreens, APlaceWithoutCompaniesLeavesTheScreenEmpty) {
    Build* empty = nullptr;
    for (Build* b : harness.scene().findObjectsOfType<Build>(true)) {
        // Companies are loaded before the question, so that a null at index 0 means the place has
        // none and not that it was not loaded yet.
        b->loadCompaniesInBuild();
        if (!b->getCompany(0)) {
            empty = b;
            break;
        }
    }
    ASSERT_TRUE(empty);
    ui->openPanelBuyCompanyAction();  // fills it with the company first
    player->choosedBuildOnMap = empty;
    ui->openPanelBuyCompanyAction();
    EXPECT_TRUE(hudAt("Panel_BuyCompany")->activeSelf());
    EXPECT_FALSE(buy->currentCompany);
    EXPECT_FALSE(buy->button_buy->interactable);
    EXPECT_EQ(text(buy->text_NameCompany), "");
    EXPECT_EQ(text(buy->text_PriceCompany), "");
    for (plat::GameObject* r : buy->list_req) EXPECT_FALSE(r->activeSelf());
    // Called directly, past the disabled button: with no current company the action has to end
    // without spending anything.
    buy->buyAction();
    EXPECT_FALSE(company->myCompany) << "the company shown before is not bought";
    EXPECT_EQ(player->balance, 5000000);
}

// Up to the 375,000 shares of creation the offer is the difference, 375,000 - 100,000 = 275,000.
// Once those are held, 40% of the issue decides: of 1,100,000 that is 440,000, so a holder of
// 400,000 is offered 40,000 and a holder of 450,000 nothing.
TEST_F(CompanyScreens, TheStakeOfferedIsWhatControlStillNeeds) {
    struct Case {
        const char* name;
        int32_t held, total;
        int32_t offered;
    };
    const Case cases[] = {
        {"none held", 0, 750000, 375000},
        {"some held", 100000, 750000, 275000},
        // Control lost after upgrades grew the issue while holding the whole stake of creation.
        {"stake held, below 40% of a grown issue", 400000, 1100000, 40000},
        {"stake held, above 40%", 450000, 1100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        company->myStocks = c.held;
        company->countStocksTotal = c.total;
        EXPECT_EQ(Panel_BuyCompany::sharesToControl(*company), c.offered);
    }
    // The third case again, now through the screen: 40,000 x 12 = 480,000. The 440,000 shares held
    // afterwards are exactly 40%, which is enough for control.
    company->myStocks = 400000;
    company->countStocksTotal = 1100000;
    ui->openPanelBuyCompanyAction();
    EXPECT_EQ(buy->currentPriceCompany, 480000);
    EXPECT_EQ(text(buy->text_PriceCompany), "Buy for 480000$");
    ASSERT_TRUE(buy->button_buy->click());
    EXPECT_TRUE(company->myCompany);
    EXPECT_EQ(company->myStocks, 440000);
    EXPECT_EQ(player->balance, 5000000 - 480000);
}

TEST_F(CompanyScreens, ACompanySoldBelowControlIsOfferedForSaleAgain) {
    ownIt();
    openCompany();
    control->updateInfo(3);
    auto* sell = hudAt("Panel_ControlCompany/Panel_ControlStocks/InputField_SellStocks")->getComponent<plat::InputField>();
    sell->setText("100000");
    // Selling 100,000 x 12 brings 1,200,000 and leaves 275,000 shares. That is below the 375,000
    // needed, so control ends, but the remaining shares stay with the player.
    ASSERT_TRUE(control->button_sellStocks->click());
    EXPECT_EQ(company->myStocks, 275000);
    EXPECT_FALSE(company->myCompany);
    EXPECT_EQ(player->balance, 5000000 + 1200000);
    control->closePanel();

    ui->openPanelBuyCompanyAction();
    EXPECT_TRUE(hudAt("Panel_BuyCompany")->activeSelf());
    EXPECT_FALSE(hudAt("Panel_ControlCompany")->activeSelf());
    // 375,000 - 275,000 = 100,000, so regaining control costs just what the sale brought in.
    EXPECT_EQ(buy->countStocksBuy, 100000);
    EXPECT_EQ(text(buy->text_PriceCompany), "Buy for 1200000$");
    ui->openMyCompanies();
    EXPECT_TRUE(testAccess(*ui).list_myCompaniesObjects().empty());
}

TEST_F(CompanyScreens, TheFiguresTabListsTwelveLevelsInOrder) {
    ownIt();
    openCompany();
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_TRUE(control->panel_upgrades->activeSelf());
    EXPECT_TRUE(control->panel_controlInfo->activeSelf());
    EXPECT_TRUE(control->selectedLine_2->activeSelf());
    EXPECT_FALSE(control->panel_stocks->activeSelf());
    EXPECT_TRUE(control->panel_tabMenu->activeSelf());
    EXPECT_EQ(text(control->text_level), "Level 0");
    EXPECT_EQ(text(control->text_profit), "4500$");
    EXPECT_EQ(text(control->text_taxes), "1125$");
    EXPECT_EQ(text(control->text_countStocksInfo), "375000");
    EXPECT_EQ(text(control->text_currentPriceStockInfo), "12$");
    EXPECT_EQ(text(control->text_daysOpen), "0");
    EXPECT_FALSE(control->list_upgrades->activeSelf());
    EXPECT_FALSE(control->list_closed->activeSelf());
    EXPECT_FALSE(control->upgradeObject->activeSelf()) << "the template is hidden";

    EXPECT_EQ(row(1)->name, "upgrade_1");
    EXPECT_EQ(row(12)->name, "upgrade_12");
    EXPECT_EQ(rowText(1, "Frame"), "Upgrade 1");
    EXPECT_EQ(rowText(1, "ButtonBuy"), "180000$");
    EXPECT_EQ(rowText(12, "ButtonBuy"), "675000$");
    EXPECT_EQ(rowText(1, "ScrollRect/Content/List_bonus/Text_Name"), "Profit");
    EXPECT_EQ(rowText(1, "ScrollRect/Content/List_bonus/Text_Value"), "+10%");
    // The leading space belongs to the displayed text and must stay in the comparison.
    EXPECT_EQ(rowText(3, "ScrollRect/Content/List_bonus/Text_Value"), " -10%");
    EXPECT_EQ(rowText(2, "ScrollRect/Content/List_bonus/Text_Name"), "HR Department");
    // The share held stands before the slash, the share needed after it: 375,000 of 750,000 is
    // 50%, enough for level 1 and too little for level 2.
    EXPECT_EQ(rowText(1, "ScrollRect/Content/List_req_stocks/Text_Value"), "50/50%");
    EXPECT_EQ(rowText(2, "ScrollRect/Content/List_req_stocks/Text_Value"), "50/55%");
    EXPECT_EQ(rowText(1, "ScrollRect/Content/List_max_stocks/Text_Value"), "+2%");
    EXPECT_EQ(rowText(12, "ScrollRect/Content/List_max_stocks/Text_Value"), "+20%");
    EXPECT_TRUE(rowButton(1)->interactable);
    EXPECT_FALSE(locked(1));
    // Levels open one after the other, so with none bought all from 2 upwards are locked.
    for (int32_t k = 2; k <= 12; ++k) {
        EXPECT_TRUE(locked(k)) << k;
        EXPECT_FALSE(rowButton(k)->interactable) << k;
    }

    // Too dear: the first level is open but off, without the lock.
    player->balance = 179999;
    // The balance is one dollar below the price of level 1. Lack of money only switches the button
    // off, while the lock stands for a missing level or too few shares, so the two are checked
    // apart.
    control->updateInfo(2);
    EXPECT_FALSE(rowButton(1)->interactable);
    EXPECT_FALSE(locked(1));
}

// Level 1 issues 2% more shares, 750,000 + 15,000 = 765,000, while the player's 375,000 stay the
// same. An upgrade therefore shrinks the owner's percentage and can put the next level out of
// reach until more shares are held.
TEST_F(CompanyScreens, AnUpgradeRaisesTheProfitIssuesSharesAndLocksTheNextLevelBehindThem) {
    ownIt();
    openCompany();
    ASSERT_TRUE(rowButton(1)->click());
    EXPECT_TRUE(company->dict_upgrades.get(1).bought);
    EXPECT_EQ(company->countStocksTotal, 765000);
    EXPECT_EQ(player->balance, 5000000 - 180000);
    // The trend is checked as a range, both ends included, not as a single number.
    EXPECT_GE(company->stockTrend, 102);
    EXPECT_LE(company->stockTrend, 119);
    ASSERT_TRUE(lastBubble());
    EXPECT_EQ(lastBubble()->title, "Alex");
    EXPECT_NE(lastBubble()->text.find("upgraded your company"), std::string::npos);
    // Profit 4,500 x 1.1; tax a quarter of it, 1,237.5 to the even 1,238.
    EXPECT_EQ(text(control->text_profit), "4950$");
    EXPECT_EQ(text(control->text_taxes), "1238$");
    EXPECT_EQ(text(control->text_level), "Level 1");
    ASSERT_EQ(control->list_upgradesObjects.size(), 12u);
    EXPECT_EQ(rowText(1, "ButtonBuy"), "Complete");
    EXPECT_TRUE(done(1));
    EXPECT_FALSE(rowButton(1)->interactable);
    // 375,000 of 765,000 is 49 %: level 2 needs 55.
    EXPECT_EQ(rowText(2, "ScrollRect/Content/List_req_stocks/Text_Value"), "49/55%");
    EXPECT_TRUE(locked(2));
    EXPECT_FALSE(rowButton(2)->interactable);
    harness.stepFrames(1);
    EXPECT_EQ(build->getCompany(0), company);

    // A second press of the same level, as a stale row would send, buys nothing.
    const double balance = player->balance;
    // The entry passed here already has bought set; neither the balance nor the issue may change a
    // second time.
    control->buyUpgrade(company->dict_upgrades.get(1), 1);
    EXPECT_EQ(player->balance, balance);
    EXPECT_EQ(company->countStocksTotal, 765000);

    // More shares open level 2.
    company->myStocks = 421000;  // 55.03 %
    // myStocks was set directly, so the rows show the old percentage until updateInfo runs.
    control->updateInfo(1);
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(rowButton(2)->interactable);
}

TEST_F(CompanyScreens, ProtectionLevelsSetTheirFlagsAndBadges) {
    // Pointers to members let one loop test a different flag and badge in each case.
    struct Case {
        int32_t level;
        bool Company::*flag;
        plat::GameObject* Panel_ControlCompany::*badge;
    };
    const Case cases[] = {
        {2, &Company::hrUpgrade, &Panel_ControlCompany::list_hr},
        {4, &Company::fireUpgrade, &Panel_ControlCompany::list_fire},
        {6, &Company::securityUpgrade, &Panel_ControlCompany::list_security},
        {8, &Company::taxUpgrade, &Panel_ControlCompany::list_tax},
    };
    ownIt(750000);
    player->balance = 1e9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each purchase issues new shares, so the holding is raised to the whole issue again
        // before the next level is tried.
        company->myStocks = company->countStocksTotal;
        boughtUpTo(c.level - 1);
        openCompany();
        // Marking the lower levels set no flag, and this level's own flag must still be off, so
        // the click below is what turns it on.
        EXPECT_FALSE((*company).*c.flag);
        ASSERT_TRUE(rowButton(c.level)->click());
        EXPECT_TRUE((*company).*c.flag);
        // The inner brackets are needed, because ->* binds more weakly than the -> after it.
        EXPECT_TRUE((control->*c.badge)->activeSelf());
        EXPECT_TRUE(control->list_upgrades->activeSelf());
    }
    // Level 9 brings the popularity point and its badge.
    company->myStocks = company->countStocksTotal;
    boughtUpTo(8);
    openCompany();
    EXPECT_FALSE(control->list_popup1->activeSelf());
    ASSERT_TRUE(rowButton(9)->click());
    EXPECT_EQ(company->extraPointPopulatiry, 1);
    EXPECT_TRUE(control->list_popup1->activeSelf());
    // The business badge is not part of level 9; the run through all levels in the next test ends
    // with it on.
    EXPECT_FALSE(control->list_bus1->activeSelf());
}

TEST_F(CompanyScreens, LevelFiveAndAboveCountTheUpgradeGoalsAndTheLastLevelTheMaximum) {
    ownIt(750000);
    player->balance = 1e9;
    // The goals may have counts already, so the starting numbers are kept and only the growth is
    // compared.
    const int32_t l5 = taskCount(typeTask::upgradeLevel5Business_1), l5x3 = taskCount(typeTask::upgradeLevel5Business_3);
    const int32_t max1 = taskCount(typeTask::maxUpgradeBusiness_1), max3 = taskCount(typeTask::maxUpgradeBusiness_3);
    ASSERT_GE(l5, 0);
    ASSERT_GE(max1, 0);
    for (int32_t level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // The last level asks for the whole issue, and each level before it adds shares, so the
        // holding has to keep up.
        company->myStocks = company->countStocksTotal;
        openCompany();
        ASSERT_TRUE(rowButton(level)->click());
        // Level 4 gives 0, level 5 gives 1 and level 12 gives 8: each purchase from level 5 on
        // counts once towards both goals.
        const int32_t fromFive = std::max(0, level - 4);
        EXPECT_EQ(taskCount(typeTask::upgradeLevel5Business_1), l5 + fromFive);
        EXPECT_EQ(taskCount(typeTask::upgradeLevel5Business_3), l5x3 + fromFive);
        EXPECT_EQ(taskCount(typeTask::maxUpgradeBusiness_1), max1 + (level == 12 ? 1 : 0));
        EXPECT_EQ(taskCount(typeTask::maxUpgradeBusiness_3), max3 + (level == 12 ? 1 : 0));
    }
    EXPECT_EQ(company->extraPointBusiness, 1);
    EXPECT_TRUE(control->list_bus1->activeSelf());
    EXPECT_EQ(text(control->text_level), "Level 12");
}

TEST_F(CompanyScreens, TheLastLevelNeedsTheWholeIssueAfterRounding) {
    ownIt();
    player->balance = 1e9;
    boughtUpTo(10);
    // With a million shares one percent is 10,000, so the cases sit on either side of 99.5%, a
    // single share apart.
    company->countStocksTotal = 1000000;
    struct Case {
        int32_t held;
        bool level11Bought;
        bool open;
    };
    const Case cases[] = {
        {995000, true, true},    // 99.5 % rounds to 100
        {994999, true, false},   // 99.4999 % rounds to 99
        {1000000, false, false}, // level 11 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        company->myStocks = c.held;
        UpgradeValues u11 = company->dict_upgrades.get(11);
        u11.bought = c.level11Bought;
        // Written on every pass, also when false: the third case needs level 11 unbought after the
        // first two marked it as bought.
        company->dict_upgrades.set(11, u11);
        openCompany();
        EXPECT_EQ(rowButton(12)->interactable, c.open);
        // Money is ample here, so lock and button are exact opposites, unlike level 1 with
        // 179,999$ in the figures test.
        EXPECT_EQ(locked(12), !c.open);
    }
}

TEST_F(CompanyScreens, AClosedCompanyShowsItAndClosingTheScreenEndsItsStoryStep) {
    ownIt();
    company->daysClosed = 2;
    openCompany();
    EXPECT_EQ(text(control->text_NameCompany), company->name + "(Closed)");
    EXPECT_TRUE(control->list_closed->activeSelf());
    EXPECT_FALSE(control->list_upgrades->activeSelf()) << "the closed badge alone is not an upgrade";
    // The field that reads 0 in the figures test now takes its 2 from daysClosed.
    EXPECT_EQ(text(control->text_daysOpen), "2");
    hudAt("Panel_ControlCompany/Button_Close")->getComponent<plat::Button>()->click();
    EXPECT_FALSE(hudAt("Panel_ControlCompany")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    // back() needs at least one entry, so an empty list ends the test here.
    ASSERT_FALSE(hub->storySteps.empty());
    EXPECT_EQ(hub->storySteps.back(), 22);
}

}  // namespace
