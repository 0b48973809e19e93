#include "platform/desktop/SceneRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SpriteArt.h"
#include "platform/desktop/DrawCommon.h"
#include "platform/desktop/PoseDraw.h"
#include "platform/desktop/SpriteDraw.h"
#include "platform/desktop/UiPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace plat::desktop {

namespace {

// Sorting layers from the back; a layer not listed sorts with "Default".
int layerRank(const std::string& layer) {
    if (layer == "Background") return 0;
    if (layer == "Effects") return 2;
    if (layer == "UI") return 3;
    return 1;
}

// Whether a box (centre, half diagonal) can show in the camera's view: the
// software renderer pays for every box it is handed, seen or not, and for
// the small parts of a far model (a car's lamps seen from the map's height)
// that would cover a pixel or two at most.
struct ViewVolume {
    static constexpr float kMinPixels = 1.2f;  // radius on screen below which a box is not drawn

    Vec3 position;
    Quat toView;
    bool orthographic;
    float halfW, halfH;  // orthographic: half the view; perspective: tangents of the half angles
    float nearZ, farZ;
    float pixelsPerUnit;  // orthographic: on screen; perspective: at depth 1

    ViewVolume(const Camera& cam, float aspect, int heightPixels)
        : position(cam.transform().position()),
          toView(cam.transform().rotation().inverse()),
          orthographic(cam.orthographic),
          nearZ(cam.nearClipPlane),
          farZ(cam.farClipPlane) {
        const float half = orthographic ? cam.orthographicSize : std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180.0f);
        halfH = half;
        halfW = half * aspect;
        pixelsPerUnit = half > 0 ? 0.5f * static_cast<float>(heightPixels) / half : 0.0f;
    }
    bool mayShow(const Vec3& centre, float radius) const {
        const Vec3 v = toView.rotate(centre - position);
        if (v.z < nearZ - radius || v.z > farZ + radius) return false;
        const float depth = orthographic ? 1.0f : std::max(v.z, nearZ);
        if (pixelsPerUnit > 0 && radius * pixelsPerUnit < kMinPixels * depth) return false;
        if (orthographic) return std::fabs(v.x) <= halfW + radius && std::fabs(v.y) <= halfH + radius;
        // Distance past each side plane of the pyramid.
        const float kx = 1.0f / std::sqrt(1 + halfW * halfW), ky = 1.0f / std::sqrt(1 + halfH * halfH);
        return (std::fabs(v.x) - v.z * halfW) * kx <= radius && (std::fabs(v.y) - v.z * halfH) * ky <= radius;
    }
};

struct SpriteQuad {
    const SpriteRenderer* r;
    const SpriteClip* clip;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    float alpha;
    int layer, order;
    float depth;  // along the camera's view axis; the far ones first
};

Canvas* canvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

// A sprite with no picture of its own is drawn as the old tinted box, named once in the log.
void plainBox(ImDrawList* dl, const SpriteRenderer& r, ImVec2 c, float w, float h, ImU32 tint) {
    static std::unordered_set<std::string> named;
    if (named.insert(r.sprite).second)
        Log::warning("Window: no sprite art for '" + r.sprite + "'; it is drawn as a plain box");
    Color k = colorForName(r.sprite.empty() ? r.gameObject()->name : r.sprite);
    ImVec4 t = ImGui::ColorConvertU32ToFloat4(tint);
    dl->AddRectFilled(ImVec2(c.x - w * 0.5f, c.y - h * 0.5f), ImVec2(c.x + w * 0.5f, c.y + h * 0.5f),
                      ImGui::ColorConvertFloat4ToU32(ImVec4(k.r * t.x, k.g * t.y, k.b * t.z, k.a * t.w)), 3.0f);
}

const SpriteClip* clipOver(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* c = o->getComponent<SpriteClip>(); c && c->enabled()) return c;
    return nullptr;
}

// The screen box (top-left origin) that a clip's rectangle covers as the camera sees it.
ImVec4 clipBox(const SpriteClip& c, const Camera& cam, int width, int height) {
    const Transform& t = c.transform();
    ImVec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2f& corner : {c.min, c.max, Vec2f{c.min.x, c.max.y}, Vec2f{c.max.x, c.min.y}}) {
        const Vec3 p = cam.worldToScreenPoint(t.transformPoint({corner.x, corner.y, 0}), width, height);
        const float y = static_cast<float>(height) - p.y;
        box = {std::min(box.x, p.x), std::min(box.y, y), std::max(box.z, p.x), std::max(box.w, y)};
    }
    return box;
}

