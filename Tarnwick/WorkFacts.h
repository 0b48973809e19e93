#pragma once
// What a work game needs to know of the player's job, and a loss it books.
#include <cstdint>
#include <string>

#include "content/Enums.h"

namespace Tarnwick {

struct WorkFacts {
    double profitDay = 0;                   // the job's day pay; 0 without a job
    ::lineOfWork line = ::lineOfWork::none;
    bool sideJob = false;                   // started by a side-job city event
    ::typeEvent eventType = ::typeEvent::none;
    std::string playerName;
};

struct JobPenalty {
    std::string indicator;  // "emotions", "energy", "health" or the skill "points_popularity"
    float amount = 0;       // added to it (negative)
    std::string infoText;   // queued for the player when not empty
    std::string infoTitle;
    bool operator==(const JobPenalty&) const = default;
};

}  // namespace Tarnwick
