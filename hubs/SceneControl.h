#pragma once
// The hub of the city scene, on the object "SceneControl": it links the live
// player, the HUD hub and the cameras, keeps the input mode and the scene
// clock, turns map taps into a selected place or an opened city event, and
// keeps the balance label. Object references come from the scene data by
// path (see assets/README.md, "HUD and screens"). What the lower folders
// reach of it is SceneHub: its operations only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/OrderedDict.h"
#include "player/SceneHub.h"
#include "platform/Camera.h"
#include "platform/SceneInterface.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"

namespace plat {
class Camera;
class GameObject;
class Renderer;
}  // namespace plat
class Build;
class CityEvent;
class GameUI;
class MyPlayer;
struct Car;

class SceneControl : public plat::ComponentOf<SceneControl, SceneHub> {
    // The scene hub's links and state, filled from the scene data: its own.
    // Others ask through its operations; the HUD hub and the work-game bridge
    // beside it in hubs/ show its parts, and the tests inspect them through
    // their one accessor (tests/support/HubAccess.h).
    friend class GameUI;
    friend class MiniGameBridge;
    friend struct SceneControlTestAccess;

    MyPlayer* myPlayer = nullptr;
    HudHub* gameUI = nullptr;

    plat::Camera* cameraScene = nullptr;
    plat::Camera* cameraMenuPlayer = nullptr;
    plat::Camera* cameraButik = nullptr;
    plat::Camera* cameraMyCars = nullptr;
    plat::Camera* cameraCarDealership = nullptr;
    plat::Camera* cameraCanvas = nullptr;
    plat::Camera* cameraMiniGame = nullptr;
    plat::Camera* cameraRaceCar = nullptr;
    plat::Camera* cameraIntro_1 = nullptr;

    std::vector<plat::GameObject*> list_foldersObjects;
    std::vector<plat::GameObject*> list_detailedGraphics;
    plat::GameObject* levelMiniGameObject = nullptr;
    plat::GameObject* gameFieldObject = nullptr;

    plat::GameObject* effectObject_1 = nullptr;
    plat::GameObject* currentBuildSelectedImg = nullptr;
    std::vector<plat::GameObject*> list_effectPoints;

    plat::GameObject* carsFolderObject = nullptr;
    plat::GameObject* carsTrafficFolderObject = nullptr;
    std::vector<plat::GameObject*> list_pathes;
    std::vector<plat::GameObject*> list_cars;
    plat::GameObject* carIntroObject = nullptr;
    plat::GameObject* locationTarget = nullptr;
    plat::OrderedDict<std::string, plat::GameObject*> dict_cars;

    modeGame mode_ = modeGame::none;
    std::shared_ptr<CityEvent> currentEvent;
    int32_t modeScaleMap = 1;
    int32_t day = 0;
    int32_t dayWeek = 0;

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

    std::vector<plat::Renderer*> list_windowR;
    std::vector<plat::GameObject*> array_finishes;

    float timeValue = 0;
    float endTimeShowGift = 0;

    bool introMode = false;
    float endTimeIntro = 0;
    plat::GameObject* currentCarIntroObject = nullptr;

    bool dialogTimer = false;
    bool printModeMessage = false;
    float timeValuePrint = 0;

    int32_t startCounterRace = 0;

    plat::GameObject* myCarRace = nullptr;
    plat::GameObject* playerCarRace = nullptr;
    plat::GameObject* currentFinish = nullptr;

public:
    static constexpr float kMapRayLength = 200;
    static constexpr int kTaskCheckEvery = 15;  // clock seconds between goal-task checks
    static constexpr float kGiftDelay = 10;     // clock seconds after a start of a game

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;

