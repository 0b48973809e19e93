#pragma once
// The tests' one reach into the hubs' private links and state, which the game
// itself reaches only through the hubs' operations: testAccess(hub).member()
// is that member, to read or to set up a case.
#include "hubs/SceneControl.h"

struct SceneControlTestAccess {
    SceneControl& s;

    plat::Camera*& cameraIntro_1() const { return s.cameraIntro_1; }
    plat::Camera*& cameraRaceCar() const { return s.cameraRaceCar; }
    plat::GameObject*& levelMiniGameObject() const { return s.levelMiniGameObject; }
    plat::GameObject*& gameFieldObject() const { return s.gameFieldObject; }
    std::vector<plat::GameObject*>& list_pathes() const { return s.list_pathes; }
    std::vector<plat::Renderer*>& list_windowR() const { return s.list_windowR; }
    std::string& icon_food() const { return s.icon_food; }
    std::string& icon_crystal_4() const { return s.icon_crystal_4; }

    plat::GameObject*& tutorialMark_buttonOpenActionsBuild() const { return s.tutorialMark_buttonOpenActionsBuild; }
    plat::GameObject*& tutorialMark_buttonMenu() const { return s.tutorialMark_buttonMenu; }
    plat::GameObject*& tutorialMark_buttonNavigation() const { return s.tutorialMark_buttonNavigation; }
    plat::GameObject*& tutorialMark_buttonEvents() const { return s.tutorialMark_buttonEvents; }
    plat::GameObject*& tutorialMark_buttonTasks() const { return s.tutorialMark_buttonTasks; }
    plat::GameObject*& tutorialMark_buttonFindJob() const { return s.tutorialMark_buttonFindJob; }
    plat::GameObject*& tutorialMark_buttonCharacterMenu() const { return s.tutorialMark_buttonCharacterMenu; }

    float& timeValue() const { return s.timeValue; }
    float& endTimeShowGift() const { return s.endTimeShowGift; }
    bool& introMode() const { return s.introMode; }
    float& endTimeIntro() const { return s.endTimeIntro; }
    plat::GameObject*& currentCarIntroObject() const { return s.currentCarIntroObject; }
    bool& dialogTimer() const { return s.dialogTimer; }
    bool& printModeMessage() const { return s.printModeMessage; }
    float& timeValuePrint() const { return s.timeValuePrint; }

    int32_t& startCounterRace() const { return s.startCounterRace; }
    plat::GameObject*& myCarRace() const { return s.myCarRace; }
    plat::GameObject*& playerCarRace() const { return s.playerCarRace; }
    plat::GameObject*& currentFinish() const { return s.currentFinish; }
};

inline SceneControlTestAccess testAccess(SceneControl& hub) { return {hub}; }
