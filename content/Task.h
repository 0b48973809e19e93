/*
 * Keeps a goal's progress, target and rewards as plain values, with fields() naming them for
 * generic code. Nothing here compares countDone with countNeed or sets done; that is left to the
 * code using the record.
 */
#pragma once
// One goal task: a counter or a condition, and its reward.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "content/Enums.h"
#include "platform/Reflect.h"

struct Task {
    static constexpr std::string_view kTypeName = "Task";

    // Optional, so an unset id stays distinct from an empty one.
    std::optional<std::string> id;
    std::optional<std::string> idIcon;  // never set
    std::string nameTask;
    std::string infoTask;
    bool done = false;
    int32_t indexIcon = 0;
    typeTask type = typeTask::none;
    sectionTasks section = sectionTasks::none;
    // TaskCounter::add raises this and stops at the 32-bit bound: 2147483000 plus 1000 gives
    // 2147483647, not a negative count.
    int32_t countDone = 0;
    int32_t countNeed = 0;
    double moneyBonus = 0;
    std::string idPoints_1;
    int32_t countPoints_1 = 0;
    std::string idPoints_2;
    int32_t countPoints_2 = 0;

    // Every data member is listed; one added above without an entry here is invisible to code that
    // walks the tuple.
    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &Task::id),
            plat::field("idIcon", &Task::idIcon),
            plat::field("nameTask", &Task::nameTask),
            plat::field("infoTask", &Task::infoTask),
            plat::field("done", &Task::done),
            plat::field("indexIcon", &Task::indexIcon),
            plat::field("type", &Task::type),
            plat::field("section", &Task::section),
            plat::field("countDone", &Task::countDone),
            plat::field("countNeed", &Task::countNeed),
            plat::field("moneyBonus", &Task::moneyBonus),
            plat::field("idPoints_1", &Task::idPoints_1),
            plat::field("countPoints_1", &Task::countPoints_1),
            plat::field("idPoints_2", &Task::idPoints_2),
            plat::field("countPoints_2", &Task::countPoints_2),
        };
    }
};
