/*
 * Keeps a floating object off what the screen below it shows. Every few frames placeNow() asks
 * underIt() for the rectangles to avoid, adds up what each spot would cover of them and moves the
 * object through its anchoredPosition. underIt() works in two passes: it walks the shown canvases
 * to collect rectangles in draw order, then drops those hidden by an opaque picture later in that
 * list, so the order of the entries must not change between the passes.
 */
#include "platform/ui/KeepClear.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/StickTo.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiWalk.h"

namespace plat {

namespace {

constexpr int kFramesBetweenLooks = 6;  // the screens under it change at a finger's pace

// Half a pixel of tolerance on each side, so a panel starting at 10.4 still holds a text starting
// at 10.
bool wholly(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.right() >= inner.right() - 0.5f &&
           outer.top() >= inner.top() - 0.5f;
}
float area(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

}  // namespace

// In a list whose rows reach beyond its view, so a drag brings any of them
// clear. A short list that is itself a row of a long one goes with that one's drag.
bool KeepClear::inLongList(const GameObject* o) {
    // Starts at the parent, so a list is not counted as a row of itself. The walk goes on past a
    // list that fits its view, because one further up may still scroll.
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (const auto* sr = p->getComponent<ScrollRect>(); sr && sr->enabled()) {
            const Vec2f over = sr->overflow();
            // Overflow counts only along an axis the list may be dragged on.
            if ((sr->vertical && over.y > 0) || (sr->horizontal && over.x > 0)) return true;
        }
    return false;
}

void KeepClear::readSpots(const nlohmann::json& value, std::vector<Vec2f>& into) {
    if (!value.is_array()) throw std::invalid_argument("spots needs a list of [x, y]");
    // A value that is not a list throws above, before the old spots are lost.
    into.clear();
    for (const auto& s : value) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
            throw std::invalid_argument("a spot is a pair of numbers");
        into.push_back({s[0].get<float>(), s[1].get<float>()});
    }
}


std::vector<KeepClear::Under> KeepClear::underIt(const Scene& scene, const GameObject& floating, int w, int h) {
    struct Item {
        GameObject* object;
        Rect rect;
        bool opaque;  // hides what lies wholly under it
        bool over = false;
    };
    std::vector<Item> drawn;
    // Shared by all canvases: once the floating object has been met, everything on the canvases
    // after its own counts as drawn over it too.
    bool reached = false;
    for (Canvas* canvas : shownRootCanvases(scene)) {
        const float scale = canvas->scaleFor(w, h);
        walkUi(canvas->gameObject(), w, h, [&](const UiNode& n) {
            if (n.object == &floating) {
                reached = true;  // what comes later is drawn over it
                return false;
            }
            if (n.clip.empty()) return false;
            if (reached) {
                // A picture of a popup over it would hide part of its words.
                if (const auto* img = n.object->getComponent<Image>(); img && img->enabled() && !img->sprite.empty() && img->color.a > 0.3f)
                    drawn.push_back({n.object, n.rect.intersect(n.clip), false, true});
                return true;
            }
            if (const auto* t = n.object->getComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > 0.01f) {
                // The ink is measured down from the top of the rect, while screen y grows upwards.
                // With the top at 100, inkTop 4 and inkHeight 20, the ink's lower edge lies at 76.
                TextLayout layout = layoutText(*t, n.rect.width, n.rect.height, scale);
                if (!layout.empty())
                    drawn.push_back({n.object,
                                     Rect{n.rect.x + layout.inkLeft, n.rect.top() - layout.inkTop - layout.inkHeight,
                                          layout.inkWidth, layout.inkHeight}
                                         .intersect(n.clip),
                                     false, false});
            }
            for (const Selectable* s : n.object->getComponents<Selectable>())
                if (s->isInteractable()) drawn.push_back({n.object, n.rect.intersect(n.clip), false, false});
            if (const auto* img = n.object->getComponent<Image>(); img && img->enabled()) {
                // A mark with an opaque picture is listed twice, here as something to avoid and on
                // the next line as something that hides others.
                if (!img->sprite.empty() && n.object->getComponent<StickTo>()) drawn.push_back({n.object, n.rect.intersect(n.clip), false, false});
                if (img->color.a >= 0.85f) drawn.push_back({n.object, n.rect.intersect(n.clip), true, false});
            }
            return true;
        });
    }
    std::vector<Under> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Opaque entries serve only to hide others and are not returned. An empty rect was clipped
        // away entirely.
        if (drawn[i].opaque || drawn[i].rect.empty()) continue;
        // A screen opened over the HUD hides what lies under it: nothing there to keep clear of.
        bool hidden = false;
        // An object's own picture is listed after its text and controls, so without the object
        // test a button with an opaque background would hide itself. Pictures of its ancestors do
        // not hide it either.
        for (std::size_t k = i + 1; k < drawn.size() && !hidden; ++k)
            hidden = drawn[k].opaque && wholly(drawn[k].rect, drawn[i].rect) && drawn[k].object != drawn[i].object &&
                     !drawn[i].object->isChildOf(drawn[k].object);
        if (!hidden) out.push_back({drawn[i].object, drawn[i].rect, inLongList(drawn[i].object), drawn[i].over});
    }
    return out;
}

void KeepClear::lateUpdate() {
    // Set to 6 by placeNow(), the counter lets five frames pass and looks again on the sixth.
    if (--framesToNextLook_ > 0) return;
    placeNow();
}

void KeepClear::placeNow() {
    // Reset before the early returns, so an object that cannot be placed yet also waits its turn.
    framesToNextLook_ = kFramesBetweenLooks;
    GameObject* self = gameObject();
    Scene* scene = self ? self->scene() : nullptr;
    auto* rt = self ? self->getComponent<RectTransform>() : nullptr;
    if (!scene || !rt || spots.empty()) return;
    const Input& in = Input::get();
    const int w = in.screenWidth, h = in.screenHeight;
    if (w <= 0 || h <= 0) return;
    const auto under = underIt(*scene, *self, w, h);
    // Measured at the current anchoredPosition, which the loop below subtracts again, so the
    // position must not be written before the loop is done.
    const Rect now = RectTransform::screenRectOf(self, w, h);
    const float scale = RectTransform::canvasScaleOf(self, w, h);
    Vec2f best = rt->anchoredPosition;
    float least = std::numeric_limits<float>::max();
    for (const Vec2f& spot : spots) {
        // The rect is shifted by the anchored difference in screen pixels: going from x 10 to a
        // spot at 50 with a scale of 2 moves it 80 to the right. Its size stays the same.
        const Rect there{now.x + (spot.x - rt->anchoredPosition.x) * scale, now.y + (spot.y - rt->anchoredPosition.y) * scale,
                         now.width, now.height};
        // Anything the screen cannot move away weighs far more than a row a drag frees.
        float covered = 0;
        // Covering 30 square pixels of a fixed text costs 30000, more than 20000 square pixels of
        // rows that can be dragged. Rectangles that overlap each other are each counted in full.
        for (const Under& u : under) covered += area(there.intersect(u.rect)) * (u.scrolls ? 1.0f : 1000.0f);
        // Strictly less, so of two spots that cover equally much the earlier one wins.
        if (covered < least) {
            least = covered;
            best = spot;
        }
        // Nothing can beat a clear spot, and stopping here keeps the order of preference.
        if (covered <= 0) break;
    }
    rt->anchoredPosition = best;
}

}  // namespace plat
