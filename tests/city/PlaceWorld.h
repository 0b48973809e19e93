#pragma once
// The whole start scene with a new player standing in the start flat, and
// the handles the travel and place-action tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/Panel_BuildActions.h"
#include "city/Panel_Moving.h"
#include "city/Panel_Navigation.h"
#include "content/Car.h"
#include "content/GlobalFunctions.h"
#include "platform/ui/Image.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

class PlaceWorld : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        moving = hudAt("Panel_Moving")->getComponent<Panel_Moving>();
        navigation = hudAt("Panel_Navigation")->getComponent<Panel_Navigation>();
        actionsScreen = hudAt("Panel_Actions")->getComponent<Panel_BuildActions>();
        ASSERT_TRUE(moving && navigation && actionsScreen);
        hushBubble();
    }

    void standAt(const std::string& id) {
        Build* b = place(id);
        ASSERT_TRUE(b) << id;
        player->currentBuild = b->gameObject();
        player->currentBuildID = b->idBuild;
        player->choosedBuildOnMap = nullptr;
    }
    // Puts a place `units` east of where the player stands.
    Build* placeEastOfPlayer(const std::string& id, float units) {
        Build* b = place(id);
        if (b) b->gameObject()->transform.setPosition(player->currentBuild->transform.position() + plat::Vec3{units, 0, 0});
        return b;
    }
    std::shared_ptr<Car> giveCar(const std::string& id, const std::string& name, float hp, double petrol,
                                 const std::string& parkedAt) {
        auto car = std::make_shared<Car>();
        car->id = id;
        car->idCar = "car_model";
        car->nameCar = name;
        car->hp = hp;
        car->petrol = petrol;
        car->idBuild = parkedAt;
        player->cars.set(id, car);
        return car;
    }

    // The hero's speech queue: emptied before a step, searched after it.
    // The bubble's typing stops too, or its end would clear the fresh queue.
    void hushBubble() {
        player->list_textInfo.clear();
        player->textInfo_1.clear();
        player->currentIndexText = 0;
        hub->cancelInvoke("timerPrintEffect");
        testAccess(*hub).printModeMessage() = false;
        testAccess(*hub).timeValuePrint() = 0;
    }
    bool said(const std::string& part) const {
        for (const auto& e : player->list_textInfo)
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool shown(const std::string& path) const { return hudAt(path) && hudAt(path)->activeSelf(); }
    bool interactable(plat::Button* b) const { return b && b->interactable; }
    float carLayerOpacity() const { return moving->imageLayerCar->getComponent<plat::Image>()->color.a; }

    Panel_Moving* moving = nullptr;
    Panel_Navigation* navigation = nullptr;
    Panel_BuildActions* actionsScreen = nullptr;
};
