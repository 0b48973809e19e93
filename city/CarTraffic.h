#pragma once
// Data of a car object: its two box colliders (the body and the blocker in
// front of it, which must not collide with each other) and the descriptive
// values the scene sets. It also finds the live player, the scene hub and
// the HUD once they exist.
#include <cstdint>
#include <string>

#include "content/Enums.h"
#include "platform/Component.h"

namespace plat {
class BoxCollider;
}
class HudHub;
class MyPlayer;
class SceneHub;

class CarTraffic : public plat::ComponentOf<CarTraffic> {
public:
    plat::BoxCollider* box_collider = nullptr;
    plat::BoxCollider* boxBlocker_collider = nullptr;

    typeCar type = typeCar::none;
    classesOfCars classCar = classesOfCars::all;
    std::string id, idCar, nameCar;
    double price = 0;
    double petrolMax = 0;
    double petrol = 0;
    int32_t points_charm = 0;
    int32_t points_popularity = 0;
    int32_t updgradeStage = 0;
    float hp = 0;
    float speed = 0;
    bool forSale = false;

    MyPlayer* myPlayer = nullptr;
    SceneHub* sceneControl = nullptr;
    HudHub* gameUI = nullptr;

    void load(const nlohmann::json& props) override;
    void start() override;
    void update() override;

private:
    // Child paths of the two colliders; read again by every clone.
    std::string boxPath_, blockerPath_;
};
