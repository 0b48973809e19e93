#pragma once
// The scene hub as the player, the city and the screens reach it: operations
// only (the live player, the HUD hub, the cameras the screens take over, the
// mode, the map's zoom step, the car models, and the scene's steps). The hub
// (SceneControl) implements it and keeps every link and all state; the lower
// folders hold this, never the hub. Every operation has a default
// (SceneHub.cpp): a query answers a neutral value, a step logs and does
// nothing, so the player and the title menu run on their own with the
// unwired hub, and a test's stand-in overrides only what it watches.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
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

class SceneHub : public plat::Component {
public:
    // The HUD hub, null when none is wired; hud() is it or the unwired one that logs.
    virtual HudHub* wiredHud() const;
    HudHub& hud() const;
    // The live player, when the hub knows one.
    virtual MyPlayer* livePlayer() const;
    // The cameras the screens take over: the map's, the character menu's,
    // the clothes shop's, the garage's and the car dealership's.
    virtual plat::Camera* sceneCamera() const;
    virtual plat::Camera* menuPlayerCamera() const;
    virtual plat::Camera* butikCamera() const;
    virtual plat::Camera* myCarsCamera() const;
    virtual plat::Camera* carDealershipCamera() const;
    // The place marker the job list copies onto the map.
    virtual plat::GameObject* locationTargetTemplate() const;
    // The car model of a car id; null for an unknown id.
    virtual plat::GameObject* carModel(const std::string& idCar) const;
    // The input mode.
    virtual modeGame mode() const;
    virtual void setMode(modeGame mode);
    // The map camera's zoom step (1 or 2).
    virtual int32_t scaleMapMode() const;
    virtual void setScaleMapMode(int32_t scale);
    // The hub that only logs, for the player and the title menu when none is wired.
    static SceneHub& unwired();

    // Scene state shared with start-up.
    bool firstLaunchGame() const { return isFirstLaunchGame_; }
    void setFirstLaunchGame(bool on) { isFirstLaunchGame_ = on; }
    void setFirstLaunch(bool on) { firstLaunch_ = on; }
    bool firstLaunch() const { return firstLaunch_; }
    virtual bool introRunning() const;
    // A screen is open (mode openedMenu).
    virtual bool screenOpen() const;
    // A street race runs (mode race).
    virtual bool raceRunning() const;
    // Parent of the traffic cars, removed on the way back to the title menu.
    virtual plat::GameObject* trafficFolder();

    virtual void updateBalance();
    virtual void updateCameraMoveToObject(plat::GameObject* target, float shift1, float shift2);
    virtual void addEffectCurrentBuild(plat::GameObject* newBuild, plat::GameObject* lastBuild);
    virtual void loadCars();
    virtual void addTrafficCars();
    virtual void addSelectedImageForCurrentBuild();
    virtual void addEventsOnMap();
    virtual void updateInfoBuildOnMap();
    virtual void showTextInfo(const std::string& title, bool printEffect, bool results);
    virtual void startAfterBeginGame();
    virtual void detailedGraphicsUpdate();
    virtual void introModeStart();
    // Saves the player with the reserve copy; works before the hub does.
    virtual void SaveAllData();

    // The map camera's scale button and the sky of the night.
    virtual void updateSky(float time, float dayLength);
    virtual void scaleMapCamera();
    // What a place chosen in the place list leads to, with the purchase of a home for sale.
    virtual void chooseBuild(Build* build_comp);

    // One tick of the scene clock.
    virtual void timer();
    // The icon of a points id or reward kind; "" for an unknown id.
    virtual std::string getImageForID(const std::string& id) const;
    // The city-event icon named by an event's idImage ("icon_crystal_1".."_9"); "" otherwise.
    virtual std::string crystalIcon(const std::string& idImage) const;

    // The goal-task judge, the tutorial's steps, a tapped event marker, the intro's end.
    virtual void judgeGoalTasks();
    virtual void checkStoryTask();
    virtual void setDoneStoryTask(int32_t numberTask);
    virtual void openEvent(plat::GameObject* objEvent);
    virtual void finishIntro();

    // Event markers, place markers and parked cars.
    virtual void removeEventAfterComplete(const std::shared_ptr<CityEvent>& event);
    virtual void removeAllTargetLoc();
    // point null: under carsFolderObject at the recorded position.
    virtual void addCarAboutBuild(const Car& carAdd, plat::GameObject* point);
    virtual void updatePositionForMyCar(const Car& car);

    // The street race: false (and the map left as it was) when the race cars cannot be made.
    virtual bool beginRace(const std::shared_ptr<CityEvent>& event, const std::shared_ptr<Car>& myCar);
    virtual void addCarsForRace(const std::shared_ptr<CityEvent>& cityEvent, const std::shared_ptr<Car>& myCar);
    virtual plat::GameObject* addCarRace(plat::GameObject* carObject, const std::shared_ptr<CityEvent>& cityEvent,
                                         const std::shared_ptr<Car>& dataCar, bool myCar);
    virtual void timerRace();
    virtual void timeCountRace();
    virtual void finishRace();
    virtual void finishRaceResults();

    // The speech bubble's typing and the intro.
    virtual void timerPrintEffect();
    virtual void timeCountPrintEffect(bool dialog);
    virtual void visualTutorialEdit();
    virtual void visibleIntroElements(bool enable);

private:
    bool isFirstLaunchGame_ = false;
    bool firstLaunch_ = false;
};
