/*
 * Plays a timed advert for rewarded ads and decides how it ended. The network and the ads it
 * creates share one Advert: show() puts the objects on screen and stores two callbacks there, and
 * poll() later runs one of them. The close button only sets a flag, so the advert ends inside
 * poll(), which must be called regularly for the count-down to move.
 */
#include "platform/StandInAdNetwork.h"

#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace plat {

struct StandInAdNetwork::Advert {
    // The advert on screen: its objects, when it started, and what ends it.
    Ref<GameObject> shown;
    // Unscaled seconds, so the count-down keeps running while the game's time scale is 0.
    double startedAt = 0;
    std::function<void()> watched, closed;
    bool closedEarly = false;
};

namespace {

// Must be owned by a shared_ptr, as createRewarded() makes it, because show() calls
// shared_from_this().
class StandInRewarded : public RewardedAd, public std::enable_shared_from_this<StandInRewarded> {
public:
    StandInRewarded(std::shared_ptr<StandInAdNetwork::Advert> advert, std::string unit)
        : advert_(std::move(advert)), unit_(std::move(unit)) {}
    const std::string& unitId() const override { return unit_; }
    void load() override { loaded_ = true; }
    bool isLoaded() const override { return loaded_; }
    void onUserEarnedReward(RewardHandler handler) override {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void show() override {
        // The Advert is shared, so this also holds back an ad while another ad's advert is up.
        if (!loaded_ || advert_->shown) return;  // one advert at a time
        Scene* scene = Scene::current();
        std::shared_ptr<GameObject> advert = scene ? SceneLoader::loadFile(StandInAdNetwork::kAdvertAsset) : nullptr;
        if (!advert) {
            Log::error("Ads: the stand-in advert cannot be shown; no reward is given");
            return;
        }
        // Cleared only once the advert exists: after a failed start the ad is still loaded and can
        // be tried again.
        loaded_ = false;
        scene->root()->addChild(advert);
        advert_->shown = advert->ref();
        advert_->startedAt = Time::unscaledTime;
        advert_->closedEarly = false;
        // Weak, because the ad owns the Advert that stores these callbacks; a strong pointer would
        // make a cycle that is never freed.
        std::weak_ptr<StandInRewarded> self = shared_from_this();
        advert_->watched = [self] {
            if (auto ad = self.lock()) ad->earn();
        };
        // Closed early, the advert was not used up: the same button may offer it again.
        advert_->closed = [self] {
            if (auto ad = self.lock()) ad->loaded_ = true;
        };
        std::weak_ptr<StandInAdNetwork::Advert> st = advert_;
        if (GameObject* close = advert->findChild("Button_Close"))
            if (auto* b = close->getComponent<Button>())
                b->onClick.addListener([st] {
                    if (auto s = st.lock()) s->closedEarly = true;
                });
    }

private:
    // The handlers stay registered, so they run again each time this ad is watched to the end.
    void earn() {
        const AdReward reward{"Reward", 1.0};
        auto handlers = handlers_;  // a handler may reload the ad or add handlers
        for (auto& h : handlers) h(reward);
    }

    std::shared_ptr<StandInAdNetwork::Advert> advert_;
    std::string unit_;
    bool loaded_ = false;
    std::vector<RewardHandler> handlers_;
};

}  // namespace

StandInAdNetwork::StandInAdNetwork() : advert_(std::make_shared<Advert>()) {}

std::shared_ptr<RewardedAd> StandInAdNetwork::createRewarded(const std::string& unitId) {
    return std::make_shared<StandInRewarded>(advert_, unitId);
}

bool StandInAdNetwork::advertShowing() const { return static_cast<bool>(advert_->shown); }

void StandInAdNetwork::poll() {
    HeadlessAdNetwork::poll();
    GameObject* advert = advert_->shown.get();
    if (!advert) return;
    const double left = kAdvertSeconds - (Time::unscaledTime - advert_->startedAt);
    const bool ended = left <= 0;
    if (!ended && !advert_->closedEarly) {
        // Rounded up, so 3.8 s left shows 4 and the text never reads 0 while the advert runs.
        if (GameObject* o = advert->findChild("Frame/Text_Seconds"))
            if (auto* t = o->getComponent<Text>()) t->text = std::to_string(static_cast<int>(std::ceil(left)));
        return;
    }
    // If the time runs out and the close button was pressed before the same poll, closing wins and
    // no reward is given. The callback is moved out and the shared state emptied before it runs,
    // since a reward handler may load and show the next ad: show() needs the slot free, and
    // clearing afterwards would wipe the new advert's callbacks.
    auto done = std::move(advert_->closedEarly ? advert_->closed : advert_->watched);
    advert_->watched = advert_->closed = nullptr;
    advert_->shown.reset();
    destroy(advert);
    if (done) done();
}

}  // namespace plat
