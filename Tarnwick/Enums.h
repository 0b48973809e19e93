#pragma once
// The match-3 package's small enumerations. Values are the level text's digits
// and the numbers the targets data uses, so they are fixed.
#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick {

enum class Target : int32_t { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };
enum class LIMIT : int32_t { MOVES = 0, TIME = 1 };

enum class SquareTypes : int32_t {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,
    UNDESTROYABLE = 6,
    THRIVING = 7,
};

enum class ItemsTypes : int32_t {
    NONE = 0,
    VERTICAL_STRIPPED = 1,
    HORIZONTAL_STRIPPED = 2,
    PACKAGE = 3,
    BOMB = 4,
    INGREDIENT = 5,
};

enum class FindSeparating : int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

enum class CollectItems : int32_t { None = 0, Item1, Item2, Item3, Item4, Item5, Item6 };
enum class Ingredients : int32_t { None = 0, Ingredient1 = 1, Ingredient2 = 2 };

enum class GameState : int32_t {
    Map = 0,
    PrepareGame = 1,
    Playing = 2,
    Highscore = 3,
    GameOver = 4,
    Pause = 5,
    PreWinAnimations = 6,
    Win = 7,
    WaitForPopup = 8,
    WaitAfterClose = 9,
    BlockedGame = 10,
    Tutorial = 11,
    PreTutorial = 12,
    WaitForPotion = 13,
    PreFailed = 14,
    RegenLevel = 15,
};

enum class BoostType : int32_t {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    None = 8,
};

// Plain item colours the sprite set has (CollectItems Item1..Item6).
inline constexpr int32_t kItemColorCount = 6;
// Colour codes of the two items that have no plain colour.
inline constexpr int32_t kBombColor = 555;
inline constexpr int32_t kIngredientColor = 1000;

const char* targetName(Target t);
std::optional<Target> targetFromName(const std::string& name);

}  // namespace Tarnwick
