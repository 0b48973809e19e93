#pragma once
// The popup that announces a goal task the judge has just completed. Filling
// it pays the task's reward, so the player has it even without closing it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneInterface.h"
#include "player/TaskRewardPopup.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat
class SceneHub;

class Popup_GetReward : public plat::ComponentOf<Popup_GetReward>, public TaskRewardPopup {
public:
    SceneHub* sceneControl = nullptr;
    plat::Text* text_nameTask = nullptr;
    plat::Text* text_moneyBonus = nullptr;
    plat::Text* text_namePointsBonus = nullptr;
    plat::Text* text_pointsBonus = nullptr;
    plat::Image* image_task = nullptr;
    plat::GameObject* frameMoney = nullptr;
    plat::GameObject* framePoints = nullptr;

    // Fills the popup from currentTask and pays its reward (once per task).
    void updateInfo() override;
    void closePanel();

    // The icon's scale: some icon rows are drawn narrower or flatter.
    static plat::Vec3 iconScale(int32_t indexIcon);

    static constexpr auto sceneInterface() {
        using C = Popup_GetReward;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_nameTask", &C::text_nameTask),
            plat::link("text_moneyBonus", &C::text_moneyBonus),
            plat::link("text_namePointsBonus", &C::text_namePointsBonus),
            plat::link("text_pointsBonus", &C::text_pointsBonus),
            plat::link("image_task", &C::image_task),
            plat::link("frameMoney", &C::frameMoney),
            plat::link("framePoints", &C::framePoints),
            plat::op("closePanel", &C::closePanel),
            plat::op("updateInfo", &C::updateInfo)};
    }

private:
    std::weak_ptr<Task> paid_;  // a second fill of the same task pays nothing
};
