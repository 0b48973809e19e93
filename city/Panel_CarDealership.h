#pragma once
// The showroom of a car dealership: browses the catalogue's cars for sale,
// cheapest first, with a 3D preview, and buys one, which is parked on a free
// point of the dealership's car park.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "city/CarCardLinks.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
class Build;
struct Car;
class SceneHub;

class Panel_CarDealership : public plat::ComponentOf<Panel_CarDealership> {
public:
    Build* build = nullptr;  // the dealership, set by the opener
    SceneHub* sceneControl = nullptr;

    plat::Text *text_Price = nullptr, *text_Speed = nullptr, *text_Tank = nullptr, *text_Hp = nullptr;
    plat::Text *text_Popularity = nullptr, *text_Attractiveness = nullptr, *text_Info = nullptr;
    plat::Text* text_NameCar = nullptr;
    plat::Button *buttonLeft = nullptr, *buttonRight = nullptr, *buttonBuy = nullptr;
    plat::GameObject* effectBuy = nullptr;
    plat::GameObject* currentCarObject = nullptr;
    plat::GameObject* positionObject = nullptr;

    std::vector<std::shared_ptr<Car>> list_;
    std::shared_ptr<Car> currentCar;
    int32_t indexCar = 0;

    void showPanel();
    void updateInfoCar();
    void updateEnabledButtons();
    void buyAction();
    void nextCarAction();
    void backCarAction();
    void closePanel();

    // The free parking point of the dealership: the last point of its
    // "PositionsForCar" that holds no car; null when the car park is full.
    plat::GameObject* freeParkingPoint() const;

    static constexpr auto sceneInterface() {
        using C = Panel_CarDealership;
        return std::tuple_cat(carCardLinks<C>(), std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_Price", &C::text_Price),
            plat::link("buttonLeft", &C::buttonLeft),
            plat::link("buttonRight", &C::buttonRight),
            plat::link("buttonBuy", &C::buttonBuy),
            plat::link("effectBuy", &C::effectBuy),
            plat::link("positionObject", &C::positionObject),
            plat::op("showPanel", &C::showPanel),
            plat::op("buyAction", &C::buyAction),
            plat::op("nextCarAction", &C::nextCarAction),
            plat::op("backCarAction", &C::backCarAction),
            plat::op("closePanel", &C::closePanel)});
    }

private:
};