    // The HUD hub's own links, for the scene hub's steps that show its parts;
    // null when the HUD hub is not the game's.
    GameUI* hudLinks() const;
    HudHub* wiredHud() const override { return gameUI; }
    MyPlayer* livePlayer() const override { return myPlayer; }
    plat::Camera* sceneCamera() const override { return cameraScene; }
    plat::Camera* menuPlayerCamera() const override { return cameraMenuPlayer; }
    plat::Camera* butikCamera() const override { return cameraButik; }
    plat::Camera* myCarsCamera() const override { return cameraMyCars; }
    plat::Camera* carDealershipCamera() const override { return cameraCarDealership; }
    plat::GameObject* locationTargetTemplate() const override { return locationTarget; }
    plat::GameObject* carModel(const std::string& idCar) const override;
    modeGame mode() const override { return mode_; }
    void setMode(modeGame mode) override { mode_ = mode; }
    int32_t scaleMapMode() const override { return modeScaleMap; }
    void setScaleMapMode(int32_t scale) override { modeScaleMap = scale; }
    bool introRunning() const override { return introMode; }
    bool screenOpen() const override { return mode_ == modeGame::openedMenu; }
    bool raceRunning() const override { return mode_ == modeGame::race; }
    plat::GameObject* trafficFolder() override { return carsTrafficFolderObject; }
    // The camera over the work game's board; the speech bubble still typing its line.
    plat::Camera* workGameCamera() const { return cameraMiniGame; }
    bool bubbleTyping() const { return printModeMessage; }
    void updateBalance() override;
    void startAfterBeginGame() override;
    void detailedGraphicsUpdate() override;
    void SaveAllData() override;
    // The map camera glides over a place; the sky follows the night; the scale button.
    void updateCameraMoveToObject(plat::GameObject* target, float shift1, float shift2) override;
    void updateSky(float time, float dayLength) override;
    void scaleMapCamera() override;
    // What a place chosen in the place list leads to, with the purchase of a
    // home for sale (SceneControl_Travel.cpp).
    void chooseBuild(Build* build_comp) override;

    // One tick of the scene clock; schedules the next one whatever happens inside.
    void timer() override;
    // The icon of a points id or reward kind; "" for an unknown id.
    std::string getImageForID(const std::string& id) const override;
    // The city-event icon named by an event's idImage ("icon_crystal_1".."_9"); "" otherwise.
    std::string crystalIcon(const std::string& idImage) const override;

    // Steps of the scene hub built elsewhere, reached through here. Until
    // they are built the defaults only log (or do the least that keeps the
    // day going), so the main road runs without them.
    void judgeGoalTasks() override;  // the player's goal-task judge
    void checkStoryTask() override;  // the tutorial's per-second test
    void setDoneStoryTask(int32_t numberTask) override;
    void openEvent(plat::GameObject* objEvent) override;  // a tapped event marker
    void finishIntro() override;

    // Event markers, place markers, parked cars and traffic (SceneControl_Map.cpp).
    void addEventsOnMap() override;
    void removeEventAfterComplete(const std::shared_ptr<CityEvent>& event) override;
    void removeAllTargetLoc() override;
    void addSelectedImageForCurrentBuild() override;
    void addEffectCurrentBuild(plat::GameObject* newBuild, plat::GameObject* lastBuild) override;
    void updateInfoBuildOnMap() override;
    void loadCars() override;
    // point null: under carsFolderObject at the recorded position.
    void addCarAboutBuild(const Car& carAdd, plat::GameObject* point) override;
    void updatePositionForMyCar(const Car& car) override;
    void addTrafficCars() override;
    // The last free parking point of a place, else its first; null without any.
    static plat::GameObject* freeParkingPoint(const plat::GameObject* place);

    // The street race (SceneControl_Race.cpp). beginRace is what the event
    // start screen does to start one; false (and the map left as it was)
    // when the race cars cannot be made.
    bool beginRace(const std::shared_ptr<CityEvent>& event, const std::shared_ptr<Car>& myCar) override;
    void addCarsForRace(const std::shared_ptr<CityEvent>& cityEvent, const std::shared_ptr<Car>& myCar) override;
    plat::GameObject* addCarRace(plat::GameObject* carObject, const std::shared_ptr<CityEvent>& cityEvent,
                                 const std::shared_ptr<Car>& dataCar, bool myCar) override;
    void timerRace() override;
    void timeCountRace() override;
    void finishRace() override;
    void finishRaceResults() override;

