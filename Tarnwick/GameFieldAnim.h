#pragma once
// On the field: the end of its entrance clip starts play.
#include <string>

#include "platform/Component.h"

namespace Tarnwick {

class GameFieldAnim : public plat::ComponentOf<GameFieldAnim> {
public:
    void EndAnimGamField();
    bool onMessage(const std::string& operation) override;
};

}  // namespace Tarnwick
