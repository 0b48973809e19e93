/*
 * Fills a scrolling list with one row per place for the chosen tab and reacts to taps on those
 * rows. A refill destroys the old rows, clones a template row for each place that passes the
 * filters, and attaches a click handler to each clone that has a button. A tap stores the place in
 * selectedPlace, which findPlace then reads to move the camera, hide the panel and perhaps open
 * the travel dialog. The public operations that use scene links directly call wireOnce first, and
 * a missing hub or player is tolerated throughout.
 */
#include "city/Panel_Navigation.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/Build.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/PlaceQueries.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

// A missing row, child or Text component is skipped silently, so a row template may leave out some
// of the text fields.
void setText(plat::GameObject* row, const std::string& child, const std::string& s) {
    plat::GameObject* o = row ? row->findChild(child) : nullptr;
    if (auto* t = o ? o->getComponent<plat::Text>() : nullptr) t->text = s;
}
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
// The match is case-sensitive and may fall anywhere in the string.
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

// Returns a reference to the member pointer itself. There is no range check, so tab must be 0 to
// kTabs - 1; the caller below guarantees that.
plat::GameObject*& Panel_Navigation::focusObject(int32_t tab) {
    plat::GameObject** all[kTabs] = {&focusObject_0, &focusObject_1, &focusObject_2, &focusObject_3,
                                     &focusObject_4, &focusObject_5, &focusObject_6};
    return *all[tab];
}

MyPlayer* Panel_Navigation::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

// The check has to follow the base wiring, which is what fills the link. A missing hub is only
// logged, so later code still tests sceneControl for null.
void Panel_Navigation::wireLinks() {
    ComponentOf::wireLinks();
    if (!sceneControl) plat::Log::error("Panel_Navigation: no scene hub (SceneControl) in the scene");
}

// The refill comes with no row tapped, so the find button stays locked until clickPlace enables
// it.
void Panel_Navigation::openNavigation(int32_t type) {
    updatePlaces(type);
    if (buttonFindPlace) buttonFindPlace->interactable = false;
}

bool Panel_Navigation::storyPointsAt(const Build& place) const {
    const MyPlayer* p = player();
    // The step leads only where the hero gets in as it is now.
    if (!p || !p->passesFaceControl(place)) return false;
    // Each listed step marks its own kind of place: at step 15, an id such as "cinema_2" matches.
    // Steps without a case mark nothing.
    switch (p->currentNumberStoryTask) {
        case 5: return contains(place.idBuild, "cafe") || contains(place.nameOfPlace, "Chocolate");
        case 15: return contains(place.idBuild, "cinema");
        case 23: return place.typeBuild == typeBuilds::fitness;
        case 25: return place.typeBuild == typeBuilds::butik;
        case 12: return place.typeBuild == typeBuilds::apartment;
        default: return false;
    }
}

