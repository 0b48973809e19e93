#pragma once
// The score bar of the minigame HUD: an image filled by the share of the
// third star's score, with markers at the first two stars.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
class Image;
}  // namespace plat

namespace Tarnwick {

// Where a star marker sits on a bar of that width, centred on 0; the share is
// an integer percentage. 0 when the third star is not above 0.
float starMarkerX(float width, int32_t star, int32_t star3);

class ProgressBarScript : public plat::ComponentOf<ProgressBarScript> {
public:
    static inline ProgressBarScript* Instance = nullptr;

    plat::Image* slider = nullptr;
    float maxWidth = 1;
    std::vector<plat::Ref<plat::GameObject>> stars;  // markers, by child path in the scene data

    ProgressBarScript() = default;
    ProgressBarScript(const ProgressBarScript& o) : ComponentOf(o), maxWidth(o.maxWidth), starPaths_(o.starPaths_) {}

    void load(const nlohmann::json& props) override;
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    void InitBar();
    void UpdateDisplay(float x);

private:
    std::vector<std::string> starPaths_;
};

}  // namespace Tarnwick
