/*
 * Keeps a rewarded ad ready and turns an earned reward into a grant to the player. Enabling the
 * component calls reload(), which creates the ad and hooks up HandleUserEarnedReward(). showAd()
 * shows it; the handler then finds the player through the scene hub, calls the subclass's grant(),
 * counts two tasks and reloads.
 */
#include "player/RewardAd_Base.h"

#include <nlohmann/json.hpp>

#include "content/Enums.h"
#include "platform/Log.h"
#include "player/DefaultsData.h"
#include "player/MyPlayer.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/SceneHub.h"

void RewardAdBase::load(const nlohmann::json& props) {
    // The unit id is configuration, never scene data; only the label is read.
    if (auto it = props.find("nameAds"); it != props.end() && it->is_string()) nameAds = it->get<std::string>();
}

void RewardAdBase::onEnable() { reload(); }

void RewardAdBase::reload() {
    // In test mode idAds keeps the value it has, by default the test unit.
    if (!DefaultsData::testModeAds) idAds = plat::AdNetwork::unitFor(slot(), plat::AdKind::Rewarded);
    rewardedAd = plat::AdNetwork::current().createRewarded(idAds);
    if (!rewardedAd) return;
    rewardedAd->load();
    // The network outlives components; the handler must not reach a destroyed one.
    std::weak_ptr<plat::Component> self = weak_from_this();
    rewardedAd->onUserEarnedReward([self](const plat::AdReward& reward) {
        auto c = self.lock();
        // The pointer may still lock after the component was destroyed, so both conditions are
        // needed.
        if (c && !c->isDestroyed()) static_cast<RewardAdBase*>(c.get())->HandleUserEarnedReward(reward);
    });
}

void RewardAdBase::showAd() {
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

SceneHub* RewardAdBase::sceneHub() const {
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) scene = plat::Scene::current();
    return scene ? scene->findObjectOfType<SceneHub>(true) : nullptr;
}

void RewardAdBase::HandleUserEarnedReward(const plat::AdReward&) {
    SceneHub* hub = sceneHub();
    MyPlayer* p = hub ? hub->livePlayer() : nullptr;
    // p is non-null only if hub is, so wiredHud() is reached with a valid hub.
    if (!p || !grant(*p, hub->wiredHud())) {
        plat::Log::warning(std::string("Ad reward dropped (") + slot() + "): nothing to grant it to");
        return;
    }
    p->setCountActionInTask(typeTask::watchAdsAny_5, 1);
    p->setCountActionInTask(typeTask::watchAdsAny_15, 1);
    reload();
}
