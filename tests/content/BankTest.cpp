/*
 * Exercises a Bank account through its public fields and methods, with fake customers in place of
 * the player. A typical test sets up a debt or savings, ticks nights with updateBankDay, then
 * compares the account's fields, the customer's money and the lines reported for the end of the
 * day. Loan and deposit each keep a day counter that starts at 1 and acts at 7, so the seventh
 * night after opening is the first to move money. Money moves by two routes: loans write through
 * cash(), while deposits and interest call updateBalance, and several tests check which one was
 * used.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/Bank.h"
#include "platform/Reflect.h"

namespace {

struct Line {
    typeInfoDay kind;
    std::string title, value, colour;
    // Compares all four fields, so a wrong colour or a lost sign in the value fails a test just as
    // a wrong title does.
    bool operator==(const Line&) const = default;
};

// googletest uses this operator to print a line when a comparison fails. It has to stay in the
// same namespace as Line, or the lookup by argument type will not find it.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << static_cast<int>(l.kind) << " '" << l.title << "' '" << l.value << "' " << l.colour;
}

// Stands in for the player: counts the saving money changes apart from the direct ones.
struct FakeCustomer : BankCustomer {
    double money = 0;
    double savedChanges = 0;
    int savedCalls = 0;
    std::vector<Line> lines;

    // Hands out a reference, so a write through it changes the money without touching savedCalls.
    // That difference is how tests tell a loan move from a deposit move.
    double& cash() override { return money; }
    // The value is signed: paying into a deposit arrives here as a negative number. A call with
    // updateScore false fails the running test.
    void updateBalance(double value, bool updateScore) override {
        EXPECT_TRUE(updateScore);
        money += value;
        savedChanges += value;
        ++savedCalls;
    }
    void addInfoEndDay(typeInfoDay kind, const std::string& title, const std::string& value,
                       const std::string& colour) override {
        lines.push_back({kind, title, value, colour});
    }
    // Keeps the order in which lines were reported, for tests that care about the sequence of
    // messages and not the amounts.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const Line& l : lines) out.push_back(l.title);
        return out;
    }
};

// Ticks the same customer n times. Reported lines pile up over the nights, so a test that looks at
// a single week clears them first.
void nights(Bank& bank, FakeCustomer& c, int n) {
    for (int i = 0; i < n; ++i) bank.updateBankDay(&c);
}

}  // namespace

TEST(Bank, NewAccountValuesInDeclaredOrder) {
    const Bank b;
    std::string names;
    // Joins the field names with single spaces; the first gets none because names is still empty.
    // Adding, renaming or moving a field of Bank changes this string and fails the comparison.
    plat::forEachField<Bank>([&](const auto& f) { names += (names.empty() ? "" : " ") + std::string(f.name); });
    EXPECT_EQ(names,
              "id name textInfo summUnderPercents actualPercentsForMySumm summCredit creditRate minSummUnderPercents "
              "maxSummUnderPercents minSummCredit maxSummCredit paymentProfit paymentCredit typeTimeCredit daysCredit "
              "dayCounterCredit dayPayment statusHistoryBank");
    EXPECT_EQ(b.id, "bank_1");
    EXPECT_TRUE(b.name.empty());
    EXPECT_TRUE(b.textInfo.empty());
    EXPECT_EQ(b.actualPercentsForMySumm, 1.0);
    EXPECT_EQ(b.creditRate, 12);
    EXPECT_EQ(std::tie(b.minSummUnderPercents, b.maxSummUnderPercents, b.minSummCredit, b.maxSummCredit),
              std::make_tuple(100.0, 1000000.0, 100.0, 10000.0));
    // The braced list needs one common type, so this compiles only while all these fields are
    // double, the day counters included.
    for (double v : {b.summUnderPercents, b.summCredit, b.paymentProfit, b.paymentCredit, b.typeTimeCredit,
                     b.daysCredit, b.dayCounterCredit, b.dayPayment, b.statusHistoryBank})
        EXPECT_EQ(v, 0);
}

// The base rate is 12, 10 or 8 for terms 1 to 3, and the base bounds are 100 and 10000 times the
// term. History scales both: at -2 the rate is multiplied by 1.5 and the bounds by 0.8, so term 2
// gives 10 * 1.5 = 15 and 200 * 0.8 = 160 to 16000. Good history lowers the rate and raises both
// bounds, the minimum too.
TEST(Bank, RatesAndBoundsFollowTermAndHistory) {
    struct Case {
        double history;
        int term;
        double rate, min, max;
    };
    const Case cases[] = {
        {0, 1, 12, 100, 10000},  {0, 2, 10, 200, 20000},     {0, 3, 8, 300, 30000},
        {3, 1, 12 * 0.7, 300, 30000}, {3, 3, 8 * 0.7, 900, 90000}, {-3, 1, 24, 70, 7000},
        {-2, 2, 15, 160, 16000}, {-1, 1, 15, 90, 9000},        {1, 1, 12 * 0.9, 150, 15000},
        {2, 2, 8, 400, 40000},
        {0, 4, 12, 100, 10000},  // unknown term: base rate, term-1 bounds
        {0, 0, 12, 100, 10000},
        {7, 2, 10, 200, 20000},  // history outside -3..3: factors 1
    };
    for (const Case& c : cases) {
        Bank b;
        b.statusHistoryBank = c.history;
        // The rate is compared with a few units of rounding slack, while the bounds below must
        // match exactly.
        EXPECT_DOUBLE_EQ(b.getCreditRate(c.term), c.rate) << "history " << c.history << " term " << c.term;
        EXPECT_EQ(b.getMinMaxSummCredit(c.term), std::make_tuple(c.min, c.max))
            << "history " << c.history << " term " << c.term;
    }
}

// The thresholds are 15, 30 and 60 points for terms 1, 2 and 3, and reaching the number is enough.
// The pairs sit one point below and right on each threshold.
TEST(Bank, ALoanNeedsTheCareerPointsOfItsTerm) {
    const std::tuple<int32_t, int32_t, bool> cases[] = {
        {14, 1, false}, {15, 1, true},  {29, 2, false}, {30, 2, true},
        {59, 3, false}, {60, 3, true},  {0, 0, false},  {15, 0, true},  // no term asks as much as term 1
    };
    for (const auto& [points, term, approved] : cases)
        EXPECT_EQ(Bank::creditApproved(points, term), approved) << points << " points, term " << term;
}

// Each operation's amount is judged against the account and the player's money
// (1000 here); both ends of a range are allowed.
TEST(Bank, EachOperationAcceptsOnlyTheAmountsTheAccountAllows) {
    enum Op { repay, loan, withdraw, deposit };
    struct Case {
        const char* what;
        Op op;
        // Debt and savings are put on the account before the check, and amount is what the
        // customer asks for. The term only matters to the loan rows, where term 2 at history 0
        // allows 200 to 20000.
        double debt, savings, amount;
        int term;
        bool allowed;
    };
    const Case cases[] = {
        {"repay part of the debt", repay, 500, 0, 200, 1, true},
        {"repay all of it", repay, 500, 0, 500, 1, true},
        {"repay more than the debt", repay, 500, 0, 501, 1, false},
        {"repay more than the money", repay, 5000, 0, 1001, 1, false},
        {"repay nothing", repay, 500, 0, 0, 1, false},
        {"repay without a debt", repay, 0, 0, 10, 1, false},
        {"borrow the term's least", loan, 0, 0, 200, 2, true},
        {"borrow the term's most", loan, 0, 0, 20000, 2, true},
        {"borrow a dollar more", loan, 0, 0, 20001, 2, false},
        {"borrow below the least", loan, 0, 0, 199, 2, false},
        {"borrow while a loan runs", loan, 100, 0, 500, 1, false},
        {"withdraw part", withdraw, 0, 300, 100, 1, true},
        {"withdraw all", withdraw, 0, 300, 300, 1, true},
        {"withdraw more than saved", withdraw, 0, 300, 301, 1, false},
        {"withdraw nothing", withdraw, 0, 300, 0, 1, false},
        {"deposit the least", deposit, 0, 0, 100, 1, true},
        {"deposit below it", deposit, 0, 0, 99, 1, false},
        {"deposit all the money", deposit, 0, 0, 1000, 1, true},
        {"deposit more than the money", deposit, 0, 0, 1001, 1, false},
    };
    const double money = 1000;
    for (const Case& c : cases) {
        Bank b;
        // The fields are set directly, so a row can have any debt without the interest that
        // opening a loan would add.
        b.summCredit = c.debt;
        b.summUnderPercents = c.savings;
        bool got = false;
        switch (c.op) {
            case repay: got = b.canRepayCredit(c.amount, money); break;
            case loan: got = b.canTakeCredit(c.amount, c.term); break;
            case withdraw: got = b.canTakeDeposit(c.amount); break;
            case deposit: got = b.canPutDeposit(c.amount, money); break;
        }
        EXPECT_EQ(got, c.allowed) << c.what;
    }
    Bank rich;
    // 501 is above the minimum of 100 and below the 1000 of money, so the lowered ceiling is the
    // one limit that can refuse it.
    rich.maxSummUnderPercents = 500;
    EXPECT_FALSE(rich.canPutDeposit(501, money)) << "the account's own ceiling";
}

// The customer receives the bare 1000, so 40 becomes 1040, while the debt is booked with the 12
// percent already on top: 1000 * 1.12 = 1120.
TEST(Bank, ALoanPaysOutStraightToTheMoney) {
    Bank b;
    FakeCustomer c;
    c.money = 40;
    b.takeCredit(c, 1000, 1);
    EXPECT_EQ(c.money, 1040);
    EXPECT_EQ(c.savedCalls, 0) << "borrowed money is no saving money change";
    EXPECT_EQ(b.summCredit, 1120);
    EXPECT_EQ(b.daysCredit, 30);
    EXPECT_GT(b.paymentCredit, 0);
}

TEST(Bank, OpeningALoanOfUnknownTermHasNoDaysAndNoInstalment) {
    Bank b;
    // Term 5 falls back to the base rate of 12, hence the debt of 1120, but it has no length in
    // days. The day counter starts at 1 all the same.
    b.setSummCredit(1000, 5);
    EXPECT_EQ(b.summCredit, 1120);
    EXPECT_EQ(b.daysCredit, 0);
    EXPECT_EQ(b.paymentCredit, 0);
    EXPECT_EQ(b.dayCounterCredit, 1);
}

// 1000 for 30 days at history 0: a debt of 1120 paid in four weekly instalments.
TEST(Bank, LoanIsPaidInWeeklyInstalmentsAndClosedAtTheFourth) {
    Bank b;
    FakeCustomer c;
    c.money = 5000;
    // This call only books the debt and pays nothing out, so the customer's money stays at the
    // 5000 set above. The instalment is the debt's share for seven days: 1120 * 7 / 30 = 261.33,
    // rounded to 261.
    b.setSummCredit(1000, 1);
    EXPECT_EQ(b.creditRate, 12);
    EXPECT_EQ(b.summCredit, 1120);
    EXPECT_EQ(b.typeTimeCredit, 1);
    EXPECT_EQ(b.daysCredit, 30);
    EXPECT_EQ(b.paymentCredit, 261);

    struct Week {
        double paid, debtAfter, daysAfter, nextInstalment;
    };
    // Each instalment is worked out again from what is left: 859 * 7 / 22 = 273.3 gives 273, and
    // 586 * 7 / 14 gives 293. With 6 days left the formula would give 341.8, so the instalment is
    // cut to the debt of 293. A paid week takes 8 days off while debt remains, and the closing
    // week takes 7, which ends at -1.
    const Week weeks[] = {{261, 859, 22, 273}, {273, 586, 14, 293}, {293, 293, 6, 293}, {293, 0, -1, 0}};
    double money = c.money;
    for (const Week& w : weeks) {
        nights(b, c, 6);
        EXPECT_TRUE(c.lines.empty()) << "nothing before the seventh night";
        EXPECT_EQ(c.money, money);
        nights(b, c, 1);
        // Stops the test here if nothing was reported, because the next check reads the first
        // element.
        ASSERT_FALSE(c.lines.empty());
        EXPECT_EQ(c.lines[0], (Line{typeInfoDay::expenses, "Loan payment debited",
                                    "-" + std::to_string(static_cast<int>(w.paid)) + "$", "red"}));
        money -= w.paid;
        EXPECT_EQ(c.money, money);
        EXPECT_EQ(b.summCredit, w.debtAfter);
        EXPECT_EQ(b.daysCredit, w.daysAfter);
        EXPECT_EQ(b.paymentCredit, w.nextInstalment);
        // The lines of the closing week are kept for the checks after the loop.
        if (w.debtAfter > 0) c.lines.clear();
    }
    EXPECT_EQ(c.titles(), (std::vector<std::string>{"Loan payment debited", "Your loan is closed!",
                                                     "The credit history has improved!"}));
    EXPECT_EQ(c.lines[1].colour, "orange");
    EXPECT_EQ(b.statusHistoryBank, 2);  // once inside the debt change, once with the message
    EXPECT_EQ(b.dayCounterCredit, 0);
    EXPECT_EQ(c.savedCalls, 0) << "loan moves write the balance directly";
    c.lines.clear();
    // Two more full weeks would show any payment still running on the closed loan.
    nights(b, c, 14);
    EXPECT_TRUE(c.lines.empty());
}

// Closing raises history in two steps, each stopped at 3. From 2 the first step already reaches 3,
// so the second does nothing and the message about improvement is left out; from -3 both steps
// count and give -1.
TEST(Bank, ClosingByTheLastPaymentRaisesHistoryUpToThree) {
    struct Case {
        double from, to;
        bool improvedLine;
    };
    for (const Case& k : {Case{0, 2, true}, Case{2, 3, false}, Case{3, 3, false}, Case{-3, -1, true}}) {
        Bank b;
        FakeCustomer c;
        c.money = 1000;
        b.statusHistoryBank = k.from;
        b.summCredit = 50;
        b.daysCredit = 5;
        b.paymentCredit = 50;
        // A counter of 7 makes the very next tick a payment night, so no week has to be played
        // through.
        b.dayCounterCredit = 7;
        b.updateBankDay(&c);
        EXPECT_EQ(b.summCredit, 0);
        EXPECT_EQ(b.statusHistoryBank, k.to) << "from " << k.from;
        std::vector<std::string> want = {"Loan payment debited", "Your loan is closed!"};
        if (k.improvedLine) want.push_back("The credit history has improved!");
        EXPECT_EQ(c.titles(), want) << "from " << k.from;
    }
}

// A missed payment leaves the debt, the days and the instalment as they were and costs one point
// of history. The third week starts at the floor of -3, so only the overdue message is reported.
TEST(Bank, OverdueWeeksLowerHistoryDownToMinusThree) {
    Bank b;
    FakeCustomer c;
    c.money = 100;  // below every instalment
    b.statusHistoryBank = -1;
    b.setSummCredit(1000, 1);
    // Taken after opening, since history -1 raises the rate to 15 and the debt is 1150, not 1120.
    const double debt = b.summCredit, days = b.daysCredit, instalment = b.paymentCredit;
    const std::vector<std::string> overdue = {"The loan payment was overdue!"};
    const std::vector<std::string> worse = {"The loan payment was overdue!", "Your credit history has deteriorated!"};
    const std::vector<std::string> expected[] = {worse, worse, overdue};
    const double history[] = {-2, -3, -3};
    for (int week = 0; week < 3; ++week) {
        c.lines.clear();
        nights(b, c, 7);
        EXPECT_EQ(c.titles(), expected[week]) << "week " << week + 1;
        EXPECT_EQ(b.statusHistoryBank, history[week]);
        EXPECT_EQ(std::tie(b.summCredit, b.daysCredit, b.paymentCredit), std::tie(debt, days, instalment));
    }
    EXPECT_EQ(c.money, 100);
    EXPECT_EQ(b.dayCounterCredit, 1) << "the loan keeps running";
}

// The return value is the amount really applied, with its sign, and the customer pays that amount
// and not the 5000 asked for. Closing by hand raises history by one; the second point belongs to
// the closing message of a payment night.
TEST(Bank, RepaymentBeyondTheDebtIsCutToTheDebt) {
    Bank b;
    FakeCustomer c;
    c.money = 10000;
    b.setSummCredit(1000, 1);
    const double applied = b.updateSummCredit(c, -5000, false);
    EXPECT_EQ(applied, -1120);
    EXPECT_EQ(c.money, 10000 - 1120);
    EXPECT_EQ(b.summCredit, 0);
    EXPECT_EQ(b.paymentCredit, 0);
    EXPECT_EQ(b.statusHistoryBank, 1);
    EXPECT_EQ(b.daysCredit, 30);

    // A part payment recomputes the instalment and takes a day only when asked.
    Bank p;
    p.setSummCredit(1000, 1);
    FakeCustomer d;
    // The money moves by the exact -120.4, while the debt of 999.6 is rounded to 1000. The
    // customer starts with nothing and goes negative, so the caller must check the funds
    // beforehand, as canRepayCredit does.
    p.updateSummCredit(d, -120.4, true);
    EXPECT_EQ(d.money, -120.4);
    EXPECT_EQ(p.summCredit, 1000);
    EXPECT_EQ(p.daysCredit, 29);
    EXPECT_EQ(p.paymentCredit, 241);  // round(1000 * 7 / 29) = round(241.38)
}

// A debt of one dollar on a payment night is dropped before any charge, so the payment line is
// missing and only the closing messages appear.
TEST(Bank, AWrittenOffLastDollarIsNotCharged) {
    Bank b;
    FakeCustomer c;
    c.money = 500;
    b.summCredit = 1;
    b.daysCredit = 3;
    b.paymentCredit = 1;
    b.dayCounterCredit = 7;
    b.updateBankDay(&c);
    EXPECT_EQ(c.money, 500);
    EXPECT_EQ(b.summCredit, 0);
    EXPECT_EQ(c.titles(), (std::vector<std::string>{"Your loan is closed!", "The credit history has improved!"}));
}

// 1000 for 30 days, three instalments paid, then 292 of the last 293 repaid by
// hand: the dollar left is written off on the next payment night, and that
// closes the loan even when there is no money to pay an instalment from.
TEST(Bank, AWrittenOffDebtClosesTheLoanWhateverTheMoney) {
    for (double money : {0.0, -50.0, 500.0}) {
        SCOPED_TRACE(money);
        Bank b;
        FakeCustomer c;
        c.money = 5000;
        b.setSummCredit(1000, 1);
        nights(b, c, 21);
        ASSERT_EQ(b.summCredit, 293);
        // The manual repayment leaves the loan open, so the day counter keeps its place and the
        // next payment falls seven nights later.
        b.updateSummCredit(c, -292, false);
        ASSERT_EQ(b.summCredit, 1);
        ASSERT_EQ(b.paymentCredit, 1);
        const double history = b.statusHistoryBank;
        // Set only after the repayment, so that the payment night alone sees the empty, negative
        // or sufficient balance.
        c.money = money;
        c.lines.clear();
        nights(b, c, 7);
        EXPECT_EQ(c.money, money) << "nothing is charged";
        EXPECT_EQ(b.summCredit, 0);
        EXPECT_EQ(b.paymentCredit, 0);
        EXPECT_EQ(b.dayCounterCredit, 0);
        EXPECT_EQ(c.titles(), (std::vector<std::string>{"Your loan is closed!", "The credit history has improved!"}));
        EXPECT_EQ(b.statusHistoryBank, history + 2);
    }
    // An account saved with an instalment left on a debt of 0 drops it at the next night.
    Bank saved;
    FakeCustomer c;
    saved.paymentCredit = 1;
    // One tick is enough here, although the day counter is at 0 and no payment is due.
    saved.updateBankDay(&c);
    EXPECT_EQ(saved.paymentCredit, 0);
    EXPECT_TRUE(c.lines.empty());
}

// A small debt left on a long term still asks for a dollar a week, so the loan
// is paid off rather than left standing, and no money means overdue, not paid.
TEST(Bank, AnInstalmentOfASmallDebtIsAtLeastADollar) {
    Bank b;
    FakeCustomer c;
    c.money = 2000;
    b.setSummCredit(1000, 3);  // 1080 over 180 days
    // Repaying 1075 of 1080 leaves 5 with all 180 days still to run, because the last argument is
    // false and no day is taken.
    b.updateSummCredit(c, -1075, false);
    ASSERT_EQ(b.summCredit, 5);
    EXPECT_EQ(b.paymentCredit, 1) << "round(5 * 7 / 180) is 0";

    FakeCustomer broke;
    // A copy of the account plays the overdue week, so the original enters the paying weeks with
    // its counter and history untouched.
    Bank overdue = b;
    nights(overdue, broke, 7);
    EXPECT_EQ(broke.titles(),
              (std::vector<std::string>{"The loan payment was overdue!", "Your credit history has deteriorated!"}));
    EXPECT_EQ(overdue.summCredit, 5);

    const double start = c.money;
    // The debts after each of four paid weeks, from 5 down to 1. The fifth week finds a single
    // dollar and writes it off, so only four dollars are charged in total.
    for (double debt : {4.0, 3.0, 2.0, 1.0}) {
        c.lines.clear();
        nights(b, c, 7);
        EXPECT_EQ(b.summCredit, debt);
        EXPECT_EQ(b.paymentCredit, 1);
        EXPECT_EQ(c.lines.at(0), (Line{typeInfoDay::expenses, "Loan payment debited", "-1$", "red"}));
    }
    c.lines.clear();
    nights(b, c, 7);
    EXPECT_EQ(b.summCredit, 0);
    EXPECT_EQ(b.paymentCredit, 0);
    EXPECT_EQ(c.money, start - 4) << "the last dollar is written off";
    EXPECT_EQ(c.titles(), (std::vector<std::string>{"Your loan is closed!", "The credit history has improved!"}));
}

// The weekly interest is one percent of the deposit, 10 on 1000. When paid, it is added both to
// the customer's money, 500 to 510, and to the deposit, 1000 to 1010, and the counter starts again
// at 1.
TEST(Bank, DepositPaysInterestOnTheSeventhNight) {
    Bank b;
    FakeCustomer c;
    c.money = 1500;
    b.updateSummUnderPercents(c, 1000, true);
    EXPECT_EQ(c.money, 500);
    EXPECT_EQ(b.summUnderPercents, 1000);
    EXPECT_EQ(b.paymentProfit, 10);
    EXPECT_EQ(b.dayPayment, 1);
    nights(b, c, 6);
    EXPECT_TRUE(c.lines.empty());
    nights(b, c, 1);
    ASSERT_EQ(c.lines.size(), 1u);
    EXPECT_EQ(c.lines[0], (Line{typeInfoDay::profit, "Deposit interest", "+10$", "green"}));
    EXPECT_EQ(c.money, 510);
    EXPECT_EQ(b.summUnderPercents, 1010);
    EXPECT_EQ(b.paymentProfit, 10);  // round(10.1)
    EXPECT_EQ(b.dayPayment, 1);
    EXPECT_EQ(c.savedCalls, 2) << "deposit and interest both go through the saving money change";
}

// Both the amount and the interest are rounded to whole dollars, with halves going to the even
// neighbour. Ordinary rounding away from zero would give 3 for 2.5 and 101 for 100.5.
TEST(Bank, DepositInterestRoundsHalfToEvenAndStopsWhenEmptied) {
    Bank b;
    FakeCustomer c;
    b.updateSummUnderPercents(c, 250, true);
    EXPECT_EQ(b.paymentProfit, 2);  // 2.5 down to the even 2
    b.updateSummUnderPercents(c, 100.5, true);  // the amount itself is rounded: 100
    EXPECT_EQ(b.summUnderPercents, 350);
    EXPECT_EQ(b.paymentProfit, 4);  // 3.5 up to the even 4
    EXPECT_EQ(c.money, -350);
    Bank other;
    FakeCustomer payer;
    other.updateSummUnderPercents(payer, 101.5, true);
    EXPECT_EQ(other.summUnderPercents, 102) << "101.5 up to the even 102";
    b.updateSummUnderPercents(c, -350, true);
    EXPECT_EQ(c.money, 0);
    EXPECT_EQ(b.dayPayment, 1);
    // Emptying the deposit does not stop its counter at once; the next night notices the zero sum
    // and resets it to 0.
    b.updateBankDay(&c);
    EXPECT_EQ(b.dayPayment, 0);
    nights(b, c, 10);
    EXPECT_TRUE(c.lines.empty());
}

// Both counters stand at 7, so a tick would pay at once if it ran. A null customer must leave the
// account exactly as it was.
TEST(Bank, NoPlayerObjectMeansNoTick) {
    Bank b;
    b.setSummCredit(1000, 1);
    b.dayPayment = 7;
    b.dayCounterCredit = 7;
    b.updateBankDay(nullptr);
    EXPECT_EQ(b.dayPayment, 7);
    EXPECT_EQ(b.dayCounterCredit, 7);
    EXPECT_EQ(b.summCredit, 1120);
}

namespace {
// A customer shaped like the player: a balance field behind cash() and the two operations.
struct PlayerLike : BankCustomer {
    double balance = 0;
    std::vector<double> saved;
    std::vector<std::string> titles;
    double& cash() override { return balance; }
    // Stores each value in order, so a test can see which amounts came this way and not just how
    // many.
    void updateBalance(double v, bool) override {
        balance += v;
        saved.push_back(v);
    }
    void addInfoEndDay(typeInfoDay, const std::string& title, const std::string&, const std::string&) override {
        titles.push_back(title);
    }
};
}  // namespace

TEST(Bank, LoanMovesWriteTheBalanceDirectlyAndTheDepositGoesThroughUpdateBalance) {
    PlayerLike p;
    p.balance = 2000;
    BankCustomer& customer = p;
    Bank b;
    b.setSummCredit(1000, 1);
    b.updateSummUnderPercents(customer, 1000, true);
    EXPECT_EQ(p.balance, 1000);
    // Loan and deposit were opened on the same day, so both fall due on the seventh night.
    // Interest is handled before the instalment, which fixes the order of the titles below.
    for (int night = 0; night < 7; ++night) b.updateBankDay(&customer);
    EXPECT_EQ(p.balance, 1000 + 10 - 261);
    EXPECT_EQ(p.saved, (std::vector<double>{-1000, 10})) << "the instalment is written directly";
    EXPECT_EQ(p.titles, (std::vector<std::string>{"Deposit interest", "Loan payment debited"}));
}
