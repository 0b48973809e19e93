// The street race: a drag race between the player's car and an opponent
// from a race start's two positions to its two finish points, with a
// countdown, a finish and the result screen. One timed chain ("timerRace")
// drives the text and the start.
#include <exception>

#include "city/CameraRace.h"
#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/RaceResultView.h"
#include "hubs/SceneControl.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/GlobalFunctions.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "hubs/GameUI.h"
#include "player/MyPlayer.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void showText(plat::Text* t, bool on) {
    if (t && t->gameObject()) t->gameObject()->setActive(on);
}

void setRaceText(plat::Text* t, const std::string& text) {
    if (t) t->text = text;
}

// Switches both driving parts together, and passes over a null car or a missing part.
void setDriving(plat::GameObject* car, bool on) {
    if (!car) return;
    if (auto* d = car->getComponent<CarDriver>()) d->setEnabled(on);
    if (auto* ai = car->getComponent<CarDriverAI>()) ai->setEnabled(on);
}

CarDriverAI* driverOf(plat::GameObject* car) { return car ? car->getComponent<CarDriverAI>() : nullptr; }

// The driving start of a race or intro car: a tenth either way around its power.
float startAcceleration(float hp) {
    // With hp 200 and a draw of 100 the result is 50, and a draw of 90 gives 45. The cast before
    // the division matters: whole-number division would cut 90 / 100 to 0.
    const int32_t r = plat::Random::global().range(90, 110);
    return static_cast<float>(r) / 100 * (hp * 0.25f);
}

}  // namespace

bool SceneControl::beginRace(const std::shared_ptr<CityEvent>& event, const std::shared_ptr<Car>& myCar) {
    if (!event || !myCar) {
        plat::Log::error("Race: no event or no car to race with");
        return false;
    }
    cancelInvoke("timerRace");  // one countdown at a time
    // Mode and counter must be set before the first tick at the end of this method: outside race
    // mode a tick does nothing and the chain does not go on.
    mode_ = modeGame::race;
    // The first tick runs at once and the rest a second apart, so "3" shows at 0 s, "2" and "1"
    // follow, and the cars start at 3 s.
    startCounterRace = 3;
    if (GameUI* ui = hudLinks()) {
        show(ui->panel_Main, false);
        showText(ui->textRace, true);
    }
    show(carsTrafficFolderObject, false);
    currentEvent = event;
    addCarsForRace(event, myCar);
    if (!myCarRace || !playerCarRace) {
        // Without both cars the race could never end: give the map back untouched.
        plat::Log::error("Race '" + event->id + "' cannot start: a race car could not be placed");
        // Brings back the panel, traffic and scene camera, and removes the one car that may have
        // been placed. Mode, event and counter are not its business, so they are reset here.
        endRaceScene();
        mode_ = modeGame::none;
        currentEvent.reset();
        startCounterRace = 0;
        return false;
    }
    timerRace();
    return true;
}

void SceneControl::addCarsForRace(const std::shared_ptr<CityEvent>& cityEvent, const std::shared_ptr<Car>& myCar) {
    if (!cityEvent) return;
    // Scene objects are tied to the event by name alone: for the idPoint "Dock" they are
    // "DockFinish" here, and "Dock1", "Dock2", "DockF1" and "DockF2" in addCarRace.
    const std::string finishName = cityEvent->idPoint + "Finish";
    bool found = false;
    for (plat::GameObject* f : array_finishes)
        if (f && f->name == finishName) {
            currentFinish = f;
            found = true;
        }
    // The city data keeps its markers hidden already, so the hub found none: take the start's own.
    if (!found)
        if (plat::Scene* scene = gameObject()->scene())
            if (plat::GameObject* start = scene->find(cityEvent->idPoint))
                if (plat::GameObject* f = start->findChild(finishName)) currentFinish = f;
    show(currentFinish, true);

    // A missing car, id or model gives null, which addCarRace logs and hands back as a null car;
    // beginRace then calls the race off.
    auto templateOf = [this](const std::shared_ptr<Car>& car) -> plat::GameObject* {
        plat::GameObject* const* t = car && car->idCar ? dict_cars.find(*car->idCar) : nullptr;
        return t ? *t : nullptr;
    };
    myCarRace = addCarRace(templateOf(myCar), cityEvent, myCar, true);
    playerCarRace = addCarRace(templateOf(cityEvent->carRace), cityEvent, cityEvent->carRace, false);

    // endRaceScene reverses this camera switch, so a change to one needs the same change in the
    // other.
    if (cameraScene) cameraScene->setEnabled(false);
    if (cameraRaceCar) {
        cameraRaceCar->setEnabled(true);
        if (auto* follow = cameraRaceCar->gameObject()->getComponent<CameraRace>()) follow->follow(myCarRace);
    }
}

