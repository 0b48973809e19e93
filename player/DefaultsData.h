#pragma once
// The game's fixed settings and developer switches. Most are read by nothing
// and kept because the game has always carried them.
#include <cstdint>
#include <string>

// Screen orientation the game was laid out for.
enum class modeScreen : int32_t {
    horizontal = 0,
    vertical = 1,
};

class DefaultsData {
public:
    static inline ::modeScreen modeScreen = ::modeScreen::horizontal;
    static inline int32_t firstLaunchValue = 0;
    static inline bool backgroundMusic = false;
    // Factor on every place's purchase price.
    static inline double coefPriceRealty = 0.8;
    static inline double priceForHealing = 1000;
    static inline double standartTankCar = 60;
    static inline double standartPriceFuel = 1.0;

    // Developer switches, all off in play.
    static inline bool testModeScreens = false;
    static inline bool testModeScreen_1 = false;
    static inline bool testModeScreen_2 = false;
    static inline bool testModeScreen_3 = false;
    // Every load adds a large sum and fixed points.
    static inline bool testModeGame = false;
    // The ad components keep the ad network's public test units.
    static inline bool testModeAds = false;

    static inline std::string leaderboard_id_ios = "quenmark.forbes";
    static inline bool loginSuccessful_ios = false;

    // Reads "firstLaunch"; on a first launch marks it and starts the day counters.
    // Nothing calls it.
    static void firstLaunch();
};
