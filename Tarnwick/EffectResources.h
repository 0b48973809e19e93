#pragma once
// The effect objects the board clones from its resources (Prefabs/Effects/...).
namespace Tarnwick {

inline constexpr const char* kFireworkEffect = "Prefabs/Effects/Firework";  // a package's or booster's burst
inline constexpr const char* kReplaceEffect = "Prefabs/Effects/Replace";    // an item taken by a colour bomb
inline constexpr const char* kStripesEffect = "Prefabs/Effects/Stripes";    // a striped item's beam

}  // namespace Tarnwick
