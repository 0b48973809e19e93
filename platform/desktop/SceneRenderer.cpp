#include "platform/desktop/SceneRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/desktop/DrawCommon.h"
#include "platform/desktop/UiPainter.h"

namespace plat::desktop {

bool SceneRenderer::init() {
    ready_ = boxes_.init();
    return ready_;
}

void SceneRenderer::shutdown() { boxes_.shutdown(); }

void SceneRenderer::draw3D(Scene* scene, int width, int height) {
    Camera* cam = scene ? Camera::main() : nullptr;
    Color sky = cam ? cam->backgroundColor : Color{0.05f, 0.06f, 0.09f, 1};
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!cam || !ready_ || width <= 0 || height <= 0) return;

    float aspect = static_cast<float>(width) / static_cast<float>(height);
    Mat4 proj = cam->orthographic ? mat4Ortho(cam->orthographicSize, aspect, cam->nearClipPlane, cam->farClipPlane)
                                  : mat4Perspective(cam->fieldOfView, aspect, cam->nearClipPlane, cam->farClipPlane);
    const Transform& ct = cam->transform();
    Mat4 vp = mat4Multiply(proj, mat4View(ct.position(), ct.rotation()));

    Vec3 lightDir{0.3f, -1.0f, 0.4f};
    Rgba lightColour{1, 1, 1, 1};
    for (Light* l : scene->findObjectsOfType<Light>()) {
        if (!l->isActiveAndEnabled() || l->type != Light::Type::Directional) continue;
        lightDir = l->transform().forward();
        lightColour = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
        break;
    }
    float ambient = std::clamp(RenderSettings::ambientIntensity * 0.45f, 0.05f, 1.0f);
    boxes_.begin(vp, lightDir, ambient, lightColour);
    for (Renderer* r : scene->findObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled() || hasCanvasAncestor(r->gameObject())) continue;
        const Transform& t = r->transform();
        Color c = r->color;
        if (c == Color::white()) c = colorForName(r->material.empty() ? r->gameObject()->name : r->material);
        Vec3 s = t.lossyScale();
        if (dynamic_cast<SpriteRenderer*>(r)) s.z = std::max(0.01f, s.z * 0.05f);  // sprites are flat
        boxes_.draw(mat4Trs(t.position(), t.rotation(), s), rgba(c));
    }
    boxes_.end();
}

void SceneRenderer::drawUi(Scene* scene, int width, int height, float dpiScale) {
    drawWorldLabels(scene, width, height, dpiScale);
    drawCanvases(scene, width, height);
}

}  // namespace plat::desktop
