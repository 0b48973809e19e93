/*
 * Converts targets to names and back; the lookup by name compares against targetName, so the
 * spellings stand in one place.
 */
#include "Tarnwick/Enums.h"

namespace Tarnwick {

const char* targetName(Target t) {
    switch (t) {
        case Target::SCORE: return "SCORE";
        case Target::COLLECT: return "COLLECT";
        case Target::INGREDIENT: return "INGREDIENT";
        case Target::BLOCKS: return "BLOCKS";
    }
    return "SCORE";
}

std::optional<Target> targetFromName(const std::string& name) {
    // A target left out of this list could not be found by name.
    for (Target t : {Target::SCORE, Target::COLLECT, Target::INGREDIENT, Target::BLOCKS})
        if (name == targetName(t)) return t;
    return std::nullopt;
}

}  // namespace Tarnwick
