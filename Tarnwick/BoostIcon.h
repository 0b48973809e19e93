#pragma once
// One button of the booster panel: shows the stock of its kind, arms an
// in-game booster or selects a pre-level one when pressed.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"
#include "platform/Ref.h"

namespace plat {
class Text;
class GameObject;
}  // namespace plat

namespace Tarnwick {

class BoostIcon : public plat::ComponentOf<BoostIcon> {
public:
    // Stock labels: boostCount for the stand-alone game, boostCountGUI for the work game.
    plat::Ref<plat::Text> boostCount, boostCountGUI;
    BoostType type = BoostType::None;
    bool check = false;  // a pre-level booster is selected here

    // Scene data: "boostType" (a kind's name or number), "boostCount" and
    // "boostCountGUI" (paths of label objects under the button).
    void load(const nlohmann::json& props) override;
    void awake() override;
    void onEnable() override;
    void update() override;

    void ActivateBoost();
    void UnCheckBoost();
    void Check();
    void UnCheck();
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;
    int32_t BoostCount() const;
    void ShowPlus(bool show);
    void InitBoost();
    void OpenBoostShop(BoostType t);
    // The name an immediate booster's button shows on a level of that limit (none for other kinds).
    static const char* nameFor(BoostType t, LIMIT limit);

    static constexpr auto sceneInterface() {
        using C = BoostIcon;
        return std::tuple{
            plat::op("ActivateBoost", &C::ActivateBoost),
            plat::op("UnCheckBoost", &C::UnCheckBoost)};
    }

private:
    void bindLabels();
    plat::Text* label() const;
    void showChild(const char* path, bool on) const;
    std::string boostCountPath_, boostCountGUIPath_;
};

}  // namespace Tarnwick
