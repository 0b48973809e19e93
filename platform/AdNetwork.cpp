/*
 * Stands in for an ad service in memory and lets another network be installed in its place. The
 * headless network and the ads it creates share one State, so loads, shows and waiting callbacks
 * from all of them meet there. A load settles at once by a scripted flag; showing a loaded ad
 * records its unit id, and a rewarded one then takes its scripted outcome and may queue a reward.
 * Nothing calls back directly: poll() runs what was queued before it. Unit ids are resolved apart
 * from this, from the configured table, then the environment, then a test id.
 */
#include "platform/AdNetwork.h"

#include <cctype>
#include <cstdlib>
#include <deque>

namespace plat {

struct HeadlessAdNetwork::State {
    bool initialized = false;
    bool loadsSucceed = true;
    bool showsEarn = true;
    // Used up one per rewarded show, ahead of showsEarn; interstitials do not touch it.
    std::deque<bool> outcomes;
    std::vector<std::string> shown;
    int32_t loads = 0;
    // Callbacks to run on the next poll; each checks that its ad still lives.
    std::vector<std::function<void()>> pending;
};

namespace {

std::shared_ptr<AdNetwork>& currentNetwork() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static std::shared_ptr<AdNetwork> network = std::make_shared<HeadlessAdNetwork>();
    return network;
}

OrderedDict<std::string, std::string>& configuredUnits() {
    static OrderedDict<std::string, std::string> units;
    return units;
}

std::string envName(const std::string& slot) {
    std::string name = "VANTOREL_AD_UNIT_";
    // The slot "rewarded_cash" ends the name as REWARDED_CASH. Other characters become
    // underscores, so "a-b" and "a_b" share one variable. The unsigned char matters: a negative
    // value passed to isalnum or toupper is undefined.
    for (unsigned char c : slot) name.push_back(std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_');
    return name;
}

// Loading and showing are the same for both kinds; the rewarded one adds the reward.
template <class Base>
class HeadlessAd : public Base {
public:
    HeadlessAd(std::shared_ptr<HeadlessAdNetwork::State> state, std::string unit)
        : state_(std::move(state)), unit_(std::move(unit)) {}
    const std::string& unitId() const override { return unit_; }
    void load() override {
        ++state_->loads;
        loaded_ = state_->loadsSucceed;
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        if (!loaded_) return;
        loaded_ = false;  // an ad is shown once; the next needs a new load
        state_->shown.push_back(unit_);
        shown();
    }

protected:
    virtual void shown() {}

    std::shared_ptr<HeadlessAdNetwork::State> state_;
    std::string unit_;
    bool loaded_ = false;
};

using HeadlessInterstitial = HeadlessAd<InterstitialAd>;

class HeadlessRewarded : public HeadlessAd<RewardedAd>, public std::enable_shared_from_this<HeadlessRewarded> {
public:
    using HeadlessAd<RewardedAd>::HeadlessAd;
    void onUserEarnedReward(RewardHandler handler) override {
        // Handlers stay registered after a reward, so every later earned show calls them again.
        // Empty ones are dropped because calling one would throw.
        if (handler) handlers_.push_back(std::move(handler));
    }

private:
    void shown() override {
        bool earned = state_->showsEarn;
        // With false and true queued and showsEarn on, the first show earns nothing, the second
        // earns, and later ones follow showsEarn.
        if (!state_->outcomes.empty()) {
            earned = state_->outcomes.front();
            state_->outcomes.pop_front();
        }
        if (!earned) return;
        // The queue must not keep the ad alive, so an ad released before the poll pays nothing.
        // shared_from_this needs an ad owned by a shared_ptr, as createRewarded makes it.
        std::weak_ptr<HeadlessRewarded> self = shared_from_this();
        state_->pending.push_back([self] {
            if (auto ad = self.lock()) ad->earn();
        });
    }
    void earn() {
        const AdReward reward{"Reward", 1.0};
        // A handler may load a fresh ad or add handlers; walk a copy.
        auto handlers = handlers_;
        for (auto& h : handlers) h(reward);
    }

    std::vector<RewardHandler> handlers_;
};

}  // namespace

std::string AdNetwork::testUnit(AdKind kind) {
    return kind == AdKind::Rewarded ? "test-unit/rewarded" : "test-unit/interstitial";
}

std::string AdNetwork::unitFor(const std::string& slot, AdKind kind) {
    // An empty entry counts as unset, here and in the environment.
    if (const std::string* u = configuredUnits().find(slot); u && !u->empty()) return *u;
    if (const char* env = std::getenv(envName(slot).c_str()); env && *env) return env;
    return testUnit(kind);
}

void AdNetwork::configureUnits(OrderedDict<std::string, std::string> units) { configuredUnits() = std::move(units); }

// The reference is good only until the next install, which may destroy the network behind it.
AdNetwork& AdNetwork::current() { return *currentNetwork(); }

void AdNetwork::install(std::shared_ptr<AdNetwork> network) {
    currentNetwork() = network ? std::move(network) : std::make_shared<HeadlessAdNetwork>();
}

HeadlessAdNetwork::HeadlessAdNetwork() : state_(std::make_shared<State>()) {}

void HeadlessAdNetwork::initialize(std::function<void()> done) {
    state_->initialized = true;
    if (done) state_->pending.push_back(std::move(done));
}

bool HeadlessAdNetwork::isInitialized() const { return state_->initialized; }

std::shared_ptr<InterstitialAd> HeadlessAdNetwork::createInterstitial(const std::string& unitId) {
    return std::make_shared<HeadlessInterstitial>(state_, unitId);
}

std::shared_ptr<RewardedAd> HeadlessAdNetwork::createRewarded(const std::string& unitId) {
    return std::make_shared<HeadlessRewarded>(state_, unitId);
}

void HeadlessAdNetwork::poll() {
    // Callbacks queued while these run wait for the next poll.
    auto due = std::move(state_->pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
    // add to it.
    state_->pending.clear();
    for (auto& f : due) f();
}

void HeadlessAdNetwork::setLoadsSucceed(bool succeed) { state_->loadsSucceed = succeed; }
void HeadlessAdNetwork::setShowsEarn(bool earn) { state_->showsEarn = earn; }
void HeadlessAdNetwork::queueShowOutcomes(const std::vector<bool>& earned) {
    state_->outcomes.insert(state_->outcomes.end(), earned.begin(), earned.end());
}
const std::vector<std::string>& HeadlessAdNetwork::shown() const { return state_->shown; }
int32_t HeadlessAdNetwork::loadCount() const { return state_->loads; }

}  // namespace plat
