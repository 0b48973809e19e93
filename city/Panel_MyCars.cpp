/*
 * Shows the player's own cars one at a time and lets the player upgrade, refuel, sell or locate
 * the one on show. showPanel collects the cars into list_, which shares them with the player, so a
 * change to currentCar is a change to the owned car. Browsing, buying and selling go through
 * updateInfoCar, which picks currentCar from indexCar, recomputes its prices and has
 * updateEnabledButtons judge them against the balance. The purchase dialog keeps its choice in
 * currentStage and refuelCar, which upgradeOpenAction or refuelCarAction must set before
 * buyUpgradeAction can sell anything.
 */
#include "city/Panel_MyCars.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "city/CarPrices.h"
#include "city/CarShowroom.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
std::string num(const std::string& pattern, double v) { return plat::formatPattern(pattern, {plat::numberText(v)}); }
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void show(plat::Button* b, bool on) {
    if (b) b->gameObject()->setActive(on);
}
void show(plat::Text* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}
void setInteractable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}
// The unit follows the stage: stage 2 reads index 1, the hp pattern. The clamp keeps a number
// outside the stages within the array, so stage 0 reads the first pattern; kStageCount must not
// exceed the three patterns.
std::string gainText(int32_t stage, double gain) {
    static const char* const kPatterns[] = {"+{0} mph /h", "+{0} hp", "+{0} L"};
    return num(kPatterns[std::clamp(stage, 1, CarPrices::kStageCount) - 1], gain);
}

}  // namespace

void Panel_MyCars::awake() {
    wireOnce();
}

Panel_MyCars* Panel_MyCars::inScene() {
    plat::Scene* scene = plat::Scene::current();
    return scene ? scene->findObjectOfType<Panel_MyCars>(true) : nullptr;
}

void Panel_MyCars::showPanel() {
    wireOnce();
    list_.clear();
    if (MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr)
        for (const auto& [id, car] : p->cars)
            if (car) list_.push_back(car);
    std::stable_sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
    indexCar = 0;
    // A dialog left open at the last close does not come back with the screen.
    show(panel_BuyUpgrade, false);
    currentStage = 0;
    refuelCar = false;
    updateInfoCar();
}

void Panel_MyCars::updateInfoCar() {
    wireOnce();
    setText(text_Info, "");
    setText(text_NameCar, "");
    show(panel_InfoCar, true);
    show(buttonLeft, true);
    show(buttonRight, true);
    const int32_t count = static_cast<int32_t>(list_.size());
    if (count == 0) {
        setText(text_NameCar,
                GlobalFunctions::getFormattedString(GlobalFunctions::locText("You don't have cars!"), 0, "red"));
        show(panel_InfoCar, false);
        show(buttonLeft, false);
        show(buttonRight, false);
        // Nothing left to sell, refuel or upgrade.
        currentCar = nullptr;
        currentPriceCar = 0;
        currentPriceFuel = 0;
        currentStage = 0;
        refuelCar = false;
        show(panel_BuyUpgrade, false);
        if (currentCarObject) plat::destroy(currentCarObject);
        currentCarObject = nullptr;
        return;
    }
    // count is at least 1 here, so the range is valid. An index past the end of a shortened list
    // falls back to the last car: 2 with two cars left becomes 1.
    indexCar = std::clamp(indexCar, 0, count - 1);
    currentCar = list_[static_cast<std::size_t>(indexCar)];
    const Car& c = *currentCar;
    // Both prices are stored before updateEnabledButtons runs, since it reads currentPriceFuel;
    // sellCarAction later pays out exactly the currentPriceCar shown here.
    currentPriceFuel = CarPrices::refuelPrice(c);
    currentPriceCar = CarPrices::sellPrice(c);
    setText(text_PriceSell, num("{0}$", currentPriceCar));
    setText(text_Speed, plat::formatPattern("{0} mhp/h", {plat::numberText(c.speed)}));
    setText(text_Tank, plat::formatPattern("{0}/{1} L", {plat::numberText(c.petrol), plat::numberText(c.petrolMax)}));
    setText(text_Hp, plat::formatPattern("{0} hp", {plat::numberText(c.hp)}));
    setText(text_Popularity, plat::numberText(c.points_popularity));
    setText(text_Attractiveness, plat::numberText(c.points_charm));
    setText(text_NameCar, c.nameCar);
    setText(text_UpgradeValue_1, gainText(1, CarPrices::stageGain(c, 1)));
    setText(text_UpgradeValue_2, gainText(2, CarPrices::stageGain(c, 2)));
    setText(text_UpgradeValue_3, gainText(3, CarPrices::stageGain(c, 3)));
    if (c.idBuild && !c.idBuild->empty())
        if (plat::Scene* scene = gameObject()->scene())
            if (plat::GameObject* o = scene->find(*c.idBuild))
                if (Build* place = o->getComponent<Build>())
                    setText(text_Info, GlobalFunctions::locText(place->nameOfPlace));
    currentCarObject = CarShowroom::showPreview(sceneControl, c, positionObject, currentCarObject, 1, "MyCar");
    updateEnabledButtons();
    if (sceneControl && sceneControl->wiredHud() && sceneControl->wiredHud()->stagingScreen(7)) gameObject()->setActive(false);
}

