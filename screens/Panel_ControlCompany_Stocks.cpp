// The share market tab of the company screen: the price chart and trading.
#include <algorithm>
#include <cmath>

#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/FieldAmount.h"
#include "screens/Panel_ControlCompany.h"

namespace {

std::string loc(const std::string& s) { return GlobalFunctions::locText(s); }
std::string dollars(double v) { return plat::formatPattern("{0}$", {plat::numberText(v)}); }
// Scene links may be null, so these helpers skip a missing label or button and the rest of the tab
// still fills.
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void enable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}
// Shares are traded by the whole part of the typed count; a count too big
// for the counters stops at their bound instead of wrapping.
int32_t wholeShares(double count) { return plat::toInt32Saturating(std::trunc(count)); }

}  // namespace

// Redraws the chart and labels from currentCompany, then runs once more after a short delay. With
// no company, only the labels and buttons have been handled by the time it returns.
void Panel_ControlCompany::showStocks() {
    wireOnce();
    updateInfoStocks();
    if (!currentCompany) return;
    const Company& c = *currentCompany;
    // Only the label is rounded to cents; the chart points and the trades use the price as stored.
    setText(text_currentPriceStockGraph, dollars(plat::roundToCents(c.currentPriceStock)));
    chart.clearPoints();
    chart.clearXLabels();
    chart.clearYLabels();
    const MyPlayer* p = player();
    const int32_t today = p ? p->day : 0;
    // Starting both bounds at the current price gives the Y axis a valid range even when no day
    // has a recorded price, and keeps the current price inside it.
    double low = c.currentPriceStock, high = c.currentPriceStock;
    // Twelve days including today: on day 20 the loop covers 9 to 20. The 64-bit counter keeps
    // both the subtraction and the last increment from overflowing at the ends of the int32 range.
    for (int64_t d = int64_t{today} - (kChartDays - 1); d <= today; ++d) {
        const double* price = c.dict_stockPriceByDays.find(static_cast<int32_t>(d));
        // A day without a recorded price adds neither label nor point, so the gap is not drawn as
        // a price of zero.
        if (!price) continue;
        // The history from before the game's first day sits at the left edge.
        if (d < 0) {
            chart.addXLabel("X");
            chart.addPoint(0, *price);
        } else {
            chart.addXLabel(plat::numberText(static_cast<int32_t>(d)));
            chart.addPoint(static_cast<double>(d), *price);
        }
        low = std::min(low, *price);
        high = std::max(high, *price);
    }
    // Prices between 40 and 60 give an axis from 35 to 65. A low of 3 would give -2, so the axis
    // starts at 0 instead.
    chart.setYMin(std::max(low - kChartMargin, 0.0));
    chart.setYMax(high + kChartMargin);
    chart.setXLabelSize(10);
    chart.setXTickCount(13);
    chart.setYTickCount(10);
    // The flag is set before the repeat is scheduled. The delayed showStocks finds it true and
    // schedules nothing, which stops an endless chain of redraws.
    if (!updateGraph) {
        updateGraph = true;
        invoke("showStocks", 0.1, [this] {
            showStocks();
            updateInfoStocks();
        });
    }
}

// Fills the labels from the typed counts, the current price and the player's balance, then sets
// the buttons. Both field handlers and both trades end up here, so it must run after the counts,
// holding and balance have changed.
void Panel_ControlCompany::updateInfoStocks() {
    if (!currentCompany) return;
    const Company& c = *currentCompany;
    const MyPlayer* p = player();
    const double money = p ? p->balance : 0;
    // Half-even rounding to whole dollars applies to these labels only. The trades book the
    // unrounded product of count and price.
    setText(text_SummBuy,
            plat::formatPattern("{0}$ / {1}", {plat::numberText(plat::roundHalfEven(countBuyStocks * c.currentPriceStock)),
                                               GlobalFunctions::getFormattedString(
                                                   plat::numberText(plat::roundHalfEven(money)) + "$", 0, "orange")}));
    setText(text_SummSell, dollars(plat::roundHalfEven(countSellStocks * c.currentPriceStock)));
    setText(text_CountMyStocks,
            plat::formatPattern("{0}/{1}", {plat::numberText(c.myStocks), plat::numberText(c.countStocksTotal)}));
    updateActiveButtons_Stocks();
}

