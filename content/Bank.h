#pragma once
// The player's bank account: a deposit paying interest every seven nights and
// at most one loan, repaid by weekly instalments. The credit history (-3..+3)
// scales the loan's rate and bounds.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "content/Enums.h"
#include "platform/Reflect.h"

// What the bank reaches on the player: the money and the day summary.
// The player (or a test) implements it; the bank keeps no reference.
class BankCustomer {
public:
    virtual ~BankCustomer() = default;
    // The balance, written directly by the loan moves: no save, no rich-list upload.
    virtual double& cash() = 0;
    // The ordinary money change: saves and, with updateScore, counts for the rich list.
    virtual void updateBalance(double value, bool updateScore) = 0;
    // One line of the end-of-day summary.
    virtual void addInfoEndDay(typeInfoDay kind, const std::string& title, const std::string& value,
                               const std::string& colour) = 0;
};

struct Bank {
    static constexpr std::string_view kTypeName = "Bank";

    std::string id = "bank_1";
    std::string name;
    std::string textInfo;
    double summUnderPercents = 0;
    double actualPercentsForMySumm = 1.0;
    double summCredit = 0;
    double creditRate = 12;
    double minSummUnderPercents = 100;
    double maxSummUnderPercents = 1000000;
    double minSummCredit = 100;
    double maxSummCredit = 10000;
    double paymentProfit = 0;
    double paymentCredit = 0;
    double typeTimeCredit = 0;
    double daysCredit = 0;
    double dayCounterCredit = 0;
    double dayPayment = 0;
    double statusHistoryBank = 0;

    // Rate in percent a loan of this term gets now (not rounded).
    double getCreditRate(int32_t term) const;
    // (min, max) of a loan of this term now, each rounded.
    std::tuple<double, double> getMinMaxSummCredit(int32_t term) const;

    // Career points a loan of this term asks for: 15, 30, 60.
    static int32_t careerPointsForTerm(int32_t term);
    static bool creditApproved(int32_t careerPoints, int32_t term) { return careerPoints >= careerPointsForTerm(term); }

    // What each of the four operations accepts now, for whole amounts; money is
    // the player's. A new loan needs the old one repaid.
    bool canRepayCredit(double amount, double money) const;
    bool canTakeCredit(double amount, int32_t term) const;
    bool canTakeDeposit(double amount) const;
    bool canPutDeposit(double amount, double money) const;

    // Opens a loan; the caller pays the money out.
    void setSummCredit(double summValue, int32_t timeCredit);
    // Opens a loan and pays it straight to the money: borrowed money saves no
    // score. The caller has judged the amount (canTakeCredit, creditApproved).
    void takeCredit(BankCustomer& customer, double amount, int32_t term);
    // Changes the debt and the player's money by summValue (negative repays).
    // A repayment beyond the debt is cut to the debt. Returns the amount applied.
    double updateSummCredit(BankCustomer& customer, double summValue, bool updateDays);
    // Changes the deposit (negative withdraws); fromBalance moves the money
    // from or to the player's money, otherwise it is interest paid out.
    void updateSummUnderPercents(BankCustomer& customer, double summValue, bool fromBalance);
    // The nightly tick: deposit, then loan. No customer (no player object): nothing happens.
    void updateBankDay(BankCustomer* customer);

    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &Bank::id),
            plat::field("name", &Bank::name),
            plat::field("textInfo", &Bank::textInfo),
            plat::field("summUnderPercents", &Bank::summUnderPercents),
            plat::field("actualPercentsForMySumm", &Bank::actualPercentsForMySumm),
            plat::field("summCredit", &Bank::summCredit),
            plat::field("creditRate", &Bank::creditRate),
            plat::field("minSummUnderPercents", &Bank::minSummUnderPercents),
            plat::field("maxSummUnderPercents", &Bank::maxSummUnderPercents),
            plat::field("minSummCredit", &Bank::minSummCredit),
            plat::field("maxSummCredit", &Bank::maxSummCredit),
            plat::field("paymentProfit", &Bank::paymentProfit),
            plat::field("paymentCredit", &Bank::paymentCredit),
            plat::field("typeTimeCredit", &Bank::typeTimeCredit),
            plat::field("daysCredit", &Bank::daysCredit),
            plat::field("dayCounterCredit", &Bank::dayCounterCredit),
            plat::field("dayPayment", &Bank::dayPayment),
            plat::field("statusHistoryBank", &Bank::statusHistoryBank),
        };
    }

private:
    void depositTick(BankCustomer& customer);
    void loanTick(BankCustomer& customer);
    void refreshPaymentCredit();
};