void Panel_Navigation::updatePlaces(int32_t t) {
    wireOnce();
    // All tab marks go off before one goes on. A t outside 0 to 6, such as 7, leaves them all
    // dark.
    for (int32_t i = 0; i < kTabs; ++i) show(focusObject(i), false);
    if (t >= 0 && t < kTabs) show(focusObject(t), true);

    // Clearing the vector alone would leave the old rows on screen. The focus list goes too, since
    // its objects are children of those rows and clickPlace would otherwise touch destroyed ones.
    for (plat::GameObject* row : list_placeObjects) plat::destroy(row);
    list_placeObjects.clear();
    list_placeFocusObjects.clear();
    // Without a linked template, the first child of the content serves as one and is remembered
    // for later refills.
    if (!placeObject && contentPlaces && contentPlaces->childCount() > 0) placeObject = contentPlaces->child(0);
    // Another tab is another list: it starts at its first row.
    if (auto* view = plat::ScrollRect::holding(contentPlaces)) view->scrollToStart();

    MyPlayer* p = player();
    // This exit comes after the cleanup, so without a player the list ends up empty instead of
    // showing stale rows.
    if (!p || !placeObject || !contentPlaces) return;
    int32_t counter = 1;
    for (Build* place : getBuildsInDistrict(p, t)) {
        const bool owned = p->apartments.contains(place->idBuild);
        // Tab 0 leaves out realty that is still for sale: a home priced at 50000 is skipped there
        // until the player owns it.
        if (t == 0 && place->priceRealty > 0 && !owned) continue;
        if (place->nameOfPlace.empty()) continue;
        plat::GameObject* row = plat::instantiate(*placeObject, contentPlaces);
        row->name = "Place_" + std::to_string(counter);
        plat::GameObject* focus = row->findChild("ImageFocus");
        show(focus, false);

        // Later lines override earlier ones: a company name beats "My business", which beats "My
        // work", which beats "My realty".
        std::string extra;
        if (owned) extra = GlobalFunctions::locText("My realty");
        if (place->workHere()) extra = GlobalFunctions::locText("My work");
        if (place->checkMyBusiness()) extra = GlobalFunctions::locText("My business");
        if (auto company = place->getCompany(0)) extra = company->name;
        setText(row, "Text_NameExtra", extra);
        setText(row, "Text_Name", GlobalFunctions::locText(place->nameOfPlace));
        const bool here = place->gameObject() == p->currentBuild;
        setText(row, "Text_Right_1", here ? GlobalFunctions::locText("You're here!")
                                          : plat::formatPattern("{0}m", {plat::numberText(place->distanceValue)}));
        show(row->findChild("task_effect"), storyPointsAt(*place));

        // The tab-specific texts overwrite the general ones set above, so this block must stay
        // after them. On tab 4, a place whose company has no price keeps its distance.
        if (t == 3) {
            setText(row, "Text_NameExtra", GlobalFunctions::locText("Free area") + " " +
                                               plat::numberText(place->maxFreeAreaM2) + "m2");
            setText(row, "Text_Right_1", plat::numberText(place->priceRealty) + "$");
            setText(row, "Text_Right_2", GlobalFunctions::locText("Price"));
        } else if (t == 4) {
            if (auto company = place->getCompany(0); company && company->priceCompany > 0) {
                setText(row, "Text_Right_1", plat::numberText(company->priceCompany) + "$");
                setText(row, "Text_Right_2", GlobalFunctions::locText("Price"));
            }
        } else if (t == 6 && place->priceVisit > 0) {
            setText(row, "Text_NameExtra", GlobalFunctions::locText("Visit") + " " +
                                               plat::numberText(place->priceVisit) + "$");
        }

        if (auto* b = row->getComponent<plat::Button>()) {
            b->interactable = true;
            // The handler keeps raw pointers. The focus object belongs to the same row as the
            // button, but the place must outlive the row.
            b->onClick.addListener([this, place, focus] { clickPlace(place, focus); });
        }
        // The template may have been hidden by an earlier fill, and its clones would then start
        // hidden as well.
        row->setActive(true);
        list_placeObjects.push_back(row);
        list_placeFocusObjects.push_back(focus);
        ++counter;
    }
    show(contentPlaces->child(0), false);
}

// At most one row stays highlighted. Tapping the place where the player already is leaves the map
// choice alone and locks the find button, yet findPlace still runs.
void Panel_Navigation::clickPlace(Build* place, plat::GameObject* focus) {
    if (!place) return;
    for (plat::GameObject* f : list_placeFocusObjects) show(f, false);
    show(focus, true);
    selectedPlace = place;
    MyPlayer* p = player();
    const bool here = p && place->gameObject() == p->currentBuild;
    if (buttonFindPlace) buttonFindPlace->interactable = !here;
    if (p && !here) {
        p->choosedBuildOnMap = place;
        if (sceneControl && sceneControl->wiredHud()) sceneControl->wiredHud()->updateInfoCurrentPlace();
        if (sceneControl) sceneControl->chooseBuild(place);
    }
    findPlace();
    if (sceneControl) sceneControl->setDoneStoryTask(5);
}

// With nothing selected the panel stays open. Otherwise the camera moves and the panel hides, even
// if the HUD then turns the place down and no travel dialog opens.
void Panel_Navigation::findPlace() {
    wireOnce();
    if (!selectedPlace || !selectedPlace->gameObject()) return;
    if (sceneControl) sceneControl->updateCameraMoveToObject(selectedPlace->gameObject(), 0, 0);
    gameObject()->setActive(false);
    HudHub* ui = sceneControl ? sceneControl->wiredHud() : nullptr;
    if (!ui || !ui->actualPlaceBool(selectedPlace)) return;
    ui->openTravelTo(selectedPlace);
}

// Unlike findPlace, this also resets the hub's mode to none.
void Panel_Navigation::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
