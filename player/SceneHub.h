#pragma once
// The scene hub as the player, the city and the screens reach it: the links,
// cameras, markers, icons, mode and clock it keeps, and its operations. The
// hub (SceneControl) implements it; the lower folders hold this, never the hub.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/OrderedDict.h"
#include "player/SceneHubHooks.h"
#include "player/modeGame.h"

namespace plat {
class Camera;
class GameObject;
class Renderer;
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

    plat::Camera* cameraCanvas = nullptr;
    plat::Camera* cameraScene = nullptr;
    plat::Camera* cameraMiniGame = nullptr;
    plat::Camera* cameraMenuPlayer = nullptr;
    plat::Camera* cameraButik = nullptr;
    plat::Camera* cameraMyCars = nullptr;
    plat::Camera* cameraCarDealership = nullptr;
    plat::Camera* cameraRaceCar = nullptr;
    plat::Camera* cameraIntro_1 = nullptr;

    std::vector<plat::GameObject*> list_foldersObjects;
    std::vector<plat::GameObject*> list_detailedGraphics;
    plat::GameObject* levelMiniGameObject = nullptr;
    plat::GameObject* gameFieldObject = nullptr;

    plat::GameObject* effectObject_1 = nullptr;
    plat::GameObject* currentBuildSelectedImg = nullptr;
    std::vector<plat::GameObject*> list_effectPoints;
    plat::GameObject* locationTarget = nullptr;

    plat::GameObject* carsFolderObject = nullptr;
    plat::GameObject* carsTrafficFolderObject = nullptr;
    std::vector<plat::GameObject*> list_pathes;
    std::vector<plat::GameObject*> list_cars;
    plat::GameObject* carIntroObject = nullptr;

    // Sprite names; "" when the scene gives none.
    std::string icon_energy, icon_emotions, icon_food, icon_petrol;
    std::string icon_points_charm, icon_points_criminal, icon_points_sport, icon_points_strenght;
    std::string icon_points_totalWork, icon_points_business, icon_points_popularity;
    std::string icon_game_moves, icon_game_eggs, icon_game_bombs;
    std::string icon_crystal_1, icon_crystal_2, icon_crystal_3, icon_crystal_4, icon_crystal_5;
    std::string icon_crystal_6, icon_crystal_7, icon_crystal_8, icon_crystal_9;

    plat::GameObject* tutorialMark_buttonOpenActionsBuild = nullptr;
    plat::GameObject* tutorialMark_buttonMenu = nullptr;
    plat::GameObject* tutorialMark_buttonNavigation = nullptr;
    plat::GameObject* tutorialMark_buttonEvents = nullptr;
    plat::GameObject* tutorialMark_buttonTasks = nullptr;
    plat::GameObject* tutorialMark_buttonFindJob = nullptr;
    plat::GameObject* tutorialMark_buttonCharacterMenu = nullptr;

    plat::OrderedDict<std::string, plat::GameObject*> dict_cars;
    std::vector<plat::Renderer*> list_windowR;
    std::vector<plat::GameObject*> array_finishes;

    modeGame mode = modeGame::none;
    float timeValue = 0;
    float endTimeShowGift = 0;

    bool introMode = false;
    float endTimeIntro = 0;
    plat::GameObject* currentCarIntroObject = nullptr;

    bool dialogTimer = false;
    bool printModeMessage = false;
    float timeValuePrint = 0;

    int32_t startCounterRace = 0;
    std::shared_ptr<CityEvent> currentEvent;
    plat::GameObject* myCarRace = nullptr;
    plat::GameObject* playerCarRace = nullptr;
    plat::GameObject* currentFinish = nullptr;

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
