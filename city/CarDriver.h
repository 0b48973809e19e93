#pragma once
// Turns a forward and a steering input into the motion of a car's rigid
// body: speed along the car's nose and a turn rate about the vertical axis.
// The rule itself (advance) needs no scene; the component applies it.
#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Ref.h"

class CarDriver : public plat::ComponentOf<CarDriver>, public plat::CollisionReceiver {
public:
    static constexpr float kCollisionSpeedMax = 20;  // a knock leaves at most this much speed, never reverse
    static constexpr float kTiltLimit = 2;           // degrees of pitch or roll before the car is set upright

    float speed = 0;  // signed, units per second along the car's forward direction
    float speedMax = 70;
    float speedMin = -50;
    float acceleration = 30;
    float brakeSpeed = 100;
    float reverseSpeed = 30;
    float idleSlowdown = 10;
    float turnSpeed = 0;  // degrees per second
    float turnSpeedMax = 300;
    float turnSpeedAcceleration = 300;
    float turnIdleSlowdown = 500;
    float forwardAmount = 0;  // -1 .. 1
    float turnAmount = 0;     // -1 .. 1, positive turns right
    plat::Ref<plat::Rigidbody> carRigidbody;

    // One frame of dt seconds: updates speed, turn rate and (when reversing)
    // the steering input; returns the yaw rate in radians per second.
    float advance(float dt);
    // What a collision does to the speed.
    void knock();

    void SetInputs(float forward, float turn) {
        forwardAmount = forward;
        turnAmount = turn;
    }
    void ClearTurnSpeed() { turnSpeed = 0; }
    float GetSpeed() const { return speed; }
    void SetSpeedMax(float v) { speedMax = v; }
    void SetTurnSpeedMax(float v) { turnSpeedMax = v; }
    void SetTurnSpeedAcceleration(float v) { turnSpeedAcceleration = v; }
    void StopCompletely() {
        speed = 0;
        turnSpeed = 0;
    }

    void load(const nlohmann::json& props) override;
    void awake() override;
    void update() override;
    void onCollisionEnter(const plat::Collision& c) override;
};
