#pragma once
// The package's settings holder: lives, gems, the rewarded-ad limits, the
// interstitial cadence and the booster stock, all kept in the settings
// store. In the work game only its cadence and booster stock do anything;
// lives are only read back and capped.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"
#include "platform/LocalDateTime.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
class InterstitialAd;
}  // namespace plat

namespace Tarnwick {

enum class RewardedAdsType : int32_t { GetLifes = 0, GetGems = 1, GetGoOn = 2 };
enum class RewardedAdsTime : int32_t { Day = 0, Hour = 1, Minute = 2 };

// One rule of the interstitial cadence; network 0 is the game's ad network.
struct AdEvents {
    GameState gameEvent = GameState::Win;
    int32_t adType = 0;
    int32_t everyLevel = 1;
    int32_t calls = 0;  // counted at run time
};

const char* rewardedKey(RewardedAdsType type);
// The settings key of a booster's stock ("Bomb", "Random_color", ...); "" for None.
const char* boostKey(BoostType type);
// Whether the waiting period of the unit has passed in `elapsed`.
bool rewardedPeriodPassed(const plat::TimeSpan& elapsed, RewardedAdsTime unit);

class InitScript : public plat::ComponentOf<InitScript> {
public:
    static constexpr const char* kAdSlot = "interstitial_match3";
    static constexpr int kAdNetworks = 3;

    static inline InitScript* Instance = nullptr;
    static inline int32_t Lifes = 0;
    static inline int32_t Gems = 0;
    static inline float RestLifeTimer = 0;
    static inline std::string DateOfExit;
    // The frame rate the package asks of the application.
    static inline int32_t targetFrameRate = 0;

    int32_t CapOfLife = 5;
    int32_t FirstGems = 20;
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 0;
    std::vector<AdEvents> adsEvents;
    int32_t dailyRewardedFrequency = 0;  // 0: no limit
    RewardedAdsTime dailyRewardedFrequencyTime = RewardedAdsTime::Day;
    int32_t ShowRateEvery = 0;
    bool losingLifeEveryGame = false;

    std::array<int32_t, 3> dailyRewardedShown{0, 0, 0};
    std::array<plat::LocalDateTime, 3> dailyRewardedShownDate{};
    plat::Ref<plat::GameObject> rate;
    std::array<bool, kAdNetworks> adNetworkOn{true, false, false};
    std::shared_ptr<plat::InterstitialAd> interstitial;

    InitScript() = default;
    InitScript(const InitScript& o);

    void load(const nlohmann::json& props) override;
    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    void onApplicationPause(bool paused) override;

    // Lives, lowered to the cap (and stored) when above it.
    int32_t GetLife();
    // One booster fewer in stock; the stock may go below 0.
    static void SpendBoost(BoostType type);
    void CheckAdsEvents(GameState state);
    // True when the rewarded ad of that type may not be shown now; a false
    // answer counts one view.
    bool RewardedReachedLimit(RewardedAdsType type);

    // Points the package's hooks (cadence, sounds, progress bar) at its holders.
    static void installPackageHooks();
    static void resetStatics();

private:
    void storeOnExit();
    void showInterstitial();
};

}  // namespace Tarnwick
