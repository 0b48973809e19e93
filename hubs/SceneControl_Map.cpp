// The objects that make the map alive: a marker per city event of the day,
// the marker and highlight of the player's place, the place labels, the
// player's parked cars and the traffic on the city's paths.
#include <nlohmann/json.hpp>

#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "hubs/SceneControl.h"
#include "city/WaypointPath.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/Enums.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Text.h"
#include "hubs/GameUI.h"
#include "player/MyPlayer.h"
#include "player/SettingsKeys.h"

namespace {

// Falls back to the current scene when the component has no object or its object has no scene, so
// name lookups still work for it.
plat::Scene* sceneOf(const plat::Component& c) {
    plat::GameObject* o = c.gameObject();
    return o && o->scene() ? o->scene() : plat::Scene::current();
}

// An empty name gives null before any search, so a record without a place or id matches nothing. A
// missing scene or object gives null too, so callers must test the result.
plat::GameObject* findNamed(const plat::Component& c, const std::string& name) {
    if (name.empty()) return nullptr;
    plat::Scene* s = sceneOf(c);
    return s ? s->find(name) : nullptr;
}

const plat::Quat kHalfTurn = plat::Quat::euler({0, 180, 0});

// Looks at direct children only and goes by a part of the name; a smoke object nested deeper would
// stay visible.
void hideExhaust(plat::GameObject* car) {
    for (const auto& child : car->children())
        if (child->name.find("Smoke_Grey") != std::string::npos) child->setActive(false);
}

// A null object or one without a Build counts as size none, so the switches that use this need no
// null test and take their default branch.
sizeBuilds sizeOf(const plat::GameObject* o) {
    const Build* b = o ? o->getComponent<Build>() : nullptr;
    return b ? b->sizeBuild : sizeBuilds::none;
}

// How high over a place its highlight floats, by the place's size.
float highlightHeight(const plat::GameObject* place) {
    switch (sizeOf(place)) {
        case sizeBuilds::middle: return 30;
        case sizeBuilds::big: return 50;
        case sizeBuilds::extraBig: return 75;
        default: return 20;
    }
}

// A setting that was never stored counts as off, and so does a stored value other than 1.
bool detailOn() {
    const auto& s = plat::SettingsStore::current();
    return s.hasKey(SettingsKeys::detailedGraphics) && s.getInt(SettingsKeys::detailedGraphics) == 1;
}

}  // namespace

// ---- event markers ----

void SceneControl::addEventsOnMap() {
    // Earlier markers are not looked for: a second call with the same events would put a second
    // set of markers, with the same names, on the map.
    if (!myPlayer) return;
    if (list_effectPoints.empty()) {
        if (!myPlayer->list_events.empty()) plat::Log::error("Event markers: the scene gives no marker template");
        return;
    }
    for (const auto& e : myPlayer->list_events) {
        if (!e) continue;
        // The pick indexes the list directly, so it relies on the range leaving out its upper
        // bound and on the empty test above: with 3 templates it must give 0, 1 or 2.
        const int32_t pick = plat::Random::global().range(0, static_cast<int32_t>(list_effectPoints.size()));
        plat::GameObject* templ = list_effectPoints[static_cast<std::size_t>(pick)];
        plat::GameObject* place = findNamed(*this, e->idPoint);
        if (!place || !templ) {
            plat::Log::warning("Event '" + e->id + "': no place '" + e->idPoint + "' on the map");
            continue;
        }
        // The marker hangs on the place's first parking point if there is one, else on the place
        // itself. That point then has a child, so freeParkingPoint counts it as taken and gives it
        // out only when no point is empty.
        plat::GameObject* anchor = place;
        if (plat::GameObject* parking = place->findChild("PositionsForCar"); parking && parking->childCount() > 0)
            anchor = parking->child(0);

        plat::GameObject* marker =
            plat::instantiate(*templ, anchor, anchor->transform.position(), anchor->transform.rotation());
        if (!marker) continue;
        // The event's id as the object's name is the link back to it: removeEventAfterComplete
        // finds the marker by this name.
        marker->name = e->id;
        marker->setActive(true);
        // Replaces the position given at creation: the marker floats 5 units up in the anchor's
        // own space. The rotation set next replaces the anchor's as well, so markers face the same
        // way however their parking points are turned.
        marker->transform.setLocalPosition({0, 5, 0});
        marker->transform.setRotation(kHalfTurn);

        std::string second;
        const Build* build = place->getComponent<Build>();
        // The label's second line is the first of these that is there: the name of the player's
        // company the event belongs to, the name of the place, or the level, such as "Level 4".
        if (!e->idCompany.empty() && myPlayer->companies.contains(e->idCompany) &&
            myPlayer->companies.at(e->idCompany))
            second = myPlayer->companies.at(e->idCompany)->name;
        else if (build)
            second = build->nameOfPlace;
        else
            second = "Level" + plat::formatPattern(" {0}", {plat::numberText(e->level)});
        if (plat::GameObject* label = marker->findChild("Text_NameEvent"))
            if (auto* text = label->getComponent<plat::Text>())
                text->text = e->nameEvent + "\n" + GlobalFunctions::getFormattedString(second, 0, "white");
        // The marker shows the event's own icon, the one its row of the events list shows.
        if (plat::GameObject* icon = marker->findChild("Icon"))
            if (auto* sprite = icon->getComponent<plat::SpriteRenderer>(); sprite && !crystalIcon(e->idImage).empty())
                sprite->sprite = crystalIcon(e->idImage);
    }
}

