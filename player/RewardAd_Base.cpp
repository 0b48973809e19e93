#include "player/RewardAd_Base.h"

#include <nlohmann/json.hpp>

#include "content/Enums.h"
#include "platform/Log.h"
#include "player/DefaultsData.h"
#include "player/MyPlayer.h"
#include "player/RewardAd_Hooks.h"

void RewardAdBase::load(const nlohmann::json& props) {
    // The unit id is configuration, never scene data; only the label is read.
    if (auto it = props.find("nameAds"); it != props.end() && it->is_string()) nameAds = it->get<std::string>();
}

void RewardAdBase::onEnable() { reload(); }

void RewardAdBase::reload() {
    if (!DefaultsData::testModeAds) idAds = plat::AdNetwork::unitFor(slot(), plat::AdKind::Rewarded);
    rewardedAd = plat::AdNetwork::current().createRewarded(idAds);
    if (!rewardedAd) return;
    rewardedAd->load();
    // The network outlives components; the handler must not reach a destroyed one.
    std::weak_ptr<plat::Component> self = weak_from_this();
    rewardedAd->onUserEarnedReward([self](const plat::AdReward& reward) {
        auto c = self.lock();
        if (c && !c->isDestroyed()) static_cast<RewardAdBase*>(c.get())->HandleUserEarnedReward(reward);
    });
}

void RewardAdBase::showAd() {
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void RewardAdBase::HandleUserEarnedReward(const plat::AdReward&) {
    const AdRewardHooks& hooks = AdRewardHooks::current();
    if (!grant(hooks)) {
        plat::Log::warning(std::string("Ad reward dropped (") + slot() + "): nothing to grant it to");
        return;
    }
    if (MyPlayer* p = hooks.player()) {
        hooks.countTask(*p, typeTask::watchAdsAny_5, 1);
        hooks.countTask(*p, typeTask::watchAdsAny_15, 1);
    }
    reload();
}
