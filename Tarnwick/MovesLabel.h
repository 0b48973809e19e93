#pragma once
// The picture beside the limit counter: moves or time, set when a level loads.
#include <array>
#include <string>

#include "Tarnwick/GameStateEvents.h"
#include "platform/Component.h"

namespace Tarnwick {

class MovesLabel : public plat::ComponentOf<MovesLabel> {
public:
    std::array<std::string, 2> sprites{"label_moves", "label_time"};
    void onEnable() override;
    void onDisable() override;
    void Refresh();

private:
    GameStateEvents::Token token_ = 0;
};

}  // namespace Tarnwick
