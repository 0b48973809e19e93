/*
 * Swaps the 3D car on a screen's stand and hands control back to the city when that screen closes.
 * The caller owns the preview pointer: it passes the old one to showPreview, stores the result,
 * and later gives the same variable to closeScreen, which destroys the object and nulls it.
 */
#include "city/CarShowroom.h"

#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/CarTraffic.h"
#include "content/Car.h"
#include "content/DataGame.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/ui/Button.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace CarShowroom {

plat::GameObject* showPreview(SceneHub* hub, const Car& car, plat::GameObject* stand,
                              plat::GameObject* previous, float scale, const std::string& name) {
    // The old preview goes before any check, so a car without a model leaves an empty stand. The
    // caller must overwrite its pointer even when null comes back.
    if (previous) plat::destroy(previous);
    if (!hub || !stand) return nullptr;
    plat::GameObject* model = car.idCar ? hub->carModel(*car.idCar) : nullptr;
    if (!model) {
        plat::Log::info("Car preview: no model for '" + car.idCar.value_or("") + "'");
        return nullptr;
    }
    plat::GameObject* copy = plat::instantiate(*model, stand);
    // A showroom car stands still: no driving, no physics, nothing to tap.
    for (auto* d : copy->getComponentsInChildren<CarDriver>(true)) d->setEnabled(false);
    for (auto* d : copy->getComponentsInChildren<CarDriverAI>(true)) d->setEnabled(false);
    for (auto* t : copy->getComponentsInChildren<CarTraffic>(true)) t->setEnabled(false);
    for (auto* r : copy->getComponentsInChildren<plat::Rigidbody>(true)) plat::destroy(r);
    for (auto* c : copy->getComponentsInChildren<plat::Collider>(true)) c->setEnabled(false);
    copy->transform.setLocalPosition(plat::Vec3{});
    copy->transform.setLocalScale(plat::Vec3{scale, scale, scale});
    copy->name = name;
    // Switched on explicitly, so the copy shows even if it came out inactive.
    copy->setActive(true);
    return copy;
}

void closeScreen(plat::GameObject* screen, SceneHub* hub, plat::Camera* screenCamera,
                 plat::GameObject*& preview) {
    if (preview) plat::destroy(preview);
    preview = nullptr;
    if (screen) screen->setActive(false);
    // Without a hub the screen is still hidden and the preview gone; the steps below all need the
    // hub.
    if (!hub) return;
    hub->setMode(modeGame::none);
    if (hub->sceneCamera()) hub->sceneCamera()->setEnabled(true);
    if (screenCamera) screenCamera->setEnabled(false);
    if (HudHub* ui = hub->wiredHud(); ui && !DataGame::mainMenuMode) ui->showFullHud(true);
    if (hub->livePlayer()) hub->livePlayer()->UploadScore();
}

}  // namespace CarShowroom
