#pragma once
// The showroom of a car dealership: browses the catalogue's cars for sale,
// cheapest first, with a 3D preview, and buys one, which is parked on a free
// point of the dealership's car park.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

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
    void wireOnce();

private:
    SceneWiring wiring_;
    bool wired_ = false;
};
