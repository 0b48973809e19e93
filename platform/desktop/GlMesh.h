#pragma once
// A lit primitive drawer: unit box, sphere and cylinder meshes and one
// shader, drawn many times with a transform and a colour. Enough for the
// city's blocks, cars and markers and the figures made of round parts.
#include <array>

#include "platform/Math.h"
#include "platform/Renderer.h"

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

class MeshDrawer {
public:
    bool init();
    void shutdown();
    void begin(const Mat4& viewProjection, const Vec3& lightDirection, float ambient, const Rgba& lightColour);
    // A shape at a world position, rotation and scale.
    void draw(Renderer::Shape shape, const Vec3& position, const Quat& rotation, const Vec3& scale, const Rgba& colour,
              const Rgba& emission = {0, 0, 0, 1});
    void end();
    // One throwaway box through the same state as a frame's: the driver builds
    // its code for this shader on the first draw, so that work can be done
    // before the first frame is due. Leaves the drawing unchanged; clear after.
    void warmUp();

private:
    struct Range {
        int first = 0, count = 0;
    };
    void drawMesh(const Range& mesh, const Vec3& position, const Quat& rotation, const Vec3& scale, const Rgba& colour,
                  const Rgba& emission);

    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    int locMvp_ = -1, locNormal_ = -1, locColour_ = -1, locLight_ = -1, locAmbient_ = -1, locLightColour_ = -1, locEmission_ = -1;
    bool isSmall(const Vec3& position, const Vec3& scale) const;
    const Range& round(const Range& fine, const Range& coarse, const Vec3& position, const Vec3& scale) const;

    Range box_, sphere_, cylinder_, coarseSphere_, coarseCylinder_;
    Mat4 viewProjection_{};
};

}  // namespace plat::desktop
