#pragma once
// How many task icons the HUD offers. The goal-task table draws an icon
// index per task below this count; the HUD sits above the catalogue, so the
// caller hands it to the table as this instead of the catalogue reaching up.
#include <cstdint>

class TaskIconSource {
public:
    virtual ~TaskIconSource() = default;

    // Number of icons in the HUD's task-icon list.
    virtual int32_t taskIconCount() const = 0;
};

// A fixed icon count, for tools and tests that run without a HUD.
class FixedTaskIconSource final : public TaskIconSource {
public:
    explicit FixedTaskIconSource(int32_t count) : count_(count) {}
    int32_t taskIconCount() const override { return count_; }

private:
    int32_t count_;
};
