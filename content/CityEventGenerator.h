#pragma once
// Fills the day's city events. Generating only proposes: the event itself is
// filled, but what it would change elsewhere (company flags, closed days,
// the price trend, the hero's announcement) is returned and applied only when
// the night accepts the event, so a dropped repeat leaves no trace.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/DataGame.h"
#include "content/Enums.h"
#include "content/Job.h"
#include "platform/OrderedDict.h"

namespace plat {
class GameObject;
}
class Company;
class PointsSource;

// A place of the city as the generator sees it.
struct EventPlace {
    std::string idBuild;
    typeBuilds typeBuild = typeBuilds::none;
    int32_t levelBuild = 1;
};

// Everything the generator reads, handed in by the night.
struct EventWorld {
    int32_t day = 1;
    int32_t points_criminal = 0;
    std::vector<EventPlace> places;  // the places under "BuildingsActive", in order
    const plat::OrderedDict<std::string, std::shared_ptr<Company>>* companies = nullptr;
    std::shared_ptr<Job> job;  // null or blank (empty id) when jobless
    const plat::OrderedDict<std::string, std::shared_ptr<Car>>* cars = nullptr;
};

// An audit, raid or news item waiting to hit its company.
struct CompanyIncident {
    std::shared_ptr<Company> company;
    typeEvent type = typeEvent::none;
    std::optional<int32_t> daysClosed;
    double stockTrend = 0;
};

struct HeroAnnouncement {
    std::string text;
    std::string title;
};

struct EventProposal {
    std::shared_ptr<CityEvent> event;
    bool result = true;  // false: the draw failed; unnamed but true also means not made
    std::optional<CompanyIncident> incident;
    std::optional<HeroAnnouncement> announcement;

    bool made() const { return result && event && !event->nameEvent.empty(); }
};

// The hero's bubble: (text, title).
using AnnounceText = std::function<void(const std::string& text, const std::string& title)>;

class CityEventGenerator {
public:
    CityEventGenerator() = delete;

    // Level 1..10 from the sum of the eight skill points that count.
    static int32_t levelForPoints(int64_t pointsSum);
    static int32_t getCurrentLevelEvent(const PointsSource& myPlayer);

    // The places under the scene's "BuildingsActive" object, in child order;
    // a child without a place component is skipped. Null gives none.
    static std::vector<EventPlace> placesUnder(const plat::GameObject* buildingsActive);

    // Fills `event` (type and level set by the caller) and proposes its side effects.
    static EventProposal generateEvent(const std::shared_ptr<CityEvent>& event, const EventWorld& world);
    // Applies a made proposal: the company changes and the hero's announcement.
    static void acceptEvent(const EventProposal& proposal, const AnnounceText& announce);

    // A car for sale no stronger than the level's cap; null when there is none.
    static std::shared_ptr<Car> getCarForRace(int32_t level,
                                              const plat::OrderedDict<std::string, std::shared_ptr<Car>>& cars);
    static std::string getRandomPoints();
    // The mood or food bonus of a free event from its draw n (30..59): n / 100
    // in single precision, to one decimal half to even, back to percent.
    static float indicatorBonusFromDraw(int32_t n);
    // (text, positive, 0). Day 2 only draws good news.
    static std::tuple<std::string, bool, int32_t> getRandomNews(int32_t day);
};
