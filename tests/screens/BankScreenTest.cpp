/*
 * Drives the HUD's bank panel through its real input fields and buttons, and checks the labels,
 * which buttons are enabled, the player's balance, the bank record and what gets saved. Each
 * screen test begins in a new game with the panel open. Tests that need another situation write it
 * straight into the player or the bank, then reopen the panel or choose a term so that the screen
 * reads it again. Typing an amount decides whether a button is enabled, and the click then moves
 * the money. The parser behind the amount fields is also tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Bank.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "screens/FieldAmount.h"
#include "screens/Panel_Bank.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

const std::string kPanel = "Game/HUD/Panel_Bank/";
// Built from kPanel, so it has to stay below it: strings at this level are initialised from top to
// bottom.
const std::string kCredit = kPanel + "Panel_Credit/";
const std::string kDeposit = kPanel + "Panel_Deposit/";

class BankScreen : public RecordingHubsWorld {
protected:
    // The new game starts with a balance of 1000 and no debt or deposit. Several tests build on
    // that number, such as a loan of 1000 that ends in a balance of 2000.
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        screen = hudAt("Panel_Bank")->getComponent<Panel_Bank>();
        ASSERT_TRUE(screen);
        open();
    }
    // Also called on a panel that is already open: firstInit rereads the player and the bank and
    // goes back to term 1. A test that wants another term must choose it afterwards.
    void open() {
        testAccess(*ui).panel_bank()->setActive(true);
        hub->setMode(modeGame::openedMenu);
        screen->firstInit();
    }
    // Replaces what the field holds, as a player clearing it and typing would.
    void enter(const std::string& field, const std::string& value) {
        auto* f = harness.object(field).getComponent<plat::InputField>();
        // Typing adds to what the field holds, so it is emptied first. An empty value ends there,
        // which tests the cleared field itself.
        f->setText("");
        if (!value.empty()) {
            ASSERT_TRUE(harness.type(field, value)) << field;
        }
    }
    bool on(const std::string& button) {
        return harness.object(button).getComponent<plat::Button>()->interactable;
    }
    std::string lastBubble() const {
        // An empty list gives an empty string, since back() may not be called on it.
        return player->list_textInfo.empty() ? std::string() : player->list_textInfo.back().text;
    }
    // Looks up the current record on each call. Keep no reference from it across a test that gives
    // the player a new Bank.
    Bank& bank() { return *player->bankData; }

    Panel_Bank* screen = nullptr;
};

TEST_F(BankScreen, TheChosenTermSetsTheRateBoundsAndTheMarkedLabel) {
    struct Case {
        int32_t term;
        const char* label;
        const char* info;
    };
    // Each longer term lowers the rate by two points and raises both bounds by the amounts of term
    // 1: term 3 gives 8%, 300 and 30000.
    const Case cases[] = {
        {1, "Take credit at 12%", "Min amount 100$. Max amount 10000$"},
        {2, "Take credit at 10%", "Min amount 200$. Max amount 20000$"},
        {3, "Take credit at 8%", "Min amount 300$. Max amount 30000$"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(harness.click(kCredit + "Periods/Button_Period_" + std::to_string(c.term)));
        EXPECT_EQ(screen->selectedPeriod, c.term);
        EXPECT_EQ(harness.text(kCredit + "Button_TakeCredit/Text"), c.label);
        EXPECT_EQ(harness.text(kCredit + "Text_Info_1"), c.info);
        // All three terms are checked after each click, so a mark left behind on the previous term
        // would show.
        for (int32_t i = 1; i <= 3; ++i) {
            const std::string term = kCredit + "Periods/Button_Period_" + std::to_string(i) + "/";
            EXPECT_EQ(harness.object(term + "Focus").activeSelf(), i == c.term) << c.term << " " << i;
            const plat::Color colour = harness.object(term + "Text_Period").getComponent<plat::Text>()->color;
            EXPECT_EQ(colour == plat::Color::white(), i == c.term) << c.term << " " << i;
        }
    }
    // A good credit history lowers the rate and widens the bounds.
    bank().statusHistoryBank = 3;
    // The labels are worked out when a term is chosen, so choosing it again brings in the new
    // history. Status 3 turns 12% into 8.4% (12 x 0.7) and triples both bounds.
    screen->selectPeriod_1();
    EXPECT_EQ(harness.text(kCredit + "Button_TakeCredit/Text"), "Take credit at 8.4%");
    EXPECT_EQ(harness.text(kCredit + "Text_Info_1"), "Min amount 300$. Max amount 30000$");
    // The next opening starts again from term 1.
    screen->selectPeriod_3();
    screen->closePanel();
    EXPECT_EQ(mode(), modeGame::none);
    open();
    EXPECT_EQ(screen->selectedPeriod, 1);
}

TEST_F(BankScreen, TheLoanButtonTakesOnlyAmountsWithinTheTermsBounds) {
    screen->selectPeriod_2();
    struct Case {
        const char* amount;
        bool enabled;
    };
    // Both bounds are inclusive, and each is tried with its neighbour outside. The balance is only
    // 1000 here, so the enabled 20000 also shows that a loan is not limited by the money at hand.
    for (const Case& c : {Case{"199", false}, Case{"200", true}, Case{"20000", true}, Case{"20001", false},
                          Case{"", false}, Case{"-500", false}}) {
        enter(kCredit + "InputField_TakeCredit", c.amount);
        EXPECT_EQ(on(kCredit + "Button_TakeCredit"), c.enabled) << "'" << c.amount << "'";
    }
    // The loan field takes whole numbers only.
    enter(kCredit + "InputField_TakeCredit", "");
    // The result of typing is not asserted, because some characters are meant to be refused. The
    // point and the x drop out one by one, leaving 125.
    harness.type(kCredit + "InputField_TakeCredit", "12.5x");
    EXPECT_EQ(harness.object(kCredit + "InputField_TakeCredit").getComponent<plat::InputField>()->text(), "125");
}

TEST_F(BankScreen, CareerPointsGateEachTermAndARefusalChangesNothing) {
    struct Case {
        int32_t term;
        int32_t points;
        bool granted;
        const char* refusal;
    };
    // The thresholds are 15, 30 and 60 points for terms 1, 2 and 3, and reaching the number
    // exactly is enough.
    const Case cases[] = {
        {1, 14, false, "You need at min 15 career points for credit approval!"},
        {1, 15, true, ""},
        {2, 29, false, "You need at min 30 career points for credit approval!"},
        {3, 59, false, "You need at min 60 career points for credit approval!"},
        {3, 60, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.term) + "/" + std::to_string(c.points));
        // Each row gets a new bank and balance, since a loan granted in an earlier row would block
        // the next one.
        player->bankData = std::make_shared<Bank>();
        player->balance = 1000;
        player->list_textInfo.clear();
        player->textInfo_1.clear();
        player->points_totalWork = c.points;
        open();
        // Comes after open(), which resets the choice to term 1.
        screen->updatePeriod(c.term);
        // 1000 lies within the bounds of all three terms, so the points alone decide.
        enter(kCredit + "InputField_TakeCredit", "1000");
        // Forgets earlier saves, so the checks below see only what the click wrote.
        save->clearWrites();
        // The button stays clickable with too few points: the refusal comes at the click, as a
        // message, and not as a disabled button.
        ASSERT_TRUE(harness.click(kCredit + "Button_TakeCredit"));
        if (!c.granted) {
            EXPECT_EQ(bank().summCredit, 0);
            EXPECT_EQ(player->balance, 1000);
            EXPECT_NE(lastBubble().find(c.refusal), std::string::npos) << lastBubble();
            EXPECT_EQ(player->list_textInfo.back().title, "Info");
            EXPECT_TRUE(save->writes().empty());
            continue;
        }
        EXPECT_EQ(player->balance, 2000);
        // The interest is added to the debt at once, so more is owed than was paid out.
        EXPECT_GT(bank().summCredit, 1000);
        EXPECT_EQ(bank().typeTimeCredit, c.term);
        EXPECT_FALSE(save->writes().empty()) << "a loan is saved at once";
        EXPECT_EQ(richList->uploads, 0) << "borrowed money is not sent to the rich list";
        EXPECT_EQ(harness.object(kCredit + "InputField_TakeCredit").getComponent<plat::InputField>()->text(), "");
    }
}

TEST_F(BankScreen, ARunningLoanShowsItsInstalmentAndIsRepaidWithinDebtAndMoney) {
    player->points_totalWork = 15;
    enter(kCredit + "InputField_TakeCredit", "1000");
    ASSERT_TRUE(harness.click(kCredit + "Button_TakeCredit"));
    // 1000 at 12% makes a debt of 1120. The instalment is the share of 7 days in 30: 1120 x 7 / 30
    // = 261.3, shown as 261.
    EXPECT_EQ(harness.text(kCredit + "Text_AmountCredit"), "1120$");
    EXPECT_EQ(harness.text(kCredit + "Text_Info_1"), "Loan payment every 7 days: 261$ on 30 days");
    EXPECT_EQ(player->balance, 2000);

    // While it runs no second loan can be taken, whatever is typed.
    for (const char* amount : {"100", "5000", "10000"}) {
        // All three amounts lie within term 1's bounds, so only the running loan can disable the
        // button.
        enter(kCredit + "InputField_TakeCredit", amount);
        EXPECT_FALSE(on(kCredit + "Button_TakeCredit")) << amount;
    }

    struct Case {
        double money;
        const char* repay;
        bool enabled;
    };
    // A repayment must be above zero and within both the debt and the money. With 2000 at hand the
    // debt of 1120 is the limit; with 500 at hand the money is.
    for (const Case& c : {Case{2000, "0", false}, Case{2000, "1121", false}, Case{2000, "1120", true},
                          Case{500, "501", false}, Case{500, "500", true}}) {
        // The balance is changed before typing, because typing is what makes the button judge
        // again.
        player->balance = c.money;
        enter(kCredit + "InputField_PayCredit", c.repay);
        EXPECT_EQ(on(kCredit + "Button_MakePayCredit"), c.enabled) << c.money << " " << c.repay;
    }

    player->balance = 2000;
    enter(kCredit + "InputField_PayCredit", "120");
    ASSERT_TRUE(harness.click(kCredit + "Button_MakePayCredit"));
    // 1120 - 120 leaves 1000, and the same 120 leaves the balance at 1880. The instalment follows
    // the smaller debt: 1000 x 7 / 30 = 233.3, shown as 233.
    EXPECT_EQ(bank().summCredit, 1000);
    EXPECT_EQ(player->balance, 1880);
    EXPECT_EQ(harness.text(kCredit + "Text_AmountCredit"), "1000$");
    EXPECT_EQ(harness.text(kCredit + "Text_Info_1"), "Loan payment every 7 days: 233$ on 30 days");
    // The newest save must hold both sides of the payment, the lower balance and the lower debt.
    const MyPlayerData* saved = save->file(save->writes().back());
    ASSERT_TRUE(saved && saved->bankData);
    EXPECT_EQ(saved->balance, 1880);
    EXPECT_EQ(saved->bankData->summCredit, 1000);

    // Paying the rest closes the loan and offers a new one with a better history.
    enter(kCredit + "InputField_PayCredit", "1000");
    ASSERT_TRUE(harness.click(kCredit + "Button_MakePayCredit"));
    EXPECT_EQ(bank().summCredit, 0);
    EXPECT_EQ(bank().paymentCredit, 0);
    // A repaid loan raises the history from 0 to 1, which widens term 1's bounds by half: 100 to
    // 150 and 10000 to 15000.
    EXPECT_EQ(bank().statusHistoryBank, 1);
    EXPECT_EQ(harness.text(kCredit + "Text_Info_1"), "Min amount 150$. Max amount 15000$");
    enter(kCredit + "InputField_TakeCredit", "15000");
    EXPECT_TRUE(on(kCredit + "Button_TakeCredit"));
}

TEST_F(BankScreen, OpeningWritesOffADebtBelowOneDollar) {
    // Half a dollar with an instalment and days still set looks like a loan that is running.
    // Opening the panel closes it like a repaid one: the history rises by one and the balance is
    // not charged.
    bank().summCredit = 0.5;
    bank().paymentCredit = 1;
    bank().daysCredit = 3;
    open();
    EXPECT_EQ(bank().summCredit, 0);
    EXPECT_EQ(bank().paymentCredit, 0);
    EXPECT_EQ(bank().statusHistoryBank, 1);
    EXPECT_EQ(player->balance, 1000);
    EXPECT_EQ(harness.text(kCredit + "Text_AmountCredit"), "0$");
}

TEST_F(BankScreen, DepositsTakeTheBoundsAndTheMoneyAndWithdrawalsTheDeposit) {
    struct Case {
        const char* amount;
        bool enabled;
    };
    // A new account takes 100 to 1000000 per deposit, and never more than the money (1000).
    for (const Case& c : {Case{"99", false}, Case{"100", true}, Case{"1000", true}, Case{"1000.6", false},
                          Case{"12abc", false}, Case{"", false}}) {
        enter(kDeposit + "InputField_PutDeposit", c.amount);
        EXPECT_EQ(on(kDeposit + "Button_PutAmountDeposit"), c.enabled) << "'" << c.amount << "'";
    }
    EXPECT_EQ(harness.text(kDeposit + "Text_Info_2"), "Min amount 100$. Max amount 1000000$");

    enter(kDeposit + "InputField_PutDeposit", "1000");
    ASSERT_TRUE(harness.click(kDeposit + "Button_PutAmountDeposit"));
    EXPECT_EQ(player->balance, 0);
    EXPECT_EQ(bank().summUnderPercents, 1000);
    EXPECT_EQ(harness.text(kDeposit + "Text_AmountDeposit"), "Amount 1000$ (under 1%)");
    // The payment is 1% of the deposit, so 1000 yields 10.
    EXPECT_EQ(harness.text(kDeposit + "Text_Info_2"), "Payments every 7 days in the amount of 10$");
    EXPECT_EQ(richList->uploads, 1) << "a deposit is an ordinary money change";
    EXPECT_EQ(harness.object(kDeposit + "InputField_PutDeposit").getComponent<plat::InputField>()->text(), "");

    // The order of the rows matters: the last one leaves 250 in the field, and the click after the
    // loop withdraws that amount.
    for (const Case& c : {Case{"0", false}, Case{"1001", false}, Case{"1000", true}, Case{"250", true}}) {
        enter(kDeposit + "InputField_TakeDeposit", c.amount);
        EXPECT_EQ(on(kDeposit + "Button_TakeAmountDeposit"), c.enabled) << c.amount;
    }
    ASSERT_TRUE(harness.click(kDeposit + "Button_TakeAmountDeposit"));
    EXPECT_EQ(player->balance, 250);
    EXPECT_EQ(bank().summUnderPercents, 750);
    EXPECT_EQ(bank().paymentProfit, 8);  // 7.5 rounds to the even 8
    EXPECT_EQ(save->file(save->writes().back())->balance, 250);
}

// The deposit fields take fractions; the bank moves whole dollars (halves to
// even), so the buttons judge the amount that will really move.
TEST_F(BankScreen, DepositButtonsJudgeTheWholeAmountThatMoves) {
    // Money and deposit are the state before typing, the last two fields the state after the
    // click. A row whose button stays disabled is not clicked, so its after values repeat the
    // starting ones.
    struct Case {
        const char* field;
        const char* button;
        double money, deposit;
        const char* typed;
        bool enabled;
        double moneyAfter, depositAfter;
    };
    // The rows keep only pointers into these strings, so the strings must outlive the table.
    const std::string put = kDeposit + "InputField_PutDeposit", putButton = kDeposit + "Button_PutAmountDeposit";
    const std::string take = kDeposit + "InputField_TakeDeposit", takeButton = kDeposit + "Button_TakeAmountDeposit";
    // Rounding comes before the comparison: 100.5 becomes 100 and leaves 0.5 of the money, while
    // 100.6 becomes 101 and exceeds a deposit of 100. 99.5 passes because it becomes 100, and 99.4
    // fails because it becomes 99.
    const Case cases[] = {
        {put.c_str(), putButton.c_str(), 101.5, 0, "101.5", false, 101.5, 0},  // 102 would be taken
        {put.c_str(), putButton.c_str(), 100.5, 0, "100.5", true, 0.5, 100},
        {put.c_str(), putButton.c_str(), 1000, 0, "99.5", true, 900, 100},  // 100, the minimum
        {put.c_str(), putButton.c_str(), 1000, 0, "99.4", false, 1000, 0},
        {take.c_str(), takeButton.c_str(), 0, 100, "0.4", false, 0, 100},  // would move nothing
        {take.c_str(), takeButton.c_str(), 0, 100, "100.4", true, 100, 0},
        {take.c_str(), takeButton.c_str(), 0, 100, "100.5", true, 100, 0},  // the even 100
        {take.c_str(), takeButton.c_str(), 0, 100, "100.6", false, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        player->balance = c.money;
        bank().summUnderPercents = c.deposit;
        bank().paymentProfit = 0;
        // Reopened so that the panel works with the balance and deposit just written, not with
        // those the last row left.
        open();
        enter(c.field, c.typed);
        EXPECT_EQ(on(c.button), c.enabled);
        if (c.enabled) {
            ASSERT_TRUE(harness.click(c.button));
        }
        EXPECT_EQ(player->balance, c.moneyAfter);
        EXPECT_EQ(bank().summUnderPercents, c.depositAfter);
        EXPECT_GE(player->balance, 0) << "never below zero from a deposit";
    }
}

TEST(FieldAmount, ReadsOnlyPlainFiniteNumbers) {
    struct Case {
        const char* typed;
        double value;
    };
    // Spaces around the number and a leading sign are accepted. Exponents, inf and nan, which the
    // standard number parsers would take, read as 0 like any other text that is not a plain
    // number.
    for (const Case& c : {Case{"", 0}, Case{"250", 250}, Case{" 250 ", 250}, Case{"+40", 40}, Case{"-40", -40},
                          Case{"10.5", 10.5}, Case{"12abc", 0}, Case{"abc", 0}, Case{"1e5", 0}, Case{"inf", 0},
                          Case{"nan", 0}, Case{"--1", 0}}) {
        plat::InputField f;
        // Sets the text directly instead of typing it, so the parser gets each string as written
        // and no listener runs.
        f.setTextWithoutNotify(c.typed);
        EXPECT_EQ(fieldAmount(&f), c.value) << "'" << c.typed << "'";
    }
    // A missing field reads as 0, the same as an empty one.
    EXPECT_EQ(fieldAmount(nullptr), 0);
}


// The deposit line reads amount first: the rate after it is the smaller print,
// and the whole line fits its box at a size one can read.
TEST_F(BankScreen, TheDepositAmountIsNotDwarfedByItsRate) {
    const plat::Text* t = harness.object(kDeposit + "Text_AmountDeposit").getComponent<plat::Text>();
    ASSERT_EQ(t->plainText(), "Amount 0$ (under 1%)");
    // The box is measured on a 1280 x 720 screen and handed to the layout, so the test judges the
    // line at the size a player sees.
    const plat::Rect r = plat::RectTransform::screenRectOf(t->gameObject(), 1280, 720);
    const plat::TextLayout l = plat::layoutText(*t, r.width, r.height, 1.0f);
    // Asserted before front() is used. One line that is not cut off means the whole text fits its
    // box.
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_FALSE(l.cutOff);
    const auto& pieces = l.lines.front().pieces;
    // The amount and its rate must come out as separate pieces, since each piece carries its own
    // drawn size.
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_NE(pieces.front().text.find("Amount"), std::string::npos);
    EXPECT_NE(pieces.back().text.find("under"), std::string::npos);
    EXPECT_GE(pieces.front().size, pieces.back().size) << "the amount is drawn smaller than its rate";
    EXPECT_GE(pieces.front().size, 18.0f) << "the amount is too small to read";
}

}  // namespace
