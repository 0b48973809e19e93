/*
 * Hides the prompt and sets the scene's mode to none; it starts no night itself.
 */
#include "screens/PopupNextDay.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/SceneHub.h"

void PopupNextDay::noAction() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
