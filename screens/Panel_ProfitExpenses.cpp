/*
 * Rebuilds the list from getProfitAndExpenses each time updateInfo runs. The previous clones are
 * destroyed first, then one row is cloned from the template for each entry and kept for the next
 * rebuild. closePanelActions hides the screen and frees the scene's mode.
 */
#include "screens/Panel_ProfitExpenses.h"

#include "content/GlobalFunctions.h"
#include "content/PlaceQueries.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

// Gives null without logging when the child or its Text is missing; the caller then leaves that
// field out.
plat::Text* textAt(plat::GameObject* row, const char* name) {
    plat::GameObject* o = row->findChild(name);
    return o ? o->getComponent<plat::Text>() : nullptr;
}

}  // namespace

void Panel_ProfitExpenses::updateInfo() {
    wireOnce();
    for (plat::GameObject* row : list_profitsAndExpensesObjects) plat::destroy(row);
    list_profitsAndExpensesObjects.clear();
    if (!profitAndExpensesObject && contentProfitsAndExpenses && contentProfitsAndExpenses->childCount() > 0)
        profitAndExpensesObject = contentProfitsAndExpenses->child(0);
    if (!profitAndExpensesObject) {
        plat::Log::error("Profit and expenses: the list has no row template");
        return;
    }
    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    int n = 0;
    // Without a player the loop runs over an empty list, so the code still reaches the end and
    // hides the template.
    for (const ProfitExpenseRow& r : p ? getProfitAndExpenses(p) : std::vector<ProfitExpenseRow>{}) {
        plat::GameObject* row = plat::instantiate(*profitAndExpensesObject, contentProfitsAndExpenses);
        row->name = "data_" + std::to_string(++n);
        if (plat::Text* t = textAt(row, "Text_Name")) {
            t->text = r.title;
            GlobalFunctions::setFontLocText(t);
        }
        if (plat::Text* t = textAt(row, "Text_NameExtra")) {
            t->text = r.period;
            GlobalFunctions::setFontLocText(t);
        }
        // Any kind other than kIncome counts as an expense: it gets the expense icon, red text and
        // a minus sign.
        const bool income = r.kind == ProfitExpenseRow::kIncome;
        if (plat::GameObject* icon = row->findChild("ImageInd"))
            if (auto* img = icon->getComponent<plat::Image>()) img->sprite = income ? imageProfit : imageExpense;
        if (plat::Text* t = textAt(row, "Text_Value")) {
            t->color = income ? plat::Color{0, 1, 0, 1} : plat::Color{1, 0, 0, 1};
            t->text = (income ? "+" : "-") + plat::numberText(r.amount) + "$";
        }
        list_profitsAndExpensesObjects.push_back(row);
        // Needed because the template is left inactive after the first build.
        row->setActive(true);
    }
    profitAndExpensesObject->setActive(false);
}

// The scene can reach this under two operation names, closePanelActions and closePanel.
void Panel_ProfitExpenses::closePanelActions() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
