#pragma once
// Announces the login gift of the day. The day cycle fills it and pays the
// gift before it shows; its button only closes it.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat

class Popup_GetGift : public plat::ComponentOf<Popup_GetGift> {
public:
    plat::Text *textDay = nullptr, *textMoney = nullptr, *TextPoints = nullptr, *TextNamePoints = nullptr;
    plat::GameObject* image_giftObj = nullptr;
    plat::GameObject* infoPoints = nullptr;
    // Sprite names of the gift pictures, from the scene.
    std::array<std::string, 4> image_gift{"image_gift_1", "image_gift_2", "image_gift_3", "image_gift_4"};

    // The points texts stand beside the points group; they go with it.
    void onEnable() override;

    void getAction();

    static constexpr auto sceneInterface() {
        using C = Popup_GetGift;
        return std::tuple{
            plat::link("textDay", &C::textDay),
            plat::link("textMoney", &C::textMoney),
            plat::link("TextPoints", &C::TextPoints),
            plat::link("TextNamePoints", &C::TextNamePoints),
            plat::link("image_giftObj", &C::image_giftObj),
            plat::link("infoPoints", &C::infoPoints),
            plat::propNumbered("image_gift_", &C::image_gift),
            plat::op("getAction", &C::getAction)};
    }

private:
};
