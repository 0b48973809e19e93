/*
 * Prices a trip to the chosen place in three ways and carries it out. open stores the destination,
 * and updateInfo works out the distance, energy, fare, petrol and the car to show, leaving them in
 * fields. moveToBuild later pays from those same fields, so updateInfo must have run for the
 * current destination before a walk, taxi or car trip; the hospital way needs neither a
 * destination nor prices. getCars fills the car lists, and list_cars is kept while the player
 * browses and emptied after a move or on closing.
 */
#include "city/Panel_Moving.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "city/TravelRules.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void setInteractable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace

MyPlayer* Panel_Moving::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

plat::GameObject* Panel_Moving::findPlace(const std::string& id) const {
    plat::Scene* scene = gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    return scene ? scene->find(id) : nullptr;
}

// The base call fills sceneControl, so the check has to follow it. A missing hub is only logged:
// the other methods test the pointer, and player() then returns null.
void Panel_Moving::wireLinks() {
    ComponentOf::wireLinks();
    if (!sceneControl) plat::Log::error("Panel_Moving: no scene hub (SceneControl) in the scene");
}

void Panel_Moving::open(Build* destination) {
    wireOnce();
    gameObject()->setActive(true);
    build = destination;
    indexCar = 0;
    updateInfo();
}

// Rebuilds everything from the player's cars, so on return canMoveCar is true exactly when
// list_cars is not empty. With three cars and one parked here, totalCountCars is 3, list_carsAlls
// holds 3 and list_cars 1. Without a player the lists stay empty and the count 0.
void Panel_Moving::getCars() {
    totalCountCars = 0;
    canMoveCar = false;
    list_cars.clear();
    list_carsAlls.clear();
    MyPlayer* p = player();
    if (!p) return;
    for (const auto& [id, car] : p->cars) {
        if (!car) continue;
        ++totalCountCars;
        list_carsAlls.push_back(car);
        // currentBuildID is taken by moveToBuild from the name of the place's object, while a
        // driven car gets the Build's idBuild. The two must be the same string for a place, or the
        // car just driven there would not count as parked here.
        if (car->idBuild && *car->idBuild == p->currentBuildID) {
            list_cars.push_back(car);
            canMoveCar = true;
        }
    }
}

void Panel_Moving::updateEnabledButtonsCar() {
    setInteractable(buttonBackCar, true);
    setInteractable(buttonNextCar, true);
    auto rules = [this](const std::vector<std::shared_ptr<Car>>& list) {
        if (list.empty()) {
            setInteractable(buttonBackCar, false);
            setInteractable(buttonNextCar, false);
        }
        if (indexCar == 0) setInteractable(buttonBackCar, false);
        if (static_cast<int64_t>(list.size()) == static_cast<int64_t>(indexCar) + 1) setInteractable(buttonNextCar, false);
    };
    rules(list_cars);
    if (totalCountCars > 0 && !canMoveCar) rules(list_carsAlls);
}

void Panel_Moving::setCarLayerOpacity(float a) const {
    if (!imageLayerCar) return;
    if (auto* img = imageLayerCar->getComponent<plat::Image>()) img->color.a = a;
}

