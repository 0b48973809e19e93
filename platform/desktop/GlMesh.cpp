#include "platform/desktop/GlMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace plat::desktop {

Mat4 mat4Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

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

Mat4 mat4Trs(const Vec3& t, const Quat& q, const Vec3& s) {
    Vec3 x = q.rotate({s.x, 0, 0}), y = q.rotate({0, s.y, 0}), z = q.rotate({0, 0, s.z});
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
}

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

Mat4 mat4Ortho(float h, float aspect, float n, float f) {
    Mat4 m = mat4Identity();
    m[0] = 1.0f / (h * aspect);
    m[5] = 1.0f / h;
    m[10] = -2.0f / (f - n);
    m[14] = -(f + n) / (f - n);
    return m;
}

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
// for the software renderer.
constexpr int kSegments = 20, kRings = 12;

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
        Vec3 u = std::fabs(nn.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Vec3::cross(nn, u);
        Vec3 c = nn * 0.5f;
        Vec3 corners[4] = {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f};
        for (int k : {0, 1, 2, 0, 2, 3}) m.vertex(corners[k], nn);
    }
}

// Sphere of diameter 1, smooth.
void addSphere(MeshBuilder& m) {
    auto at = [](int ring, int seg) {
        const float theta = kPi * static_cast<float>(ring) / kRings, phi = 2 * kPi * static_cast<float>(seg) / kSegments;
        return Vec3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            const Vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            for (const Vec3& p : {a, b, c, a, c, d}) m.vertex(p * 0.5f, p);
        }
}

// Cylinder of diameter 1 along y from -0.5 to 0.5: a smooth side and flat ends.
void addCylinder(MeshBuilder& m) {
    for (int s = 0; s < kSegments; ++s) {
        const float p0 = 2 * kPi * static_cast<float>(s) / kSegments, p1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
        const Vec3 n0{std::cos(p0), 0, std::sin(p0)}, n1{std::cos(p1), 0, std::sin(p1)};
        const Vec3 b0 = n0 * 0.5f + Vec3{0, -0.5f, 0}, b1 = n1 * 0.5f + Vec3{0, -0.5f, 0};
        const Vec3 t0 = n0 * 0.5f + Vec3{0, 0.5f, 0}, t1 = n1 * 0.5f + Vec3{0, 0.5f, 0};
        m.vertex(b0, n0), m.vertex(t0, n0), m.vertex(t1, n1);
        m.vertex(b0, n0), m.vertex(t1, n1), m.vertex(b1, n1);
        m.vertex({0, 0.5f, 0}, Vec3::up()), m.vertex(t1, Vec3::up()), m.vertex(t0, Vec3::up());
        m.vertex({0, -0.5f, 0}, -Vec3::up()), m.vertex(b0, -Vec3::up()), m.vertex(b1, -Vec3::up());
    }
}

}  // namespace

bool MeshDrawer::init() {
    unsigned vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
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
    auto add = [&m](Range& range, void (*build)(MeshBuilder&)) {
        range.first = m.count();
        build(m);
        range.count = m.count() - range.first;
    };
    add(box_, addBox);
    add(sphere_, addSphere);
    add(cylinder_, addCylinder);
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
    glDisable(GL_CULL_FACE);
}

void MeshDrawer::drawMesh(const Range& mesh, const Vec3& t, const Quat& r, const Vec3& s, const Rgba& c,
                          const Rgba& e) {
    const Mat4 mvp = mat4Multiply(viewProjection_, mat4Trs(t, r, s));
    // Normals go through the inverse transpose, R * S^-1: a squashed sphere stays lit as its surface faces.
    auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 0.0f; };
    const Mat4 n = mat4Trs({}, r, {inv(s.x), inv(s.y), inv(s.z)});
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
        case Renderer::Shape::Sphere: drawMesh(sphere_, t, r, s, c, e); return;
        case Renderer::Shape::Cylinder: drawMesh(cylinder_, t, r, s, c, e); return;
        case Renderer::Shape::Capsule: {
            // A cylinder between two balls as wide as it; a capsule no longer than wide is a ball.
            const float body = s.y - s.x;
            if (body <= 0) {
                drawMesh(sphere_, t, r, s, c, e);
                return;
            }
            const Vec3 ball{s.x, s.x, s.z}, end = r.rotate({0, body * 0.5f, 0});
            drawMesh(cylinder_, t, r, {s.x, body, s.z}, c, e);
            drawMesh(sphere_, t + end, r, ball, c, e);
            drawMesh(sphere_, t - end, r, ball, c, e);
            return;
        }
    }
}

void MeshDrawer::end() {
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace plat::desktop