struct SunLight {
    Vec3 direction{0.3f, -1.0f, 0.4f};
    Rgba colour{1, 1, 1, 1};
};

// A view may bring its own light: a directional light beside its camera (a
// preview stage's) or under its canvas lights it; otherwise the first one
// in the world, the sun. The sun stands overhead at noon, which leaves the
// front of a figure in the dark.
SunLight lightFor(const std::vector<Light*>& lights, const GameObject* stage) {
    const Light* chosen = nullptr;
    for (const Light* l : lights) {
        if (!l->isActiveAndEnabled() || l->type != Light::Type::Directional) continue;
        const GameObject* o = l->gameObject();
        if (stage && o->parent() == stage) {
            chosen = l;
            break;
        }
        if (!chosen && !hasCanvasAncestor(o)) chosen = l;
    }
    SunLight s;
    if (chosen) {
        s.direction = chosen->transform().forward();
        s.colour = {chosen->color.r * chosen->intensity, chosen->color.g * chosen->intensity,
                    chosen->color.b * chosen->intensity, 1};
    }
    return s;
}

// A screen canvas draws the models in it (the title menu's hero) in its own
// frame: canvas units to pixels round the canvas's centre, seen straight on
// down +z, nearer than the world.
Mat4 canvasViewProjection(const Canvas& canvas, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = canvas.scaleFor(width, height);
    const Vec2f centre = RectTransform::screenRectOf(canvas.gameObject(), width, height).center();
    constexpr float kDepth = 100000;  // pixels of depth either side of the canvas
    Mat4 toScreen = mat4Identity();
    toScreen[0] = 2 * scale / w;
    toScreen[5] = 2 * scale / h;
    toScreen[10] = scale / kDepth;
    toScreen[12] = 2 * centre.x / w - 1;
    toScreen[13] = 2 * centre.y / h - 1;
    // Into the canvas object's own frame first.
    const Transform& ct = canvas.transform();
    const Vec3 cs = ct.lossyScale();
    auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1.0f / v : 1.0f; };
    const Quat back = ct.rotation().inverse();
    const Mat4 toCanvas = mat4Multiply(mat4Trs({}, Quat::identity(), {inv(cs.x), inv(cs.y), inv(cs.z)}),
                                       mat4Trs(back.rotate(-ct.position()), back, Vec3::one()));
    return mat4Multiply(toScreen, toCanvas);
}

}  // namespace

bool SceneRenderer::init() {
    ready_ = meshes_.init();
    return ready_;
}

void SceneRenderer::warmUp() {
    if (ready_) meshes_.warmUp();
}

void SceneRenderer::shutdown() { meshes_.shutdown(); }

