#pragma once
// How many task icons the HUD offers. The goal-task table draws an icon
// index per task below this count; the HUD sits above the catalogue, so it
// plugs itself in here instead of the catalogue reaching up to it.
#include <cstdint>

class SceneControl;

class TaskIconSource {
public:
    virtual ~TaskIconSource() = default;

    // Number of icons in the task-icon list the scene hub's HUD holds.
    virtual int32_t taskIconCount(const SceneControl* sceneControl) const = 0;

    // The source the table asks; null (the default) means no icons at all.
    static void install(const TaskIconSource* source) { installed_ = source; }
    static const TaskIconSource* installed() { return installed_; }

    static int32_t countFor(const SceneControl* sceneControl) {
        return installed_ ? installed_->taskIconCount(sceneControl) : 0;
    }

private:
    static inline const TaskIconSource* installed_ = nullptr;
};

// A fixed icon count, for tools and tests that run without a HUD.
class FixedTaskIconSource final : public TaskIconSource {
public:
    explicit FixedTaskIconSource(int32_t count) : count_(count) {}
    int32_t taskIconCount(const SceneControl*) const override { return count_; }

private:
    int32_t count_;
};
