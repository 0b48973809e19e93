/*
 * Turns Input's pointer, wheel and Escape state into clicks, drags, scrolls and focus changes. A
 * press remembers the control and the scroll view under it; while it is held it either drags the
 * control or turns into a scroll, and the release clicks the control only if it is still
 * remembered and still under the pointer. The tag query given to Input is shared by the whole
 * process, so the scene it was wired for is kept beside it.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiWalk.h"

namespace plat {

namespace {
Scene*& wiredScene() {
    static Scene* s = nullptr;
    return s;
}
}  // namespace

void EventSystem::wireInput(Scene* scene) {
    if (!scene) return;
    wiredScene() = scene;
    Input::get().uiRaycastTags = [scene](Vec2f p) {
        std::vector<std::string> tags;
        // The scene may be gone while Input outlives it; answer nothing then.
        if (Scene::current() != scene) return tags;
        for (auto& h : uiRaycast(*scene, p, Input::get().screenWidth, Input::get().screenHeight)) tags.push_back(h.tag);
        return tags;
    };
}

void EventSystem::unwireInput(Scene* scene) {
    // Another scene may have wired itself since; its query must then stay in place.
    if (wiredScene() != scene) return;
    wiredScene() = nullptr;
    Input::get().uiRaycastTags = nullptr;
}

void EventSystem::awake() { wireInput(gameObject()->scene()); }

InputField* EventSystem::focused() const { return focused_.get(); }

void EventSystem::onDestroy() {
    Scene* s = gameObject()->scene();
    if (s && s->findObjectsOfType<EventSystem>(true).size() <= 1) unwireInput(s);
}

ScrollRect* EventSystem::scrollViewAt(const Scene& scene, Vec2f point, int w, int h) {
    auto hits = uiRaycast(scene, point, w, h);
    if (hits.empty()) return nullptr;
    GameObject* top = hits.front().object;
    // Climbing from the topmost hit lets the inner of two nested lists win.
    for (GameObject* o = top; o && o != scene.root(); o = o->parent())
        if (auto* sr = o->getComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) return sr;
    // Between two rows the press lands on the panel behind the list: the list
    // of that panel that holds the point takes it all the same.
    ScrollRect* found = nullptr;
    for (ScrollRect* sr : top->getComponentsInChildren<ScrollRect>()) {
        // A list takes the point only where it shows, so its rect is first cut to what its
        // ancestors leave visible.
        Rect view = RectTransform::screenRectOf(sr->gameObject(), w, h).intersect(RectTransform::clipRectOf(sr->gameObject(), w, h));
        if (sr->enabled() && view.contains(point)) found = sr;  // the innermost, drawn last
    }
    return found;
}

bool EventSystem::pressBackButton(const Scene& scene, int w, int h) {
    std::vector<Button*> marked;  // in draw order, the topmost last
    for (Canvas* c : shownRootCanvases(scene))
        walkUi(c->gameObject(), w, h, [&](const UiNode& n) {
            if (auto* b = n.object->getComponent<Button>(); b && b->backKey && b->isInteractable()) marked.push_back(b);
            return true;
        });
    // Later in draw order means nearer the player, so the search runs backwards and ends at the
    // first button its centre can reach.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        Rect r = RectTransform::screenRectOf((*it)->gameObject(), w, h);
        // A close hidden under another popup is not the one the player sees.
        if (uiControlAt(scene, r.center(), w, h) != *it) continue;
        return (*it)->click();
    }
    return false;
}

void EventSystem::update() {
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    Input& in = Input::get();
    int w = in.screenWidth, h = in.screenHeight;
    if (in.keyDown("Escape")) pressBackButton(*scene, w, h);
    if (in.wheelDelta != 0)
        if (ScrollRect* sr = scrollViewAt(*scene, in.pointerPosition, w, h)) sr->wheel(in.wheelDelta);
    if (in.pointerDown) {
        Selectable* target = uiControlAt(*scene, in.pointerPosition, w, h);
        pressed_ = target ? target->ref<Selectable>() : Ref<Selectable>{};
        ScrollRect* view = scrollViewAt(*scene, in.pointerPosition, w, h);
        scrolling_ = view ? view->ref<ScrollRect>() : Ref<ScrollRect>{};
        scrollDrag_ = false;
        auto* field = dynamic_cast<InputField*>(target);
        // The old field ends its edit before the new control hears of the press, so its onEndEdit
        // listeners run first.
        if (InputField* old = focused_.get(); old && old != field) old->unfocus();
        focused_ = field && field->isInteractable() ? field->ref<InputField>() : Ref<InputField>{};
        if (target && target->isInteractable()) target->onPointerDown(in.pointerPosition);
    } else if (in.pointerHeld) {
        Selectable* p = pressed_.get();
        bool controlDrags = p && p->takesDrag();
        // A control that takes drags itself, such as a slider in a list, keeps the press;
        // otherwise it turns into a scroll once Input reports a drag.
        if (!scrollDrag_ && in.dragging && !controlDrags && scrolling_.get()) {
            // The press has become a scroll: the row under it is not clicked.
            scrollDrag_ = true;
            pressed_.reset();
            // Starting from the press position makes the content catch up with the threshold:
            // pressed at y 100 and first seen dragging at 112, it moves by 12 at once.
            lastDrag_ = in.pressPosition;
        }
        if (scrollDrag_) {
            if (ScrollRect* sr = scrolling_.get()) sr->moveContentBy({in.pointerPosition.x - lastDrag_.x, in.pointerPosition.y - lastDrag_.y});
            lastDrag_ = in.pointerPosition;
        } else if (p && p->isInteractable()) {
            p->onDrag(in.pointerPosition);
        }
    }
    // Kept apart from the branches above so that a frame with both pointerDown and pointerUp set
    // still clicks. A press that became a scroll has no control left to click.
    if (in.pointerUp) {
        Selectable* p = pressed_.get();
        // The press state is cleared before the click runs its listeners, so they start with no
        // press pending.
        pressed_.reset();
        scrolling_.reset();
        scrollDrag_ = false;
        if (p && p == uiControlAt(*scene, in.pointerPosition, w, h) && p->isInteractable()) p->onPointerClick();
    }
}

}  // namespace plat