// Turns everything on, then only switches off or hides, so nothing lingers from the last call. It
// does not choose the car or work out prices but judges the stored ones, which is why
// updateInfoCar calls it after refreshing them.
void Panel_MyCars::updateEnabledButtons() {
    wireOnce();
    for (plat::Button* b : {buttonLeft, buttonRight, buttonBuyUpgrade, buttonRefuelCar}) setInteractable(b, true);
    for (plat::Button* b : {button_Upgrade_1, button_Upgrade_2, button_Upgrade_3}) {
        show(b, true);
        setInteractable(b, true);
    }
    for (plat::Text* t : {text_UpgradeValue_1, text_UpgradeValue_2, text_UpgradeValue_3}) show(t, true);

    const int32_t count = static_cast<int32_t>(list_.size());
    if (indexCar >= count - 1) setInteractable(buttonRight, false);
    if (indexCar <= 0) setInteractable(buttonLeft, false);

    const MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    const double balance = p ? p->balance : 0;
    // Each price counts only while its own purchase is chosen, and a balance equal to the price is
    // enough. Without a player the balance is 0, so a price above 0 turns the button off.
    if ((currentStage != 0 && currentStagePrice > balance) || (refuelCar && currentPriceFuel > balance))
        setInteractable(buttonBuyUpgrade, false);
    if (currentPriceFuel == 0) setInteractable(buttonRefuelCar, false);
    if (!currentCar) {
        setInteractable(buttonBuyUpgrade, false);
        return;
    }

    // Bought stages leave the row; the dialog sells only the next stage.
    const int32_t s = currentCar->stageUpgrade;
    const std::pair<plat::Button*, plat::Text*> stages[] = {
        {button_Upgrade_1, text_UpgradeValue_1}, {button_Upgrade_2, text_UpgradeValue_2},
        {button_Upgrade_3, text_UpgradeValue_3}};
    // A car at stage 2 loses buttons 1 and 2 here and keeps 3. std::min stops the loop at the last
    // stage if the stored number is higher.
    for (int32_t i = 0; i < std::min(s, CarPrices::kStageCount); ++i) {
        show(stages[i].first, false);
        show(stages[i].second, false);
    }
    if (!refuelCar && s < 2 && currentStage != s + 1) setInteractable(buttonBuyUpgrade, false);
}

// Prepares the one dialog that serves both upgrades and refuelling. A valid stage wins and cancels
// refuelling; any other number is taken as a refuel only if refuelCar is already set, and
// otherwise the dialog is not opened.
void Panel_MyCars::upgradeOpenAction(int32_t stage) {
    wireOnce();
    if (!currentCar) return;
    plat::GameObject* captionObject = buttonBuyUpgrade ? buttonBuyUpgrade->gameObject()->findChild("Text") : nullptr;
    plat::Text* caption = captionObject ? captionObject->getComponent<plat::Text>() : nullptr;
    if (stage >= 1 && stage <= CarPrices::kStageCount) {
        refuelCar = false;
        currentStage = stage;
        setText(text_titleUpgrade, GlobalFunctions::locText("Stage") + plat::formatPattern(" {0}", {plat::numberText(stage)}));
        setText(text_infoUpgrade, gainText(stage, CarPrices::stageGain(*currentCar, stage)));
        // The price is worked out from the car alone, not from the stage pressed, and must be
        // stored before updateEnabledButtons compares it with the balance.
        currentStagePrice = CarPrices::stagePrice(*currentCar);
        setText(caption, GlobalFunctions::locText("Buy for") + num(" {0}$", currentStagePrice));
    } else if (refuelCar) {
        setText(text_titleUpgrade, GlobalFunctions::locText("Refuel"));
        setText(text_infoUpgrade, num(" {0} L", CarPrices::missingPetrol(*currentCar)));
        currentPriceFuel = CarPrices::refuelPrice(*currentCar);
        setText(caption, GlobalFunctions::locText("Buy for") + num(" {0}$", currentPriceFuel));
    } else {
        plat::Log::warning("Garage: no upgrade stage " + std::to_string(stage));
        return;
    }
    updateEnabledButtons();
    show(panel_BuyUpgrade, true);
}

