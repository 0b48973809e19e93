/*
 * Holds an on/off state that a click flips through setIsOn; setIsOnWithoutNotify changes it with
 * no listener called.
 */
#pragma once
// An on/off switch. Setting isOn to a new value tells the listeners.
#include "platform/SceneInterface.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    static constexpr auto sceneInterface() {
        // Bound to the field, not to setIsOn, so writing the property does not itself call the
        // listeners.
        return std::tuple_cat(Selectable::sceneInterface(), std::tuple{prop("isOn", &Toggle::isOn_),
                                                                       calls("onValueChanged", &Toggle::onValueChanged)});
    }
    void onPointerClick() override {
        // The check guards clicks only; code may call setIsOn on a switch that is not
        // interactable.
        if (isInteractable()) setIsOn(!isOn_);
    }
    bool paintsItself() const override { return true; }

private:
    bool isOn_ = false;
};

}  // namespace plat