void SceneRenderer::draw3D(Scene* scene, Camera* cam, int width, int height) {
    if (!scene) cam = nullptr;
    Color sky = cam ? cam->backgroundColor : Color{0.05f, 0.06f, 0.09f, 1};
    // The sky goes dark with the night as the city's reflections do.
    const float k = std::clamp(RenderSettings::reflectionIntensity, 0.0f, 1.0f);
    glClearColor(sky.r * k, sky.g * k, sky.b * k, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!scene || !ready_ || width <= 0 || height <= 0) return;

    const std::vector<Light*> lights = scene->findObjectsOfType<Light>();
    const float ambient = std::clamp(RenderSettings::ambientIntensity * 0.45f, 0.05f, 1.0f);
    // A renderer where the animators' poses put it.
    struct Drawn {
        Renderer::Shape shape;
        Vec3 position, scale;
        Quat rotation;
        Color colour, emission;
    };
    PoseWalk poses;
    auto posed = [&poses](const Renderer& r) {
        const Transform& t = r.transform();
        Drawn d{r.shape, t.position(), t.lossyScale(), t.rotation(), r.color, r.emission};
        if (d.colour == Color::white()) d.colour = colorForName(r.material.empty() ? r.gameObject()->name : r.material);
        if (!poses.empty()) poses.apply(d.position, d.rotation, d.scale, d.colour.a);
        return d;
    };
    auto draw = [this](const Drawn& d) {
        meshes_.draw(d.shape, d.position, d.rotation, d.scale, rgba(d.colour), rgba(d.emission));
    };

    // The world through the main camera; models under screen canvases are
    // gathered by canvas and drawn after it.
    std::vector<std::pair<Canvas*, std::vector<Drawn>>> inCanvases;
    std::optional<ViewVolume> view;
    if (cam) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const Mat4 proj = cam->orthographic
                              ? mat4Ortho(cam->orthographicSize, aspect, cam->nearClipPlane, cam->farClipPlane)
                              : mat4Perspective(cam->fieldOfView, aspect, cam->nearClipPlane, cam->farClipPlane);
        const Transform& ct = cam->transform();
        const SunLight sun = lightFor(lights, cam->gameObject()->parent());
        meshes_.begin(mat4Multiply(proj, mat4View(ct.position(), ct.rotation())), sun.direction, ambient, sun.colour);
        view.emplace(*cam, aspect, height);
    }
    // One walk over the active objects, knowing the outermost canvas above each.
    auto visit = [&](auto& self, const GameObject* o, Canvas* canvas) -> void {
        const Animator* animator = nullptr;
        for (const auto& c : o->components()) {
            if (c->isDestroyed()) continue;
            if (!canvas)
                if (auto* cv = dynamic_cast<Canvas*>(c.get())) canvas = cv;
            if (!animator) animator = dynamic_cast<const Animator*>(c.get());
        }
        const size_t mark = poses.enter(*o, animator);
        for (const auto& c : o->components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            // Sprites are pictures, drawn by the sprite pass.
            if (!r || c->isDestroyed() || !r->enabled() || dynamic_cast<SpriteRenderer*>(r)) continue;
            if (canvas) {
                if (canvas->renderMode == Canvas::RenderMode::World || !canvas->enabled()) continue;
                auto it = std::find_if(inCanvases.begin(), inCanvases.end(),
                                       [canvas](const auto& e) { return e.first == canvas; });
                if (it == inCanvases.end()) it = inCanvases.insert(inCanvases.end(), {canvas, {}});
                it->second.push_back(posed(*r));
                continue;
            }
            if (!view) continue;
            const Drawn d = posed(*r);
            const Vec3 ls = d.scale;
            if (!view->mayShow(d.position, 0.5f * std::sqrt(ls.x * ls.x + ls.y * ls.y + ls.z * ls.z))) continue;
            draw(d);
        }
        for (const auto& ch : o->children())
            if (ch->activeSelf()) self(self, ch.get(), canvas);
        poses.leave(mark);
    };
    if (scene->root()->activeSelf()) visit(visit, scene->root(), nullptr);
    if (cam) meshes_.end();
    for (const auto& [canvas, renderers] : inCanvases) {
        glClear(GL_DEPTH_BUFFER_BIT);
        const SunLight sun = lightFor(lights, canvas->gameObject());
        meshes_.begin(canvasViewProjection(*canvas, width, height), sun.direction, ambient, sun.colour);
        for (const Drawn& d : renderers) draw(d);
        meshes_.end();
    }
}

