#pragma once
// The scene hub as the player, the city and the screens reach it: the live
// player, the HUD hub, the cameras the screens take over, the mode, the day,
// and its operations. The hub (SceneControl) implements it and keeps its
// other links; the lower folders hold this, never the hub.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/OrderedDict.h"
#include "player/SceneHubHooks.h"
#include "player/modeGame.h"

namespace plat {
class Camera;
class GameObject;
}  // namespace plat
class Build;
class CityEvent;
class HudHub;
class MyPlayer;
struct Car;

class SceneHub : public plat::Component, public SceneHubHooks {
public:
    MyPlayer* myPlayer = nullptr;
    HudHub* gameUI = nullptr;

    plat::Camera* cameraScene = nullptr;
    plat::Camera* cameraMenuPlayer = nullptr;
    plat::Camera* cameraButik = nullptr;
    plat::Camera* cameraMyCars = nullptr;
    plat::Camera* cameraCarDealership = nullptr;

    plat::GameObject* locationTarget = nullptr;

    plat::OrderedDict<std::string, plat::GameObject*> dict_cars;

    modeGame mode = modeGame::none;

    std::shared_ptr<CityEvent> currentEvent;

    int32_t modeScaleMap = 1;
    int32_t day = 0;
    int32_t dayWeek = 0;

    // The map camera's scale button and the sky of the night.
    virtual void updateSky(float time, float dayLength) = 0;
    virtual void scaleMapCamera() = 0;
    // What a place chosen in the place list leads to, with the purchase of a home for sale.
    virtual void chooseBuild(Build* build_comp) = 0;

    // One tick of the scene clock.
    virtual void timer() = 0;
    // The icon of a points id or reward kind; "" for an unknown id.
    virtual std::string getImageForID(const std::string& id) const = 0;
    // The city-event icon named by an event's idImage ("icon_crystal_1".."_9"); "" otherwise.
    virtual std::string crystalIcon(const std::string& idImage) const = 0;

    // The goal-task judge, the tutorial's steps, a tapped event marker, the intro's end.
    virtual void judgeGoalTasks() = 0;
    virtual void checkStoryTask() = 0;
    virtual void setDoneStoryTask(int32_t numberTask) = 0;
    virtual void openEvent(plat::GameObject* objEvent) = 0;
    virtual void finishIntro() = 0;

    // Event markers, place markers and parked cars.
    virtual void removeEventAfterComplete(const std::shared_ptr<CityEvent>& event) = 0;
    virtual void removeAllTargetLoc() = 0;
    // point null: under carsFolderObject at the recorded position.
    virtual void addCarAboutBuild(const Car& carAdd, plat::GameObject* point) = 0;
    virtual void updatePositionForMyCar(const Car& car) = 0;

    // The street race: false (and the map left as it was) when the race cars cannot be made.
    virtual bool beginRace(const std::shared_ptr<CityEvent>& event, const std::shared_ptr<Car>& myCar) = 0;
    virtual void addCarsForRace(const std::shared_ptr<CityEvent>& cityEvent, const std::shared_ptr<Car>& myCar) = 0;
    virtual plat::GameObject* addCarRace(plat::GameObject* carObject, const std::shared_ptr<CityEvent>& cityEvent,
                                         const std::shared_ptr<Car>& dataCar, bool myCar) = 0;
    virtual void timerRace() = 0;
    virtual void timeCountRace() = 0;
    virtual void finishRace() = 0;
    virtual void finishRaceResults() = 0;

    // The speech bubble's typing and the intro.
    virtual void timerPrintEffect() = 0;
    virtual void timeCountPrintEffect(bool dialog) = 0;
    virtual void visualTutorialEdit() = 0;
    virtual void visibleIntroElements(bool enable) = 0;
};
