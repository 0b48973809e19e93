/*
 * Declares a scene component that is driven from outside by name: sceneInterface pairs strings
 * with members, so the scene can fill the pointers and call the actions. Browsing rests on three
 * pieces of shared state, the list of cars, an index into it and the current car, which have to
 * move together. An upgrade and a refuel go through the same dialog, and two fields record which
 * of them is on offer until the purchase is confirmed or closed. Scene objects are held by plain
 * pointers, cars by shared ownership.
 */
#pragma once
// The garage: browses the player's own cars, cheapest first, with a 3D
// preview; shows each car's sell price and parking place; sells a car,
// refuels it and buys its three upgrade stages through one purchase dialog;
// and glides the map camera to where it is parked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "city/CarCardLinks.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
// Forward declarations are enough because the members only point to these types; code that calls
// through the pointers needs the full headers.
class Button;
class GameObject;
class Text;
}  // namespace plat
// A shared_ptr member may name an incomplete Car, but code that reads a car's fields must include
// its definition.
struct Car;
class SceneHub;

class Panel_MyCars : public plat::ComponentOf<Panel_MyCars> {
public:
    // Wired with linkOrFind, unlike the plain links below, and null until wiring has run.
    SceneHub* sceneControl = nullptr;

    plat::Text *text_PriceSell = nullptr, *text_NameCar = nullptr, *text_Speed = nullptr, *text_Tank = nullptr;
    plat::Text *text_Hp = nullptr, *text_Popularity = nullptr, *text_Attractiveness = nullptr;
    plat::Text* text_Info = nullptr;  // the parking place
    plat::Text *text_titleUpgrade = nullptr, *text_infoUpgrade = nullptr;
    plat::Text *text_UpgradeValue_1 = nullptr, *text_UpgradeValue_2 = nullptr, *text_UpgradeValue_3 = nullptr;
    plat::GameObject* currentCarObject = nullptr;
    plat::GameObject* positionObject = nullptr;
    plat::GameObject* panel_InfoCar = nullptr;
    // One dialog for both kinds of purchase; currentStage and refuelCar tell which one it is
    // showing.
    plat::GameObject* panel_BuyUpgrade = nullptr;
    plat::Button *buttonLeft = nullptr, *buttonRight = nullptr, *buttonFindCar = nullptr;
    plat::Button *buttonRefuelCar = nullptr, *buttonBuyUpgrade = nullptr, *buttonRestoreGasADS = nullptr;
    plat::Button *button_Upgrade_1 = nullptr, *button_Upgrade_2 = nullptr, *button_Upgrade_3 = nullptr;
    plat::GameObject *img_Upgrade_1 = nullptr, *img_Upgrade_2 = nullptr, *img_Upgrade_3 = nullptr;

    // Holding the cars by shared_ptr keeps each one alive while it is listed, even if its other
    // owners let go of it.
    std::vector<std::shared_ptr<Car>> list_;
    // A second owner besides list_, so clearing or refilling the list doesn't destroy the car on
    // show. Null until a car is chosen.
    std::shared_ptr<Car> currentCar;
    // Zero is also the starting value, so it doesn't prove that a car exists: with an empty list_
    // no index is valid.
    int32_t indexCar = 0;
    // Must agree with refuelCar, since the dialog can offer a stage or the refuel but not both at
    // once.
    int32_t currentStage = 0;  // the stage the dialog offers; 0 for none
    bool refuelCar = false;    // the dialog offers the refuel
    double currentStagePrice = 0;
    double currentPriceFuel = 0;
    double currentPriceCar = 0;  // sell price of the current car

    void awake() override;

    void showPanel();
    void updateInfoCar();
    void updateEnabledButtons();
    // The stage arrives as an integer through opInt. Zero is no real stage, because currentStage
    // uses it for none.
    void upgradeOpenAction(int32_t stage);
    void refuelCarAction();
    // Takes no argument, so what is being bought has to come from the state set when the dialog
    // was opened.
    void buyUpgradeAction();
    void closeUpgradeBuyAction();
    void sellCarAction();
    void findCarOnMapAction();
    void restorePetrolInALLCarAction() {}
    void nextCarAction();
    void backCarAction();
    void closePanel();

    // The garage of the running scene, for the refuel-all reward.
    static Panel_MyCars* inScene();

    static constexpr auto sceneInterface() {
        using C = Panel_MyCars;
        // tuple_cat joins the links shared by car cards with this panel's own. Fields such as
        // text_NameCar and text_Speed have no entry in the list below. Each string here matches
        // its member's name, so rename both together.
        return std::tuple_cat(carCardLinks<C>(), std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_PriceSell", &C::text_PriceSell),
            plat::link("text_titleUpgrade", &C::text_titleUpgrade),
            plat::link("text_infoUpgrade", &C::text_infoUpgrade),
            plat::link("text_UpgradeValue_1", &C::text_UpgradeValue_1),
            plat::link("text_UpgradeValue_2", &C::text_UpgradeValue_2),
            plat::link("text_UpgradeValue_3", &C::text_UpgradeValue_3),
            plat::link("buttonLeft", &C::buttonLeft),
            plat::link("buttonRight", &C::buttonRight),
            plat::link("buttonFindCar", &C::buttonFindCar),
            plat::link("buttonRefuelCar", &C::buttonRefuelCar),
            plat::link("buttonBuyUpgrade", &C::buttonBuyUpgrade),
            plat::link("buttonRestoreGasADS", &C::buttonRestoreGasADS),
            plat::link("button_Upgrade_1", &C::button_Upgrade_1),
            plat::link("button_Upgrade_2", &C::button_Upgrade_2),
            plat::link("button_Upgrade_3", &C::button_Upgrade_3),
            plat::link("positionObject", &C::positionObject),
            plat::link("panel_InfoCar", &C::panel_InfoCar),
            plat::link("panel_BuyUpgrade", &C::panel_BuyUpgrade),
            plat::link("img_Upgrade_1", &C::img_Upgrade_1),
            plat::link("img_Upgrade_2", &C::img_Upgrade_2),
            plat::link("img_Upgrade_3", &C::img_Upgrade_3),
            plat::op("showPanel", &C::showPanel),
            plat::opInt("upgradeOpenAction", &C::upgradeOpenAction, 0),
            plat::op("refuelCarAction", &C::refuelCarAction),
            plat::op("buyUpgradeAction", &C::buyUpgradeAction),
            plat::op("closeUpgradeBuyAction", &C::closeUpgradeBuyAction),
            plat::op("sellCarAction", &C::sellCarAction),
            plat::op("findCarOnMapAction", &C::findCarOnMapAction),
            plat::op("restorePetrolInALLCarAction", &C::restorePetrolInALLCarAction),
            plat::op("nextCarAction", &C::nextCarAction),
            plat::op("backCarAction", &C::backCarAction),
            plat::op("closePanel", &C::closePanel)});
    }

private:
};
