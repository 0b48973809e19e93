#pragma once
// The whole start scene as GameUITestWorld builds it, but with the real
// scene hub: map objects, races, the bubble, the story steps and the intro
// run as in play. The HUD hub only records the day's work and the gift.
#include <gtest/gtest.h>

#include <string>

#include "../player/GameUITestWorld.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/GlobalFunctions.h"

class CityHubWorld : public ::testing::Test {
protected:
    void SetUp() override {
        installTestServices(7, settings, save, richList);
        registerSceneComponents(true);
        auto& registry = plat::ComponentRegistry::instance();
        registry.add<SceneControl>("SceneControl");
        registry.add<RecordingGameUI>("GameUI");

        game = harness.load("scenes/main.json");
        harness.stepFrames(1);
        plat::GameObject* hubObject = game->findChild("HUD/SceneControl");
        ASSERT_TRUE(hubObject);
        hub = hubObject->getComponent<SceneControl>();
        ui = dynamic_cast<RecordingGameUI*>(game->findChild("HUD")->getComponent<GameUI>());
        menu = game->findChild("MainMenu")->getComponent<MainMenu>();
        ASSERT_TRUE(hub && ui && menu);
        player = hub->myPlayer;
        ASSERT_TRUE(player);
    }
    void TearDown() override { uninstallTestServices(); }

    // A new player as the name entry leaves it, without the intro.
    void newGame(const std::string& name = "Alex") { startNewGame(*settings, *menu, harness, name); }
    plat::GameObject* object(const std::string& name) { return harness.scene().find(name); }
    std::string text(const plat::Text* t) const { return t ? t->plainText() : std::string("<no text>"); }
    // An owned car of a catalogue model parked at a place.
    std::shared_ptr<Car> ownCar(const std::string& model, const std::string& place, float posY = 0.5f) {
        auto car = std::make_shared<Car>(*DataGame::dict_Cars.at(model));
        car->id = GlobalFunctions::getRandomID("car");
        car->idBuild = place;
        car->pos_y = posY;
        car->petrol = 40;
        player->cars.set(*car->id, car);
        return car;
    }

    plat::Harness harness;
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    plat::GameObject* game = nullptr;
    SceneControl* hub = nullptr;
    RecordingGameUI* ui = nullptr;
    MainMenu* menu = nullptr;
    MyPlayer* player = nullptr;
};