void Panel_Moving::updateInfo() {
    wireOnce();
    // An empty list_cars is the sign to read the player's cars again. While cars are parked here
    // the list is reused between arrow presses; with none here it is read on every call.
    if (list_cars.empty()) getCars();
    updateEnabledButtonsCar();
    for (plat::Button* b : {buttonWalk, buttonTaxi, buttonCar}) setInteractable(b, true);
    if (imagePetrol) imagePetrol->setActive(true);

    MyPlayer* p = player();
    if (!build || !p || !p->currentBuild) return;
    plat::GameObject* destination = build->gameObject();
    if (!destination) return;

    setText(text_nameBuild, GlobalFunctions::locText(build->nameOfPlace));
    distanceValue = TravelRules::tripMetres(p->currentBuild->transform.position(), destination->transform.position());
    energyNeedValue = TravelRules::walkEnergy(distanceValue);
    priceTaxiValue = TravelRules::taxiFare(distanceValue);
    setText(text_distance, plat::formatPattern("{0}m", {plat::numberText(distanceValue)}));
    setText(text_energyNeed, plat::formatPattern("-{0}", {plat::numberText(energyNeedValue)}));
    setText(text_priceTaxi, plat::formatPattern("-{0}$", {plat::numberText(priceTaxiValue)}));
    // Only a need above what the player has turns a way off: with 20 energy a walk of 20 is still
    // allowed. wayAffordable must keep the same limits, or a lit button would lead to a refused
    // move.
    if (energyNeedValue > p->energy) setInteractable(buttonWalk, false);
    if (priceTaxiValue > p->balance) setInteractable(buttonTaxi, false);

    setText(text_placeCar, "");
    currentCar = nullptr;
    if (totalCountCars == 0) {
        setText(text_currentCar, GlobalFunctions::locText("Need a car"));
        setText(text_carFuelNeed, "0");
        setInteractable(buttonCar, false);
        setCarLayerOpacity(0.8f);
    } else if (canMoveCar) {
        indexCar = std::clamp<int32_t>(indexCar, 0, static_cast<int32_t>(list_cars.size()) - 1);
        currentCar = list_cars[static_cast<std::size_t>(indexCar)];
        fuelCarNeedValue = TravelRules::carPetrol(currentCar->hp, distanceValue);
        setText(text_carFuelNeed, plat::formatPattern("-{0}", {plat::numberText(fuelCarNeedValue)}));
        setText(text_currentCar, currentCar->nameCar);
        setCarLayerOpacity(1);
        if (!TravelRules::enoughPetrol(currentCar->petrol, fuelCarNeedValue)) {
            setText(text_carFuelNeed, GlobalFunctions::locText("Need petrol"));
            setInteractable(buttonCar, false);
            setCarLayerOpacity(0.8f);
        }
    } else {
        // The cars all stand elsewhere, so this list is for looking only. currentCar is set for
        // display, and wayAffordable still refuses it because canMoveCar is false. totalCountCars
        // is above 0 here, so the list has a car and the clamp range is valid.
        indexCar = std::clamp<int32_t>(indexCar, 0, static_cast<int32_t>(list_carsAlls.size()) - 1);
        const std::shared_ptr<Car>& shown = list_carsAlls[static_cast<std::size_t>(indexCar)];
        currentCar = shown;
        setText(text_carFuelNeed, "");
        if (imagePetrol) imagePetrol->setActive(false);
        setText(text_currentCar, shown->nameCar);
        if (shown->idBuild)
            if (plat::GameObject* o = findPlace(*shown->idBuild))
                if (Build* parked = o->getComponent<Build>()) setText(text_placeCar, GlobalFunctions::locText(parked->nameOfPlace));
        setInteractable(buttonCar, false);
        setCarLayerOpacity(0.8f);
    }
}

void Panel_Moving::nextCatAction() {
    ++indexCar;
    updateInfo();
}

void Panel_Moving::backCatAction() {
    if (indexCar > 0) --indexCar;
    updateInfo();
}

// Checks the prices left by updateInfo against the player's state at this moment; an own car must
// still stand at the current place. Hospital is allowed whatever the balance, and an unknown
// number is refused, which keeps moveToBuild away from its default case.
bool Panel_Moving::wayAffordable(int32_t type) const {
    const MyPlayer* p = player();
    if (!p) return false;
    switch (type) {
        case walk: return energyNeedValue <= p->energy;
        case taxi: return priceTaxiValue <= p->balance;
        case ownCar:
            return canMoveCar && currentCar && currentCar->idBuild && *currentCar->idBuild == p->currentBuildID &&
                   TravelRules::enoughPetrol(currentCar->petrol, fuelCarNeedValue);
        case hospital: return true;
        default: return false;
    }
}

