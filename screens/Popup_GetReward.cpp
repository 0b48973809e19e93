/*
 * Fills the reward popup from currentTask and pays the reward in the same pass. updateInfo reaches
 * both the icon list and the player through sceneControl, so without that hub the texts are still
 * written but no reward is paid. closePanel only hides the object and has no part in the payment.
 */
#include "screens/Popup_GetReward.h"

#include "content/GlobalFunctions.h"
#include "content/Task.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/TaskIconSprite.h"

plat::Vec3 Popup_GetReward::iconScale(int32_t indexIcon) {
    // Both ends of each range count: 45 keeps full height at 0.9 width, 55 and 67 keep full width
    // at 0.9 height, and 60 falls through to 0.9 on every axis.
    if (indexIcon >= 40 && indexIcon <= 49) return {0.9f, 1, 0.9f};
    if ((indexIcon >= 50 && indexIcon <= 59) || (indexIcon >= 66 && indexIcon <= 68)) return {1, 0.9f, 0.9f};
    return {0.9f, 0.9f, 0.9f};
}

void Popup_GetReward::updateInfo() {
    wireOnce();
    // This copy shares ownership, so the task outlives the call even if currentTask is replaced
    // meanwhile.
    const std::shared_ptr<Task> task = currentTask;
    if (!task) {
        plat::Log::warning("Reward popup: no task to show");
        return;
    }
    auto setText = [](plat::Text* t, const std::string& s) {
        if (t) t->text = s;
    };
    setText(text_nameTask, task->nameTask);
    setText(text_moneyBonus, plat::formatPattern("+{0}$", {plat::numberText(task->moneyBonus)}));
    setText(text_namePointsBonus, GlobalFunctions::getNameFromID(task->idPoints_1));
    setText(text_pointsBonus, plat::formatPattern("+{0}", {plat::numberText(task->countPoints_1)}));

    HudHub* ui = sceneControl ? sceneControl->wiredHud() : nullptr;
    if (image_task) {
        image_task->sprite = taskIconSprite(ui, task->indexIcon);
        image_task->gameObject()->transform.setLocalScale(iconScale(task->indexIcon));
    }

    MyPlayer* player = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!player) {
        plat::Log::error("Reward popup: no player to pay '" + task->nameTask + "' to");
    } else if (paid_.lock() == task) {
        plat::Log::warning("Reward popup: '" + task->nameTask + "' is already paid");
    } else {
        // Marked before paying, so a fill of the same task from inside payReward would not pay
        // again. The branch without a player leaves the mark unset, and a later fill can still
        // pay.
        paid_ = task;
        payReward(*player, *task);
    }

    if (frameMoney) frameMoney->setActive(task->moneyBonus > 0);
    if (framePoints) framePoints->setActive(task->countPoints_1 > 0);
}

// The popup opens over whatever goes on and sets no mode, so the mode it found
// is still the one in force (a screen's, a race's): closing leaves it.
void Popup_GetReward::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
}
