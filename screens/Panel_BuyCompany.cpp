/*
 * Fills the purchase screen for the first company of a place and carries out the purchase. open
 * wires the panel, stores the place and calls updateInfo, which works out the missing shares and
 * their price and keeps both in the panel. canBuy and buyAction then use these stored figures, so
 * the price shown is the price tested and charged. That makes updateInfo a precondition of every
 * purchase.
 */
#include "screens/Panel_BuyCompany.h"

#include <cmath>

#include "content/Build.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
// A template so that whole and fractional figures both reach numberText in their own type.
template <class N>
std::string dollars(N v) {
    return plat::formatPattern("{0}$", {plat::numberText(v)});
}

}  // namespace

// Nothing is changed when the panel is missing. The given hub is assigned after wiring, so it has
// the last word over the linked one, and the place is set before updateInfo reads it.
bool Panel_BuyCompany::open(plat::GameObject* screen, SceneHub* hub, Build* place) {
    auto* panel = screen ? screen->getComponent<Panel_BuyCompany>() : nullptr;
    if (!panel) return false;
    screen->setActive(true);
    panel->wireOnce();
    if (hub) panel->sceneControl = hub;
    if (panel->sceneControl) panel->sceneControl->setMode(modeGame::openedMenu);
    panel->currentBuild = place;
    panel->updateInfo();
    return true;
}

MyPlayer* Panel_BuyCompany::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

// With a stake of 50 and 20 shares held, 30 are missing. With all 50 held but 201 issued, 40 % is
// 80.4, rounded up to 81, so 31 are missing. Holding 90 of those 201 gives 0. The line is computed
// in 64 bits and the result is clamped to the 32-bit range.
int32_t Panel_BuyCompany::sharesToControl(const Company& c) {
    if (c.myStocks < c.controlStocksForBuy) return c.controlStocksForBuy - c.myStocks;
    const auto line = static_cast<int64_t>(std::ceil(kControlShare * c.countStocksTotal));
    return line > c.myStocks ? plat::toInt32Saturating(static_cast<double>(line - c.myStocks)) : 0;
}

// Relies on the company and price left by updateInfo. A price equal to the balance is still
// affordable, and every requirement counts, even one that found no row on screen.
bool Panel_BuyCompany::canBuy() const {
    const MyPlayer* p = player();
    if (!currentCompany || !p || currentCompany->myCompany) return false;
    if (currentPriceCompany > p->balance) return false;
    for (const auto& [id, need] : currentCompany->requirements)
        if (!GlobalFunctions::checkPointsPlayer(id, need, p)) return false;
    return true;
}

// Clears the rows, the texts and the stored offer before looking at the place. An early return
// therefore leaves the button off and no company, which also makes canBuy false.
void Panel_BuyCompany::updateInfo() {
    wireOnce();
    for (plat::GameObject* row : list_req) show(row, false);
    if (button_buy) button_buy->interactable = false;
    currentCompany.reset();
    currentPriceCompany = 0;
    countStocksBuy = 0;
    // A place without a company leaves nothing of the last one on screen.
    for (plat::Text* t : {text_NameCompany, text_Profit, text_Taxes, text_PriceStock, text_TotalStocks, text_MyStocks,
                          text_ControllingStocks, text_PriceCompany})
        setText(t, "");
    if (!currentBuild) {
        plat::Log::warning("Company purchase: no place to offer");
        return;
    }
    // The place's companies are loaded before the first one is asked for.
    currentBuild->loadCompaniesInBuild();
    currentCompany = currentBuild->getCompany(0);
    if (!currentCompany) {
        plat::Log::info("Company purchase: " + currentBuild->idBuild + " has no company");
        return;
    }
    const Company& c = *currentCompany;
    setText(text_NameCompany, c.name);
    setText(text_Profit, dollars(c.profit));
    setText(text_Taxes, dollars(c.taxEveryWeek));
    setText(text_PriceStock, dollars(c.currentPriceStock));
    setText(text_TotalStocks, plat::numberText(c.countStocksTotal));
    setText(text_MyStocks, plat::numberText(c.myStocks));
    setText(text_ControllingStocks, plat::numberText(c.controlStocksForBuy));

    countStocksBuy = sharesToControl(c);
    // Needs the share count from the line above. Rounding goes to whole dollars, halves to even: 3
    // shares at 12.5 make 37.5 and cost 38, while 5 make 62.5 and cost 62.
    currentPriceCompany = plat::roundHalfEven(c.currentPriceStock * countStocksBuy);
    setText(text_PriceCompany, GlobalFunctions::locText("Buy for") +
                                   plat::formatPattern(" {0}$", {plat::numberText(currentPriceCompany)}));

    const MyPlayer* p = player();
    int32_t row = 0;
    for (const auto& [id, need] : c.requirements) {
        if (row >= kRequirementRows) {
            plat::Log::warning("Company purchase: " + c.id + " has more requirements than rows; " + id +
                               " is checked but not shown");
            break;
        }
        show(list_req[row], true);
        setText(text_nameReq[row], GlobalFunctions::getNameFromID(id));
        std::string value = plat::numberText(need);
        // Only business points show the player's own score beside the need: 50 needed and 30 held
        // reads "50 (30)".
        if (id == "points_business" && p) value += plat::formatPattern(" ({0})", {plat::numberText(p->points_business)});
        setText(text_valueReq[row], value);
        ++row;
    }
    // Comes last because canBuy reads the company and price set above.
    if (button_buy) button_buy->interactable = canBuy();
}

// The button goes off before anything else and stays off after a refusal until updateInfo judges
// the offer again.
void Panel_BuyCompany::buyAction() {
    wireOnce();
    if (button_buy) button_buy->interactable = false;
    MyPlayer* p = player();
    // The button is off for a refused purchase; a call that gets here anyway buys nothing.
    if (!canBuy() || !p) {
        plat::Log::warning("Company purchase refused: not enough money or points");
        return;
    }
    // canBuy has already ruled out a null company, and the panel's shared pointer keeps it alive
    // through the purchase.
    Company& c = *currentCompany;
    // Ownership and shares are set before updateInfoCompany, so it works on the new state. The
    // addition stops at the integer limit instead of wrapping round.
    c.myCompany = true;
    c.myStocks = plat::addSaturating(c.myStocks, countStocksBuy);
    c.updateInfoCompany(false, p->day);
    // A negative amount takes the price from the balance.
    p->updateBalance(-currentPriceCompany, true);
    p->updateTextInfo(GlobalFunctions::locText(
                          "Congratulations! You bought a controlling stake in the company and became its owner. To "
                          "manage a company, go to the companies menu or simply select a building on the map."),
                      p->namePlayer, true, true, false, false);
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}

// Leaves the offer in the fields; the next updateInfo clears it.
void Panel_BuyCompany::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