void drawWorldSprites(Scene* scene, Camera* cam, int width, int height) {
    if (!scene || !cam || width <= 0 || height <= 0) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Transform& ct = cam->transform();
    const Vec3 camPos = ct.position(), camForward = ct.forward();
    std::vector<SpriteQuad> quads;
    std::vector<DrawnPose> poses;
    for (SpriteRenderer* r : scene->findObjectsOfType<SpriteRenderer>()) {
        if (!r->isActiveAndEnabled() || r->color.a <= 0 || hasCanvasAncestor(r->gameObject())) continue;
        const Transform& t = r->transform();
        SpriteQuad q{r, clipOver(r->gameObject()), t.position(), t.rotation(), t.lossyScale(), r->color.a, layerRank(r->sortingLayer), r->sortingOrder, 0};
        posesOver(r->gameObject(), poses);
        for (const DrawnPose& p : poses) p.apply(q.position, q.rotation, q.scale, q.alpha);
        if (q.alpha <= 0.004f) continue;
        const Vec3 d = q.position - camPos;
        q.depth = d.x * camForward.x + d.y * camForward.y + d.z * camForward.z;
        if (q.depth < cam->nearClipPlane || q.depth > cam->farClipPlane) continue;
        quads.push_back(q);
    }
    std::stable_sort(quads.begin(), quads.end(), [](const SpriteQuad& a, const SpriteQuad& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    const SpriteArt& library = SpriteArt::library();
    const float fh = static_cast<float>(height);
    const SpriteClip* clipped = nullptr;
    for (const SpriteQuad& q : quads) {
        const SpriteRenderer& r = *q.r;
        if (q.clip != clipped) {
            if (clipped) dl->PopClipRect();
            clipped = q.clip;
            if (clipped) {
                const ImVec4 b = clipBox(*clipped, *cam, width, height);
                dl->PushClipRect(ImVec2(b.x, b.y), ImVec2(b.z, b.w), true);
            }
        }
        const SpriteArtEntry* art = library.find(r.sprite);
        const Vec2f size = art ? art->size : Vec2f{1, 1};
        const Vec3 s = q.scale;
        const Vec3 at = q.position;
        // The picture's centre and its two half axes, seen through the camera (y up on screen).
        const Vec3 pc = cam->worldToScreenPoint(at, width, height);
        const Vec3 pr = cam->worldToScreenPoint(at + q.rotation.rotate(Vec3::right()) * (0.5f * size.x * s.x), width, height);
        const Vec3 pu = cam->worldToScreenPoint(at + q.rotation.rotate(Vec3::up()) * (0.5f * size.y * s.y), width, height);
        const float rx = pr.x - pc.x, ry = pr.y - pc.y, ux = pu.x - pc.x, uy = pu.y - pc.y;
        const float halfW = std::sqrt(rx * rx + ry * ry), halfH = std::sqrt(ux * ux + uy * uy);
        if (halfW < 0.25f || halfH < 0.25f) continue;
        const ImVec2 c{pc.x, fh - pc.y};
        if (c.x + halfW + halfH < 0 || c.x - halfW - halfH > static_cast<float>(width) || c.y + halfW + halfH < 0 ||
            c.y - halfW - halfH > fh)
            continue;
        Color shown = r.color;
        shown.a = q.alpha;
        const ImU32 tint = imColor(shown);
        if (!art) {
            plainBox(dl, r, c, halfW * 2, halfH * 2, tint);
            continue;
        }
        const float angle = std::atan2(ry, rx);
        ImVec2 mn{c.x - halfW, c.y - halfH}, mx{c.x + halfW, c.y + halfH};
        if (r.flipX) std::swap(mn.x, mx.x);
        if (r.flipY) std::swap(mn.y, mx.y);
        drawSpriteArt(dl, *art, mn, mx, angle, tint);
    }
    if (clipped) dl->PopClipRect();
}

void drawWorldCanvasTexts(Scene* scene, Camera* cam, int width, int height) {
    if (!scene || !cam || width <= 0 || height <= 0) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float fh = static_cast<float>(height);
    for (Text* t : scene->findObjectsOfType<Text>()) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        Canvas* canvas = canvasOf(t->gameObject());
        if (!canvas || canvas->renderMode != Canvas::RenderMode::World || !canvas->isActiveAndEnabled()) continue;
        const Vec3 p = cam->worldToScreenPoint(t->transform().position(), width, height);
        if (p.z < cam->nearClipPlane) continue;
        // Sized like the overlay canvases, and by the label's own scale within its canvas.
        const float cs = canvas->transform().lossyScale().x;
        const float rel = cs != 0 ? t->transform().lossyScale().x / cs : 1.0f;
        const float size = static_cast<float>(t->fontSize) * rel * canvas->scaleFor(width, height);
        if (size < 4) continue;
        const std::string shown = t->plainText();
        const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, shown.c_str());
        const ImVec2 at{p.x - ts.x * 0.5f, fh - p.y - ts.y * 0.5f};
        if (auto* o = t->gameObject()->getComponent<Outline>(); o && o->enabled()) {
            // The outline's distance is in reference pixels; eight copies round the label make it.
            const ImU32 oc = imColor(o->effectColor, t->color.a);
            const float d = std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y));
            const float r = std::clamp(d * size / 30.0f, 1.0f, 3.0f);
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * 0.7853982f;
                dl->AddText(font, size, ImVec2(at.x + std::cos(a) * r, at.y + std::sin(a) * r), oc, shown.c_str());
            }
        }
        dl->AddText(font, size, at, imColor(t->color), shown.c_str());
    }
}

void SceneRenderer::drawUi(Scene* scene, Camera* cam, int width, int height, float dpiScale) {
    drawWorldSprites(scene, cam, width, height);
    drawWorldCanvasTexts(scene, cam, width, height);
    drawWorldLabels(scene, cam, width, height, dpiScale);
    drawCanvases(scene, width, height);
}

}  // namespace plat::desktop
