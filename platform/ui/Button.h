#pragma once
// A push button. The scene wires its persistent onClick calls; code adds and
// removes run-time listeners.
#include <functional>

#include "platform/SceneInterface.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Button : public ComponentOf<Button, Selectable> {
public:
    UiEvent<> onClick;
    // The back key (Escape, a phone's back) presses the topmost such button
    // that can be reached: each screen and popup marks its close this way.
    bool backKey = false;
    // Told of every press that ran (the game's click sound).
    static inline std::function<void(Button&)> onAnyPress;

    static constexpr auto sceneInterface() {
        return std::tuple_cat(Selectable::sceneInterface(),
                              std::tuple{prop("backKey", &Button::backKey), calls("onClick", &Button::onClick)});
    }
    // Runs the listeners, persistent first; false (and nothing runs) when the
    // button is not interactable or not active.
    bool click();
    void onPointerClick() override { click(); }
};

}  // namespace plat
