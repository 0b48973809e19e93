#pragma once
// When a goal task counts as done: the rule of each task type, read from the
// player as it stands. Shared by the judge and the task list's progress bars.
#include <cstdint>
#include <optional>
#include <utility>

#include "content/Enums.h"

class MyPlayer;
struct Task;

struct GoalTaskRules {
    // (the player's points, the points needed) of a goal reached by points; nothing for other goals.
    static std::optional<std::pair<int32_t, int32_t>> pointsProgress(const MyPlayer& player, typeTask type);
    // Whether the task's rule holds now; done or not is not looked at.
    static bool holds(const MyPlayer& player, const Task& task);
    // The goals that complete by their own counter reaching countNeed.
    static bool isCounterGoal(typeTask type);
    // The section's own "every other task done" goal, or none.
    static typeTask doneAllGoalOf(sectionTasks section);
};
