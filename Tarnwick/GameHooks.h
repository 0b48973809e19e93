#pragma once
// The only doors from the match-3 package into the rest of the game. The game
// sets them when it wires the minigame; until then they hold safe defaults
// (a work game on a phone, no sound, no ads).
#include <functional>
#include <string>

#include "Tarnwick/Enums.h"
#include "Tarnwick/WorkFacts.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace Tarnwick {

struct GameHooks {
    // True while the board runs as the day's work.
    std::function<bool()> workGame = [] { return true; };
    // 1 for a tablet, 0 for a phone.
    std::function<int32_t()> deviceType = [] { return 0; };
    // The package's interstitial cadence, told of every state change.
    std::function<void(GameState)> checkAdsEvents = [](GameState) {};
    // A pointer position in screen pixels to a point in the board plane (z 0);
    // by default through the scene's main camera, as the board is seen.
    std::function<plat::Vec3(plat::Vec2f)> screenToWorld = mainCameraPoint;
    // One-shot sound by the sound holder's name ("wrongMatch", "block_destroy").
    std::function<void(const std::string&)> playSound = [](const std::string&) {};
    // Progress bar of the minigame HUD: re-initialised on new stars, filled 0..1.
    std::function<void()> progressBarInit = [] {};
    std::function<void(float)> progressBarUpdate = [](float) {};

    // --- the day cycle's side of a work game ---
    // The player's job, as a lost game judges it.
    std::function<WorkFacts()> workFacts = [] { return WorkFacts{}; };
    // Books one loss of a failed work game on the player.
    std::function<void(const JobPenalty&)> applyPenalty = [](const JobPenalty&) {};
    // Pays the level's money and takes the player back to the city.
    std::function<void(double pay, bool workDone, int32_t target)> finishMiniGame = [](double, bool, int32_t) {};
    // The hero's animation beside the board ("Victory_1", "Defeat").
    std::function<void(const std::string&)> heroAnimation = [](const std::string&) {};
    // The minigame HUD panel of the game's interface.
    std::function<void(bool)> showMiniGameHud = [](bool) {};
    std::function<void()> backMyGameAction = [] {};
    std::function<void()> updateIndicators = [] {};
    // The scene's one-second clock the time countdown follows.
    std::function<double()> sceneClock = [] { return plat::Time::time; };

    static GameHooks& get();
    // The point of the board plane under a screen point of the main camera;
    // the screen point itself when there is no camera.
    static plat::Vec3 mainCameraPoint(plat::Vec2f screen);
    // Back to the defaults (tests).
    static void reset();
};

}  // namespace Tarnwick