// Checks come first, then the panel hides, the way is paid and the player is moved. A refused move
// is logged, takes nothing and leaves the dialog as it was.
void Panel_Moving::moveToBuild(int32_t type) {
    wireOnce();
    MyPlayer* p = player();
    if (!p) {
        plat::Log::error("Panel_Moving: no player to move");
        return;
    }
    // The buttons already refuse what cannot be paid; a call from elsewhere must not go around them.
    if (type != hospital && (!build || !build->gameObject() || !p->currentBuild)) {
        plat::Log::warning("Panel_Moving: no destination or no current place; the move is dropped");
        return;
    }
    if (!wayAffordable(type)) {
        plat::Log::warning("Panel_Moving: way " + std::to_string(type) + " cannot be paid now; the move is dropped");
        return;
    }
    gameObject()->setActive(false);

    Build* destination = build;
    switch (type) {
        case walk: p->energy -= energyNeedValue; break;
        case taxi: p->updateBalance(-priceTaxiValue, true); break;
        case ownCar:
            currentCar->idBuild = destination->idBuild;
            // The need is rounded before it is taken off and the rest is rounded again, so the
            // tank keeps whole hundredths: 40 less 3.456 becomes 40 - 3.46 = 36.54.
            currentCar->petrol = plat::roundToCents(currentCar->petrol - plat::roundToCents(fuelCarNeedValue));
            if (sceneControl) sceneControl->updatePositionForMyCar(*currentCar);
            break;
        case hospital: {
            // Replaces the destination picked in the dialog. If the hospital is not found,
            // destination is null and the last branch below only refreshes the display; health,
            // emotions and the bill change either way.
            plat::GameObject* o = findPlace(kHospital);
            destination = Build::of(o);
            if (!destination)
                plat::Log::error(std::string("The hospital '") + kHospital +
                                 "' is missing from the scene; the player stays where they are");
            p->health = 100;
            p->emotions -= 20;
            p->updateBalance(-kHospitalBill, true);
            p->updateTextInfo(GlobalFunctions::locText("Your health has dropped a lot, and you have been hospitalized!"),
                              p->namePlayer, true, true, false, false);
            p->addInfoEndDay(typeInfoDay::expenses, "Hospital",
                             plat::formatPattern("-{0}$", {plat::numberText(kHospitalBill)}), "red");
            break;
        }
        default: return;
    }

    if (destination && destination->gameObject()) {
        const std::string& id = destination->idBuild;
        if (sceneControl) {
            if (id.find("cafe") != std::string::npos) sceneControl->setDoneStoryTask(6);
            if (id == MyPlayer::kStartFlat) sceneControl->setDoneStoryTask(12);
            if (id.find("cinema") != std::string::npos) sceneControl->setDoneStoryTask(15);
            if (id.find("butik") != std::string::npos) sceneControl->setDoneStoryTask(25);
        }
        plat::GameObject* arrived = destination->gameObject();
        // The old place is kept before currentBuild is overwritten, because addEffectCurrentBuild
        // takes both. currentBuild and currentBuildID must change together, since getCars and
        // wayAffordable compare the id while updateInfo measures from the object.
        plat::GameObject* previous = p->currentBuild;
        if (sceneControl) sceneControl->updateBalance();
        if (sceneControl && sceneControl->wiredHud()) sceneControl->wiredHud()->updateIndicators();
        if (sceneControl) sceneControl->addEffectCurrentBuild(arrived, previous);
        p->currentBuild = arrived;
        p->currentBuildID = arrived->name;
        p->currentDistrictID = destination->idDistrict;
        if (sceneControl) sceneControl->updateCameraMoveToObject(arrived, 0, 0);
        if (type != hospital && sceneControl && sceneControl->wiredHud()) sceneControl->wiredHud()->openPanelBuildActions();
        if (sceneControl) sceneControl->addSelectedImageForCurrentBuild();
    } else {
        if (sceneControl) sceneControl->updateBalance();
        if (sceneControl && sceneControl->wiredHud()) sceneControl->wiredHud()->updateIndicators();
    }
    if (sceneControl && sceneControl->wiredHud()) sceneControl->wiredHud()->updateInfoCurrentPlace();
    // The listed cars belonged to the place just left; emptying the list makes the next updateInfo
    // collect those at the new one.
    list_cars.clear();
}

void Panel_Moving::closePanelActions() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
    list_cars.clear();
}
