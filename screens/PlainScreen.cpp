#include "screens/PlainScreen.h"

#include "content/DataGame.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"

void PlainScreen::closePanel() {
    gameObject()->setActive(false);
    plat::Scene* scene = gameObject()->scene();
    SceneHub* hub = scene ? scene->findObjectOfType<SceneHub>(true) : nullptr;
    if (!hub) return;
    hub->setMode(modeGame::none);
    // A full-screen screen took the city camera and the HUD; give them back.
    if (hub->sceneCamera()) hub->sceneCamera()->setEnabled(true);
    if (HudHub* ui = hub->wiredHud(); ui && !DataGame::mainMenuMode) ui->showFullHud(true);
}
