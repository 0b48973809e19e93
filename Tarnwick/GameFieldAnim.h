#pragma once
// On the field: the end of its entrance clip starts play.
#include <string>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace Tarnwick {

class GameFieldAnim : public plat::ComponentOf<GameFieldAnim> {
public:
    void EndAnimGamField();

    static constexpr auto sceneInterface() {
        using C = GameFieldAnim;
        return std::tuple{
            plat::op("EndAnimGamField", &C::EndAnimGamField)};
    }
};

}  // namespace Tarnwick
