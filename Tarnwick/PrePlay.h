#pragma once
// The package's pre-play panel: which target panel it shows and the one or
// two pictures of what to collect. Only the stand-alone game's prepare step
// shows it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

struct LevelFields;

struct PrePlayLayout {
    bool ingredients = false, blocks = false, score = false;
    std::array<int32_t, 2> counts{0, 0};
    std::array<int32_t, 2> kinds{0, 0};  // ingredient kind or colour of each count
    std::array<bool, 2> pictureShown{false, false};
    std::array<float, 2> pictureX{-74.37f, 50.1f};
};
// Equal kinds of both counts merge into the first; a lone picture is centred.
PrePlayLayout prePlayLayout(const LevelFields& level, int32_t targetBlocks);

class PrePlay : public plat::ComponentOf<PrePlay> {
public:
    plat::GameObject* ingrObject = nullptr;
    plat::GameObject* blocksObject = nullptr;
    plat::GameObject* scoreTargetObject = nullptr;
    std::vector<std::string> ingredientSprites;  // by ingredient kind - 1
    std::vector<std::string> colourSprites;      // by colour

    void load(const nlohmann::json& props) override;
    void awake() override;
    void onEnable() override;

private:
    std::string ingrPath_ = "Ingredients", blocksPath_ = "Blocks", scorePath_ = "Score";
};

}  // namespace Tarnwick
