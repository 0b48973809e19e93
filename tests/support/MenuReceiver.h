#pragma once
// The script of the small menu scene (tests/fixtures/scenes/menu.json): opens
// and closes its panel, logs the entered name. Registered as "TestReceiver".
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace plat {
struct TestReceiver : ComponentOf<TestReceiver> {
    bool onMessage(const std::string& op) override {
        GameObject* canvas = gameObject()->parent();
        GameObject* panel = canvas->findChild("Panel");
        if (op == "openPanel") {
            panel->setActive(true);
            panel->findChild("Text_Info")->getComponent<Text>()->text = "<color=yellow>Opened</color>";
            return true;
        }
        if (op == "closePanel") {
            panel->setActive(false);
            return true;
        }
        if (op == "nameEntered") {
            auto* field = gameObject()->findChild("Input_Name")->getComponent<InputField>();
            plat::Log::info("name entered: " + field->text());
            return true;
        }
        return false;
    }
};

}  // namespace plat
