#pragma once
// A check of what the running work level's target icons show, for scripts
// and tests: each live target shows on its own icon, inside the screen, what
// is still to get (a check once it is done).
#include <optional>
#include <string>

namespace Tarnwick {

// Why the icons do not show the live targets, or none when they do; with
// `someCollected`, also when no target has gone down yet. Logs "targets: ..."
// (each icon and its count) when they pass.
std::optional<std::string> targetIconsProblem(int screenWidth, int screenHeight, bool someCollected);

}  // namespace Tarnwick
