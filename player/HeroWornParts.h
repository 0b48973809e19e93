#pragma once
// The parts a hero model wears before any look dresses it: a template shown
// on its own (the title menu's preview) stands in these clothes rather than
// in its bare skin. Paths are under the object, switched on when it wakes.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

class HeroWornParts : public plat::ComponentOf<HeroWornParts> {
public:
    std::vector<std::string> parts;

    void load(const nlohmann::json& props) override;
    void awake() override;
};
