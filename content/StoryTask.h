#pragma once
// One step of the new-player tutorial. Not saved: the player keeps only the
// current step number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StoryTask {
    int32_t number = 0;
    std::optional<std::string> id;  // never set
    std::optional<std::string> title;
    std::vector<std::string> textOfTask;
    std::optional<std::string> namePointTaskOnMap;
    bool done = false;
    std::optional<std::string> idHuman;
    double moneyBonusForDone = 0;
};
