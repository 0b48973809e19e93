#pragma once
// Every key the game keeps in the settings store, spelled as stored. A
// missing key reads as 0, 0.0 or the empty text.


namespace SettingsKeys {

// First start of the app: seeded once, then never again.
inline constexpr const char* firstLaunchGame = "firstLaunchGame";  // int 0/1
inline constexpr const char* soundLevel = "soundLevel";            // float 0..1
inline constexpr const char* detailedGraphics = "detailedGraphics";  // int 0/1

// The saved player: 1 once a player is made, 0 from a new-game confirm.
inline constexpr const char* firstLaunch = "firstLaunch";  // int 0/1

// The new hero, from the name entry and the skin picker.
inline constexpr const char* namePlayer = "namePlayer";      // string
inline constexpr const char* namePlayerID = "namePlayerID";  // string, the rich-list id
inline constexpr const char* skinId = "skinId";              // string
inline constexpr const char* headId = "headId";              // string
inline constexpr const char* idHairstyle = "idHairstyle";    // string
inline constexpr const char* idBeard = "idBeard";            // string
inline constexpr const char* sex = "sex";                    // int, written 1, read by nothing
inline constexpr const char* day = "day";                    // int, read by nothing
inline constexpr const char* dayWeek = "dayWeek";            // int, read by nothing

inline constexpr const char* CompleteAllTargets_1 = "CompleteAllTargets_1";  // int, read by nothing
inline constexpr const char* CompleteAllTargets_2 = "CompleteAllTargets_2";
inline constexpr const char* CompleteAllTargets_3 = "CompleteAllTargets_3";

// Shared with the minigame package.
inline constexpr const char* OpenLevel = "OpenLevel";        // int, the level to play
inline constexpr const char* Bomb = "Bomb";                  // int, booster stock
inline constexpr const char* Random_color = "Random_color";  // int, booster stock
inline constexpr const char* ExtraMoves = "ExtraMoves";      // int, booster stock

// A work-day level not yet finished: its pay target and the day it belongs
// to, so a game closed during it plays the day again after Continue.
inline constexpr const char* workDayPay = "workDayPay";  // int, 0 or missing: none open
inline constexpr const char* workDayOf = "workDayOf";    // int, MyPlayer.day

// Deployment configuration of the rich list (also from the environment).
// The write code is read, never written back, logged or shown.
inline constexpr const char* richListUrl = "richListUrl";
inline constexpr const char* richListPrivateCode = "richListPrivateCode";
inline constexpr const char* richListPublicCode = "richListPublicCode";

// Deployment configuration of the title menu's links.
inline constexpr const char* feedbackAddress = "feedbackAddress";
inline constexpr const char* otherGamesUrl = "otherGamesUrl";

}  // namespace SettingsKeys
