#pragma once
// The popup that hands out a goal task's reward, as the task judge reaches
// it: the judge sets the task, fills the popup and shows it. The screen
// (Popup_GetReward) implements it; the player knows no screen.
#include <memory>

class MyPlayer;
struct Task;

class TaskRewardPopup {
public:
    virtual ~TaskRewardPopup() = default;

    std::shared_ptr<Task> currentTask;  // set by the judge before updateInfo

    // Fills the popup from currentTask and pays its reward (once per task).
    virtual void updateInfo() = 0;

    // The money and points of a task, saved at once; also what the judge pays
    // when there is no popup to show.
    static void payReward(MyPlayer& player, const Task& task);
};
