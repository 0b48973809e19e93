#pragma once
// The city scene with a new player, and a plain model object for every
// catalogue car the scene has no model for, so previews, parked cars and
// race cars can be looked at.
#include <memory>
#include <string>
#include <vector>

#include "city/Panel_CarDealership.h"
#include "city/Panel_MyCars.h"
#include "content/Car.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "tests/support/SceneWorld.h"

class CarShowroomWorld : public RecordingHubsWorld {
protected:
    static constexpr const char* kDealership = "build_carDealirship_1";

    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        for (const auto& [idCar, car] : DataGame::dict_Cars) {
            if (hub->carModel(idCar)) continue;
            auto model = plat::GameObject::create(idCar);
            model->addComponent<plat::Rigidbody>();
            model->addComponent<plat::BoxCollider>();
            model->setActive(false);
            testAccess(*hub).dict_cars().set(idCar, model.get());
            models_.push_back(model);
        }
        dealership = hudAt("Panel_CarDealership")->getComponent<Panel_CarDealership>();
        garage = hudAt("Panel_MyCars")->getComponent<Panel_MyCars>();
        ASSERT_TRUE(dealership && garage);
    }

    // The player at the dealership, its screen opened as the place panel's Open does.
    void openDealership(double balance) {
        player->balance = balance;
        player->currentBuild = harness.scene().find(kDealership);
        player->choosedBuildOnMap = nullptr;
        ui->openPanelBuildActions();
    }
    // An owned car of a catalogue model, parked at a place.
    std::shared_ptr<Car> ownCar(const std::string& idCar, const std::string& where = kDealership) {
        const auto model = DataGame::dict_Cars.get(idCar);
        EXPECT_TRUE(model) << idCar;
        return player->saveCar(*model, plat::Vec3{1, 1, 1}, place(where));
    }
    void openGarage() { ui->openMyCars(); }
    std::string shown(plat::Text* t) const { return t && t->gameObject()->activeInHierarchy() ? text(t) : "<hidden>"; }
    static bool visible(const plat::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
    static bool usable(const plat::Button* b) { return b && b->isInteractable(); }

    Panel_CarDealership* dealership = nullptr;
    Panel_MyCars* garage = nullptr;

private:
    std::vector<std::shared_ptr<plat::GameObject>> models_;
};
