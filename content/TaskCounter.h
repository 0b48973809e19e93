#pragma once
// Raising a goal counter. Most goals count actions, but the share and casino
// goals count dollars, and a dollar sum can pass the 32-bit range: the counter
// then stops at the bound instead of wrapping round to a negative count.
#include <cstdint>

#include "content/Task.h"
#include "platform/Numbers.h"

struct TaskCounter {
    // The whole part of a dollar sum as a count, held inside 32 bits.
    static int32_t countOf(double amount) { return plat::toInt32Saturating(amount); }

    // countDone + amount, saturated; the caller decides whether the task still counts.
    static void add(Task& task, double amount) {
        task.countDone = plat::addSaturating(task.countDone, countOf(amount));
    }
};
