#include "city/CarDriver.h"

#include <algorithm>
#include <numbers>

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {

// Without input a value runs down toward 0; both tests see the running
// value, so a small one may swing just past 0 and back.
void slowDown(float& value, float by) {
    if (value > 0) value -= by;
    if (value < 0) value += by;
}

}  // namespace

float CarDriver::advance(float dt) {
    const float f = forwardAmount;
    if (f > 0) speed += f * acceleration * dt;
    else if (f < 0) speed += f * (speed > 0 ? brakeSpeed : reverseSpeed) * dt;
    else slowDown(speed, idleSlowdown * dt);
    // min of max rather than std::clamp: bad data with the bounds crossed must not be undefined.
    speed = std::min(std::max(speed, speedMin), speedMax);

    float s = turnAmount;
    if (speed < 0) {
        // Reversing steers the other way.
        s = -s;
        turnAmount = s;
    }
    if (s == 0) {
        slowDown(turnSpeed, turnIdleSlowdown * dt);
        if (turnSpeed > -1 && turnSpeed < 1) turnSpeed = 0;
    } else {
        if ((turnSpeed > 0 && s < 0) || (turnSpeed < 0 && s > 0)) turnSpeed = s * 20;
        turnSpeed += s * turnSpeedAcceleration * dt;
    }

    // A fast car turns at three quarters of the rate. A car placed with no
    // top speed counts as standing (the ratio would be 0 / 0).
    const float k = speedMax > 0 ? std::min(std::max(1 - speed / speedMax, 0.75f), 1.0f) : 1.0f;
    turnSpeed = std::min(std::max(turnSpeed, -turnSpeedMax), turnSpeedMax);
    return k * turnSpeed * std::numbers::pi_v<float> / 180;
}

void CarDriver::knock() { speed = std::min(std::max(speed, 0.0f), kCollisionSpeedMax); }

void CarDriver::load(const nlohmann::json& props) {
    const char* me = "CarDriver";
    driveprops::number(props, me, "speed", speed);
    driveprops::number(props, me, "speedMax", speedMax);
    driveprops::number(props, me, "speedMin", speedMin);
    driveprops::number(props, me, "acceleration", acceleration, 0.0f);
    driveprops::number(props, me, "brakeSpeed", brakeSpeed, 0.0f);
    driveprops::number(props, me, "reverseSpeed", reverseSpeed, 0.0f);
    driveprops::number(props, me, "idleSlowdown", idleSlowdown, 0.0f);
    driveprops::number(props, me, "turnSpeedMax", turnSpeedMax, 0.0f);
    driveprops::number(props, me, "turnSpeedAcceleration", turnSpeedAcceleration, 0.0f);
    driveprops::number(props, me, "turnIdleSlowdown", turnIdleSlowdown, 0.0f);
}

void CarDriver::awake() {
    // A clone of a car template must drive its own body, not the template's.
    auto* rb = gameObject()->getComponent<plat::Rigidbody>();
    carRigidbody = rb ? rb->ref<plat::Rigidbody>() : plat::Ref<plat::Rigidbody>();
}

void CarDriver::update() {
    const float yawRate = advance(plat::Time::deltaTime);
    plat::Transform& t = transform();
    if (plat::Rigidbody* rb = carRigidbody.get()) {
        rb->velocity = t.forward() * speed;
        rb->angularVelocity = {0, yawRate, 0};
    }
    // The platform reports 0..360, so a slight tilt backwards reads as about 359.
    const plat::Vec3 e = t.eulerAngles();
    if (e.x > kTiltLimit || e.x < -kTiltLimit || e.z > kTiltLimit || e.z < -kTiltLimit) t.setEulerAngles({0, e.y, 0});
}

void CarDriver::onCollisionEnter(const plat::Collision&) { knock(); }