// Starts with both buttons on and an empty operation line, then lets each check switch a button
// off. The checks share that one line, so a later message replaces an earlier one: a sale problem
// is shown over a purchase problem.
void Panel_ControlCompany::updateActiveButtons_Stocks() {
    enable(button_buyStocks, true);
    enable(button_sellStocks, true);
    setText(text_OperationStocks, "");
    if (!currentCompany) {
        enable(button_buyStocks, false);
        enable(button_sellStocks, false);
        return;
    }
    const Company& c = *currentCompany;
    const MyPlayer* p = player();
    const double money = p ? p->balance : 0;
    // Held as 64-bit so that adding the player's shares to a count at the int32 bound cannot wrap
    // and slip under the issue limit.
    const int64_t buy = wholeShares(countBuyStocks);
    const int64_t sell = wholeShares(countSellStocks);
    bool sellOn = true;
    if (buy > 0 && money < static_cast<double>(buy) * c.currentPriceStock) {
        enable(button_buyStocks, false);
        setText(text_OperationStocks, loc("Not enough money! Your balance") +
                                          plat::formatPattern(" {0}$.", {plat::numberText(money)}));
    }
    // With 1000 shares issued and 700 held, a purchase of 400 would reach 1100, so it is refused
    // and the line names 300 as available.
    if (buy > 0 && buy + c.myStocks > c.countStocksTotal) {
        enable(button_buyStocks, false);
        setText(text_OperationStocks,
                loc("The number of stocks purchased will exceed the maximum number of stocks issued. Available "
                    "stocks") +
                    plat::formatPattern(" {0}.", {plat::numberText(int64_t{c.countStocksTotal} - c.myStocks)}));
    }
    if (sell > 0 && sell > c.myStocks) {
        enable(button_sellStocks, false);
        sellOn = false;
        setText(text_OperationStocks, loc("You don't have enough stocks!"));
    }
    // A warning only: the sell button stays on. Of 1000 issued shares the limit is 400, so holding
    // 500 and selling 100 is silent while selling 101 warns. sellOn keeps this text from replacing
    // the message about too few shares.
    if (sell > 0 && sellOn && static_cast<double>(c.myStocks - sell) < kControlShare * c.countStocksTotal)
        setText(text_OperationStocks,
                loc("By selling the shares, you will have less than 40% of the controlling stake and you will lose "
                    "control of the company. Are you sure?"));
    // Nothing, or a negative count, to trade leaves its button off: a negative
    // purchase would sell and a negative sale would buy.
    if (buy <= 0) enable(button_buyStocks, false);
    if (sell <= 0) enable(button_sellStocks, false);
}

// The typed amount is kept in countBuyStocks, which the labels, button checks and purchase all
// read, so the field is parsed in one place.
void Panel_ControlCompany::fieldBuyCountAction() {
    countBuyStocks = fieldAmount(field_buyStocks);
    updateInfoStocks();
}

void Panel_ControlCompany::fieldSellCountAction() {
    countSellStocks = fieldAmount(field_sellStocks);
    updateInfoStocks();
}

