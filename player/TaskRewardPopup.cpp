#include "player/TaskRewardPopup.h"

#include "content/Task.h"
#include "player/MyPlayer.h"

void TaskRewardPopup::payReward(MyPlayer& player, const Task& task) {
    const bool money = task.moneyBonus > 0;
    const bool points = task.countPoints_1 > 0;
    if (money) player.updateBalance(task.moneyBonus, true);
    if (points) player.updateParametr(task.idPoints_1, task.countPoints_1, false, true);
    // Both of those save; a task without a reward still has its done mark written.
    if (!money && !points) player.saveData(false);
}
