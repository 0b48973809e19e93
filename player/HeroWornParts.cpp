/*
 * Switches on a configured list of child objects when the component wakes. The paths come from the
 * "parts" property, so load must run before awake; an unknown path is logged and skipped.
 */
#include "player/HeroWornParts.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"

void HeroWornParts::load(const nlohmann::json& props) {
    if (auto it = props.find("parts"); it != props.end()) parts = it->get<std::vector<std::string>>();
}

void HeroWornParts::awake() {
    for (const std::string& path : parts) {
        if (plat::GameObject* part = gameObject()->findChild(path))
            part->setActive(true);
        else
            plat::Log::warning("HeroWornParts: '" + gameObject()->name + "' has no part '" + path + "'");
    }
}
