/*
 * Plain record of one course level, tied to the level before it by the parent's id, with a
 * fields() table that pairs each member with a name for the reflection layer.
 */
#pragma once
// One level of a university course.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Reflect.h"

struct Course {
    static constexpr std::string_view kTypeName = "Course";

    std::string id;
    std::string idParentCourse;  // empty for level 1
    std::string idDistrict;
    std::string name;
    bool done = false;
    double price = 0;
    int32_t level = 0;

    static constexpr auto fields() {
        // A member added above stays invisible to code that walks fields() until it gets an entry
        // here.
        return std::tuple{
            plat::field("id", &Course::id),
            plat::field("idParentCourse", &Course::idParentCourse),
            plat::field("idDistrict", &Course::idDistrict),
            plat::field("name", &Course::name),
            plat::field("done", &Course::done),
            plat::field("price", &Course::price),
            plat::field("level", &Course::level),
        };
    }
};
