/*
 * Keeps one loan and one interest-bearing deposit for a customer. The can... checks only answer
 * questions and change nothing; the methods that move money don't repeat them, so callers must ask
 * first. A daily update advances two separate counters, and each settles once every seven ticks:
 * the deposit pays interest, the loan debits an instalment. The credit history, from -3 to 3,
 * scales both the rate and the limits of the next loan.
 */
#include "content/Bank.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace {

// The rate is in percent; min and max bound the amount borrowed, before interest.
struct Term {
    double days;
    double rate;
    double min;
    double max;
};

// A term outside 1..3 takes the base rate and the bounds of term 1, and no days.
Term termOf(int32_t term) {
    switch (term) {
        case 1: return {30, 12, 100, 10000};
        case 2: return {90, 10, 200, 20000};
        case 3: return {180, 8, 300, 30000};
        default: return {0, 12, 100, 10000};
    }
}

// (rate factor, bounds factor) of the credit history.
std::tuple<double, double> historyFactors(double status) {
    // Exact comparison works because the history moves in whole steps. At 3, term 1 costs 12 * 0.7
    // = 8.4 percent with limits 300 to 30000; at -3 it costs 24 percent with limits 70 to 7000.
    if (status == -3) return {2.0, 0.7};
    if (status == -2) return {1.5, 0.8};
    if (status == -1) return {1.25, 0.9};
    if (status == 1) return {0.9, 1.5};
    if (status == 2) return {0.8, 2.0};
    if (status == 3) return {0.7, 3.0};
    return {1.0, 1.0};
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double round0(double v) { return plat::roundHalfEven(v); }

}  // namespace

double Bank::getCreditRate(int32_t term) const {
    return termOf(term).rate * std::get<0>(historyFactors(statusHistoryBank));
}

std::tuple<double, double> Bank::getMinMaxSummCredit(int32_t term) const {
    const Term t = termOf(term);
    const double f = std::get<1>(historyFactors(statusHistoryBank));
    return {round0(t.min * f), round0(t.max * f)};
}

void Bank::refreshPaymentCredit() {
    // A running debt asks for at least a dollar a week: a small debt spread
    // over a long term would round to an instalment of nothing.
    if (summCredit > 0 && daysCredit > 0)
        paymentCredit = std::max(1.0, round0(summCredit * std::min(7.0, daysCredit) / daysCredit));
}

// Terms below 1 earn the same as term 1, and those above 3 the same as term 3.
int32_t Bank::careerPointsForTerm(int32_t term) {
    if (term <= 1) return 15;
    if (term == 2) return 30;
    return 60;
}

bool Bank::canRepayCredit(double amount, double money) const {
    return amount > 0 && summCredit > 0 && amount <= money && amount <= summCredit;
}

// Only one loan can run at a time, so any remaining debt refuses a new one.
bool Bank::canTakeCredit(double amount, int32_t term) const {
    const auto [minLoan, maxLoan] = getMinMaxSummCredit(term);
    return summCredit == 0 && amount >= minLoan && amount <= maxLoan;
}

bool Bank::canTakeDeposit(double amount) const {
    return amount > 0 && summUnderPercents > 0 && amount <= summUnderPercents;
}

// The limits apply to this single payment; money already on deposit isn't counted.
bool Bank::canPutDeposit(double amount, double money) const {
    return amount >= minSummUnderPercents && amount <= maxSummUnderPercents && amount <= money;
}

// The customer receives the bare amount while the debt includes interest: 1000 on term 1 with a
// neutral history adds 1000 in cash and 1120 of debt.
void Bank::takeCredit(BankCustomer& customer, double amount, int32_t term) {
    setSummCredit(amount, term);
    customer.cash() += amount;
}

// Replaces whatever debt was there. The rate must be set before the sum that uses it, and the
// instalment comes last because it reads both the sum and the days.
void Bank::setSummCredit(double summValue, int32_t timeCredit) {
    creditRate = getCreditRate(timeCredit);
    summCredit = round0(summValue * (1 + creditRate / 100));
    typeTimeCredit = timeCredit;
    daysCredit = termOf(timeCredit).days;
    dayCounterCredit = 1;
    refreshPaymentCredit();
}

