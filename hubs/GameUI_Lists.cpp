// The three lists of the apps panel, built afresh on each opening from a
// template row: today's city events, the player's companies, the share market.
#include <algorithm>

#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "hubs/GameUI.h"
#include "hubs/GameUI_Internal.h"
#include "hubs/SceneControl.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "screens/Panel_ControlCompany.h"

using GameUIParts::setText;
using GameUIParts::show;

namespace {

// Map units the glide to an event's place ends south of the usual spot: at the
// near height that brings the place to the middle of the map left free between
// the top bar and the place panel.
constexpr float kEventGlideSouth = -68;

// A null row, a missing child and a child without a Text all end in null, which setText ignores. A
// row lacking one of its labels therefore loses that text and nothing else.
plat::Text* textAt(plat::GameObject* row, const std::string& path) {
    plat::GameObject* o = row ? row->findChild(path) : nullptr;
    return o ? o->getComponent<plat::Text>() : nullptr;
}

}  // namespace

// The template is the first child of the content, looked up once and then kept in the caller's
// field through the reference. The lookup has to come before any row is added. Later openings
// reuse the stored pointer. The result is null when nothing is stored yet and the content is null
// or has no children, so callers check it before building rows.
plat::GameObject* GameUI::listTemplate(plat::GameObject* content, plat::GameObject*& templ) const {
    if (!templ && content && content->childCount() > 0) templ = content->child(0);
    return templ;
}

// Destroys only the rows recorded by addRow. The template is never in that vector, so it survives
// for the next opening. Emptying the vector afterwards keeps it from holding pointers to destroyed
// rows.
void GameUI::clearRows(std::vector<plat::GameObject*>& rows) const {
    for (plat::GameObject* r : rows) plat::destroy(r);
    rows.clear();
}

// Copies the template under the content and records the copy, so that clearRows can find it next
// time. The template is dereferenced here, so callers must have ruled out null.
plat::GameObject* GameUI::addRow(plat::GameObject* templ, plat::GameObject* content, const std::string& name,
                                 std::vector<plat::GameObject*>& rows) const {
    plat::GameObject* row = plat::instantiate(*templ, content);
    row->name = name;
    // The open methods hide the template when they finish, so from the second opening on a copy
    // would start hidden without this.
    row->setActive(true);
    rows.push_back(row);
    return row;
}

void GameUI::openCityEvents() {
    if (duringRace()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(18);
    show(panel_menuControl, false);
    show(panel_cityEvents, true);
    clearRows(list_cityEventsObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentCityEvents, cityEventObject);
    if (!p || !templ) return;
    // Row names carry the index in list_events, so skipped entries leave gaps: if entry 1 has an
    // empty name, the rows are eventList_0 and eventList_2.
    for (std::size_t i = 0; i < p->list_events.size(); ++i) {
        std::shared_ptr<CityEvent> e = p->list_events[i];
        if (!e || e->nameEvent.empty()) continue;
        plat::GameObject* row = addRow(templ, contentCityEvents, "eventList_" + std::to_string(i), list_cityEventsObjects);
        if (plat::GameObject* icon = row->findChild("ImageInd"))
            if (auto* img = icon->getComponent<plat::Image>())
                img->sprite = sceneControl ? sceneControl->crystalIcon(e->idImage) : std::string();
        setText(textAt(row, "Text_Name"), e->nameEvent);
        // The handler keeps its own shared_ptr to the event, so the event stays alive for the row
        // even after generateEvents clears the player's list. The player is fetched again on each
        // click instead of being captured.
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, e] {
                MyPlayer* pl = player();
                if (!pl) return;
                // An event at the place where the player already stands does nothing when clicked.
                if (pl->currentBuild && pl->currentBuild->name == e->idPoint) return;
                plat::Scene* scene = gameObject()->scene();
                plat::GameObject* target = scene ? scene->find(e->idPoint) : nullptr;
                if (!target) return;
                if (e->type == typeEvent::company_news && sceneControl) sceneControl->setDoneStoryTask(19);
                openPanelEventBegin(e);
                // The glide ends with its place low on the screen, where the place panel
                // would hide the event's marker: it stops that much farther south.
                if (sceneControl) sceneControl->updateCameraMoveToObject(target, 0, kEventGlideSouth);
            });
    }
    // Hidden only after the copying, and also when no row was made, so the template itself never
    // shows as a blank entry beside the events.
    templ->setActive(false);
}

