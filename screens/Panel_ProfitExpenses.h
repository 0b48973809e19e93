#pragma once
// The player's regular incomes and expenses as rows: title, period, and the
// amount signed, coloured and marked with the income or expense icon.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
}
class SceneHub;

class Panel_ProfitExpenses : public plat::ComponentOf<Panel_ProfitExpenses> {
public:
    SceneHub* sceneControl = nullptr;
    std::string imageProfit, imageExpense;  // sprite names
    plat::GameObject* contentProfitsAndExpenses = nullptr;
    plat::GameObject* profitAndExpensesObject = nullptr;  // the row template
    std::vector<plat::GameObject*> list_profitsAndExpensesObjects;

    void updateInfo();
    void closePanelActions();

    static constexpr auto sceneInterface() {
        using C = Panel_ProfitExpenses;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("contentProfitsAndExpenses", &C::contentProfitsAndExpenses),
            plat::prop("imageProfit", &C::imageProfit),
            plat::prop("imageExpense", &C::imageExpense),
            plat::op("updateInfo", &C::updateInfo),
            plat::op("closePanelActions", &C::closePanelActions),
            plat::op("closePanel", &C::closePanelActions)};
    }

private:
};
