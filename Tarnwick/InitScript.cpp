/*
 * Keeps the player's lives, gems and advert limits in step with the settings store and decides
 * when adverts may appear. load takes the configured values, and awake then reads the saved ones,
 * seeds them on a first launch, requests an interstitial and installs the hooks through which
 * other code reaches the current Instance. Lives, gems and the timer are static, so they are
 * shared by every instance and outlive each one. Disabling, pausing and quitting all write back
 * through storeOnExit.
 */
#include "Tarnwick/InitScript.h"

#include <nlohmann/json.hpp>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/ProgressBarScript.h"
#include "Tarnwick/SoundBase.h"
#include "platform/AdNetwork.h"
#include "platform/Numbers.h"
#include "platform/Audio.h"
#include "platform/Calendar.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"

namespace Tarnwick {

namespace {

// Each value serves both as the index into the dailyRewarded arrays and, through rewardedKey, as
// the name in the store.
constexpr RewardedAdsType kRewardedTypes[] = {RewardedAdsType::GetLifes, RewardedAdsType::GetGems,
                                              RewardedAdsType::GetGoOn};

plat::Scene* sceneOf(const plat::Component& c) {
    return c.gameObject() && c.gameObject()->scene() ? c.gameObject()->scene() : plat::Scene::current();
}

}  // namespace

const char* rewardedKey(RewardedAdsType type) {
    switch (type) {
        case RewardedAdsType::GetLifes: return "GetLifes";
        case RewardedAdsType::GetGems: return "GetGems";
        case RewardedAdsType::GetGoOn: return "GetGoOn";
    }
    return "GetLifes";
}

const char* boostKey(BoostType type) {
    switch (type) {
        case BoostType::ExtraMoves: return "ExtraMoves";
        case BoostType::Packages: return "Packages";
        case BoostType::Stripes: return "Stripes";
        case BoostType::ExtraTime: return "ExtraTime";
        case BoostType::Bomb: return "Bomb";
        case BoostType::Colorful_bomb: return "Colorful_bomb";
        case BoostType::Hand: return "Hand";
        case BoostType::Random_color: return "Random_color";
        case BoostType::None: break;
    }
    return "";
}

bool rewardedPeriodPassed(const plat::TimeSpan& elapsed, RewardedAdsTime unit) {
    switch (unit) {
        case RewardedAdsTime::Day: return elapsed.wholeDays() >= 1;
        case RewardedAdsTime::Hour: return elapsed.hoursPart() >= 1;
        case RewardedAdsTime::Minute: return elapsed.minutesPart() >= 1;
    }
    return false;
}

// Copies the configured values only. The advert, the rate object and the daily counters start from
// their defaults, so a copy obtains its own in awake. The rules are copied whole, including the
// calls they have counted so far.
InitScript::InitScript(const InitScript& o)
    : ComponentOf(o),
      CapOfLife(o.CapOfLife),
      FirstGems(o.FirstGems),
      TotalTimeForRestLifeHours(o.TotalTimeForRestLifeHours),
      TotalTimeForRestLifeMin(o.TotalTimeForRestLifeMin),
      TotalTimeForRestLifeSec(o.TotalTimeForRestLifeSec),
      adsEvents(o.adsEvents),
      dailyRewardedFrequency(o.dailyRewardedFrequency),
      dailyRewardedFrequencyTime(o.dailyRewardedFrequencyTime),
      ShowRateEvery(o.ShowRateEvery),
      losingLifeEveryGame(o.losingLifeEveryGame) {}

// A key that is absent, or a plain setting of the wrong JSON type, leaves the present value as it
// is, so the defaults in the header survive a partial configuration.
void InitScript::load(const nlohmann::json& props) {
    auto readInt = [&](const char* key, int32_t& into) {
        if (auto it = props.find(key); it != props.end() && it->is_number_integer()) into = it->get<int32_t>();
    };
    auto readFloat = [&](const char* key, float& into) {
        if (auto it = props.find(key); it != props.end() && it->is_number()) into = it->get<float>();
    };
    readInt("CapOfLife", CapOfLife);
    readInt("FirstGems", FirstGems);
    readFloat("TotalTimeForRestLifeHours", TotalTimeForRestLifeHours);
    readFloat("TotalTimeForRestLifeMin", TotalTimeForRestLifeMin);
    readFloat("TotalTimeForRestLifeSec", TotalTimeForRestLifeSec);
    readInt("dailyRewardedFrequency", dailyRewardedFrequency);
    readInt("ShowRateEvery", ShowRateEvery);
    if (auto it = props.find("losingLifeEveryGame"); it != props.end() && it->is_boolean())
        losingLifeEveryGame = it->get<bool>();
    if (auto it = props.find("dailyRewardedFrequencyTime"); it != props.end() && it->is_number_integer()) {
        const int32_t unit = it->get<int32_t>();
        // The cast itself checks nothing, so the range test keeps a number without an enumerator
        // out of the switch in rewardedPeriodPassed.
        if (unit >= 0 && unit <= 2) dailyRewardedFrequencyTime = static_cast<RewardedAdsTime>(unit);
        else plat::Log::warning("InitScript: bad dailyRewardedFrequencyTime, Day kept");
    }
    if (auto it = props.find("adsEvents"); it != props.end() && it->is_array()) {
        // A given array replaces the earlier rules completely; an empty one therefore turns the
        // cadence off.
        adsEvents.clear();
        for (const auto& r : *it) {
            AdEvents e;
            if (r.is_object()) {
                e.gameEvent = static_cast<GameState>(r.value("gameEvent", static_cast<int32_t>(GameState::Win)));
                e.adType = r.value("adType", 0);
                e.everyLevel = r.value("everyLevel", 1);
            }
            // CheckAdsEvents divides by everyLevel, so zero must not get in. With three networks,
            // adType 0 to 2 is accepted and 3 is left out.
            if (!r.is_object() || e.everyLevel <= 0 || e.adType < 0 || e.adType >= kAdNetworks) {
                plat::Log::warning("InitScript: an ads rule is malformed and left out");
                continue;
            }
            adsEvents.push_back(e);
        }
    }
}

void InitScript::awake() {
    targetFrameRate = 60;
    // The most recently awakened instance takes over, which is why onDestroy compares before it
    // clears the pointer.
    Instance = this;
    auto& store = plat::SettingsStore::current();
    RestLifeTimer = store.getFloat("RestLifeTimer", 0);
    DateOfExit = store.getString("DateOfExit");
    Gems = store.getInt("Gems", 0);
    Lifes = store.getInt("Lifes", 0);
    // One key is read in two ways, since it holds either a count or a date. Text that doesn't
    // parse as a date means the limit has not been reached.
    for (RewardedAdsType t : kRewardedTypes) {
        const auto i = static_cast<std::size_t>(t);
        dailyRewardedShown[i] = store.getInt(rewardedKey(t), 0);
        auto date = plat::LocalDateTime::parse(store.getString(rewardedKey(t)));
        dailyRewardedShownDate[i] = date ? *date : plat::LocalDateTime::never();
    }
    // The flag is missing from a new store and so reads as 0. Its spelling is part of the saved
    // data: under another name, existing players would be put back to the starting lives and gems.
    if (store.getInt("Lauched", 0) == 0) {
        Lifes = CapOfLife;
        Gems = FirstGems;
        store.setInt("Lifes", Lifes);
        store.setInt("Gems", Gems);
        store.setInt("Music", 1);
        store.setInt("Sound", 1);
        store.setInt("Lauched", 1);
        store.save();
    }

    plat::Scene* scene = sceneOf(*this);
    plat::GameObject* global = scene ? scene->find("CanvasGlobal") : nullptr;
    // CanvasGlobal marks the stand-alone setup; without it the mini game's canvas is the parent
    // and the volumes below are left alone.
    plat::GameObject* canvas = global ? global : scene ? scene->find("CanvasMiniGame") : nullptr;
    if (scene && !rate) {
        // The rate menu is the stand-alone game's; a hidden stand-in keeps its place.
        plat::GameObject* r = scene->createObject("Rate", canvas);
        r->setActive(false);
        rate = r->ref();
    }
    if (global) {
        // Music and Sound are stored as whole numbers and used directly as volumes, 0 for silent
        // and 1 for full. They default to 0 here, so the first-launch block above has to run
        // earlier for a new player to hear anything.
        if (plat::GameObject* music = scene->find("Music"))
            if (auto* src = music->getComponent<plat::AudioSource>())
                src->volume = static_cast<float>(store.getInt("Music", 0));
        if (SoundBase::Instance) SoundBase::Instance->setVolume(static_cast<float>(store.getInt("Sound", 0)));
    }
    adNetworkOn = {true, false, false};
    // The first rule that fires finds an advert ready, not only the later ones.
    if (!interstitial) {
        interstitial = plat::AdNetwork::current().createInterstitial(
            plat::AdNetwork::unitFor(kAdSlot, plat::AdKind::Interstitial));
        if (interstitial) interstitial->load();
    }
    installPackageHooks();
}

void InitScript::onDisable() { storeOnExit(); }

void InitScript::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InitScript::onApplicationQuit() { storeOnExit(); }

void InitScript::onApplicationPause(bool paused) {
    if (paused) storeOnExit();
}

void InitScript::storeOnExit() {
    auto& store = plat::SettingsStore::current();
    if (RestLifeTimer > 0) store.setFloat("RestLifeTimer", RestLifeTimer);
    store.setInt("Lifes", Lifes);
    // The time is taken anew at each save, so when a pause is followed by a quit the later moment
    // is the one kept.
    DateOfExit = plat::Calendar::current().now().toText();
    store.setString("DateOfExit", DateOfExit);
    store.save();
}

// With a cap of 5, a stored 7 becomes 5 and is saved at once; a value at or below the cap is
// returned without touching the store.
int32_t InitScript::GetLife() {
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        plat::SettingsStore::current().setInt("Lifes", Lifes);
        plat::SettingsStore::current().save();
    }
    return Lifes;
}