void SceneControl::removeEventAfterComplete(const std::shared_ptr<CityEvent>& event) {
    if (!event) return;
    if (myPlayer) {
        auto& events = myPlayer->list_events;
        // Compares pointers, not ids: the caller must pass the very object the list holds, as a
        // copy with the same id would leave the entry in place.
        std::erase(events, event);
    }
    // By now the event is off the list, and its marker goes before the events panel opens, so a
    // panel filled from list_events no longer offers it.
    if (plat::GameObject* marker = findNamed(*this, event->id)) plat::destroy(marker);
    if (gameUI) gameUI->openCityEvents();
    if (myPlayer)
        for (typeTask t : {typeTask::executeCityEvents_10, typeTask::executeCityEvents_50, typeTask::executeCityEvents_150})
            myPlayer->setCountActionInTask(t, 1);
}

// ---- the player's place ----

void SceneControl::removeAllTargetLoc() {
    if (plat::Scene* s = sceneOf(*this))
        for (plat::GameObject* o : s->findWithTag("locationTarget")) plat::destroy(o);
}

void SceneControl::addSelectedImageForCurrentBuild() {
    // Old markers go first, even if the player turns out to have no place, so none is left on a
    // place the player has quit.
    removeAllTargetLoc();
    plat::GameObject* here = myPlayer ? myPlayer->currentBuild : nullptr;
    if (!here || !currentBuildSelectedImg) return;
    plat::GameObject* marker = plat::instantiate(*currentBuildSelectedImg, here,
                                                 currentBuildSelectedImg->transform.position(),
                                                 currentBuildSelectedImg->transform.rotation());
    if (!marker) return;
    // Scale 3 serves the places of middle size and below, and those without a size.
    float s = 3;
    switch (sizeOf(here)) {
        case sizeBuilds::big: s = 4; break;
        case sizeBuilds::extraBig: s = 5; break;
        default: break;
    }
    // This name is not what gets the marker removed: removeAllTargetLoc searches by tag, and no
    // tag is set here, so the template must bring it.
    marker->name = "locationTarget";
    marker->setActive(true);
    marker->transform.setLocalPosition({0, 1, 0});
    marker->transform.setLocalScale({s, s, s});
}

void SceneControl::addEffectCurrentBuild(plat::GameObject* newBuild, plat::GameObject* lastBuild) {
    plat::GameObject* added = nullptr;
    if (myPlayer && myPlayer->currentBuild && newBuild && effectObject_1) {
        // Every start of a game asks again for the same place: keep the one highlight.
        added = newBuild->findChild("effectSelected");
        if (!added) {
            added = plat::instantiate(*effectObject_1, newBuild);
            if (added) {
                // The search above knows the highlight by this name, and so does the clean-up
                // below; all three must stay the same.
                added->name = "effectSelected";
                added->setActive(true);
                added->transform.setLocalPosition({0, highlightHeight(newBuild), 0});
            }
        }
    }
    // If both places are the same, the highlight kept or made above is spared. If none was added,
    // because the player has no place or there is no template, the last place still loses its own.
    if (lastBuild)
        for (const auto& child : lastBuild->children())
            if (child->name == "effectSelected" && child.get() != added) {
                plat::destroy(child.get());
                // Leaves the loop right after the destroy, so it does not walk on through a child
                // list that may have changed. One highlight at most goes per call.
                break;
            }
}

