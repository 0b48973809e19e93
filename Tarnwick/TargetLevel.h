#pragma once
// A level's targets data ("Targets/Level" + n): a JSON list of target records.
//   { "targets": [ { "type": "COLLECT", "icon": "item_2", "color": 2,
//                    "targetCount": 12, "countCollected": 0 } ] }
#include <optional>
#include <string>
#include <vector>

#include "Tarnwick/TargetObject.h"

namespace Tarnwick {

class TargetLevel {
public:
    std::vector<TargetObject> targets;

    // Null (and the reason in `error`) when the data is missing or malformed.
    static std::optional<TargetLevel> load(const std::string& resource, std::string* error = nullptr);
    static std::optional<TargetLevel> parse(const std::string& json, std::string* error = nullptr);
};

}  // namespace Tarnwick
