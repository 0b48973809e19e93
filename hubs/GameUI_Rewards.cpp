// What a reward paid out while a screen is open refreshes on it.
#include "city/Panel_MyCars.h"
#include "hubs/GameUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/MenuMyPlayer.h"

void GameUI::refreshCharacterScreen() {
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    MenuMyPlayer* screen = scene ? scene->findObjectOfType<MenuMyPlayer>(true) : nullptr;
    if (!screen || !screen->gameObject()->activeInHierarchy()) return;
    screen->updateParametrs();
    screen->closePanelInfoAction();
}

void GameUI::refreshGarageCarInfo() {
    Panel_MyCars* garage = Panel_MyCars::inScene();
    if (garage && garage->gameObject()->activeInHierarchy()) garage->updateInfoCar();
}
