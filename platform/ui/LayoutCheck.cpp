#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <sstream>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeepClear.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/StickTo.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiWalk.h"
#include "platform/ui/WorldLabels.h"

namespace plat {

namespace {

// Everything drawn, in draw order: what covers what follows from it.
struct Drawn {
    GameObject* object;
    Rect rect;  // what it covers on the screen (a text: its ink), already cut to its clip
    Rect clip;
    const Text* text = nullptr;
    const Button* button = nullptr;
    const Selectable* control = nullptr;  // a slider, toggle or field a text must keep off
    bool opaque = false;  // an image that hides what lies under it
    bool blocks = false;  // an image that takes the presses over it (a popup's dimmed backdrop too)
    bool picture = false;  // an image that shows a sprite
    bool cutOff = false;
    bool runsOver = false;
    bool outlined = false;  // drawn with an outline whatever its object says (the world's labels)
    Rect fullRect;  // the object's whole rect
};

constexpr float kSlack = 1.0f;  // pixels two texts may share at their edges

bool overlaps(const Rect& a, const Rect& b, float slack) {
    return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.top() && b.y + slack < a.top();
}
bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.right() >= inner.right() - 0.5f &&
           outer.top() >= inner.top() - 0.5f;
}
std::string describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " " << static_cast<int>(r.width) << "x"
      << static_cast<int>(r.height) << ")";
    return s.str();
}
std::string quoted(const Text& t) {
    std::string p = t.plainText();
    for (char& c : p)
        if (c == '\n') c = ' ';
    if (p.size() > 40) p = p.substr(0, 37) + "...";
    return "'" + p + "'";
}

// The part of the screen plane the lists above an object leave to it.
Rect listClipOf(const GameObject* o, int w, int h) {
    Rect clip{-1e6f, -1e6f, 2e6f, 2e6f};
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (const auto* sr = p->getComponent<ScrollRect>(); sr && sr->enabled())
            clip = clip.intersect(RectTransform::screenRectOf(p, w, h));
    return clip;
}

// Is the rect hidden under something drawn after the item at `index`: out
// of sight under an opaque image, or out of reach under one that takes presses?
bool hiddenAfter(const std::vector<Drawn>& all, std::size_t index, const Rect& r, bool reach = false) {
    for (std::size_t k = index + 1; k < all.size(); ++k)
        if ((reach ? all[k].blocks : all[k].opaque) && covers(all[k].rect, r) && all[k].object != all[index].object &&
            !all[k].object->isChildOf(all[index].object))
            return true;
    return false;
}

bool underBubble(const Scene& scene, Vec2f at, int w, int h) {
    for (KeepClear* k : scene.findObjectsOfType<KeepClear>())
        if (k->enabled() && k->gameObject()->activeInHierarchy() &&
            RectTransform::screenRectOf(k->gameObject(), w, h).contains(at))
            return true;
    return false;
}

void checkLists(const Scene& scene, int w, int h, std::vector<std::string>& out) {
    for (ScrollRect* sr : scene.findObjectsOfType<ScrollRect>()) {
        GameObject* content = sr->content();
        if (!content || !content->activeInHierarchy()) continue;
        Rect view = RectTransform::screenRectOf(sr->gameObject(), w, h);
        std::vector<std::pair<GameObject*, Rect>> rows;
        for (const auto& c : content->children())
            if (takesPartInLayout(c.get())) rows.emplace_back(c.get(), RectTransform::screenRectOf(c.get(), w, h));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Rect& r = rows[i].second;
            if ((sr->vertical && !sr->horizontal && (r.x < view.x - 0.5f || r.right() > view.right() + 0.5f)) ||
                (sr->horizontal && !sr->vertical && (r.y < view.y - 0.5f || r.top() > view.top() + 0.5f)))
                out.push_back("list row " + rows[i].first->path() + " " + describe(r) + " sticks out of its list " +
                              describe(view));
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                if (overlaps(r, rows[j].second, 0.5f))
                    out.push_back("list rows " + rows[i].first->path() + " and " + rows[j].first->path() + " overlap");
        }
    }
}

}  // namespace

