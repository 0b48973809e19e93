/*
 * Implements angle and quaternion helpers that take and return degrees, converting to radians
 * inside. euler() and toEuler() share one rotation order and must change together.
 */
#include "platform/Math.h"

namespace plat {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

float wrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 after the addition; this brings it
    // back to 0. -30 simply becomes 330.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float Vec3::signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    Vec3 a = from.normalized(), b = to.normalized();
    float c = dot(a, b);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    float angle = std::acos(c) / kDeg;
    return dot(axis, cross(a, b)) < 0 ? -angle : angle;
}

Quat Quat::axisAngle(const Vec3& axis, float degrees) {
    Vec3 n = axis.normalized();
    float h = degrees * kDeg * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quat Quat::euler(const Vec3& d) {
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    return axisAngle(Vec3::up(), d.y) * axisAngle(Vec3::right(), d.x) * axisAngle(Vec3::forward(), d.z);
}

Vec3 Quat::toEuler() const {
    // Inverse of euler() for the Y*X*Z order.
    float sinX = 2.0f * (w * x - y * z);
    if (sinX > 1) sinX = 1;
    if (sinX < -1) sinX = -1;
    float ex = std::asin(sinX);
    float ey, ez;
    // With X near 90 or -90 degrees, Y and Z turn about the same axis, so Z is set to 0 and Y
    // takes both: (90, 50, 20) reads back as (90, 30, 0).
    if (std::fabs(sinX) > 0.9999f) {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {wrapDegrees(ex / kDeg), wrapDegrees(ey / kDeg), wrapDegrees(ez / kDeg)};
}

}  // namespace plat