// A negative summValue pays the debt down. The return value is what was really applied: -100
// against a debt of 40 is cut to -40, and callers should report that figure.
double Bank::updateSummCredit(BankCustomer& customer, double summValue, bool updateDays) {
    // Paying back more than is owed would take money for nothing.
    if (round0(summValue) < -std::max(0.0, summCredit)) summValue = -std::max(0.0, summCredit);
    customer.cash() += summValue;
    summCredit = round0(summCredit + round0(summValue));
    if (updateDays) daysCredit -= 1;
    refreshPaymentCredit();
    // refreshPaymentCredit leaves the instalment untouched once nothing is owed, so it is zeroed
    // here.
    if (summCredit <= 0) {
        summCredit = 0;
        paymentCredit = 0;
        statusHistoryBank = std::min(3.0, statusHistoryBank + 1);
    }
    return summValue;
}

// With fromBalance set, a positive sum moves from the balance into the deposit and a negative one
// moves back. It is rounded once, so both sides change by the same whole amount.
void Bank::updateSummUnderPercents(BankCustomer& customer, double summValue, bool fromBalance) {
    const double a = round0(summValue);
    customer.updateBalance(fromBalance ? -a : a, true);
    summUnderPercents += a;
    paymentProfit = round0(summUnderPercents * actualPercentsForMySumm / 100);
    // Only a stopped counter is started, so topping up a running deposit doesn't restart its week.
    if (dayPayment == 0) dayPayment = 1;
}

void Bank::updateBankDay(BankCustomer* customer) {
    if (customer == nullptr) return;
    depositTick(*customer);
    loanTick(*customer);
}

void Bank::depositTick(BankCustomer& customer) {
    // Zero means no deposit is running. From 1, the seventh tick reaches 8, pays out and goes back
    // to 1.
    if (dayPayment <= 0) return;
    dayPayment += 1;
    if (dayPayment > 7) {
        dayPayment = 1;
        // Copied first because the update below recalculates paymentProfit for the coming week,
        // while the message must show what was just paid.
        const double x = round0(paymentProfit);
        paymentProfit = x;
        if (x > 0) {
            updateSummUnderPercents(customer, x, false);
            customer.addInfoEndDay(typeInfoDay::profit, "Deposit interest",
                                   plat::formatPattern("+{0}$", {plat::numberText(x)}), "green");
        }
    }
    // Stopping the counter lets the next deposit begin again at day 1.
    if (summUnderPercents <= 0) dayPayment = 0;
}

void Bank::loanTick(BankCustomer& customer) {
    // No debt, no instalment: also for an account saved with one left over.
    if (summCredit <= 0) paymentCredit = 0;
    if (dayCounterCredit <= 0) return;
    dayCounterCredit += 1;
    if (dayCounterCredit > 7) {
        dayCounterCredit = 1;
        // A last dollar is written off, which closes the loan whatever the money.
        if (summCredit <= 1) {
            summCredit = 0;
            paymentCredit = 0;
        }
        // A cleared debt passes whatever the cash; otherwise the full instalment must be covered,
        // as there is no part payment.
        if (summCredit == 0 || paymentCredit <= customer.cash()) {
            const double p = paymentCredit;
            daysCredit -= std::min(7.0, daysCredit);
            // A written-off last dollar is not charged, so nothing may be debited.
            const double paid = -updateSummCredit(customer, -p, true);
            if (paid > 0)
                customer.addInfoEndDay(typeInfoDay::expenses, "Loan payment debited",
                                       plat::formatPattern("-{0}$", {plat::numberText(paid)}), "red");
            // Comparing with exactly zero is sound because updateSummCredit sets a paid-off debt
            // to 0.
            if (summCredit == 0) {
                customer.addInfoEndDay(typeInfoDay::other, "Your loan is closed!", "", "orange");
                if (statusHistoryBank < 3) {
                    customer.addInfoEndDay(typeInfoDay::other, "The credit history has improved!", "", "orange");
                    statusHistoryBank += 1;
                }
            }
        } else {
            // The debt stays as it was. The counter is already back at 1, so the next attempt
            // comes seven ticks later.
            customer.addInfoEndDay(typeInfoDay::other, "The loan payment was overdue!", "", "orange");
            if (statusHistoryBank > -3) {
                customer.addInfoEndDay(typeInfoDay::other, "Your credit history has deteriorated!", "", "orange");
                statusHistoryBank -= 1;
            }
        }
    }
    // updateSummCredit doesn't touch this counter, so a loan repaid early is stopped here on a
    // later tick.
    if (summCredit <= 0) dayCounterCredit = 0;
}