void InitScript::SpendBoost(BoostType type) {
    const std::string key = boostKey(type);
    if (key.empty()) return;
    auto& store = plat::SettingsStore::current();
    // A missing key counts as 0, so spending a booster that was never stocked stores -1.
    store.setInt(key, plat::addSaturating(store.getInt(key, 0), -1));
    store.save();
}

// Each rule counts its own matching events: with everyLevel 3 it fires on the 3rd, 6th and 9th.
// The count is kept in memory only and starts again with a newly loaded rule. Rules for networks
// other than 0 are counted but show nothing.
void InitScript::CheckAdsEvents(GameState state) {
    for (AdEvents& rule : adsEvents) {
        if (rule.gameEvent != state) continue;
        rule.calls += 1;
        // Tested again because adsEvents is public and can be filled without going through load.
        if (rule.everyLevel <= 0 || rule.calls % rule.everyLevel != 0) continue;
        if (rule.adType == 0 && adNetworkOn[0]) showInterstitial();
    }
}

void InitScript::showInterstitial() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    // Asked for again either way, so a failed load gets another try.
    interstitial = plat::AdNetwork::current().createInterstitial(
        plat::AdNetwork::unitFor(kAdSlot, plat::AdKind::Interstitial));
    if (interstitial) interstitial->load();
}

