#pragma once
// One line of the player's regular incomes and expenses.
#include <cstdint>
#include <string>

struct ProfitExpenseRow {
    std::string title;
    std::string period;  // "Per day" or "Per week"
    double amount = 0;   // dollars per period
    int32_t kind = 0;    // 0 income, 1 expense

    static constexpr int32_t kIncome = 0;
    static constexpr int32_t kExpense = 1;

    bool operator==(const ProfitExpenseRow&) const = default;
};
