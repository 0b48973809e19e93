#pragma once
// The pointer pass of the UI, run once a frame: a press and a release over
// the same control click it, a held press drags a slider, a press on an input
// field focuses it (and a press elsewhere ends its edit). A press that moves
// past the drag threshold inside a scroll view scrolls it and clicks nothing;
// the wheel scrolls the view under the pointer. While one exists it also
// answers Input's "UI tags under a point".
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"

namespace plat {

class InputField;
class Scene;
class ScrollRect;
class Selectable;

class EventSystem : public ComponentOf<EventSystem> {
public:
    void awake() override;
    void onDestroy() override;
    void update() override;

    InputField* focused() const;

    // Points Input::uiRaycastTags at this scene's UI.
    static void wireInput(Scene* scene);
    static void unwireInput(Scene* scene);

    // The back key's press: the topmost back-key button whose centre it can
    // reach is clicked. False when there is none (the key then does nothing).
    static bool pressBackButton(const Scene& scene, int screenWidth, int screenHeight);

    // The scroll view that takes a drag or the wheel at a screen point: the
    // nearest one above the topmost object hit there.
    static ScrollRect* scrollViewAt(const Scene& scene, Vec2f point, int screenWidth, int screenHeight);

private:
    Ref<Selectable> pressed_;
    Ref<ScrollRect> scrolling_;   // the view under the press; it scrolls once the press is a drag
    bool scrollDrag_ = false;
    Vec2f lastDrag_;
    Ref<InputField> focused_;
};

}  // namespace plat
