#pragma once
// Drives a car from point to point: picks the next point when the car is on
// the current one, and turns the way to the point into the driver's forward
// and steering inputs. Traffic loops along its path; race and intro cars go
// straight to their last point and stop there.
#include <cstdint>
#include <memory>
#include <vector>

#include "city/WaypointPoints.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

struct Car;
class CarDriver;
class SceneHub;

// The driver's mode.
enum class modeCarRace : int32_t {
    none = 0,    // traffic: follows its path for ever
    wait = 1,    // a race car before the start
    race = 2,    // drives to the last point without steering
    finish = 3,  // arrived and stopped
};

struct DriveInputs {
    float forward = 0;
    float turn = 0;
    bool operator==(const DriveInputs&) const = default;
};

class CarDriverAI : public plat::ComponentOf<CarDriverAI> {
public:
    static constexpr float kClimbPerFrame = 0.015f;  // height followed toward the point, world units a frame
    static constexpr float kRollSpeed = 15;          // at the point a faster car brakes, a slower one rolls

    plat::Ref<plat::GameObject> targetPositionTranform;  // the point driven to; the car itself at first
    int32_t currentPoint = 0;
    std::shared_ptr<const WaypointPoints> dict_points;
    std::vector<plat::GameObject*> list_wheels;  // direct children named "...Wheel..." or "...Suspension..."
    std::shared_ptr<Car> carData;
    CarDriver* carDriver = nullptr;
    modeCarRace mode = modeCarRace::none;
    SceneHub* sceneControl = nullptr;  // told when the player's race car arrives
    plat::Vec3 targetPosition;
    bool myCar = false;
    float reachedTargetDistance = 15;
    float stoppingDistance = 30;
    float reverseDistance = 25;
    float stoppingSpeed = 40;

    // The inputs toward `target` for a car at `position` facing `forward` at `speed`, in this car's mode.
    DriveInputs decideInputs(const plat::Vec3& position, const plat::Vec3& forward, const plat::Vec3& target,
                             float speed) const;

    struct NextPoint {
        int32_t key = 0;
        bool wrapped = false;  // the path had no further point
    };
    // The key after `current`: current + 1 while the points have it, else 0.
    static NextPoint nextPoint(const WaypointPoints* points, int32_t current);

    void SetTargetPosition(const plat::Vec3& p) { targetPosition = p; }

    void load(const nlohmann::json& props) override;
    void awake() override;
    void update() override;

private:
    // Moves on to the next point once the car stands on the current one.
    void takeNextPoint();
    void arrive();
};
