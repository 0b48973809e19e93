#pragma once
// Announces the login gift of the day. The day cycle fills it and pays the
// gift before it shows; its button only closes it.
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    // The points texts stand beside the points group; they go with it.
    void onEnable() override;
    bool onMessage(const std::string& operation) override;

    void getAction();

    void wireOnce();

private:
    SceneWiring wiring_;
    bool wired_ = false;
};
