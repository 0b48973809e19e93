#pragma once
// The row of target icons: one icon per live target of the loaded level,
// rebuilt whenever a level loads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tarnwick/GameStateEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class TargetIcon;

class TargetsGroup : public plat::ComponentOf<TargetsGroup> {
public:
    std::shared_ptr<plat::GameObject> iconTemplate;
    int32_t levelNum = 0;
    std::vector<plat::Ref<TargetIcon>> TargetIcons;

    // "iconTemplate": the asset of one icon (a picture with "Text" and "Check" children).
    void load(const nlohmann::json& props) override;
    void onEnable() override;
    void onDisable() override;
    void Rebuild();
    void Clear();

private:
    GameStateEvents::Token loaded_ = 0;
};

}  // namespace Tarnwick
