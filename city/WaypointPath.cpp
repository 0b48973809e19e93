/*
 * Reads a traffic loop's settings from the scene data and hands its cars one dictionary of points,
 * built from the child objects when first asked for.
 */
#include "city/WaypointPath.h"

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "platform/GameObject.h"

std::shared_ptr<const WaypointPoints> WaypointPath::points() {
    if (!points_ || pointsOf_ != gameObject()) {
        // A new dictionary replaces the old one instead of clearing it, so cars still holding the
        // old one keep their points. Without an owner object the result is empty, not null.
        points_ = std::make_shared<WaypointPoints>();
        pointsOf_ = gameObject();
        if (pointsOf_) {
            int32_t key = 0;
            for (const auto& child : pointsOf_->children()) points_->set(key++, child->ref());
        }
    }
    return points_;
}

void WaypointPath::load(const nlohmann::json& props) {
    driveprops::integer(props, "WaypointPath", "everyPointAddCar", everyPointAddCar, 1);
    driveprops::number(props, "WaypointPath", "speedMax", speedMax, 0.0f);
    if (auto it = props.find("classesOfCars"); it != props.end()) {
        static const char* const kNames[] = {"all", "lowClass", "middleClass", "luxeClass", "special", "bigCar"};
        std::vector<::classesOfCars> read;
        bool ok = it->is_array();
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            const auto& v = (*it)[i];
            int found = -1;
            if (v.is_number_integer()) found = v.get<int>();
            else if (v.is_string())
                for (int k = 0; k < 6; ++k)
                    if (v.get<std::string>() == kNames[k]) found = k;
            ok = found >= 0 && found < 6;
            if (ok) read.push_back(static_cast<::classesOfCars>(found));
        }
        // One bad entry ends the loop and rejects the whole list, leaving the previous one
        // untouched; an empty array is valid and clears it.
        if (ok) classesOfCars = std::move(read);
        else driveprops::badValue("WaypointPath", "classesOfCars");
    }
}
