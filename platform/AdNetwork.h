#pragma once
// The ad network: initialise, then interstitial and rewarded ads that are
// created for a unit id, loaded, asked whether loaded and shown. A rewarded
// ad reports that the user earned the reward; that report, like every
// callback here, is delivered by poll() on the main thread, and only while
// the ad object is still held by someone.
//
// Unit ids are configuration: configureUnits() or the environment
// (VANTOREL_AD_UNIT_<SLOT>), else the network's test unit of the kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedDict.h"

namespace plat {

enum class AdKind { Interstitial, Rewarded };

struct AdReward {
    std::string type;
    double amount = 0.0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& unitId() const = 0;
    // Loads with an empty request; a loaded ad stays loaded until shown.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Shows a loaded ad; an ad that is not loaded is not shown.
    virtual void show() = 0;
};

class RewardedAd : public InterstitialAd {
public:
    using RewardHandler = std::function<void(const AdReward&)>;
    virtual void onUserEarnedReward(RewardHandler handler) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // `done` runs on a later poll(); callers may ignore it.
    virtual void initialize(std::function<void()> done = {}) = 0;
    virtual bool isInitialized() const = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
    // Delivers pending callbacks; called once per frame by the game loop.
    virtual void poll() = 0;

    static std::string testUnit(AdKind kind);
    // The production unit configured for a slot ("rewarded_cash", ...), or
    // the test unit of the kind when none is. Ids are never logged.
    static std::string unitFor(const std::string& slot, AdKind kind);
    static void configureUnits(OrderedDict<std::string, std::string> units);

    // The headless network until another is installed; nullptr restores it.
    static AdNetwork& current();
    static void install(std::shared_ptr<AdNetwork> network);
};

// Needs no service: ads load at once; what a show does is scripted.
class HeadlessAdNetwork : public AdNetwork {
public:
    HeadlessAdNetwork();

    void initialize(std::function<void()> done = {}) override;
    bool isInitialized() const override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
    void poll() override;

    // Script: whether loads succeed (default yes); whether a rewarded show
    // earns the reward (default yes); outcomes queued here go first, in order.
    void setLoadsSucceed(bool succeed);
    void setShowsEarn(bool earn);
    void queueShowOutcomes(const std::vector<bool>& earned);

    // What happened: the unit ids of every show, and the number of loads.
    const std::vector<std::string>& shown() const;
    int32_t loadCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace plat
