#pragma once
// The seven-day calendar of the login gift: days already taken and the day
// of the next gift.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
}
class SceneHub;

class Panel_Gifts : public plat::ComponentOf<Panel_Gifts> {
public:
    static constexpr int32_t kDays = 7;

    SceneHub* sceneControl = nullptr;
    std::array<plat::GameObject*, kDays> focusGift{};  // focusGift_1 .. focusGift_7
    std::array<plat::GameObject*, kDays> clearGift{};  // clearGift_1 .. clearGift_7

    void openGiftsAction();
    void closePanel();

    static constexpr auto sceneInterface() {
        using C = Panel_Gifts;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::linkNumbered("focusGift_", &C::focusGift),
            plat::linkNumbered("clearGift_", &C::clearGift),
            plat::op("openGiftsAction", &C::openGiftsAction),
            plat::op("closePanel", &C::closePanel)};
    }

private:
};
