#pragma once
// The player's regular incomes and expenses as rows: title, period, and the
// amount signed, coloured and marked with the income or expense icon.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    void updateInfo();
    void closePanelActions();
    void wireOnce();

private:
    SceneWiring wiring_;
    bool wired_ = false;
};
