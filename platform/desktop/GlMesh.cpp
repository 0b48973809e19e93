/*
 * Builds the transforms for the scene's cameras and parts, and draws boxes, spheres, cylinders and
 * capsules with one shader program. MeshDrawer::init puts the unit shapes into a single vertex
 * buffer and remembers each one's range; a draw then scales, turns and places a range through its
 * matrix. Each pass goes begin, draw, end, and begin's view-projection serves both the transforms
 * and the choice between fine and coarse meshes. The OpenGL context must be current throughout,
 * shutdown included.
 */
#include "platform/desktop/GlMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace plat::desktop {

// Matrices are column-major, as OpenGL takes them: column c, row r sits at index c * 4 + r, so a
// translation is in 12 to 14.
Mat4 mat4Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The result applies b first, then a. With a moving x by 3 and b doubling it, r[0] = 2 and r[12] =
// 3, so x = 1 lands on 5.
Mat4 mat4Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[static_cast<std::size_t>(k * 4 + rr)] * b[static_cast<std::size_t>(c * 4 + k)];
            r[static_cast<std::size_t>(c * 4 + rr)] = s;
        }
    return r;
}

// The first three columns are the scaled axes after rotation, so a point is scaled, then turned,
// then moved. Unrotated, with s.x = 2 and t.x = 5, x = 0.5 lands on 6.
Mat4 mat4Trs(const Vec3& t, const Quat& q, const Vec3& s) {
    Vec3 x = q.rotate({s.x, 0, 0}), y = q.rotate({0, s.y, 0}), z = q.rotate({0, 0, s.z});
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
}

// fovY is the full vertical angle in degrees; dividing by 360 halves it as well, so 90 gives
// tan(45°) and t = 1. The planes n and f are positive distances and must differ. With n = 1 and f
// = 3, m[10] = -2 and m[14] = -3: z = -1 maps to depth -1, and z = -3 to 3 / 3 = 1.
Mat4 mat4Perspective(float fovY, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovY * 3.14159265f / 360.0f);
    Mat4 m{};
    m[0] = t / aspect;
    m[5] = t;
    m[10] = (f + n) / (n - f);
    m[11] = -1;
    m[14] = 2 * f * n / (n - f);
    return m;
}

// Here h is half the visible height: h = 5 with aspect 2 shows y from -5 to 5 and x from -10 to
// 10. Since w stays 1, distance does not change a part's size.
Mat4 mat4Ortho(float h, float aspect, float n, float f) {
    Mat4 m = mat4Identity();
    m[0] = 1.0f / (h * aspect);
    m[5] = 1.0f / h;
    m[10] = -2.0f / (f - n);
    m[14] = -(f + n) / (f - n);
    return m;
}

// The inverse of the camera's placement, with the third row negated to turn the view round. An
// unrotated camera at z = -10 gives t.z = 10 and r[14] = -10, so the world's origin lies 10 units
// in front of it in OpenGL's terms.
Mat4 mat4View(const Vec3& p, const Quat& q) {
    // The scene's cameras look down +z with y up (left-handed); OpenGL looks down -z.
    Quat inv = q.inverse();
    Vec3 x = inv.rotate({1, 0, 0}), y = inv.rotate({0, 1, 0}), z = inv.rotate({0, 0, 1});
    Mat4 r = {x.x, x.y, -x.z, 0, y.x, y.y, -y.z, 0, z.x, z.y, -z.z, 0, 0, 0, 0, 1};
    Vec3 t = inv.rotate(-p);
    r[12] = t.x;
    r[13] = t.y;
    r[14] = -t.z;
    return r;
}

