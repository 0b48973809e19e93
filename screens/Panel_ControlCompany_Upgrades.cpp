// The figures and upgrades tabs of the company screen.
#include <algorithm>
#include <cmath>

#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/Panel_ControlCompany.h"

namespace {

std::string loc(const std::string& s) { return GlobalFunctions::locText(s); }
template <class N>
std::string dollars(N v) {
    return plat::formatPattern("{0}$", {plat::numberText(v)});
}
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
// A row part's label: on the part itself or on its child "Text".
plat::Text* labelOf(plat::GameObject* o) {
    // Null passes straight through, so a part missing from the row ends as a skipped setText
    // instead of a crash.
    if (!o) return nullptr;
    if (auto* t = o->getComponent<plat::Text>()) return t;
    plat::GameObject* c = o->findChild("Text");
    return c ? c->getComponent<plat::Text>() : nullptr;
}
// Looks up a row's child by path and logs a missing one, returning null. The helpers taking the
// result accept null, so a changed template loses one label and not the whole table. The row
// itself must exist.
plat::GameObject* part(plat::GameObject* row, const char* path) {
    plat::GameObject* o = row->findChild(path);
    if (!o) plat::Log::warning("Upgrade row '" + row->name + "' has no '" + path + "'");
    return o;
}

}  // namespace

// Rounds to whole percent with halves going to the even number: 125 of 1000 is 12.5 and gives 12,
// 375 of 1000 is 37.5 and gives 38. An issue of zero or less gives 0, which avoids the division.
int32_t Panel_ControlCompany::heldPercent(const Company& c) {
    if (c.countStocksTotal <= 0) return 0;
    return plat::toInt32Saturating(
        plat::roundHalfEven(static_cast<double>(c.myStocks) / c.countStocksTotal * 100));
}

// Takes the highest bought key, not a count, and does not depend on the order in which the
// dictionary is walked.
int32_t Panel_ControlCompany::boughtLevel(const Company& c) {
    int32_t level = 0;
    for (const auto& [key, up] : c.dict_upgrades)
        if (up.bought) level = std::max(level, key);
    return level;
}

// The order of the tests decides the answer. Bought comes first, so a level stays complete even if
// the player later sells the shares it needed. Money comes last, so tooDear means that everything
// but the price is met.
Panel_ControlCompany::UpgradeState Panel_ControlCompany::upgradeState(int32_t key) const {
    if (!currentCompany) return UpgradeState::locked;
    const Company& c = *currentCompany;
    const UpgradeValues* u = c.dict_upgrades.find(key);
    if (!u) return UpgradeState::locked;
    if (u->bought) return UpgradeState::bought;
    // Levels go in order, and each needs its share of the issue in hand.
    if (key > boughtLevel(c) + 1 || heldPercent(c) < u->needStocksPercent) return UpgradeState::locked;
    const MyPlayer* p = player();
    // A price equal to the balance is still affordable. Without a player there is no balance to
    // pay from, which counts as too dear.
    if (!p || u->price > p->balance) return UpgradeState::tooDear;
    return UpgradeState::open;
}

void Panel_ControlCompany::updateInfo() {
    wireOnce();
    if (!currentCompany) return;
    Company& c = *currentCompany;
    const MyPlayer* p = player();
    // Without a player there is no current day, and the company is given an empty optional in
    // place of an invented day number.
    const std::optional<int32_t> day = p ? std::optional<int32_t>(p->day) : std::nullopt;
    setText(text_profit, dollars(c.getCurrentProfit(day)));
    setText(text_taxes, dollars(c.getCurrentTaxes(day)));
    setText(text_countStocksInfo, plat::numberText(c.myStocks));
    setText(text_currentPriceStockInfo, dollars(c.currentPriceStock));
    setText(text_daysOpen, plat::numberText(c.daysClosed));
    // The two arrays are matched by position, so a new badge needs an entry at the same index in
    // both.
    const bool badges[] = {c.extraPointBusiness > 0, c.extraPointPopulatiry > 0, c.taxUpgrade,
                           c.fireUpgrade,            c.hrUpgrade,                c.securityUpgrade};
    plat::GameObject* const lists[] = {list_bus1, list_popup1, list_tax, list_fire, list_hr, list_security};
    bool any = false;
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        show(lists[i], badges[i]);
        any = any || badges[i];
    }
    // A closed company has its own badge, which does not count towards showing the upgrades
    // heading.
    show(list_closed, c.daysClosed > 0);
    show(list_upgrades, any);
}

