#include "platform/ui/WorldLabels.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiWalk.h"

namespace plat {

namespace {

// A label at 220 units from the camera is drawn at its own size; nearer ones
// keep it, farther ones shrink and below half of it are left out.
constexpr float kNear = 220.0f, kSmallest = 0.5f, kLargest = 1.0f;
constexpr float kWidth = 260.0f;  // a block's width at its own size
constexpr float kGap = 4.0f;      // pixels kept clear around a block

bool hasCanvasAncestor(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}

Rect grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
bool meets(const Rect& a, const Rect& b) { return !a.intersect(b).empty(); }

// The models a screen shows in its own frame (the hero on the hero choice)
// take their room too: each part's square of its largest side, in pixels, as
// the window draws canvas models (canvas units round the canvas's centre).
void addModelRects(const Canvas& c, int w, int h, std::vector<Rect>& out) {
    const float scale = c.scaleFor(w, h);
    const Vec2f centre = RectTransform::screenRectOf(c.gameObject(), w, h).center();
    const Transform& ct = c.transform();
    const Quat back = ct.rotation().inverse();
    const Vec3 cs = ct.lossyScale();
    const float canvasScale = std::max({std::fabs(cs.x), std::fabs(cs.y), 1e-6f});
    for (const Renderer* r : c.gameObject()->getComponentsInChildren<Renderer>()) {
        if (!r->enabled() || dynamic_cast<const SpriteRenderer*>(r)) continue;
        const Transform& t = r->transform();
        const Vec3 at = back.rotate(t.position() - ct.position());
        const Vec3 s = t.lossyScale();
        const float half = 0.5f * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) / canvasScale * scale;
        const float x = centre.x + at.x / canvasScale * scale, y = centre.y + at.y / canvasScale * scale;
        out.push_back({x - half, y - half, 2 * half, 2 * half});
    }
}

// What of the screen the UI takes: a label may not lie under any of it.
std::vector<Rect> uiRects(const Scene& scene, int w, int h) {
    std::vector<Rect> out;
    for (Canvas* c : shownRootCanvases(scene)) {
        addModelRects(*c, w, h, out);
        walkUi(c->gameObject(), w, h, [&](const UiNode& n) {
            if (n.clip.empty()) return false;
            for (const Graphic* g : n.object->getComponents<Graphic>())
                if (g->enabled() && g->color.a > 0.01f && (g->raycastTarget || dynamic_cast<const Image*>(g))) {
                    // A text of the UI takes only its words' room.
                    if (const auto* t = dynamic_cast<const Text*>(g)) {
                        if (t->text.empty()) continue;
                        TextLayout l = layoutText(*t, n.rect.width, n.rect.height, c->scaleFor(w, h));
                        if (l.empty()) continue;
                        out.push_back({n.rect.x + l.inkLeft, n.rect.top() - l.inkTop - l.inkHeight, l.inkWidth, l.inkHeight});
                    } else {
                        out.push_back(n.rect.intersect(n.clip));
                    }
                }
            return true;
        });
    }
    return out;
}

struct Block {
    std::vector<const Text*> texts;  // in their object's order
    float depth = 0;
    Vec3 at;
};

}  // namespace

std::vector<WorldLabel> placeWorldLabels(const Scene& scene, const Camera& camera, int w, int h, float dpi) {
    for (const Canvas* c : shownRootCanvases(scene))
        if (c->hidesWorldLabels) return {};
    // Each object's labels go together (a place's name over its opening hours).
    std::map<const GameObject*, Block> blocks;
    std::vector<const GameObject*> order;
    for (Text* t : scene.findObjectsOfType<Text>()) {
        if (!t->enabled() || t->text.empty() || hasCanvasAncestor(t->gameObject())) continue;
        const GameObject* owner = t->gameObject()->parent() ? t->gameObject()->parent() : t->gameObject();
        Vec3 p = camera.worldToScreenPoint(t->transform().position(), w, h);
        auto [it, added] = blocks.try_emplace(owner);
        if (added) order.push_back(owner);
        Block& b = it->second;
        if (b.texts.empty() || p.y > b.at.y) b.at = p;  // hung from the highest of its labels
        b.depth = p.z;
        b.texts.push_back(t);
    }
    // Nearest first: a nearer block wins the room.
    std::stable_sort(order.begin(), order.end(),
                     [&](const GameObject* a, const GameObject* b) { return blocks[a].depth < blocks[b].depth; });

    const std::vector<Rect> ui = uiRects(scene, w, h);
    const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    std::vector<WorldLabel> out;
    std::vector<Rect> taken;
    for (const GameObject* owner : order) {
        const Block& b = blocks[owner];
        if (b.at.z <= 0) continue;
        const float k = kNear / b.at.z;
        if (k < kSmallest) continue;
        const float scale = dpi * std::min(k, kLargest);
        const float width = kWidth * scale;
        // Stack the labels downwards from the hanging point.
        std::vector<WorldLabel> mine;
        float top = b.at.y, left = b.at.x - width * 0.5f;
        for (const Text* t : b.texts) {
            TextLayout l = layoutText(*t, width, 1e6f, scale);
            if (l.empty()) continue;
            mine.push_back({t, {left, top - l.inkHeight, width, l.inkHeight}, scale});
            top -= l.inkHeight;
        }
        if (mine.empty()) continue;
        Rect whole = mine.front().rect;
        for (const auto& m : mine) whole = {whole.x, m.rect.y, whole.width, whole.top() - m.rect.y};
        // The words' own width, not the block's.
        float inkL = 1e30f, inkR = -1e30f;
        for (const auto& m : mine) {
            TextLayout l = layoutText(*m.text, width, 1e6f, scale);
            inkL = std::min(inkL, left + l.inkLeft);
            inkR = std::max(inkR, left + l.inkLeft + l.inkWidth);
        }
        Rect ink{inkL, whole.y, inkR - inkL, whole.height};
        if (ink.x < 0 || ink.y < 0 || ink.right() > screen.width || ink.top() > screen.height) continue;
        bool blocked = false;
        for (const Rect& r : taken) blocked = blocked || meets(grown(ink, kGap), r);
        for (const Rect& r : ui) blocked = blocked || meets(grown(ink, kGap), r);
        if (blocked) continue;
        taken.push_back(ink);
        out.insert(out.end(), mine.begin(), mine.end());
    }
    return out;
}

}  // namespace plat