namespace {
// The attribute locations must match the indices set up in init, and the uniform names those
// looked up there.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
void main() {
    vNormal = uNormal * aNormal;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";
// uLight is the direction the light travels, hence the minus; faces turned away get ambient only.
// Interpolation shortens normals, so they are normalised again per pixel. Emission adds on top of
// the lighting, and the sum is capped: 0.8 * (0.3 + 1.0) = 1.04 becomes 1.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uLight;
uniform float uAmbient;
uniform vec3 uLightColour;
uniform vec3 uEmission;
out vec4 fragColour;
void main() {
    float d = max(dot(normalize(vNormal), -normalize(uLight)), 0.0);
    vec3 c = min(uColour.rgb * (uAmbient + d * uLightColour) + uEmission, vec3(1.0));
    fragColour = vec4(c, uColour.a);
})";

// A failure is logged but the shader is still returned; init stops at the link check.
unsigned compile(GLenum type, const char* src) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error(std::string("Shader did not compile: ") + log);
    }
    return s;
}

constexpr float kPi = 3.14159265f;
// Enough facets that a head filling the screen still reads round, few enough
// for the software renderer; a round part far off (the hero on the map) takes
// the coarse mesh, which reads as round at its few pixels.
constexpr int kSegments = 20, kRings = 12;
// A fine sphere has 12 * 20 * 2 = 480 triangles, a coarse one 5 * 8 * 2 = 80. A cylinder has four
// per segment: 80 against 32.
constexpr int kCoarseSegments = 8, kCoarseRings = 5;

// Each vertex is six floats, position then normal. count() and the attribute strides in init both
// depend on that layout.
struct MeshBuilder {
    std::vector<float> data;
    void vertex(const Vec3& p, const Vec3& n) {
        for (float f : {p.x, p.y, p.z, n.x, n.y, n.z}) data.push_back(f);
    }
    int count() const { return static_cast<int>(data.size() / 6); }
};

// Unit cube centred on the origin: 6 faces x 2 triangles.
void addBox(MeshBuilder& m) {
    static const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (auto& n : faces) {
        Vec3 nn{n[0], n[1], n[2]};
        // u must not be parallel to the normal, or the cross product would be zero and the face
        // collapse; the top and bottom faces therefore use x.
        Vec3 u = std::fabs(nn.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Vec3::cross(nn, u);
        Vec3 c = nn * 0.5f;
        Vec3 corners[4] = {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f};
        // Corners are repeated for each face with that face's own normal, which keeps the edges
        // hard.
        for (int k : {0, 1, 2, 0, 2, 3}) m.vertex(corners[k], nn);
    }
}

// Sphere of diameter 1, smooth.
void addSphereOf(MeshBuilder& m, int rings, int segments) {
    // Ring 0 is the top pole and the last ring the bottom one. Ring 6 of 12 at segment 0 has theta
    // at 90°, giving (1, 0, 0).
    auto at = [&](int ring, int seg) {
        const float theta = kPi * static_cast<float>(ring) / static_cast<float>(rings),
                    phi = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            // A point on the unit sphere is its own normal; only the position is halved. At the
            // poles two of the four corners meet, so one of the two triangles has no area.
            for (const Vec3& p : {a, b, c, a, c, d}) m.vertex(p * 0.5f, p);
        }
}

// Cylinder of diameter 1 along y from -0.5 to 0.5: a smooth side and flat ends.
void addCylinderOf(MeshBuilder& m, int segments) {
    const float n = static_cast<float>(segments);
    for (int s = 0; s < segments; ++s) {
        const float p0 = 2 * kPi * static_cast<float>(s) / n, p1 = 2 * kPi * static_cast<float>(s + 1) / n;
        const Vec3 n0{std::cos(p0), 0, std::sin(p0)}, n1{std::cos(p1), 0, std::sin(p1)};
        const Vec3 b0 = n0 * 0.5f + Vec3{0, -0.5f, 0}, b1 = n1 * 0.5f + Vec3{0, -0.5f, 0};
        const Vec3 t0 = n0 * 0.5f + Vec3{0, 0.5f, 0}, t1 = n1 * 0.5f + Vec3{0, 0.5f, 0};
        // Rim points appear again in the end caps with vertical normals, so the side shades
        // smoothly and the rim stays sharp.
        m.vertex(b0, n0), m.vertex(t0, n0), m.vertex(t1, n1);
        m.vertex(b0, n0), m.vertex(t1, n1), m.vertex(b1, n1);
        m.vertex({0, 0.5f, 0}, Vec3::up()), m.vertex(t1, Vec3::up()), m.vertex(t0, Vec3::up());
        m.vertex({0, -0.5f, 0}, -Vec3::up()), m.vertex(b0, -Vec3::up()), m.vertex(b1, -Vec3::up());
    }
}

// Below this share of the view's height a round part is drawn coarse.
constexpr float kCoarseBelow = 0.06f;

}  // namespace

