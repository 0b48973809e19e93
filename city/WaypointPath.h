#pragma once
// A traffic loop: its direct children, in order, are the points its cars
// drive through; after the last point a car heads back to the first.
#include <cstdint>
#include <memory>
#include <vector>

#include "city/WaypointPoints.h"
#include "content/Enums.h"
#include "platform/Component.h"

class WaypointPath : public plat::ComponentOf<WaypointPath> {
public:
    int32_t everyPointAddCar = 1;  // a traffic car on every so many points; at least 1
    float speedMax = 30;           // the path's cars get a seventh of it
    std::vector<::classesOfCars> classesOfCars;  // kept for the data; nothing reads it

    // The points keyed 0, 1, 2 ... in child order, built once and then shared.
    std::shared_ptr<const WaypointPoints> points();
    // Drops the shared points so the next call reads the children again.
    void refreshPoints() { points_.reset(); }

    void load(const nlohmann::json& props) override;

private:
    std::shared_ptr<WaypointPoints> points_;
    const plat::GameObject* pointsOf_ = nullptr;  // a cloned path builds its own
};