// Refreshes the company's upgrade values, then the figures, then rebuilds all the rows. It can be
// called repeatedly, and buyUpgrade uses it to redraw after a purchase.
void Panel_ControlCompany::showInfoAndUpgrades() {
    wireOnce();
    if (!currentCompany) return;
    Company& c = *currentCompany;
    c.calculateCurrentUpgrades();
    updateInfo();
    const int32_t level = boughtLevel(c);
    setText(text_level, loc("Level") + plat::formatPattern(" {0}", {plat::numberText(level)}));

    // The rows of the last fill go first, otherwise every refresh would add another set. Clearing
    // the list drops the pointers to the destroyed rows.
    for (plat::GameObject* r : list_upgradesObjects) plat::destroy(r);
    list_upgradesObjects.clear();
    // Without a linked template, the table's first child serves as one and is remembered for later
    // fills.
    if (!upgradeObject && contentUpgradeTable && contentUpgradeTable->childCount() > 0)
        upgradeObject = contentUpgradeTable->child(0);
    if (!upgradeObject) {
        plat::Log::warning("Company screen: no upgrade row template");
        return;
    }
    const int32_t held = heldPercent(c);
    for (const auto& [key, values] : c.dict_upgrades) {
        plat::GameObject* row = plat::instantiate(*upgradeObject, contentUpgradeTable);
        row->name = "upgrade_" + std::to_string(key);
        const auto [caption, value] = c.getUpgradeText(key);
        setText(labelOf(part(row, "ScrollRect/Content/List_bonus/Text_Name")), caption);
        setText(labelOf(part(row, "ScrollRect/Content/List_bonus/Text_Value")), value);
        setText(labelOf(part(row, "ScrollRect/Content/List_req_stocks/Text_Value")),
                plat::formatPattern("{0}/{1}%", {plat::numberText(held), plat::numberText(values.needStocksPercent)}));
        setText(labelOf(part(row, "ScrollRect/Content/List_max_stocks/Text_Value")),
                plat::formatPattern("+{0}%", {plat::numberText(values.addStocksPercent)}));
        // Both marks are switched off first because a copy starts with whatever the template
        // shows. A level that is merely too dear gets neither mark, just a disabled button with
        // its price.
        plat::GameObject* lock = part(row, "Image_lock");
        plat::GameObject* done = part(row, "Image_done");
        show(lock, false);
        show(done, false);
        setText(labelOf(part(row, "Frame")), loc("Upgrade") + plat::formatPattern(" {0}", {plat::numberText(key)}));
        plat::GameObject* buyObj = part(row, "ButtonBuy");
        auto* buy = buyObj ? buyObj->getComponent<plat::Button>() : nullptr;
        // The price is the default caption; a bought level replaces it with the completed text
        // below.
        setText(labelOf(buyObj), GlobalFunctions::getFormattedString(dollars(values.price), 0, "red"));
        const UpgradeState state = upgradeState(key);
        if (state == UpgradeState::bought) {
            setText(labelOf(buyObj), GlobalFunctions::getFormattedString(loc("Complete"), 0, "green"));
            show(done, true);
        } else if (state == UpgradeState::locked) {
            show(lock, true);
        }
        if (buy) {
            buy->interactable = state == UpgradeState::open;
            // The handler runs long after this loop, and a purchase rewrites the dictionary entry
            // that values refers to. The row therefore keeps its own copies of the values and the
            // key.
            const UpgradeValues shown = values;
            const int32_t k = key;
            buy->onClick.addListener([this, shown, k] { buyUpgrade(shown, k); });
        }
        // The template is hidden after the first fill, so later copies cannot be relied on to
        // start visible.
        row->setActive(true);
        list_upgradesObjects.push_back(row);
    }
    upgradeObject->setActive(false);
}

// Checks the level's state again, then marks it bought, enlarges the issue, sets the company's
// flags, counts tasks and takes the money. The redraw comes last.
void Panel_ControlCompany::buyUpgrade(const UpgradeValues& upgrade_values, int32_t key) {
    MyPlayer* p = player();
    if (!currentCompany || !p) return;
    // A stale row or a call past a disabled button buys nothing.
    if (upgradeState(key) != UpgradeState::open) {
        plat::Log::warning("Company upgrade " + std::to_string(key) + " refused: bought, locked or too dear");
        return;
    }
    Company& c = *currentCompany;
    UpgradeValues bought = upgrade_values;
    bought.bought = true;
    c.dict_upgrades.set(key, bought);
    // The issue grows and the fraction is cut: 1001 shares plus 25% is 1251.25, stored as 1251.
    // The player's holding does not grow with it, so 500 of 1000 shares falls from 50% to 40% once
    // 1250 are issued. That can lock the next level.
    c.countStocksTotal =
        plat::toInt32Saturating(std::trunc(c.countStocksTotal * (1 + upgrade_values.addStocksPercent / 100.0)));
    // These flags drive the badges in updateInfo. Other upgrade types have no flag to set here.
    switch (upgrade_values.type) {
        case typeUpgrade::taxUpgrade: c.taxUpgrade = true; break;
        case typeUpgrade::fireUpgrade: c.fireUpgrade = true; break;
        case typeUpgrade::securityUpgrate: c.securityUpgrade = true; break;
        case typeUpgrade::hrUpgrade: c.hrUpgrade = true; break;
        default: break;
    }
    if (key >= 5) {
        p->setCountActionInTask(typeTask::upgradeLevel5Business_1, 1);
        p->setCountActionInTask(typeTask::upgradeLevel5Business_3, 1);
    }
    // The last level is where a company is fully upgraded.
    if (key == static_cast<int32_t>(c.dict_upgrades.size())) {
        p->setCountActionInTask(typeTask::maxUpgradeBusiness_1, 1);
        p->setCountActionInTask(typeTask::maxUpgradeBusiness_3, 1);
    }
    // The share price itself is not touched here, only the trend.
    c.stockTrend = plat::Random::global().range(102, 120);
    // Charged before the rows are rebuilt, since upgradeState compares each price with the
    // balance.
    p->updateBalance(-upgrade_values.price, true);
    p->updateTextInfo(loc("Congratulations! You have upgraded your company to the next level! Your company's stock "
                          "should rise the next day!"),
                      p->namePlayer, true, true, false, false);
    moneyLabel();
    // Must stay last: it destroys the row whose button may have made this call, and upgrade_values
    // can refer to the copy kept by that button's handler.
    showInfoAndUpgrades();
}