// With a frequency of 3, the first two calls store 1 and 2, and the third stores the current time;
// all three return false. Later calls return true until the period has passed, and the first one
// after that starts over with a count of 1. Asking is therefore not free: call it once per advert
// about to be shown.
bool InitScript::RewardedReachedLimit(RewardedAdsType type) {
    if (dailyRewardedFrequency == 0) return false;
    auto& store = plat::SettingsStore::current();
    const std::string key = rewardedKey(type);
    const auto i = static_cast<std::size_t>(type);
    // The key holds the count, or the time the cap was reached.
    int32_t count = store.getInt(key, 0);
    if (auto since = plat::LocalDateTime::parse(store.getString(key))) {
        if (!rewardedPeriodPassed(plat::Calendar::current().now() - *since, dailyRewardedFrequencyTime)) return true;
        count = 0;
        // Writing a number replaces the saved date, so the next call goes back to counting.
        store.setInt(key, 0);
        dailyRewardedShownDate[i] = plat::LocalDateTime::never();
    }
    if (count >= dailyRewardedFrequency) return true;
    count += 1;
    dailyRewardedShown[i] = count;
    store.setInt(key, count);
    if (count >= dailyRewardedFrequency) {
        dailyRewardedShownDate[i] = plat::Calendar::current().now();
        // Must follow the setInt above, because both use the same key and the date has to be what
        // remains.
        store.setString(key, dailyRewardedShownDate[i].toText());
    }
    store.save();
    return false;
}

// The hooks capture nothing and look up the holder at call time, so they stay valid when an
// instance is destroyed or replaced. While a holder is absent, its hook does nothing.
void InitScript::installPackageHooks() {
    auto& h = GameHooks::get();
    h.checkAdsEvents = [](GameState s) {
        if (Instance) Instance->CheckAdsEvents(s);
    };
    h.playSound = [](const std::string& field) {
        if (SoundBase::Instance) SoundBase::Instance->play(field);
    };
    h.progressBarInit = [] {
        if (ProgressBarScript::Instance) ProgressBarScript::Instance->InitBar();
    };
    h.progressBarUpdate = [](float x) {
        if (ProgressBarScript::Instance) ProgressBarScript::Instance->UpdateDisplay(x);
    };
}

// Clears only what outlives an instance. The installed hooks stay in place and find no Instance
// until the next awake.
void InitScript::resetStatics() {
    Instance = nullptr;
    Lifes = Gems = 0;
    RestLifeTimer = 0;
    DateOfExit.clear();
    targetFrameRate = 0;
}

}  // namespace Tarnwick
