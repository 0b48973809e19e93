#pragma once
// Sounds made from a description (assets/sounds/sounds.json): each clip is
// a few voices (a wave, a pitch or a sweep, an envelope) and note sequences,
// rendered to mono samples when the game loads them.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class Mixer;

namespace synth {

// One clip's samples at `rate`; a bad entry is logged and left out.
std::vector<float> render(const nlohmann::json& clip, int rate);
// Every clip of a bank into the mixer; the number of clips added.
int loadBank(const nlohmann::json& bank, Mixer& into);
// A note name ("A4", "C#5", "Eb3") in Hz; 0 when it is not one.
float noteHz(const std::string& name);

}  // namespace synth
}  // namespace plat
