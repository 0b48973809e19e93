#pragma once
// One row of the downloaded rich list.
#include <cstdint>
#include <string>

struct PlayerScore {
    std::string username;
    int32_t score = 0;

    PlayerScore() = default;
    PlayerScore(std::string username_, int32_t score_) : username(std::move(username_)), score(score_) {}
};