bool MeshDrawer::init() {
    unsigned vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The program keeps the attached shaders alive; these calls only let them go with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::error("Shader program did not link");
        return false;
    }
    locMvp_ = glGetUniformLocation(program_, "uMvp");
    locNormal_ = glGetUniformLocation(program_, "uNormal");
    locColour_ = glGetUniformLocation(program_, "uColour");
    locLight_ = glGetUniformLocation(program_, "uLight");
    locAmbient_ = glGetUniformLocation(program_, "uAmbient");
    locLightColour_ = glGetUniformLocation(program_, "uLightColour");
    locEmission_ = glGetUniformLocation(program_, "uEmission");

    MeshBuilder m;
    // Ranges count vertices, not floats or bytes, as glDrawArrays expects: the box takes 0 to 35,
    // the fine sphere starts at 36 with 1440, and the fine cylinder at 1476.
    auto add = [&m](Range& range, auto build) {
        range.first = m.count();
        build();
        range.count = m.count() - range.first;
    };
    add(box_, [&] { addBox(m); });
    add(sphere_, [&] { addSphereOf(m, kRings, kSegments); });
    add(cylinder_, [&] { addCylinderOf(m, kSegments); });
    add(coarseSphere_, [&] { addSphereOf(m, kCoarseRings, kCoarseSegments); });
    add(coarseCylinder_, [&] { addCylinderOf(m, kCoarseSegments); });
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.data.size() * sizeof(float)), m.data.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
    return true;
}

// Must run before the context is deleted. Zeroing the names makes a second call do nothing.
void MeshDrawer::shutdown() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    vbo_ = vao_ = program_ = 0;
}

void MeshDrawer::begin(const Mat4& vp, const Vec3& light, float ambient, const Rgba& lightColour) {
    viewProjection_ = vp;
    glUseProgram(program_);
    glUniform3f(locLight_, light.x, light.y, light.z);
    glUniform1f(locAmbient_, ambient);
    glUniform3f(locLightColour_, lightColour.r, lightColour.g, lightColour.b);
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    // The sphere's triangles wind the opposite way to those of the cylinder's side, so culling
    // would strip the visible half of one of them.
    glDisable(GL_CULL_FACE);
}

void MeshDrawer::drawMesh(const Range& mesh, const Vec3& t, const Quat& r, const Vec3& s, const Rgba& c,
                          const Rgba& e) {
    const Mat4 mvp = mat4Multiply(viewProjection_, mat4Trs(t, r, s));
    // Normals go through the inverse transpose, R * S^-1: a squashed sphere stays lit as its surface faces.
    auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 0.0f; };
    // With s.y = 0.5 the normal's y is doubled, so it leans towards the flattened axis. Its length
    // does not matter, since the fragment shader normalises it. A scale near zero gives 0 instead
    // of an infinite factor.
    const Mat4 n = mat4Trs({}, r, {inv(s.x), inv(s.y), inv(s.z)});
    // The upper 3x3 part, column by column; indices 3, 7 and 11 belong to the fourth row.
    const float normal[9] = {n[0], n[1], n[2], n[4], n[5], n[6], n[8], n[9], n[10]};
    glUniformMatrix4fv(locMvp_, 1, GL_FALSE, mvp.data());
    glUniformMatrix3fv(locNormal_, 1, GL_FALSE, normal);
    glUniform4f(locColour_, c.r, c.g, c.b, c.a);
    glUniform3f(locEmission_, e.r, e.g, e.b);
    glDrawArrays(GL_TRIANGLES, mesh.first, mesh.count);
}