void GameUI::openMyCompanies() {
    if (duringRace()) return;
    show(panel_menuControl, false);
    show(panel_myCompanies, true);
    clearRows(list_myCompaniesObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentMyCompanies, myCompaniesObject);
    // Runs before the early return on each opening, so the notice set below for an empty list does
    // not carry over from an earlier one.
    GlobalFunctions::showNotice(panel_myCompanies, {});
    if (!p || !templ) return;
    int32_t n = 0;
    for (const auto& [id, company] : p->companies) {
        if (!company || !company->myCompany) continue;
        // The level is the highest key among the bought upgrades, not their number: with keys 1
        // and 3 bought it is 3, and with none bought it stays 0.
        int32_t level = 0;
        for (const auto& [key, up] : company->dict_upgrades)
            if (up.bought) level = std::max(level, key);
        plat::GameObject* row = addRow(templ, contentMyCompanies, "list_" + std::to_string(n++), list_myCompaniesObjects);
        setText(textAt(row, "Text_Name"),
                company->name + "\n" +
                    GlobalFunctions::getFormattedString(
                        GlobalFunctions::locText("Level") + plat::formatPattern(" {0}", {plat::numberText(level)}), 12,
                        "green"));
        // The row keeps the building's id rather than a pointer to the company or the place. The
        // building is looked up at the click, and a failed lookup makes the click do nothing.
        const std::string idBuild = company->idBuild;
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, idBuild] {
                Build* place = Build::find(gameObject()->scene(), idBuild);
                MyPlayer* pl = player();
                if (!place || !pl) return;
                // openPanelBuyCompanyAction takes no argument, so the chosen building is set on
                // the player before the call.
                pl->choosedBuildOnMap = place;
                openPanelBuyCompanyAction();
            });
    }
    templ->setActive(false);
    if (list_myCompaniesObjects.empty())
        GlobalFunctions::showNotice(panel_myCompanies,
                                    "You own no companies yet. Buy one at a place of business on the map.");
}

void GameUI::openStockMarket() {
    if (duringRace()) return;
    show(panel_menuControl, false);
    show(panel_stockMarket, true);
    clearRows(list_stockMarketObjects);
    MyPlayer* p = player();
    plat::GameObject* templ = listTemplate(contentStockMarket, stockMarketObject);
    if (!p || !templ) return;
    int32_t n = 0;
    for (const auto& [id, company] : p->companies) {
        // A price of 0 keeps a company off the market list. Ownership is not tested, so the
        // player's own companies appear here too when they have a price.
        if (!company || company->currentPriceStock == 0) continue;
        plat::GameObject* row = addRow(templ, contentStockMarket, "list_" + std::to_string(n++), list_stockMarketObjects);
        setText(textAt(row, "Text_Name"), GlobalFunctions::locText("Company ") + company->name);
        setText(textAt(row, "ImageLayer/Text_Course"),
                plat::formatPattern("{0}$", {plat::numberText(company->currentPriceStock)}));
        setText(textAt(row, "Text_Stocks"),
                plat::formatPattern("{0}/{1}", {plat::numberText(company->myStocks),
                                                plat::numberText(company->countStocksTotal)}));
        const std::string idBuild = company->idBuild;
        if (auto* b = row->getComponent<plat::Button>())
            b->onClick.addListener([this, idBuild] {
                Build* place = Build::find(gameObject()->scene(), idBuild);
                // The race test is repeated because the list may still be open when a race begins.
                if (!place || duringRace()) return;
                if (!openShareMarket(place, nullptr))
                    openScreen(panel_controlCompany, "updateInfo");
                // Runs after either outcome, whether the share market opened or the company screen
                // took its place.
                backMyGameAction();
            });
    }
    templ->setActive(false);
}
