#pragma once
// What a work game needs to know of the player's job, and a loss it books.
// The game fills these in through its hooks; the package keeps its own kinds
// so that it stands on the platform alone.
#include <cstdint>
#include <string>

namespace Tarnwick {

// The job's line of work, as far as a lost day tells them apart.
enum class WorkLine : int32_t { none, sport, criminal, other };

// The city event behind a side job, as far as a lost day tells them apart.
enum class SideJobEvent : int32_t { none, showBusiness, politics, other };

struct WorkFacts {
    double profitDay = 0;  // the job's day pay; 0 without a job
    WorkLine line = WorkLine::none;
    bool sideJob = false;  // started by a side-job city event
    SideJobEvent eventType = SideJobEvent::none;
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
