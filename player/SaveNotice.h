#pragma once
// The banner over every screen that tells the player about saving: a save
// fault for as long as it lasts, "Saving works again." and a save that could
// not be read for a few seconds. Each notice of the save gateway is shown
// once; the same fault failing again shows nothing new.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat
class SaveGateway;

class SaveNotice : public plat::ComponentOf<SaveNotice> {
public:
    static constexpr double kBriefSeconds = 6;

    plat::GameObject* banner = nullptr;
    plat::Text* text = nullptr;
    plat::Color faultColor = plat::Color::white();  // the banner's colour for bad news
    plat::Color goodColor = plat::Color::white();   // and for "Saving works again."

    static constexpr auto sceneInterface() {
        using S = SaveNotice;
        return std::tuple{plat::prop("banner", &S::bannerPath_), plat::prop("text", &S::textPath_),
                          plat::prop("faultColor", &S::faultColor), plat::prop("goodColor", &S::goodColor)};
    }
    void start() override;
    void update() override;

private:
    std::string bannerPath_ = "Banner";
    std::string textPath_ = "Banner/Text";
    const SaveGateway* gateway_ = nullptr;
    int shownSerial_ = 0;
    double hideAt_ = 0;  // unscaled seconds; below zero: until the next notice
};