void SceneControl::markChosenPlace() {
    plat::GameObject* chosen =
        myPlayer && myPlayer->choosedBuildOnMap ? myPlayer->choosedBuildOnMap->gameObject() : nullptr;
    // The player's own place has its own highlight, so choosing it counts as no choice and just
    // clears the old mark. A chosen object implies a player, which makes the access here valid.
    if (chosen && chosen == myPlayer->currentBuild) chosen = nullptr;
    if (chosen == chosenMarkedOn_) return;
    if (chosenMarkedOn_)
        if (plat::GameObject* old = chosenMarkedOn_->findChild("effectChosen")) plat::destroy(old);
    // Stored before the template is tested: if no mark can be made, the next call with the same
    // choice returns early and does not try again.
    chosenMarkedOn_ = chosen;
    if (!chosen || !effectChosen_) return;
    if (plat::GameObject* mark = plat::instantiate(*effectChosen_, chosen)) {
        mark->name = "effectChosen";
        mark->setActive(true);
        mark->transform.setLocalPosition({0, highlightHeight(chosen), 0});
    }
}

void SceneControl::updateInfoBuildOnMap() {
    // Reaches direct children of this object only; a place kept elsewhere in the scene would not
    // get its label renewed.
    plat::GameObject* places = findNamed(*this, "BuildingsActive");
    if (!places) return;
    for (const auto& child : places->children())
        if (Build* b = child->getComponent<Build>()) {
            b->loadCompaniesInBuild();
            b->updateText();
        }
}

// ---- parked cars ----

plat::GameObject* SceneControl::carModel(const std::string& idCar) const {
    // Two nulls are possible: no entry for the id, or an entry that holds a null template. Both
    // come out as null.
    plat::GameObject* const* model = dict_cars.find(idCar);
    return model ? *model : nullptr;
}

plat::GameObject* SceneControl::freeParkingPoint(const plat::GameObject* place) {
    plat::GameObject* parking = place ? place->findChild("PositionsForCar") : nullptr;
    if (!parking || parking->childCount() == 0) return nullptr;
    // The walk goes on after a hit, so the last empty point wins: with points 0 to 3 and only 1
    // and 3 empty, it gives 3. With all taken it gives point 0, where cars then share a spot; null
    // means the place has no parking.
    plat::GameObject* free = nullptr;
    for (const auto& point : parking->children())
        if (point->childCount() == 0) free = point.get();
    return free ? free : parking->child(0);
}

void SceneControl::loadCars() {
    if (!myPlayer) return;
    for (const auto& [id, car] : myPlayer->cars) {
        if (!car || !car->idBuild) continue;
        plat::GameObject* place = findNamed(*this, *car->idBuild);
        if (!place) {
            plat::Log::warning("Car '" + id + "': its place '" + *car->idBuild + "' is not on the map");
            continue;
        }
        plat::GameObject* point = freeParkingPoint(place);
        if (!point) continue;
        // A car with an id stands on the map under that id, so a repeated call finds it and does
        // not add it twice.
        if (!findNamed(*this, car->id.value_or(id))) addCarAboutBuild(*car, point);
    }
}

void SceneControl::addCarAboutBuild(const Car& carAdd, plat::GameObject* point) {
    if (carAdd.pos_y == 0) return;  // no recorded position
    plat::GameObject* const* templ = carAdd.idCar ? dict_cars.find(*carAdd.idCar) : nullptr;
    if (!templ || !*templ) {
        plat::Log::warning("Car '" + carAdd.idCar.value_or("") + "' has no model on the map");
        return;
    }
    plat::GameObject* parent = point ? point : carsFolderObject;
    plat::GameObject* car =
        plat::instantiate(**templ, parent, plat::Vec3{carAdd.pos_x, carAdd.pos_y, carAdd.pos_z}, kHalfTurn);
    if (!car) return;
    // With a parking point the recorded position is dropped and the car stands right on the point.
    // Without one it keeps pos_x, pos_y and pos_z, under the common cars folder.
    if (point) car->transform.setLocalPosition({0, 0, 0});
    car->name = carAdd.id.value_or(car->name);
    car->setActive(true);
    hideExhaust(car);
}