plat::GameObject* SceneControl::addCarRace(plat::GameObject* carObject, const std::shared_ptr<CityEvent>& cityEvent,
                                           const std::shared_ptr<Car>& dataCar, bool myCar) {
    if (!carObject || !cityEvent || !dataCar) {
        plat::Log::error("Race: no model on the map for the " + std::string(myCar ? "player's" : "opponent's") +
                         " car '" + (dataCar ? dataCar->idCar.value_or("") : "") + "'");
        return nullptr;
    }
    plat::Scene* scene = gameObject()->scene();
    const std::string& s = cityEvent->idPoint;
    auto named = [scene](const std::string& n) { return scene ? scene->find(n) : nullptr; };
    plat::GameObject* start = named(s + (myCar ? "1" : "2"));
    plat::GameObject* finish = named(s + (myCar ? "F1" : "F2"));
    if (!start || !finish) {
        plat::Log::error("Race start '" + s + "' lacks its start or finish points");
        return nullptr;
    }
    auto points = std::make_shared<WaypointPoints>();
    if (plat::GameObject* first = named(s + "1")) points->set(0, first->ref());
    points->set(1, finish->ref());

    plat::GameObject* car =
        plat::instantiate(*carObject, start, start->transform.position(), start->transform.rotation());
    if (!car) return nullptr;
    car->name = carObject->name;
    car->setActive(true);
    // The car is placed with its driving parts off and its mode on wait. timeCountRace releases
    // both cars in the same tick, so neither gets a head start.
    setDriving(car, false);
    if (auto* ai = car->getComponent<CarDriverAI>()) {
        ai->sceneControl = this;
        ai->mode = modeCarRace::wait;
        ai->myCar = myCar;
        // The car object shares this record and holds no copy, so the petrol finishRace takes off
        // comes out of the Car that was passed to beginRace.
        ai->carData = dataCar;
        ai->dict_points = points;
    }
    if (auto* driver = car->getComponent<CarDriver>()) {
        // A speed of 200 gives a top speed of 25.
        driver->speedMax = dataCar->speed * 0.125f;
        driver->acceleration = startAcceleration(dataCar->hp);
    }
    return car;
}

void SceneControl::timerRace() {
    raceResultsShown_ = false;
    // A failed tick is logged and swallowed so that the code below can still arm the next one; an
    // exception let through would stop the countdown for good.
    try {
        timeCountRace();
    } catch (const std::exception& e) {
        plat::Log::error(std::string("Race tick failed: ") + e.what());
    } catch (...) {
        plat::Log::error("Race tick failed");
    }
    // A race given up from elsewhere ends the chain too, so a later race runs only its own.
    if (!raceResultsShown_ && mode_ == modeGame::race) invoke("timerRace", 1.0, [this] { timerRace(); });
}

