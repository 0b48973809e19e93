#include "platform/desktop/GlMesh.h"

#include <epoxy/gl.h>

#include <cmath>
#include <string>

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
uniform mat4 uModel;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uLight;
uniform float uAmbient;
uniform vec3 uLightColour;
out vec4 fragColour;
void main() {
    float d = max(dot(normalize(vNormal), -normalize(uLight)), 0.0);
    vec3 c = uColour.rgb * (uAmbient + d * uLightColour);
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
}  // namespace

bool BoxDrawer::init() {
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
    locModel_ = glGetUniformLocation(program_, "uModel");
    locColour_ = glGetUniformLocation(program_, "uColour");
    locLight_ = glGetUniformLocation(program_, "uLight");
    locAmbient_ = glGetUniformLocation(program_, "uAmbient");
    locLightColour_ = glGetUniformLocation(program_, "uLightColour");

    // Unit cube centred on the origin: 6 faces x 2 triangles, position + normal.
    static const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    float data[6 * 6 * 6];
    int i = 0;
    for (auto& n : faces) {
        Vec3 nn{n[0], n[1], n[2]};
        Vec3 u = std::fabs(nn.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Vec3::cross(nn, u);
        Vec3 c = nn * 0.5f;
        Vec3 corners[4] = {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f};
        int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
            Vec3 p = corners[k];
            float vals[6] = {p.x, p.y, p.z, nn.x, nn.y, nn.z};
            for (float f : vals) data[i++] = f;
        }
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
    return true;
}

void BoxDrawer::shutdown() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    vbo_ = vao_ = program_ = 0;
}

void BoxDrawer::begin(const Mat4& vp, const Vec3& light, float ambient, const Rgba& lightColour) {
    viewProjection_ = vp;
    glUseProgram(program_);
    glUniform3f(locLight_, light.x, light.y, light.z);
    glUniform1f(locAmbient_, ambient);
    glUniform3f(locLightColour_, lightColour.r, lightColour.g, lightColour.b);
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void BoxDrawer::draw(const Mat4& model, const Rgba& c) {
    Mat4 mvp = mat4Multiply(viewProjection_, model);
    glUniformMatrix4fv(locMvp_, 1, GL_FALSE, mvp.data());
    glUniformMatrix4fv(locModel_, 1, GL_FALSE, model.data());
    glUniform4f(locColour_, c.r, c.g, c.b, c.a);
    glDrawArrays(GL_TRIANGLES, 0, 36);
}

void BoxDrawer::end() {
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace plat::desktop