// Runs every check before changing anything, so a refused purchase leaves shares, money and tasks
// as they were. After that it books the tasks, shares, control and payment, and refreshes the
// screen last.
void Panel_ControlCompany::buyStocksAction() {
    MyPlayer* p = player();
    if (!currentCompany || !p) return;
    Company& c = *currentCompany;
    const int32_t count = wholeShares(countBuyStocks);
    if (count <= 0) return;
    // The button is the usual guard; a purchase that comes anyway buys neither
    // on credit nor beyond the shares issued, and the operation line says why.
    if (p->balance < static_cast<double>(count) * c.currentPriceStock ||
        int64_t{count} + c.myStocks > c.countStocksTotal) {
        updateActiveButtons_Stocks();
        return;
    }
    // Whole-number division: a controlling stake of 401 gives 200.
    const int32_t halfStake = c.controlStocksForBuy / 2;
    // Reaching half the controlling stake requires points. With a stake of 400 and 150 held,
    // buying 49 makes 199 and passes freely, while buying 50 makes 200 and is checked. The first
    // unmet requirement ends the purchase, and the message offers 200 - 150 - 1 = 49 shares.
    if (int64_t{count} + c.myStocks >= halfStake) {
        for (const auto& [id, need] : c.requirements) {
            if (GlobalFunctions::checkPointsPlayer(id, need, p)) continue;
            p->updateTextInfo(
                loc("To buy a share of more than 50% of the controlling stake, you need points:") +
                    plat::formatPattern(" {0} {1}", {GlobalFunctions::getNameFromID(id), plat::numberText(need)}),
                loc("Available stocks for purchase:") +
                    plat::formatPattern(" {0}", {plat::numberText(int64_t{halfStake} - c.myStocks - 1)}),
                true, true, false, false);
            return;
        }
    }
    const double cost = static_cast<double>(count) * c.currentPriceStock;
    // Task counters take an int32, so a very large sum stops at the bound here. The balance is
    // still charged the full cost.
    const int32_t counted = plat::toInt32Saturating(cost);
    for (typeTask t : {typeTask::buyStocksSumm_10000, typeTask::buyStocksSumm_250000, typeTask::buyStocksSumm_1000000,
                       typeTask::buyStocksSumm_100000000})
        p->setCountActionInTask(t, counted);
    c.myStocks = plat::addSaturating(c.myStocks, count);
    p->updateTextInfo(loc("Congratulations! You bought") + plat::formatPattern(" {0} ", {plat::numberText(count)}) +
                          loc("stocks of company ") + c.name,
                      p->namePlayer, true, true, false, false);
    // Control is gained at controlStocksForBuy but lost by a share of the issue in
    // sellStocksAction, so the two limits are separate values. Testing myCompany announces control
    // only when it is newly won.
    if (c.myStocks >= c.controlStocksForBuy && !c.myCompany) {
        c.myCompany = true;
        p->updateTextInfo(loc("You have acquired a controlling stake and now you can manage the company ") + c.name,
                          p->namePlayer, true, true, false, false);
    }
    p->updateBalance(-cost, true);
    for (plat::InputField* f : {field_buyStocks, field_sellStocks})
        if (f) f->setText("");
    countBuyStocks = 0;
    updateInfoStocks();
    if (sceneControl) sceneControl->setDoneStoryTask(21);
    completeNewsEvent();
}

// Sells at most what is held: asking for 50 with 30 in hand sells 30. An empty holding or a count
// of zero or less returns before anything changes.
void Panel_ControlCompany::sellStocksAction() {
    MyPlayer* p = player();
    if (!currentCompany || !p) return;
    Company& c = *currentCompany;
    const int32_t count = std::min(wholeShares(countSellStocks), c.myStocks);
    if (count <= 0) return;
    c.myStocks -= count;
    // The limit follows the current issue. At 1000 shares, 400 keeps control and 399 loses it, but
    // after an upgrade raises the issue to 1250 the limit is 500. Losing control also hides the
    // tab menu.
    if (kControlShare * c.countStocksTotal > c.myStocks) {
        c.myCompany = false;
        if (panel_tabMenu) panel_tabMenu->setActive(false);
    }
    const double gain = static_cast<double>(count) * c.currentPriceStock;
    const int32_t counted = plat::toInt32Saturating(gain);
    for (typeTask t : {typeTask::sellStocksSumm_10000, typeTask::sellStocksSumm_250000,
                       typeTask::sellStocksSumm_1000000, typeTask::sellStocksSumm_100000000})
        p->setCountActionInTask(t, counted);
    p->updateBalance(gain, true);
    for (plat::InputField* f : {field_buyStocks, field_sellStocks})
        if (f) f->setText("");
    countSellStocks = 0;
    updateInfoStocks();
    // Written after updateInfoStocks, because that call clears the operation line and would wipe
    // this message.
    setText(text_OperationStocks, loc("Congratulations! You sold") +
                                      plat::formatPattern(" {0} ", {plat::numberText(count)}) +
                                      loc("stocks of company ") + c.name);
    completeNewsEvent();
}

// One finished news event counts one step towards all three tasks.
void Panel_ControlCompany::setEventTask() {
    MyPlayer* p = player();
    if (!p) return;
    for (typeTask t : {typeTask::executeNewsEvents_10, typeTask::executeNewsEvents_30, typeTask::executeNewsEvents_100})
        p->setCountActionInTask(t, 1);
}

// Does nothing without an event, or with one whose id is empty.
void Panel_ControlCompany::completeNewsEvent() {
    if (!currentEvent || currentEvent->id.empty()) return;
    // The member is emptied before the hub is called, so a second trade cannot complete the same
    // event again. The local pointer keeps the event alive while the hub removes it.
    const std::shared_ptr<CityEvent> done = std::move(currentEvent);
    currentEvent.reset();
    if (sceneControl) sceneControl->removeEventAfterComplete(done);
    setEventTask();
}