void SceneControl::timeCountRace() {
    if (mode_ != modeGame::race) return;
    // The counter is the state of the race: 3 to 0 counts down, -1 is the drive, -2 to -4 show
    // "Finish" for three ticks, and -5 brings the results.
    const int32_t c = startCounterRace;
    plat::Text* raceText = hudLinks() ? hudLinks()->textRace : nullptr;
    if (c < -4) {
        finishRaceResults();
        cancelInvoke("timerRace");
        // Keeps timerRace from arming another tick once this one returns.
        raceResultsShown_ = true;
    } else if (c == -1) {
        // The counter is left alone here, so the drive may last as long as it needs; finishRace is
        // what moves it on to -2.
        setRaceText(raceText, "");
    } else if (c <= -2) {
        setRaceText(raceText, "Finish");
        startCounterRace = c - 1;
    } else {
        setRaceText(raceText, plat::numberText(c));
        if (c == 0) {
            setRaceText(raceText, GlobalFunctions::getFormattedString("START", 0, "green"));
            for (plat::GameObject* car : {myCarRace, playerCarRace}) {
                setDriving(car, true);
                if (CarDriverAI* ai = driverOf(car)) ai->mode = modeCarRace::race;
            }
        }
        startCounterRace = c - 1;
    }
}

void SceneControl::finishRace() {
    // Only the player's car of a race that is driving ends it, and only once.
    if (mode_ != modeGame::race || !currentEvent || startCounterRace != -1) {
        plat::Log::warning("A race car arrived with no race driving");
        return;
    }
    // The race's petrol is charged on arrival, won or lost; a race given up before that costs none
    // here.
    if (CarDriverAI* mine = driverOf(myCarRace); mine && mine->carData)
        mine->carData->petrol -= currentEvent->needPetrol;
    const CarDriverAI* other = driverOf(playerCarRace);
    // Settled at the moment the player's car arrives: an opponent already in finish mode has won,
    // and one still on its way has lost. A missing opponent counts as a win too.
    if (other && other->mode == modeCarRace::finish) {
        if (myPlayer) myPlayer->setAnimation("Defeat");
        currentEvent->mode = modeEvent::defeat;
    } else {
        const int32_t r = plat::Random::global().range(1, 3);
        if (myPlayer) myPlayer->setAnimation("Victory_" + std::to_string(r));
        currentEvent->mode = modeEvent::win;
    }
    // Going from -1 to -2 does two jobs: the next tick starts the "Finish" phase, and a second
    // arrival fails the test at the top.
    startCounterRace -= 1;
}

// Serves both a failed start and a finished race, so it must cope with a race that is only half
// set up. It leaves mode_, currentEvent and the counter to its caller.
void SceneControl::endRaceScene() {
    if (GameUI* ui = hudLinks()) {
        show(ui->panel_Main, true);
        showText(ui->textRace, false);
    }
    show(carsTrafficFolderObject, true);
    show(currentFinish, false);
    if (cameraScene) cameraScene->setEnabled(true);
    if (cameraRaceCar) cameraRaceCar->setEnabled(false);
    for (plat::GameObject* car : {myCarRace, playerCarRace}) plat::destroy(car);
    // The pointers are cleared along with the cars, so later calls do not reach for destroyed
    // objects.
    myCarRace = nullptr;
    playerCarRace = nullptr;
}

void SceneControl::finishRaceResults() {
    startCounterRace = 0;
    // The mode changes before the rest: if a later step throws, timerRace finds the race over and
    // does not run the results again.
    mode_ = modeGame::openedMenu;
    endRaceScene();

    // Holds its own reference, so the event lives through the result screen's call even if
    // currentEvent is replaced meanwhile.
    const std::shared_ptr<CityEvent> event = currentEvent;
    GameUI* ui = hudLinks();
    plat::GameObject* screen = ui ? ui->panel_eventFinish : nullptr;
    show(screen, true);
    RaceResultView* view = nullptr;
    // Takes the first live component that is a RaceResultView; if there is none, view stays null
    // and the outcome goes to the log.
    if (screen)
        for (const auto& c : screen->components())
            if (!c->isDestroyed() && (view = dynamic_cast<RaceResultView*>(c.get()))) break;
    if (view && event) {
        view->showRaceResult(*this, event);
    } else {
        // A missing event is logged as "lost" as well.
        const char* outcome = event && event->mode == modeEvent::win ? "won" : "lost";
        plat::Log::info("Race '" + (event ? event->id : std::string("?")) + "' " + outcome +
                        "; no result screen to show it");
    }
    if (myPlayer) myPlayer->setAnimation("Idle");
}