void SceneControl::updatePositionForMyCar(const Car& car) {
    plat::GameObject* place = car.idBuild ? findNamed(*this, *car.idBuild) : nullptr;
    plat::GameObject* carObject = car.id ? findNamed(*this, *car.id) : nullptr;
    if (!place || !carObject) return;
    // The car is still a child of its old point here, so that point counts as taken. A car already
    // parked at this place therefore moves to another empty point, or to point 0 if there is none.
    plat::GameObject* point = freeParkingPoint(place);
    if (!point) return;
    carObject->setParent(point);
    // The offset is relative to the parent, so it is cleared after the move to the new point, not
    // before.
    carObject->transform.setLocalPosition({0, 0, 0});
}

// ---- traffic ----

void SceneControl::addTrafficCars() {
    if (!carsTrafficFolderObject) {
        plat::Log::error("Traffic: the scene gives no folder for the traffic cars");
        return;
    }
    // Traffic is placed once: cars already in the folder turn a later call into nothing, even if
    // the detail setting has changed since.
    if (carsTrafficFolderObject->childCount() > 0) return;
    const std::vector<std::shared_ptr<Car>> models = DataGame::dict_Cars.values();
    if (models.empty()) return;
    const bool detail = detailOn();
    int32_t a = 1;
    auto& rnd = plat::Random::global();
    for (plat::GameObject* pathObject : list_pathes) {
        WaypointPath* path = pathObject ? pathObject->getComponent<WaypointPath>() : nullptr;
        if (!path) {
            plat::Log::warning("Traffic: '" + (pathObject ? pathObject->name : std::string("?")) + "' is no path");
            continue;
        }
        const auto points = path->points();
        // Zero or a negative number means a car at each point, which also keeps the remainder
        // below from dividing by zero.
        const int32_t every = path->everyPointAddCar > 0 ? path->everyPointAddCar : 1;
        int32_t i = 0;
        for (const auto& pointRef : pathObject->children()) {
            plat::GameObject* point = pointRef.get();
            // Counts inactive and passed-over points too, because the same number tells the car
            // where on the path it starts. With a step of 3 the candidates are 0, 3, 6 and so on.
            const int32_t index = i++;
            if (index % every != 0 || !point->activeSelf()) continue;
            // Without detail each second candidate is dropped: a goes from 1 to 2 on one that is
            // let through and back to 1 on one that is skipped. With a step of 3 and all points
            // active, the first path uses 0, 6, 12. The count is not reset between paths, so the
            // alternation runs on into the next.
            if (!detail) {
                if (a == 2) {
                    a = 1;
                    continue;
                }
                ++a;
            }
            const auto& model = models[static_cast<std::size_t>(rnd.range(0, static_cast<int32_t>(models.size())))];
            plat::GameObject* const* templ = model && model->idCar ? dict_cars.find(*model->idCar) : nullptr;
            if (!templ || !*templ) {
                plat::Log::warning("Traffic: no model on the map for '" + (model ? model->idCar.value_or("") : "") + "'");
                continue;
            }
            plat::GameObject* car = plat::instantiate(**templ, carsTrafficFolderObject, point->transform.position(),
                                                      point->transform.rotation());
            if (!car) continue;
            car->name = GlobalFunctions::getRandomID("trafficCar", myPlayer);
            car->setActive(true);
            hideExhaust(car);
            if (point->childCount() > 0) point->child(0)->setActive(false);
            auto* driver = car->getComponent<CarDriver>();
            auto* ai = car->getComponent<CarDriverAI>();
            if (driver) {
                driver->setEnabled(true);
                // A path limit of 70 gives the driver a top speed of 10.
                driver->speedMax = path->speedMax / 7;
            }
            if (ai) {
                ai->setEnabled(true);
                ai->currentPoint = index;
                ai->carData = model;
                // The cars of one path share a single set of points, so a change made through one
                // car would reach the others.
                ai->dict_points = points;
            }
        }
    }
}
