#pragma once
// The popup that announces a goal task the judge has just completed. Filling
// it pays the task's reward, so the player has it even without closing it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "player/SceneWiring.h"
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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    // Fills the popup from currentTask and pays its reward (once per task).
    void updateInfo() override;
    void closePanel();

    // The icon's scale: some icon rows are drawn narrower or flatter.
    static plat::Vec3 iconScale(int32_t indexIcon);

private:
    void wireOnce();
    SceneWiring wiring_;
    bool wired_ = false;
    std::weak_ptr<Task> paid_;  // a second fill of the same task pays nothing
};
