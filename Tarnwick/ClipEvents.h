#pragma once
// What the board's animation data promises: whether a state's clip ends by
// calling an operation. Without that promise the board does not wait for it,
// so missing animation data can never leave a board stuck.
#include <string>

namespace plat {
class Animator;
}

namespace Tarnwick {

inline constexpr const char* kClipData = "animation/match3_clips.json";

bool clipCalls(const plat::Animator* animator, const std::string& state, const std::string& operation);
// Length of a clip of the board's data, or `fallback` when it is not there.
float clipLength(const std::string& clip, float fallback);

}  // namespace Tarnwick
