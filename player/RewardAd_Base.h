#pragma once
// What the six rewarded ads share: a rewarded ad loaded for the component's
// unit while it is enabled, shown on request, and a grant when the network
// says the user earned it. A grant counts the ad-watching tasks and loads a
// fresh ad; a grant whose scene is missing does nothing at all. A grant
// reaches the scene through the scene hub of the ad's scene: its player and
// its HUD hub.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdNetwork.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

class HudHub;
class MyPlayer;
class SceneHub;

class RewardAdBase : public plat::Component {
public:
    std::shared_ptr<plat::RewardedAd> rewardedAd;
    std::string nameAds;  // read by nothing
    std::string idAds = plat::AdNetwork::testUnit(plat::AdKind::Rewarded);

    RewardAdBase() = default;
    RewardAdBase(const RewardAdBase& o) : plat::Component(o), nameAds(o.nameAds), idAds(o.idAds) {}

    void load(const nlohmann::json& props) override;
    // The enabling step: the unit, a new ad, its load and the reward handler.
    void onEnable() override;
    // Shows the ad when it is loaded; otherwise nothing happens.
    void showAd();
    void HandleUserEarnedReward(const plat::AdReward& reward);

    // The slot whose configured production unit this component uses.
    virtual const char* slot() const = 0;

    static constexpr auto sceneInterface() {
        using C = RewardAdBase;
        return std::tuple{
            plat::op("showAd", &C::showAd)};  // sent by the scene's buttons
    }

protected:
    // The component's grant to the scene hub's player, with its HUD hub (null
    // when the scene has none); false (nothing granted) when what it needs is missing.
    virtual bool grant(MyPlayer& player, HudHub* hud) = 0;
    void reload();
    // The scene hub of the ad's scene; null when there is none.
    SceneHub* sceneHub() const;
};
