/*
 * Each frame, moves a car along a keyed path of points and turns the way to the current point into
 * throttle and steering. update first lets takeNextPoint change the target, then reads its
 * position, nudges the car's height toward it and hands the result of decideInputs to the
 * CarDriver, which does the driving. In race mode, running out of points ends in arrive, which
 * switches both components off.
 */
#include "city/CarDriverAI.h"

#include <nlohmann/json.hpp>

#include "city/CarDriver.h"
#include "city/DriveProps.h"
#include "content/Car.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "player/SceneHub.h"

DriveInputs CarDriverAI::decideInputs(const plat::Vec3& position, const plat::Vec3& forward,
                                      const plat::Vec3& target, float speed) const {
    DriveInputs in;
    const float d = plat::Vec3::distance(position, target);
    // With the default distances, a point 20 units ahead at speed 50 gives forward -1 (20 < 30 and
    // 50 > 40), at speed 35 gives 1. A point 20 units behind is backed into; at 40 units the car
    // drives on and turns round.
    if (d > reachedTargetDistance) {
        const plat::Vec3 u = (target - position).normalized();
        if (plat::Vec3::dot(u, forward) > 0)
            in.forward = d < stoppingDistance && speed > stoppingSpeed ? -1.0f : 1.0f;
        else
            in.forward = d > reverseDistance ? 1.0f : -1.0f;  // a near point behind is reached in reverse
        in.turn = plat::Vec3::signedAngle(forward, u, plat::Vec3::up()) > 0 ? 1.0f : -1.0f;
    } else {
        in.forward = speed > kRollSpeed ? -1.0f : 0.0f;
        in.turn = 0;
    }
    // Comes last so that the mode overrides either branch: a racing car keeps its throttle but
    // loses its steering.
    if (mode == modeCarRace::finish) in.forward = 0;
    if (mode == modeCarRace::race || mode == modeCarRace::finish) in.turn = 0;
    return in;
}

CarDriverAI::NextPoint CarDriverAI::nextPoint(const WaypointPoints* points, int32_t current) {
    // The test avoids signed overflow at INT32_MAX. With keys 0 to 4, 3 gives 4, and 4 gives key 0
    // with wrapped set, as does a null path.
    const int32_t next = current < INT32_MAX ? current + 1 : 0;
    if (points && points->contains(next)) return {next, false};
    return {0, true};
}

void CarDriverAI::load(const nlohmann::json& props) {
    const char* me = "CarDriverAI";
    driveprops::number(props, me, "reachedTargetDistance", reachedTargetDistance, 0.0f);
    driveprops::number(props, me, "stoppingDistance", stoppingDistance, 0.0f);
    driveprops::number(props, me, "reverseDistance", reverseDistance, 0.0f);
    driveprops::number(props, me, "stoppingSpeed", stoppingSpeed);
}

void CarDriverAI::awake() {
    plat::GameObject* me = gameObject();
    carDriver = me->getComponent<CarDriver>();
    // Being its own target puts the car at distance 0, so the first update already moves on from
    // currentPoint.
    targetPositionTranform = me->ref();
    list_wheels.clear();
    for (const auto& child : me->children())
        if (child->name.find("Wheel") != std::string::npos || child->name.find("Suspension") != std::string::npos)
            list_wheels.push_back(child.get());
}

void CarDriverAI::takeNextPoint() {
    plat::GameObject* me = gameObject();
    const plat::GameObject* target = targetPositionTranform.get();
    // A point that has gone counts as reached, so the car goes on to the next one.
    if (target && plat::roundHalfEven(plat::Vec3::distance(target->transform.position(), me->transform.position())) > 0)
        return;
    const NextPoint next = nextPoint(dict_points.get(), currentPoint);
    currentPoint = next.key;
    if (next.wrapped && mode == modeCarRace::race) arrive();
    // A key the path lacks leaves the old target in place.
    if (dict_points)
        if (const auto* point = dict_points->find(currentPoint)) targetPositionTranform = *point;
}

void CarDriverAI::arrive() {
    mode = modeCarRace::finish;
    // The update in progress still runs to its end, now with finish mode's zero inputs.
    setEnabled(false);
    if (carDriver) carDriver->setEnabled(false);
    if (auto* rb = gameObject()->getComponent<plat::Rigidbody>()) plat::destroy(rb);
    if (!myCar) return;
    if (sceneControl) sceneControl->finishRace();
    else plat::Log::error("Race car '" + gameObject()->name + "' arrived with no race to tell");
}

void CarDriverAI::update() {
    const float dt = plat::Time::deltaTime;
    if (mode == modeCarRace::race && carData)
        for (plat::GameObject* wheel : list_wheels)
            wheel->transform.setLocalRotation(wheel->transform.localRotation() *
                                              plat::Quat::axisAngle(plat::Vec3::right(), carData->speed * 2 * dt));

    takeNextPoint();
    plat::Transform& t = transform();
    const plat::GameObject* target = targetPositionTranform.get();
    // Without a target the distance is 0, so the car brakes or coasts.
    targetPosition = target ? target->transform.position() : t.position();

    plat::Vec3 p = t.position();
    if (targetPosition.y > p.y) p.y += kClimbPerFrame;
    else if (targetPosition.y < p.y) p.y -= kClimbPerFrame;
    t.setPosition(p);

    const DriveInputs in = decideInputs(p, t.forward(), targetPosition, carDriver ? carDriver->speed : 0.0f);
    if (carDriver) carDriver->SetInputs(in.forward, in.turn);
}