// The flag has to be set before the call, because stage 0 by itself is refused there. Clearing
// currentStage keeps the dialog to one purchase at a time.
void Panel_MyCars::refuelCarAction() {
    refuelCar = true;
    currentStage = 0;
    upgradeOpenAction(0);
}

// Works out the price afresh from the car instead of relying on the one the dialog showed. A car
// at stage 1 accepts only stage 2; stage 3 or a repeated 1 is logged and nothing is taken for it.
void Panel_MyCars::buyUpgradeAction() {
    wireOnce();
    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!currentCar || !p) return;
    Car& c = *currentCar;
    // The buttons guard the dialog; the purchase still takes only the next
    // stage of the car shown, at its own price, and never what it cannot pay.
    if (currentStage >= 1 && currentStage <= CarPrices::kStageCount) {
        const double price = CarPrices::stagePrice(c);
        if (currentStage != c.stageUpgrade + 1 || price > p->balance) {
            plat::Log::warning("Garage: stage " + std::to_string(currentStage) + " of '" + c.nameCar +
                               "' refused (the car is at stage " + std::to_string(c.stageUpgrade) + ")");
        } else {
            currentStagePrice = price;
            // The car changes before the payment, so the save that the payment writes includes the
            // new stage. Filling the tank below keeps the same order.
            CarPrices::applyStage(c, currentStage);
            if (currentStage == CarPrices::kStageCount) {
                p->setCountActionInTask(typeTask::upgradeFullCar_1, 1);
                p->setCountActionInTask(typeTask::upgradeFullCar_5, 1);
            }
            p->updateBalance(-price, false);
        }
    }
    if (refuelCar && currentPriceFuel > 0) {
        const double price = CarPrices::refuelPrice(c);
        if (price > p->balance) {
            plat::Log::warning("Garage: not enough money to refuel '" + c.nameCar + "'");
        } else if (price > 0) {
            c.petrol = c.petrolMax;
            p->updateBalance(-price, false);
            refuelCar = false;
        }
    }
    updateInfoCar();
    if (sceneControl) sceneControl->updateBalance();
    // Must follow updateInfoCar, whose button pass may switch Buy on again. It then stays off
    // until updateEnabledButtons next runs, for example when a dialog is opened.
    setInteractable(buttonBuyUpgrade, false);
}

void Panel_MyCars::closeUpgradeBuyAction() {
    show(panel_BuyUpgrade, false);
    refuelCar = false;
}

void Panel_MyCars::sellCarAction() {
    wireOnce();
    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!p || !currentCar || currentPriceCar <= 0) return;
    // This copy keeps naming the sold car through the map, the scene and the list. std::erase
    // compares pointers, so it removes this very car and not another of the same model.
    const std::shared_ptr<Car> sold = currentCar;
    // The car goes first, so the save the payment writes no longer holds it.
    if (sold->id) {
        p->cars.remove(*sold->id);
        // The car leaves its parking point too, so the point is free again.
        if (plat::Scene* scene = gameObject()->scene())
            if (plat::GameObject* parked = scene->find(*sold->id)) plat::destroy(parked);
    }
    p->updateBalance(currentPriceCar, false);
    std::erase(list_, sold);
    // Steps back to the neighbour: selling index 2 of three leaves two cars and index 1. Selling
    // index 0 stays at 0, which is now the car that followed.
    if (list_.size() < 2) indexCar = 0;
    else if (indexCar > 0) --indexCar;
    updateEnabledButtons();
    updateInfoCar();
    if (sceneControl) sceneControl->updateBalance();
}

// The panel closes only after the camera has been sent to a place that was found; otherwise it
// stays open on the same car.
void Panel_MyCars::findCarOnMapAction() {
    wireOnce();
    if (!currentCar || !currentCar->idBuild || currentCar->idBuild->empty() || !sceneControl) return;
    plat::Scene* scene = gameObject()->scene();
    plat::GameObject* place = scene ? scene->find(*currentCar->idBuild) : nullptr;
    if (!place) {
        plat::Log::warning("Garage: the parking place '" + *currentCar->idBuild + "' is not on the map");
        return;
    }
    sceneControl->updateCameraMoveToObject(place, 0, 0);
    closePanel();
}

// updateInfoCar repeats the button pass once currentCar and its prices belong to the new index, so
// it must come last. At the last car the index does not move.
void Panel_MyCars::nextCarAction() {
    if (indexCar < static_cast<int32_t>(list_.size()) - 1) ++indexCar;
    updateEnabledButtons();
    updateInfoCar();
}

void Panel_MyCars::backCarAction() {
    if (indexCar > 0) --indexCar;
    updateEnabledButtons();
    updateInfoCar();
}

void Panel_MyCars::closePanel() {
    wireOnce();
    CarShowroom::closeScreen(gameObject(), sceneControl, sceneControl ? sceneControl->myCarsCamera() : nullptr,
                             currentCarObject);
}
