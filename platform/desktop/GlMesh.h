#pragma once
// A lit box drawer: one unit cube mesh and one shader, drawn many times with
// a model matrix and a colour. Enough for the city's blocks, cars and markers.
#include <array>

#include "platform/Math.h"

namespace plat::desktop {

using Mat4 = std::array<float, 16>;  // column-major

Mat4 mat4Identity();
Mat4 mat4Multiply(const Mat4& a, const Mat4& b);
Mat4 mat4Trs(const Vec3& t, const Quat& r, const Vec3& s);
Mat4 mat4Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
Mat4 mat4Ortho(float halfHeight, float aspect, float nearZ, float farZ);
// View matrix of a camera at `position` with `rotation` looking down its +z.
Mat4 mat4View(const Vec3& position, const Quat& rotation);

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

class BoxDrawer {
public:
    bool init();
    void shutdown();
    void begin(const Mat4& viewProjection, const Vec3& lightDirection, float ambient, const Rgba& lightColour);
    void draw(const Mat4& model, const Rgba& colour);
    void end();

private:
    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    int locMvp_ = -1, locModel_ = -1, locColour_ = -1, locLight_ = -1, locAmbient_ = -1, locLightColour_ = -1;
    Mat4 viewProjection_{};
};

}  // namespace plat::desktop
