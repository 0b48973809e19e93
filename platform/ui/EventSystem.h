#pragma once
// The pointer pass of the UI, run once a frame: a press and a release over
// the same control click it, a held press drags a slider, a press on an input
// field focuses it (and a press elsewhere ends its edit). While one exists it
// also answers Input's "UI tags under a point".
#include "platform/Component.h"
#include "platform/Ref.h"

namespace plat {

class InputField;
class Scene;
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

private:
    Ref<Selectable> pressed_;
    Ref<InputField> focused_;
};

}  // namespace plat
