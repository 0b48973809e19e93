/*
 * Fills a car's descriptive values from scene data, then links the object to its colliders and to
 * the live player. Loading only stores the collider paths; start resolves them on the object
 * itself, and update keeps looking for the player until one exists.
 */
#include "city/CarTraffic.h"

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

// The box collider on the car itself ("" or ".") or on the child at the path.
plat::BoxCollider* colliderAt(plat::GameObject* car, const std::string& path) {
    // An empty path gives no collider; "." picks the car's own, and other paths are searched among
    // its children.
    if (path.empty()) return nullptr;
    plat::GameObject* o = path == "." ? car : car->findChild(path);
    return o ? o->getComponent<plat::BoxCollider>() : nullptr;
}

}  // namespace

void CarTraffic::load(const nlohmann::json& props) {
    const char* me = "CarTraffic";
    driveprops::text(props, me, "box_collider", boxPath_);
    driveprops::text(props, me, "boxBlocker_collider", blockerPath_);
    // Starts from the current kind, so a missing or rejected key casts back to the same value. The
    // reader refuses numbers below 0, and the check after it refuses those above the last kind, so
    // no number outside that range is cast to the enum. The class below is read the same way.
    int32_t kind = static_cast<int32_t>(type);
    // "type" names the component itself in scene data, so the car's kind is "carType".
    driveprops::integer(props, me, "carType", kind, 0);
    if (kind <= static_cast<int32_t>(typeCar::traffic)) type = static_cast<typeCar>(kind);
    else driveprops::badValue(me, "carType");
    int32_t cls = static_cast<int32_t>(classCar);
    driveprops::integer(props, me, "classCar", cls, 0);
    if (cls <= static_cast<int32_t>(classesOfCars::bigCar)) classCar = static_cast<classesOfCars>(cls);
    else driveprops::badValue(me, "classCar");
    driveprops::text(props, me, "id", id);
    driveprops::text(props, me, "idCar", idCar);
    driveprops::text(props, me, "nameCar", nameCar);
    driveprops::number(props, me, "price", price, 0.0);
    driveprops::number(props, me, "petrolMax", petrolMax, 0.0);
    driveprops::number(props, me, "petrol", petrol, 0.0);
    driveprops::integer(props, me, "points_charm", points_charm);
    driveprops::integer(props, me, "points_popularity", points_popularity);
    driveprops::integer(props, me, "updgradeStage", updgradeStage);
    driveprops::number(props, me, "hp", hp, 0.0f);
    driveprops::number(props, me, "speed", speed, 0.0f);
    driveprops::boolean(props, me, "forSale", forSale);
}

void CarTraffic::start() {
    // A clone finds its own colliders, not the template's.
    box_collider = colliderAt(gameObject(), boxPath_);
    boxBlocker_collider = colliderAt(gameObject(), blockerPath_);
    // Both colliders must be found, since the pair is what gets excluded from colliding.
    if (box_collider && boxBlocker_collider) plat::Physics::ignoreCollision(box_collider, boxBlocker_collider);
}

void CarTraffic::update() {
    // Once the player is found, this line ends every later frame at once. Until then the search by
    // name repeats each frame.
    if (myPlayer) return;
    plat::Scene* scene = gameObject()->scene();
    plat::GameObject* o = scene ? scene->find("MyPlayerObject") : nullptr;
    if (!o) return;
    myPlayer = o->getComponent<MyPlayer>();
    if (!myPlayer) return;
    // The hub and the HUD are read once, in the frame the player is found. The cast gives null for
    // a control of another type, and the HUD is then null too.
    sceneControl = dynamic_cast<SceneHub*>(myPlayer->sceneControl);
    gameUI = sceneControl ? sceneControl->wiredHud() : nullptr;
}