std::vector<std::string> checkLayout(const Scene& scene, int w, int h) {
    std::vector<std::string> out;
    const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    std::vector<Drawn> all;
    // The world's labels lie under the UI: they come first, each as the window draws it.
    if (const Camera* cam = Camera::main())
        for (const WorldLabel& l : placeWorldLabels(scene, *cam, w, h)) {
            TextLayout layout = layoutText(*l.text, l.rect.width, l.rect.height, l.scale);
            if (layout.empty()) continue;
            Drawn d;
            d.object = l.text->gameObject();
            d.text = l.text;
            d.fullRect = {l.rect.x + layout.inkLeft, l.rect.top() - layout.inkTop - layout.inkHeight, layout.inkWidth,
                          layout.inkHeight};
            d.rect = d.fullRect.intersect(screen);
            d.clip = screen;
            d.outlined = true;
            all.push_back(d);
        }
    for (Canvas* canvas : shownRootCanvases(scene)) {
        const float scale = canvas->scaleFor(w, h);
        walkUi(canvas->gameObject(), w, h, [&](const UiNode& n) {
            if (n.clip.empty()) return false;
            for (const Component* c : n.object->getComponents<Component>()) {
                if (!c->enabled()) continue;
                Drawn d;
                d.object = n.object;
                d.clip = n.clip;
                d.fullRect = n.rect;
                if (const auto* t = dynamic_cast<const Text*>(c)) {
                    if (t->text.empty() || t->color.a <= 0.01f) continue;
                    TextLayout layout = layoutText(*t, n.rect.width, n.rect.height, scale);
                    if (layout.empty()) continue;
                    d.fullRect = {n.rect.x + layout.inkLeft, n.rect.top() - layout.inkTop - layout.inkHeight, layout.inkWidth,
                                  layout.inkHeight};
                    d.text = t;
                    d.cutOff = layout.cutOff;
                    d.runsOver = layout.runsOver;
                } else if (const auto* img = dynamic_cast<const Image*>(c)) {
                    d.opaque = img->color.a >= 0.85f;
                    d.blocks = img->raycastTarget && img->color.a > 0.01f;
                    d.picture = !img->sprite.empty() && img->color.a > 0.3f;  // an icon shows whatever its alpha
                    if (!d.opaque && !d.blocks && !d.picture) continue;
                } else if (const auto* b = dynamic_cast<const Button*>(c)) {
                    d.button = b;
                } else if (const auto* sel = dynamic_cast<const Selectable*>(c)) {
                    // What the control draws: a toggle its box at the left, the others their whole rect.
                    if (dynamic_cast<const Toggle*>(sel)) d.fullRect.width = std::min(n.rect.width, n.rect.height);
                    d.control = sel;
                } else {
                    continue;
                }
                d.rect = d.fullRect.intersect(n.clip);
                if (d.text && d.rect.empty()) continue;  // scrolled out of its list
                all.push_back(d);
            }
            return true;
        });
    }

    std::vector<std::size_t> texts;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn& d = all[i];
        if (d.text) {
            if (hiddenAfter(all, i, d.rect)) continue;
            texts.push_back(i);
            if (d.cutOff) out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " does not fit its rect");
            if (d.runsOver) out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " runs outside its rect");
            // What its list does not cut off must be on the screen.
            if (!covers(screen, d.fullRect.intersect(listClipOf(d.object, w, h))))
                out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " runs off the screen " + describe(d.fullRect));
            // A text on a panel or a button stays on it.
            for (std::size_t k = i; k-- > 0;)
                if (all[k].opaque && d.object->isChildOf(all[k].object)) {
                    if (!covers(all[k].fullRect, d.fullRect))
                        out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " sticks out of " +
                                      all[k].object->path() + " " + describe(all[k].fullRect));
                    break;
                }
            // Nor does it lie on a slider's track, a toggle's box or a field a finger works.
            for (const Drawn& c : all)
                if (c.control && c.control->isInteractable() && overlaps(c.rect, d.rect, kSlack) && d.object != c.object)
                    out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " lies on " + c.object->path());
            // A picture (an icon, a mark) drawn over part of a text hides what it covers.
            for (std::size_t k = i + 1; k < all.size(); ++k) {
                const Drawn& p = all[k];
                if (!p.picture || p.object == d.object || d.object->isChildOf(p.object)) continue;
                if (overlaps(p.rect, d.rect, kSlack) && !covers(p.rect, d.rect))
                    out.push_back("text " + quoted(*d.text) + " at " + d.object->path() + " is partly under " + p.object->path());
            }
            // Over the city, a text needs a panel under it or an outline to be read.
            bool backed = d.outlined || d.object->getComponent<Shadow>() != nullptr;
            for (std::size_t k = 0; k < i && !backed; ++k) backed = all[k].opaque && covers(all[k].rect, d.rect);
            if (!backed)
                out.push_back("text " + quoted(*d.text) + " at " + d.object->path() +
                              " stands on the city with no panel under it and no outline");
        } else if (d.picture && d.object->getComponent<StickTo>() && !covers(screen, d.fullRect)) {
            // A mark beside a control shows whole, or the player misses what it points at.
            out.push_back("mark " + d.object->path() + " " + describe(d.fullRect) + " runs off the screen");
        } else if (d.button) {
            // Scrolled out of its list it is not shown; off the screen it is a fault.
            if (d.fullRect.intersect(listClipOf(d.object, w, h)).empty()) continue;
            if (hiddenAfter(all, i, d.rect, true)) continue;
            Vec2f at;
            std::string why = whyNotTappable(scene, *d.object, w, h, at);
            // A row of a long list under the hero's bubble is dragged out from under it.
            if (!why.empty() && KeepClear::inLongList(d.object) && underBubble(scene, at, w, h)) continue;
            if (!why.empty()) out.push_back("button " + d.object->path() + " " + describe(d.fullRect) + ": " + why);
        }
    }
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const Drawn& x = all[texts[a]];
            const Drawn& y = all[texts[b]];
            if (!overlaps(x.rect, y.rect, kSlack)) continue;
            // Where they meet, something opaque drawn between them hides the lower one.
            Rect meet = x.rect.intersect(y.rect);
            bool parted = false;
            for (std::size_t k = texts[a] + 1; k < texts[b] && !parted; ++k)
                parted = all[k].opaque && covers(all[k].rect, meet);
            if (parted) continue;
            out.push_back("texts " + quoted(*x.text) + " at " + x.object->path() + " and " + quoted(*y.text) + " at " +
                          y.object->path() + " overlap");
        }
    checkLists(scene, w, h, out);
    // A floating bubble hides nothing the screen under it shows or asks for (a
    // row of a long list is dragged out from under it).
    for (KeepClear* k : scene.findObjectsOfType<KeepClear>()) {
        GameObject* bubble = k->gameObject();
        if (!bubble->activeInHierarchy() || !k->enabled()) continue;
        const Rect r = RectTransform::screenRectOf(bubble, w, h);
        for (const KeepClear::Under& u : KeepClear::underIt(scene, *bubble, w, h))
            if (!u.scrolls && !u.over && overlaps(r, u.rect, kSlack)) {
                const auto* t = u.object->getComponent<Text>();
                out.push_back("bubble " + bubble->path() + " lies over " + (t ? "text " + quoted(*t) + " at " : std::string()) +
                              u.object->path());
            }
    }
    return out;
}

}  // namespace plat
