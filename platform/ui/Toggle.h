#pragma once
// An on/off switch. Setting isOn to a new value tells the listeners.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    void load(const nlohmann::json& j) override;
    void onPointerClick() override {
        if (isInteractable()) setIsOn(!isOn_);
    }
    bool paintsItself() const override { return true; }

private:
    bool isOn_ = false;
};

}  // namespace plat
