/*
 * Offers the catalogue's cars for sale one at a time and sells the one on show. showPanel fills
 * list_, and each change of car then goes through updateInfoCar, which turns indexCar into
 * currentCar, refreshes the labels and preview and ends in updateEnabledButtons. buyAction works
 * on that currentCar, so showPanel has to run first; until then no car is set and nothing is
 * bought. A parking point is found before any money moves.
 */
#include "city/Panel_CarDealership.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "city/CarShowroom.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/DataGame.h"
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
std::string num(const std::string& pattern, double v) { return plat::formatPattern(pattern, {plat::numberText(v)}); }
void setInteractable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace

// Takes the sale list afresh from the catalogue at each call. The sort is stable, so cars of equal
// price keep the catalogue's order: prices 900, 300, 300 become the two 300s in their old order,
// then 900.
void Panel_CarDealership::showPanel() {
    wireOnce();
    list_.clear();
    for (const auto& [id, car] : DataGame::dict_Cars)
        if (car && car->forSale) list_.push_back(car);
    std::stable_sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
    indexCar = 0;
    updateInfoCar();
}

void Panel_CarDealership::updateInfoCar() {
    wireOnce();
    if (effectBuy) effectBuy->setActive(false);
    setText(text_Info, "");
    if (indexCar < 0 || indexCar >= static_cast<int32_t>(list_.size())) {
        // Nothing for sale (an empty catalogue): no car to show or buy.
        currentCar = nullptr;
        setText(text_NameCar, "");
        if (currentCarObject) plat::destroy(currentCarObject);
        currentCarObject = nullptr;
        updateEnabledButtons();
        return;
    }
    currentCar = list_[static_cast<std::size_t>(indexCar)];
    const Car& c = *currentCar;
    setText(text_NameCar, c.nameCar);
    setText(text_Price, num("{0}$", c.price));
    setText(text_Speed, plat::formatPattern("{0} mhp/h", {plat::numberText(c.speed)}));
    setText(text_Tank, num("{0} L", c.petrolMax));
    setText(text_Hp, plat::formatPattern("{0} hp", {plat::numberText(c.hp)}));
    setText(text_Popularity, plat::numberText(c.points_popularity));
    setText(text_Attractiveness, plat::numberText(c.points_charm));
    // The old preview goes in and the returned one replaces it. closePanel and the empty branch
    // above work on this field, so the result must be kept.
    currentCarObject = CarShowroom::showPreview(sceneControl, c, positionObject, currentCarObject, 3, "CarBuy");
    updateEnabledButtons();
}

void Panel_CarDealership::updateEnabledButtons() {
    wireOnce();
    // The signed count matters for an empty list: count - 1 is -1, so index 0 is not below it and
    // the right arrow goes off, where an unsigned size would wrap to a huge number.
    const int32_t count = static_cast<int32_t>(list_.size());
    setInteractable(buttonLeft, indexCar > 0);
    setInteractable(buttonRight, indexCar < count - 1);
    const MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    setInteractable(buttonBuy, currentCar && p && p->balance >= currentCar->price);
}

// A point is free when it has no child at all. Walking from the end, points A, B, C with a car
// under C give B. A missing dealership or points object also yields null, which buyAction treats
// like a full car park.
plat::GameObject* Panel_CarDealership::freeParkingPoint() const {
    plat::GameObject* place = build ? build->gameObject() : nullptr;
    plat::GameObject* points = place ? place->findChild("PositionsForCar") : nullptr;
    if (!points) return nullptr;
    const auto& kids = points->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->childCount() == 0) return it->get();
    return nullptr;
}

void Panel_CarDealership::buyAction() {
    wireOnce();
    // Off before anything is checked, so a second press of the button cannot buy the same car
    // again. It is judged anew when updateEnabledButtons next runs, on browsing or reopening.
    setInteractable(buttonBuy, false);
    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!currentCar || !p) return;
    // The button is the guard; a call that gets past it still pays nothing it cannot afford.
    if (p->balance < currentCar->price) {
        plat::Log::warning("Car dealership: not enough money for '" + currentCar->nameCar + "'");
        return;
    }
    plat::GameObject* point = freeParkingPoint();
    if (!point) {
        setText(text_Info, GlobalFunctions::locText("Parking spaces have run out!"));
        return;
    }
    // The car first, so the save the payment writes holds it.
    std::shared_ptr<Car> owned = p->saveCar(*currentCar, point->transform.position(), build);
    p->updateBalance(-currentCar->price, false);
    sceneControl->updateBalance();
    if (effectBuy) effectBuy->setActive(true);
    setText(text_Info, GlobalFunctions::locText("Congratulations on buying a ") + currentCar->nameCar +
                           GlobalFunctions::locText("! Your car is in the parking lot next to the dealership"));
    if (owned) sceneControl->addCarAboutBuild(*owned, point);
}

void Panel_CarDealership::nextCarAction() {
    if (indexCar < static_cast<int32_t>(list_.size()) - 1) ++indexCar;
    updateEnabledButtons();
    updateInfoCar();
}

void Panel_CarDealership::backCarAction() {
    if (indexCar > 0) --indexCar;
    updateEnabledButtons();
    updateInfoCar();
}

void Panel_CarDealership::closePanel() {
    wireOnce();
    CarShowroom::closeScreen(gameObject(), sceneControl, sceneControl ? sceneControl->carDealershipCamera() : nullptr,
                             currentCarObject);
}
