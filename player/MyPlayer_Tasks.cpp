// The goal-task judge, its counters and the per-day limits of place actions.
#include <string>

#include "content/Build.h"
#include "content/Car.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/TaskCounter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/GoalTaskRules.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "player/TaskRewardPopup.h"

namespace {
// Staging 1 only hides the skin picker; the others stage screens the task
// judge would disturb.
bool stagingOn(const HudHub* ui) {
    if (!ui) return false;
    for (int32_t n = 2; n <= 8; ++n)
        if (ui->stagingScreen(n)) return true;
    return false;
}
}  // namespace

void MyPlayer::checkDoneTargets() {
    SceneHub& h = hub();
    const HudHub* ui = &h.hud();
    // No goal completes over a menu, a race, the work game, the night, the intro or the title menu.
    if (stagingOn(ui) || tasks.empty() || h.screenOpen() || h.raceRunning() || DataGame::loadMiniGame ||
        h.hud().nightRunning() || h.introRunning() || DataGame::mainMenuMode)
        return;

    std::shared_ptr<Task> completed;
    for (const auto& [id, task] : tasks) {
        if (!task || task->done || !GoalTaskRules::holds(*this, *task)) continue;
        task->done = true;
        completed = task;
        break;  // one a check: each completion gets its own popup
    }
    if (!completed) return;

    plat::Log::info("Goal task done: " + completed->nameTask);
    h.setDoneStoryTask(29);
    plat::GameObject* popupObject = ui ? ui->rewardPopup() : nullptr;
    TaskRewardPopup* popup = popupObject ? popupObject->getComponent<TaskRewardPopup>() : nullptr;
    if (!popup) {
        // The reward must not be lost with the popup.
        plat::Log::warning("Goal task '" + completed->nameTask + "': no reward popup, paid without it");
        TaskRewardPopup::payReward(*this, *completed);
        return;
    }
    popup->currentTask = completed;
    popup->updateInfo();
    popupObject->setActive(true);
}

void MyPlayer::setCountActionInTask(typeTask type, int32_t count) {
    for (auto& [id, task] : tasks) {
        if (!task || task->done || task->type != type) continue;
        TaskCounter::add(*task, count);
    }
}

bool MyPlayer::checkActionLimit(const std::shared_ptr<ActionMyPlayer>& action_, const Build& build_) {
    if (!action_) {
        plat::Log::warning("Daily limit: no action given at " + build_.idBuild);
        return false;
    }
    const std::string key = build_.idBuild + action_->id.value_or("");
    auto* stored = actions_limit.find(key);
    if (!stored || !*stored) {
        action_->countDoneForDay += 1;
        actions_limit.set(key, action_);
        return true;
    }
    ActionMyPlayer& used = **stored;
    // Refuses once today's count has reached the limit; a row also counted at
    // another place or kept over the night stands above it and stays refused.
    if (used.countDoneForDay >= used.limit) return false;
    used.countDoneForDay += 1;
    return true;
}

int32_t MyPlayer::getCountMyCompanies() const {
    int32_t n = 0;
    for (const auto& [id, company] : companies)
        if (company && company->myCompany) ++n;
    return n;
}

bool MyPlayer::checkAllTaskDoneLine(sectionTasks section) const {
    for (const auto& [id, task] : tasks) {
        if (!task || task->section != section) continue;
        if (task->type == GoalTaskRules::doneAllGoalOf(section)) continue;
        if (!task->done) return false;
    }
    return true;
}

int32_t MyPlayer::findCarForTask(const std::string& containId) const {
    int32_t n = 0;
    for (const auto& [id, car] : cars)
        if (car && car->nameCar.find(containId) != std::string::npos) ++n;
    return n;
}
