// Goal-task counters and the per-day limits of place actions.
#include <string>

#include "content/Build.h"
#include "content/Car.h"
#include "content/Company.h"
#include "content/TaskCounter.h"
#include "player/MyPlayer.h"

namespace {
// Each section's own "every other task done" goal.
bool isDoneAllTask(typeTask type) {
    switch (static_cast<int32_t>(type)) {
        case 22: case 42: case 54: case 69: case 82: case 108: case 132:
            return true;
        default:
            return false;
    }
}
}  // namespace

// The judge itself lives with the reward popup it opens; see checkDoneTargets.
void MyPlayer::checkDoneTargets() {}

void MyPlayer::setCountActionInTask(typeTask type, int32_t count) {
    for (auto& [id, task] : tasks) {
        if (!task || task->done || task->type != type) continue;
        TaskCounter::add(*task, count);
    }
}

bool MyPlayer::checkActionLimit(const std::shared_ptr<ActionMyPlayer>& action_, const Build& build_) {
    if (!action_) return false;
    const std::string key = build_.idBuild + action_->id.value_or("");
    auto* stored = actions_limit.find(key);
    if (!stored || !*stored) {
        action_->countDoneForDay += 1;
        actions_limit.set(key, action_);
        return true;
    }
    ActionMyPlayer& used = **stored;
    // Refuses once today's count has reached the limit.
    if (used.limit <= used.countDoneForDay) return false;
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
        if (isDoneAllTask(task->type)) continue;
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