void MeshDrawer::draw(Renderer::Shape shape, const Vec3& t, const Quat& r, const Vec3& s, const Rgba& c,
                      const Rgba& e) {
    switch (shape) {
        case Renderer::Shape::Box: drawMesh(box_, t, r, s, c, e); return;
        case Renderer::Shape::Sphere: drawMesh(round(sphere_, coarseSphere_, t, s), t, r, s, c, e); return;
        case Renderer::Shape::Cylinder: drawMesh(round(cylinder_, coarseCylinder_, t, s), t, r, s, c, e); return;
        case Renderer::Shape::Capsule: {
            // A cylinder between two balls as wide as it; a capsule no longer than wide is a ball.
            const float body = s.y - s.x;
            // Decided once for the whole capsule, so that the body and both balls use the same
            // facet count.
            const bool coarse = isSmall(t, s);
            const Range& ball = coarse ? coarseSphere_ : sphere_;
            if (body <= 0) {
                drawMesh(ball, t, r, s, c, e);
                return;
            }
            // For s = (1, 3, 1) the body is 2 long and the balls sit 1 from the centre; each adds
            // a radius of 0.5, so the whole measures 3, which is s.y.
            const Vec3 ends{s.x, s.x, s.z}, end = r.rotate({0, body * 0.5f, 0});
            drawMesh(coarse ? coarseCylinder_ : cylinder_, t, r, {s.x, body, s.z}, c, e);
            drawMesh(ball, t + end, r, ends, c, e);
            drawMesh(ball, t - end, r, ends, c, e);
            return;
        }
    }
}

// How big the part looks: its largest side laid along the world's x and y at
// its place, measured in the view (2 = the view's height).
bool MeshDrawer::isSmall(const Vec3& t, const Vec3& s) const {
    const Mat4& m = viewProjection_;
    auto project = [&m](const Vec3& p, float& x, float& y) {
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (std::fabs(w) < 1e-6f) return false;
        x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
        y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
        return w > 0;
    };
    const float side = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    float x0, y0, x1, y1, x2, y2;
    // A point behind the eye or level with it has no usable screen position. The part then counts
    // as not small and keeps its fine mesh. The short-circuit also keeps unset coordinates from
    // being read.
    if (!project(t, x0, y0) || !project(t + Vec3{side, 0, 0}, x1, y1) || !project(t + Vec3{0, side, 0}, x2, y2))
        return false;
    // Two directions are measured because one pointing at the viewer shrinks to almost nothing.
    // The limit is 2 * 0.06 = 0.12: with a 90° view along z, a side of 1 covers 0.05 in height at
    // distance 20 and is coarse, but 0.2 at distance 5 and is fine.
    const float seen = std::max(std::hypot(x1 - x0, y1 - y0), std::hypot(x2 - x0, y2 - y0));
    return seen < 2 * kCoarseBelow;
}

const MeshDrawer::Range& MeshDrawer::round(const Range& fine, const Range& coarse, const Vec3& t, const Vec3& s) const {
    return isSmall(t, s) ? coarse : fine;
}

// One tiny box is enough, as all shapes share the program and the vertex layout. It does leave
// pixels behind, which GameWindow::warmUp clears afterwards.
void MeshDrawer::warmUp() {
    begin(mat4Identity(), {0, -1, 0}, 0.5f, {1, 1, 1, 1});
    drawMesh(box_, {}, Quat::identity(), {0.01f, 0.01f, 0.01f}, {1, 1, 1, 1}, {0, 0, 0, 1});
    end();
}

// Undoes what begin bound and turns the depth test off; culling stays disabled.
void MeshDrawer::end() {
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace plat::desktop