    // The speech bubble, the story steps and the intro (SceneControl_Story.cpp).
    void showTextInfo(const std::string& title, bool printEffect, bool results) override;
    void timerPrintEffect() override;
    void timeCountPrintEffect(bool dialog) override;
    void visualTutorialEdit() override;
    void introModeStart() override;
    void visibleIntroElements(bool enable) override;

private:
    void endRaceScene();
    bool raceResultsShown_ = false;  // the last race tick showed the results
    void mapTap();
    // The place chosen on the map (not the player's own, which has its highlight) wears this mark.
    void markChosenPlace();
    plat::GameObject* effectChosen_ = nullptr;   // template of the chosen place's mark
    plat::GameObject* chosenMarkedOn_ = nullptr;  // the place wearing it
    Build* selectedBeforePress_ = nullptr;  // what a drag of the map gives back
    bool mapDragged_ = false;
    void dailyGift();
    plat::GameObject* sceneObject(const std::string& name) const;

public:
    static constexpr auto sceneInterface() {
        using C = SceneControl;
        return std::tuple{
            plat::prop("modeScaleMap", &C::modeScaleMap),
            plat::prop("day", &C::day),
            plat::prop("dayWeek", &C::dayWeek),
            plat::link("myPlayer", &C::myPlayer),
            plat::link("gameUI", &C::gameUI),
            plat::link("cameraCanvas", &C::cameraCanvas),
            plat::link("cameraScene", &C::cameraScene),
            plat::link("cameraMiniGame", &C::cameraMiniGame),
            plat::link("cameraMenuPlayer", &C::cameraMenuPlayer),
            plat::link("cameraButik", &C::cameraButik),
            plat::link("cameraMyCars", &C::cameraMyCars),
            plat::link("cameraCarDealership", &C::cameraCarDealership),
            plat::link("cameraRaceCar", &C::cameraRaceCar),
            plat::link("cameraIntro_1", &C::cameraIntro_1),
            plat::link("list_foldersObjects", &C::list_foldersObjects),
            plat::link("list_detailedGraphics", &C::list_detailedGraphics),
            plat::link("levelMiniGameObject", &C::levelMiniGameObject),
            plat::link("gameFieldObject", &C::gameFieldObject),
            plat::link("effectObject_1", &C::effectObject_1),
            plat::link("effectChosen", &C::effectChosen_),
            plat::link("currentBuildSelectedImg", &C::currentBuildSelectedImg),
            plat::link("list_effectPoints", &C::list_effectPoints),
            plat::link("locationTarget", &C::locationTarget),
            plat::link("carsFolderObject", &C::carsFolderObject),
            plat::link("carsTrafficFolderObject", &C::carsTrafficFolderObject),
            plat::link("list_pathes", &C::list_pathes),
            plat::link("list_cars", &C::list_cars),
            plat::link("carIntroObject", &C::carIntroObject),
            plat::link("tutorialMark_buttonOpenActionsBuild", &C::tutorialMark_buttonOpenActionsBuild),
            plat::link("tutorialMark_buttonMenu", &C::tutorialMark_buttonMenu),
            plat::link("tutorialMark_buttonNavigation", &C::tutorialMark_buttonNavigation),
            plat::link("tutorialMark_buttonEvents", &C::tutorialMark_buttonEvents),
            plat::link("tutorialMark_buttonTasks", &C::tutorialMark_buttonTasks),
            plat::link("tutorialMark_buttonFindJob", &C::tutorialMark_buttonFindJob),
            plat::link("tutorialMark_buttonCharacterMenu", &C::tutorialMark_buttonCharacterMenu),
            plat::prop("icon_energy", &C::icon_energy),
            plat::prop("icon_emotions", &C::icon_emotions),
            plat::prop("icon_food", &C::icon_food),
            plat::prop("icon_petrol", &C::icon_petrol),
            plat::prop("icon_points_charm", &C::icon_points_charm),
            plat::prop("icon_points_criminal", &C::icon_points_criminal),
            plat::prop("icon_points_sport", &C::icon_points_sport),
            plat::prop("icon_points_strenght", &C::icon_points_strenght),
            plat::prop("icon_points_totalWork", &C::icon_points_totalWork),
            plat::prop("icon_points_business", &C::icon_points_business),
            plat::prop("icon_points_popularity", &C::icon_points_popularity),
            plat::prop("icon_game_moves", &C::icon_game_moves),
            plat::prop("icon_game_eggs", &C::icon_game_eggs),
            plat::prop("icon_game_bombs", &C::icon_game_bombs),
            plat::prop("icon_crystal_1", &C::icon_crystal_1),
            plat::prop("icon_crystal_2", &C::icon_crystal_2),
            plat::prop("icon_crystal_3", &C::icon_crystal_3),
            plat::prop("icon_crystal_4", &C::icon_crystal_4),
            plat::prop("icon_crystal_5", &C::icon_crystal_5),
            plat::prop("icon_crystal_6", &C::icon_crystal_6),
            plat::prop("icon_crystal_7", &C::icon_crystal_7),
            plat::prop("icon_crystal_8", &C::icon_crystal_8),
            plat::prop("icon_crystal_9", &C::icon_crystal_9)};
    }
};
