#pragma once
// The hero on the map stands beside the place they are at, east of it, turned
// to the map camera (which looks north): the camera's glide leaves a place's
// south side under the place panel. Moved whenever the player's current
// place changes (travel, the night in hospital, a load). While the new
// game's drive runs the hero waits a little south-east of where the car
// stops, so the drive's camera (also looking north) finds them below the
// speech bubble as the car pulls up.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
}

class HeroOnMap : public plat::ComponentOf<HeroOnMap> {
public:
    float gap = 3;  // from the east side of the place's footprint

    static constexpr auto sceneInterface() { return std::tuple{plat::prop("gap", &HeroOnMap::gap)}; }
    void lateUpdate() override;

    // Where the hero stands for a place: off the east face of its box
    // collider, level with its middle, or off its lot's centre without one.
    static plat::Vec3 spotFor(const plat::GameObject& place, float gap);
    // Where the hero waits for the new game's drive that ends at `finish`.
    static plat::Vec3 introSpot(const plat::GameObject& finish, float gap);

private:
    static constexpr const char* kIntroFinish = "Intro_Finish1";
    static constexpr float kCarHalfWidth = 1;
    static constexpr float kIntroShort = 10;

    void place(const plat::Vec3& at);

    plat::Ref<plat::GameObject> placedAt_;
};
