#pragma once
// The travel dialog: the trip to a chosen place priced on foot (energy), by
// taxi (money) and by an own car parked here (petrol), and the move itself,
// which makes the place the player's current one and opens it. The night
// also uses the move to take the player to hospital.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
struct Car;
class Build;
class MyPlayer;
class SceneHub;

class Panel_Moving : public plat::ComponentOf<Panel_Moving> {
public:
    enum Way : int32_t { walk = 1, taxi = 2, ownCar = 3, hospital = 4 };
    static constexpr const char* kHospital = "build_hospital";
    static constexpr double kHospitalBill = 1000;

    Build* build = nullptr;
    std::shared_ptr<Car> currentCar;
    SceneHub* sceneControl = nullptr;

    plat::Text *text_nameBuild = nullptr, *text_distance = nullptr, *text_energyNeed = nullptr;
    plat::Text *text_priceTaxi = nullptr, *text_carFuelNeed = nullptr, *text_currentCar = nullptr;
    plat::Text* text_placeCar = nullptr;
    plat::GameObject* imageLayerCar = nullptr;
    plat::GameObject* imagePetrol = nullptr;
    plat::Button *buttonWalk = nullptr, *buttonTaxi = nullptr, *buttonCar = nullptr;
    plat::Button *buttonNextCar = nullptr, *buttonBackCar = nullptr;

    int32_t distanceValue = 0;
    float energyNeedValue = 0;
    double priceTaxiValue = 0;
    float fuelCarNeedValue = 0;
    bool canMoveCar = false;
    int32_t totalCountCars = 0;
    int32_t indexCar = 0;
    std::vector<std::shared_ptr<Car>> list_cars;      // parked at the current place
    std::vector<std::shared_ptr<Car>> list_carsAlls;  // every owned car

    // What every opener does: shows the dialog for that destination.
    void open(Build* destination);
    void updateInfo();
    void getCars();
    void updateEnabledButtonsCar();
    void nextCatAction();
    void backCatAction();
    void moveToBuild(int32_t type);
    void closePanelActions();

    // Wiring is read on first use: the dialog waits hidden and the night may
    // send the player to hospital before it was ever shown.

    static constexpr auto sceneInterface() {
        using C = Panel_Moving;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_nameBuild", &C::text_nameBuild),
            plat::link("text_distance", &C::text_distance),
            plat::link("text_energyNeed", &C::text_energyNeed),
            plat::link("text_priceTaxi", &C::text_priceTaxi),
            plat::link("text_carFuelNeed", &C::text_carFuelNeed),
            plat::link("text_currentCar", &C::text_currentCar),
            plat::link("text_placeCar", &C::text_placeCar),
            plat::link("buttonWalk", &C::buttonWalk),
            plat::link("buttonTaxi", &C::buttonTaxi),
            plat::link("buttonCar", &C::buttonCar),
            plat::link("buttonNextCar", &C::buttonNextCar),
            plat::link("buttonBackCar", &C::buttonBackCar),
            plat::link("imageLayerCar", &C::imageLayerCar),
            plat::link("imagePetrol", &C::imagePetrol),
            plat::op("updateInfo", &C::updateInfo),
            plat::opInt("moveToBuild", &C::moveToBuild, 0),
            plat::op("nextCatAction", &C::nextCatAction),
            plat::op("backCatAction", &C::backCatAction),
            plat::op("closePanelActions", &C::closePanelActions),
            plat::op("closePanel", &C::closePanelActions)};
    }

protected:
    void wireLinks() override;

private:
    MyPlayer* player() const;
    plat::GameObject* findPlace(const std::string& id) const;
    void setCarLayerOpacity(float a) const;
    // True when the way can be paid now; logs the refusal otherwise.
    bool wayAffordable(int32_t type) const;

};
