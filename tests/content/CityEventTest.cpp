/*
 * Exercises how city events are drawn, filled in and applied to companies. A typical test makes a
 * request holding only an id, a type and a level, passes it with an EventWorld to generateEvent,
 * then reads the outcome from two places: the request, which is filled in place, and the returned
 * EventProposal, which carries any pending incident and announcement. Company changes are expected
 * only once acceptEvent receives that proposal. The fixture seeds the shared random generator and
 * points the world at its tables, so the tests mostly assert ranges and sets of outcomes. The
 * plain TEST cases cover static helpers without that world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/CityEventGenerator.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Reflect.h"
#include "player/MyPlayer.h"

namespace {

using Companies = plat::OrderedDict<std::string, std::shared_ptr<Company>>;

// Every other field keeps its default, so a name or amount found later must have come from the
// generator. Callers hold on to the pointer because generateEvent writes into this same object.
std::shared_ptr<CityEvent> request(typeEvent type, int32_t level) {
    auto e = std::make_shared<CityEvent>();
    e->id = "event_0";
    e->type = type;
    e->level = level;
    return e;
}

// Sets identity only. As built, the company is not owned and has no shares, so it is a candidate
// for neither audits nor news until a test adds what it needs.
std::shared_ptr<Company> company(const std::string& id, const std::string& idBuild, const std::string& name) {
    auto c = std::make_shared<Company>();
    c->id = id;
    c->idBuild = idBuild;
    c->name = name;
    return c;
}

// Owns the companies table and the world that points at it, so a test can change the table, the
// day or the places between two draws.
class CityEvents : public testing::Test {
protected:
    void SetUp() override {
        // The generator is shared by the whole process. Without a fixed seed the draws here would
        // depend on which tests ran earlier.
        plat::Random::global().seed(4242);
        DataGame::loadCars();
        // The world holds plain addresses, so rows added or removed later are seen without
        // refreshing it. Some tests set one of these to nullptr to stand for a missing table.
        world.cars = &DataGame::dict_Cars;
        world.companies = &companies;
    }
    // The car table is static and outlives the fixture, so it is emptied to keep its rows out of
    // other tests.
    void TearDown() override { DataGame::dict_Cars = {}; }

    // Builds a company that qualifies for audits and raids, with the profit that the expected
    // bribes are worked out from. The returned pointer is the object in the table, so a flag set
    // through it is visible to the next draw. The id is fixed, so tests that loop clear the table
    // first.
    std::shared_ptr<Company> owned(const std::string& name = "Omega", double profit = 1000) {
        auto c = company("company_36", "build_office_1", name);
        c->myCompany = true;
        c->profit = profit;
        c->countStocksTotal = 5000000;
        companies.set(c->id, c);
        return c;
    }

    Companies companies;
    EventWorld world;
};

}  // namespace

TEST(CityEventRecord, NewEventAndSavedFieldOrder) {
    std::string names;
    // Joins the field names with single spaces, adding the separator only once something is in the
    // string. Comparing one string pins both the set of fields and their order, so adding,
    // renaming or moving a field fails here.
    plat::forEachField<CityEvent>([&](const auto& f) { names += (names.empty() ? "" : " ") + std::string(f.name); });
    EXPECT_EQ(names,
              "id idImage nameEvent description idPoint idCompany carRace type mode audit_tax audit_fire "
              "audit_immigration bandit_raid level needMoney needPetrol bonus_money bonus_energy bonus_emotions "
              "bonus_food bonus_petrol bonus_moves bonus_eggs bonus_bombs dict_bonus_points");
    const CityEvent e;
    EXPECT_TRUE(e.nameEvent.empty() && e.idPoint.empty() && e.dict_bonus_points.empty());
    EXPECT_EQ(e.carRace, nullptr);
    EXPECT_EQ(e.type, typeEvent::none);
    EXPECT_EQ(e.mode, modeEvent::none);
}

TEST(CityEventLevel, BandsOfThePointsSum) {
    // The pairs sit on both sides of each threshold, for example 14 gives level 1 and 15 gives
    // level 2. The last two cover a sum beyond 32 bits, which stays at level 10, and a negative
    // sum, which falls to level 1.
    const std::pair<int64_t, int32_t> cases[] = {
        {0, 1},    {14, 1},   {15, 2},   {29, 2},    {30, 3},    {59, 3},    {60, 4},
        {89, 4},   {90, 5},   {149, 5},  {150, 6},   {299, 6},   {300, 7},   {599, 7},
        {600, 8},  {1199, 8}, {1200, 9}, {2499, 9},  {2500, 10}, {int64_t{1} << 40, 10}, {-5, 1},
    };
    for (auto [sum, level] : cases) EXPECT_EQ(CityEventGenerator::levelForPoints(sum), level) << sum;
}

TEST(CityEventLevel, CountsTheEightPointsThatMatter) {
    MyPlayer p;
    // Either of these 1000s alone would give level 8, so the level 1 expected below proves that
    // both are left out of the sum.
    p.points_IT = 1000;  // not counted
    p.points_cooking = 1000;
    // Seven counted fields at 2 make 14, the last total of level 1, so a single point in
    // points_totalWork is enough to show that it counts too.
    p.points_strenght = 2;
    p.points_intellect = 2;
    p.points_criminal = 2;
    p.points_business = 2;
    p.points_charm = 2;
    p.points_popularity = 2;
    p.points_sport = 2;
    p.points_totalWork = 0;
    EXPECT_EQ(CityEventGenerator::getCurrentLevelEvent(p), 1);  // 14
    p.points_totalWork = 1;
    EXPECT_EQ(CityEventGenerator::getCurrentLevelEvent(p), 2);  // 15
    // The two maxima add up to 4294967294. Wrapped to 32 bits that would be -2, and with the other
    // 11 points the total would be 9, giving level 1 instead of 10.
    p.points_business = 2147483647;  // the sum does not wrap
    p.points_charm = 2147483647;
    EXPECT_EQ(CityEventGenerator::getCurrentLevelEvent(p), 10);
}

TEST_F(CityEvents, RaceValuesByLevel) {
    struct Case {
        int32_t level;
        double prize, stake, petrol;
        bool popularity;
        float hpCap;
    };
    // The rows follow a pattern: the stake is half the prize, petrol is the level halved and
    // rounded down (level 7 needs 3), and the popularity point starts at level 5. The prize is 500
    // per level up to level 4 and 1000 per level from there on.
    const Case cases[] = {
        {1, 500, 250, 0, false, 100},    {2, 1000, 500, 1, false, 150},  {3, 1500, 750, 1, false, 200},
        {4, 2000, 1000, 2, false, 250},  {5, 5000, 2500, 2, true, 300},  {6, 6000, 3000, 3, true, 400},
        {7, 7000, 3500, 3, true, 510},   {8, 8000, 4000, 4, true, 600},  {9, 9000, 4500, 4, true, 750},
        {10, 10000, 5000, 5, true, 1000},
    };
    const std::set<std::string> starts = {"Race1_Start", "Race2_Start", "Race3_Start"};
    for (const Case& k : cases) {
        auto e = request(typeEvent::race, k.level);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        ASSERT_TRUE(p.made()) << "level " << k.level;
        EXPECT_EQ(e->nameEvent, "Street Race");
        EXPECT_EQ(e->description,
                  "To participate in the race, you need to come by car. Whoever wins takes the winnings!");
        EXPECT_EQ(e->bonus_money, k.prize) << "level " << k.level;
        EXPECT_EQ(e->needMoney, k.stake) << "level " << k.level;
        EXPECT_EQ(e->needPetrol, k.petrol) << "level " << k.level;
        // Reading with a default of 0 lets the same check cover levels where the key was never
        // added.
        EXPECT_EQ(e->dict_bonus_points.get("points_popularity", 0), k.popularity ? 1 : 0) << "level " << k.level;
        EXPECT_TRUE(starts.count(e->idPoint)) << e->idPoint;
        ASSERT_NE(e->carRace, nullptr);
        EXPECT_GT(e->carRace->price, 0);
        // The opponent is drawn, so only the cap for the level can be checked, not one particular
        // car.
        EXPECT_LE(e->carRace->hp, k.hpCap);
        // Both sides are shared pointers, so equality means the same object and not merely equal
        // fields.
        EXPECT_EQ(e->carRace, DataGame::dict_Cars.at(*e->carRace->idCar)) << "the catalogue row itself";
        EXPECT_FALSE(p.incident.has_value());
    }
}

TEST_F(CityEvents, LevelOneOpponentsAreTheWeakCarsForSale) {
    const std::set<std::string> allowed = {"Car_1A", "Car_1B", "Car_3B", "Car_3C"};
    std::set<std::string> seen;
    // If the four cars are drawn evenly, the chance of missing a given one in 200 draws is 0.75 to
    // the power 200, about 1e-25. The set comparison therefore catches a missing car as well as an
    // unwanted one.
    for (int i = 0; i < 200; ++i) {
        auto car = CityEventGenerator::getCarForRace(1, DataGame::dict_Cars);
        ASSERT_NE(car, nullptr);
        seen.insert(*car->idCar);
    }
    EXPECT_EQ(seen, allowed);
}

TEST_F(CityEvents, RaceWithoutAnOpponentIsNoEvent) {
    // Levels run from 1 to 10, so these fall just outside or below the range. No car is found, and
    // the request must come back without a name or a prize.
    for (int32_t level : {0, 11, -1}) {
        EXPECT_EQ(CityEventGenerator::getCarForRace(level, DataGame::dict_Cars), nullptr) << level;
        auto e = request(typeEvent::race, level);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        EXPECT_FALSE(p.made()) << level;
        EXPECT_TRUE(e->nameEvent.empty());
        EXPECT_EQ(e->bonus_money, 0);
    }
    // A missing car table at a valid level must end in the same refusal.
    world.cars = nullptr;
    EXPECT_FALSE(CityEventGenerator::generateEvent(request(typeEvent::race, 3), world).made());
}

TEST_F(CityEvents, AuditsAndRaidProposeWithoutTouchingTheCompany) {
    struct Case {
        typeEvent type;
        const char* name;
        const char* hint;
        double bribe;  // profit 1000 at level 5
        bool closes;
        int32_t trendMin, trendMax;
        // A pointer to member lets one loop body check a different flag for each kind of incident.
        bool Company::*flag;
    };
    // The bribes fit profit x kind factor x (1 + level / 10). At level 5 with profit 1000 the tax
    // audit costs 1000 x 1.5 x 1.5 = 2250, and the other kinds use factors of 1.25, 1.75 and 2 in
    // place of the first 1.5.
    const Case cases[] = {
        {typeEvent::company_tax, "Tax audit", "The company needs a Tax upgrade.", 2250, true, 90, 98,
         &Company::taxAudit},
        {typeEvent::company_fire, "Fire inspection", "The company needs a Fire upgrade.", 1875, true, 90, 98,
         &Company::fireInspection},
        {typeEvent::company_immigration, "Immigration inspection", "The company needs a HR department.", 2625, true,
         90, 98, &Company::immigrationInsperction},
        {typeEvent::company_criminal, "Bandit raid", "The company needs a Security service or criminal points 50.",
         3000, false, 95, 98, &Company::banditRaid},
    };
    for (const Case& k : cases) {
        // A fresh company is needed each turn, because the flag set by the previous acceptance
        // would keep the old one out of the draw.
        companies.clear();
        auto c = owned();
        auto e = request(k.type, 5);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        ASSERT_TRUE(p.made()) << k.name;
        EXPECT_EQ(e->nameEvent, k.name);
        EXPECT_EQ(e->idCompany, "company_36");
        EXPECT_EQ(e->idPoint, "build_office_1");
        EXPECT_EQ(e->needMoney, k.bribe) << k.name;
        ASSERT_TRUE(p.incident && p.announcement);
        const std::string hint = "\n" + GlobalFunctions::getFormattedString(k.hint, 0, "red");
        // The hint about the protecting upgrade goes into the event description only, on its own
        // line. The announcement text stays without it.
        EXPECT_EQ(e->description, p.announcement->text + hint);
        EXPECT_EQ(p.announcement->title, std::string(k.name) + " (Omega)");
        if (k.closes) {
            ASSERT_TRUE(p.incident->daysClosed);
            const int32_t days = *p.incident->daysClosed;
            EXPECT_GE(days, 1);
            EXPECT_LE(days, 5);
            // The ending is a space, the digits and the six characters of " days!", hence 7 plus
            // the digit count. For 3 days the last 8 characters are compared with " 3 days!".
            EXPECT_EQ(p.announcement->text.substr(p.announcement->text.size() - 7 - std::to_string(days).size()),
                      " " + std::to_string(days) + " days!");
            // A reverse search limited to position 0 can match only at the very start, so this is
            // a prefix test.
            EXPECT_EQ(p.announcement->text.rfind("During the ", 0), 0u);
        } else {
            EXPECT_FALSE(p.incident->daysClosed);
            EXPECT_EQ(p.announcement->text,
                      "There was a bandit raid on your company. You can pay a bribe or lose part of the stocks.");
        }
        // Trends lie around 100, and the news test below counts anything above it as a rise. All
        // four incidents stay under 100, so each one pushes the price down.
        EXPECT_GE(p.incident->stockTrend, k.trendMin);
        EXPECT_LE(p.incident->stockTrend, k.trendMax);

        // Nothing has happened to the company until the night accepts the event.
        EXPECT_FALSE((*c).*k.flag);
        EXPECT_EQ(c->daysClosed, 0);
        EXPECT_EQ(c->stockTrend, 0);
        // Collecting the messages, instead of just noting that one arrived, lets the size check
        // prove that acceptance speaks exactly once.
        std::vector<std::pair<std::string, std::string>> said;
        CityEventGenerator::acceptEvent(p, [&](const std::string& t, const std::string& title) {
            said.emplace_back(t, title);
        });
        EXPECT_TRUE((*c).*k.flag) << k.name;
        // A raid carries no number of closed days, so the company has to stay open with 0.
        EXPECT_EQ(c->daysClosed, p.incident->daysClosed.value_or(0));
        EXPECT_EQ(c->stockTrend, p.incident->stockTrend);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].second, p.announcement->title);
    }
}

TEST_F(CityEvents, TaxAuditDescriptionText) {
    owned();
    auto e = request(typeEvent::company_tax, 1);
    const EventProposal p = CityEventGenerator::generateEvent(e, world);
    ASSERT_TRUE(p.made());
    // The number of days is drawn, so it is read back from the incident. This ties the sentence
    // shown to the player to the closure that acceptance applies.
    EXPECT_EQ(p.announcement->text,
              "During the verification of documents, the tax audit found violations. You can pay a bribe or your "
              "company will be closed for a " +
                  std::to_string(*p.incident->daysClosed) + " days!");
    EXPECT_EQ(e->needMoney, 1650);  // 1000 x 1.5 x 1.1
}

TEST_F(CityEvents, ProtectedOrBusyCompaniesRefuseTheDraw) {
    struct Case {
        typeEvent type;
        // Null in the rows where the player's criminal points, and not a flag on the company, keep
        // the bandits away.
        bool Company::*guard;
        int32_t criminal;
    };
    const Case cases[] = {
        {typeEvent::company_tax, &Company::taxUpgrade, 0},
        {typeEvent::company_fire, &Company::fireUpgrade, 0},
        {typeEvent::company_immigration, &Company::hrUpgrade, 0},
        {typeEvent::company_criminal, &Company::securityUpgrade, 0},
        {typeEvent::company_criminal, nullptr, 50},
        {typeEvent::company_criminal, nullptr, 400},
        {typeEvent::company_tax, &Company::banditRaid, 0},  // a raid pending already
        {typeEvent::company_criminal, &Company::banditRaid, 0},
    };
    for (const Case& k : cases) {
        companies.clear();
        auto c = owned();
        if (k.guard) (*c).*k.guard = true;
        world.points_criminal = k.criminal;
        auto e = request(k.type, 3);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        // The result is false here even though an owned company exists. With no candidate at all,
        // as in the next test, it is true with an unnamed event, so a caller must tell these two
        // cases apart.
        EXPECT_FALSE(p.result) << static_cast<int>(k.type) << " criminal " << k.criminal;
        EXPECT_TRUE(e->nameEvent.empty() && e->idCompany.empty() && e->needMoney == 0);
        EXPECT_FALSE(p.incident || p.announcement);
    }
    companies.clear();
    owned();
    // 49 is the last value that gives no protection, one below the 50 refused above. It also
    // proves that the refusals were not caused by the setup itself.
    world.points_criminal = 49;
    EXPECT_TRUE(CityEventGenerator::generateEvent(request(typeEvent::company_criminal, 3), world).made());
}

TEST_F(CityEvents, NoCompanyToAuditLeavesTheEventUnnamed) {
    // Neither company may be drawn: this one has an audit pending, which rules it out for all four
    // types and not just for tax, and the other belongs to someone else.
    auto c = owned();
    c->taxAudit = true;  // not a candidate any more
    companies.set("company_1", company("company_1", "build_carDealirship_1", "Europe Drive"));  // not owned
    for (typeEvent t : {typeEvent::company_tax, typeEvent::company_fire, typeEvent::company_immigration,
                        typeEvent::company_criminal}) {
        auto e = request(t, 2);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        EXPECT_TRUE(p.result);
        EXPECT_FALSE(p.made());
        EXPECT_TRUE(e->nameEvent.empty());
    }
    world.companies = nullptr;
    EXPECT_FALSE(CityEventGenerator::generateEvent(request(typeEvent::company_tax, 2), world).made());
}

TEST_F(CityEvents, FreeEventByPlaceKind) {
    struct Case {
        typeBuilds kind;
        const char* name;
        bool made;
    };
    const Case cases[] = {
        {typeBuilds::museum, "Free Door Day", true},     {typeBuilds::aquaPark, "Free Door Day", true},
        {typeBuilds::restaurant, "Free buffet", true},   {typeBuilds::fastfood, "Free buffet", true},
        {typeBuilds::casino, "Private party", true},     {typeBuilds::bar, "Private party", true},
        {typeBuilds::supermarket, "", false},            {typeBuilds::butik, "", false},
        {typeBuilds::gasStation, "", false},
    };
    for (const Case& k : cases) {
        // The bonus is drawn, so each kind of place is tried 20 times to reach more than one
        // branch.
        for (int draw = 0; draw < 20; ++draw) {
            // With a single place in the list the choice of place is fixed and only the bonus
            // stays random.
            world.places = {{"build_x", k.kind, 1}};
            auto e = request(typeEvent::buildEvent, 4);
            const EventProposal p = CityEventGenerator::generateEvent(e, world);
            ASSERT_EQ(p.made(), k.made) << k.name;
            EXPECT_EQ(p.result, k.made);
            EXPECT_EQ(e->nameEvent, k.name);
            // The place is recorded even when its kind offers nothing, so a filled idPoint does
            // not mean that an event was made.
            EXPECT_EQ(e->idPoint, "build_x");
            EXPECT_FALSE(p.incident);
            // Each comparison yields 0 or 1, so the sum counts how many kinds of bonus were filled
            // in. A made event gives exactly one.
            const int bonuses = (e->bonus_emotions > 0) + (e->bonus_food > 0) + (e->bonus_moves > 0) +
                                (e->bonus_eggs > 0) + static_cast<int>(e->dict_bonus_points.size());
            EXPECT_EQ(bonuses, k.made ? 1 : 0) << k.name;
            if (std::string(k.name) == "Private party") {
                EXPECT_EQ(e->needMoney, 1200);
                // The party rewards a drawn kind of points, so the entry is read by position
                // because its key is not known in advance.
                EXPECT_EQ(e->dict_bonus_points.entryAt(0).second, 1);
            } else {
                EXPECT_EQ(e->needMoney, 0);
            }
            if (std::string(k.name) == "Free buffet") {
                EXPECT_EQ(e->bonus_emotions + e->bonus_moves, 0);
            }
        }
    }
}

TEST_F(CityEvents, FreeEventSkipsHomesOfficesAndServices) {
    // None of these kinds is a candidate. Unlike the shops in the previous test, which are chosen
    // and then refused, they leave idPoint empty and the result true.
    world.places = {{"build_apartments_1", typeBuilds::apartment, 1}, {"build_house_1", typeBuilds::house, 1},
                    {"build_bank_1", typeBuilds::bank, 1},           {"build_office_1", typeBuilds::office, 1},
                    {"build_hospital", typeBuilds::hospital, 1},     {"build_none", typeBuilds::none, 1}};
    auto e = request(typeEvent::buildEvent, 2);
    const EventProposal p = CityEventGenerator::generateEvent(e, world);
    EXPECT_TRUE(p.result);
    EXPECT_FALSE(p.made());
    EXPECT_TRUE(e->idPoint.empty());
    world.places.push_back({"build_cinema_1", typeBuilds::cinema, 1});
    // If the unsuitable places were rejected only after the draw, about five requests in six would
    // fail. Twenty successes in a row show that they are filtered out first.
    for (int i = 0; i < 20; ++i) {
        auto f = request(typeEvent::buildEvent, 2);
        ASSERT_TRUE(CityEventGenerator::generateEvent(f, world).made());
        EXPECT_EQ(f->idPoint, "build_cinema_1");
    }
}

TEST(CityEventBonus, MoodAndFoodBandsInSinglePrecision) {
    for (int32_t n = 30; n <= 59; ++n) {
        // Plain rounding to the nearest ten does not give these bands: 35 goes down to 30 and 45
        // down to 40, yet 55 goes up to 60. Changing the arithmetic or its precision can move
        // those ties.
        const float want = n <= 35 ? 30.f : n <= 45 ? 40.f : n <= 54 ? 50.f : 60.f;
        EXPECT_EQ(CityEventGenerator::indicatorBonusFromDraw(n), want) << n;
    }
}

TEST_F(CityEvents, BoostersAreLevelOrOneMoreCappedAtFive) {
    world.places = {{"build_museum_1", typeBuilds::museum, 1}, {"build_cafe_1", typeBuilds::cafe, 2}};
    std::set<float> seenMood;
    // The levels lie on both sides of the cap, and 150 draws at each give both possible booster
    // sizes ample chance to appear.
    for (int32_t level : {1, 3, 4, 5, 9, 10}) {
        std::set<float> boosters;
        for (int i = 0; i < 150; ++i) {
            auto e = request(typeEvent::buildEvent, level);
            ASSERT_TRUE(CityEventGenerator::generateEvent(e, world).made());
            for (float b : {e->bonus_moves, e->bonus_eggs})
                if (b > 0) boosters.insert(b);
            for (float b : {e->bonus_emotions, e->bonus_food})
                if (b > 0) seenMood.insert(b);
            EXPECT_EQ(e->bonus_bombs, 0);
        }
        // Level 4 expects {4, 5}. From level 5 on both values become 5 and the set keeps just one
        // of them, so no booster of 6 may ever turn up.
        std::set<float> want = {static_cast<float>(std::min(level, 5)), static_cast<float>(std::min(level + 1, 5))};
        EXPECT_EQ(boosters, want) << "level " << level;
    }
    // Gathered over all the levels tried, since the mood and food amounts come from the same four
    // bands whatever the level.
    EXPECT_EQ(seenMood, (std::set<float>{30, 40, 50, 60}));
}

TEST_F(CityEvents, SideJobsByLine) {
    struct Case {
        typeEvent type;
        const char* name;
        const char* points;
    };
    const Case cases[] = {
        {typeEvent::extraJobCareer, "Part-time job", "points_totalWork"},
        {typeEvent::extraJobShowBusiness, "Stream on the channel", "points_popularity"},
        {typeEvent::extraJobPolitics, "Interview", "points_popularity"},
        {typeEvent::extraJobSport, "Master class", "points_strenght"},
        {typeEvent::extraJobCriminal, "Robbery", "points_criminal"},
    };
    world.job = std::make_shared<Job>();
    world.job->id = "job_3";
    world.job->profitDay = 151.5;  // pays 152
    world.job->idCompany = "company_36";
    owned();
    for (const Case& k : cases) {
        auto e = request(k.type, 2);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        ASSERT_TRUE(p.made()) << k.name;
        EXPECT_EQ(e->nameEvent, k.name);
        EXPECT_EQ(e->description, "Do a side job in time and get a bonus!");
        EXPECT_EQ(e->idCompany, "company_36");
        // The place is that of the job's company, looked up in the companies table by the id
        // stored in the job.
        EXPECT_EQ(e->idPoint, "build_office_1");
        // The daily pay is rounded before the share is taken: 151.5 becomes 152, and 152 x 0.7 is
        // 106.4. Without the rounding it would be 106.05.
        EXPECT_DOUBLE_EQ(e->bonus_money, 152 * 0.7);
        EXPECT_EQ(e->dict_bonus_points.keys(), std::vector<std::string>{k.points});
        EXPECT_EQ(e->dict_bonus_points.at(k.points), 1);
    }
}

TEST_F(CityEvents, SideJobPlaceAndMissingJob) {
    // The office is not an event place, so the bar is the only possible outcome of the random
    // choice.
    world.places = {{"build_office_2", typeBuilds::office, 1}, {"build_bar_1", typeBuilds::bar, 1}};
    // A job of no company in the table goes to a random event place.
    world.job = std::make_shared<Job>();
    world.job->id = "job_1";
    auto e = request(typeEvent::extraJobCareer, 1);
    ASSERT_TRUE(CityEventGenerator::generateEvent(e, world).made());
    EXPECT_EQ(e->idPoint, "build_bar_1");
    EXPECT_TRUE(e->idCompany.empty());

    // No event place to go to: no event.
    world.places = {{"build_office_2", typeBuilds::office, 1}};
    auto f = request(typeEvent::extraJobCareer, 1);
    const EventProposal pf = CityEventGenerator::generateEvent(f, world);
    // Having nowhere to go gives a false result, while having no job, checked below, gives true
    // with an unnamed event.
    EXPECT_FALSE(pf.result);
    EXPECT_TRUE(f->nameEvent.empty());

    // Jobless (no job or the blank job): unnamed.
    for (auto job : {std::shared_ptr<Job>{}, std::make_shared<Job>()}) {
        world.job = job;
        auto g = request(typeEvent::extraJobSport, 1);
        const EventProposal pg = CityEventGenerator::generateEvent(g, world);
        EXPECT_TRUE(pg.result);
        EXPECT_FALSE(pg.made());
    }
}

TEST_F(CityEvents, CompanyNewsMovesThePriceOnlyWhenAccepted) {
    auto space = company("company_43", "build_office_8", "Space");
    // Shares alone make this company a news candidate. It is not owned by the player, unlike the
    // companies that audits pick.
    space->countStocksTotal = 15000000;
    companies.set(space->id, space);
    companies.set("company_2", company("company_2", "build_nightClub_1", "Opera"));  // no shares
    // On day 2 the news is good every time, so the trend must lie above 100. Day 5 further down
    // allows both directions.
    world.day = 2;
    for (int i = 0; i < 40; ++i) {
        auto e = request(typeEvent::company_news, 3);
        const EventProposal p = CityEventGenerator::generateEvent(e, world);
        ASSERT_TRUE(p.made());
        EXPECT_EQ(e->nameEvent, "Company" + GlobalFunctions::getFormattedString(" 'Space' ", 0, "blue") + "News!");
        EXPECT_EQ(e->idCompany, "company_43");
        EXPECT_EQ(e->idPoint, "build_office_8");
        ASSERT_TRUE(p.incident);
        EXPECT_GE(p.incident->stockTrend, 101);
        EXPECT_LE(p.incident->stockTrend, 119);
        EXPECT_FALSE(p.announcement);
        // Forty proposals in a row must leave the company as it was, because a proposal only
        // describes the change.
        EXPECT_EQ(space->stockTrend, 0);
    }
    auto e = request(typeEvent::company_news, 3);
    const EventProposal p = CityEventGenerator::generateEvent(e, world);
    // News has no announcement, so there is nothing to say and no callback is needed.
    CityEventGenerator::acceptEvent(p, nullptr);
    EXPECT_EQ(space->stockTrend, p.incident->stockTrend);
    // News moves the price only. A flag left behind here would count as a pending incident and
    // block later audits.
    EXPECT_FALSE(space->taxAudit || space->fireInspection || space->immigrationInsperction || space->banditRaid);
    EXPECT_EQ(space->daysClosed, 0);

    world.day = 5;
    std::set<bool> rises;
    for (int i = 0; i < 80; ++i) {
        auto n = request(typeEvent::company_news, 3);
        const EventProposal q = CityEventGenerator::generateEvent(n, world);
        const double trend = q.incident->stockTrend;
        // The gap between 98 and 101 means that news is never neutral.
        EXPECT_TRUE((trend >= 80 && trend <= 98) || (trend >= 101 && trend <= 119)) << trend;
        rises.insert(trend > 100);
    }
    // A set of bool can hold two values at most, so size 2 means that the 80 draws included both a
    // rise and a fall.
    EXPECT_EQ(rises.size(), 2u);

    // Only the company without shares remains, so there is nobody to report on and the event stays
    // unnamed.
    companies.remove("company_43");
    auto none = request(typeEvent::company_news, 3);
    const EventProposal pn = CityEventGenerator::generateEvent(none, world);
    EXPECT_TRUE(pn.result);
    EXPECT_FALSE(pn.made());
}

TEST(CityEventDraws, NewsAndPointsLists) {
    plat::Random::global().seed(99);
    std::set<std::string> good, all;
    // An argument of 2 yields good news only, while 1 mixes good and bad. 600 draws leave very
    // little chance that one of the 30 texts is never seen.
    for (int i = 0; i < 600; ++i) {
        auto [text, positive, zero] = CityEventGenerator::getRandomNews(2);
        EXPECT_TRUE(positive);
        EXPECT_EQ(zero, 0);
        good.insert(text);
        auto [text1, positive1, zero1] = CityEventGenerator::getRandomNews(1);
        all.insert(text1);
        // Bad texts are compared with the good ones met so far, so the check grows stricter as the
        // loop goes on.
        if (!positive1) {
            EXPECT_EQ(good.count(text1), 0u);
        }
        (void)zero1;
    }
    EXPECT_EQ(good.size(), 15u);
    EXPECT_EQ(all.size(), 30u);
    EXPECT_TRUE(good.count("The company has paid off all debts to the bank!"));

    std::set<std::string> points;
    for (int i = 0; i < 300; ++i) points.insert(CityEventGenerator::getRandomPoints());
    // points_intellect is missing from the list although it counts towards the event level, so no
    // event hands it out as a random bonus.
    EXPECT_EQ(points, (std::set<std::string>{"points_strenght", "points_criminal", "points_sport", "points_popularity",
                                             "points_business", "points_totalWork", "points_charm"}));
}

TEST_F(CityEvents, NoneTypeIsUnnamedAndAcceptingAnUnmadeEventDoesNothing) {
    auto e = request(typeEvent::none, 1);
    EventProposal p = CityEventGenerator::generateEvent(e, world);
    EXPECT_TRUE(p.result);
    EXPECT_FALSE(p.made());
    auto c = owned();
    // The incident is attached by hand to a proposal that was not made. acceptEvent must therefore
    // go by made() and not by the mere presence of an incident.
    p.incident = CompanyIncident{c, typeEvent::company_tax, 3, 90};
    bool spoke = false;
    CityEventGenerator::acceptEvent(p, [&](const std::string&, const std::string&) { spoke = true; });
    EXPECT_FALSE(c->taxAudit);
    EXPECT_FALSE(spoke);
}

TEST(CityEventPlaces, ChildrenWithoutAPlaceAreSkipped) {
    auto root = plat::GameObject::create("BuildingsActive");
    struct Child {
        const char* name;
        bool place;
        typeBuilds kind;
        int32_t level;
    };
    // The child without a Build component sits between two places, so the scan must carry on past
    // it and leave no gap in the result.
    for (const Child& c : {Child{"build_cinema_1", true, typeBuilds::cinema, 2}, Child{"Lamp", false, typeBuilds::none, 1},
                           Child{"build_bar_1", true, typeBuilds::bar, 3}}) {
        auto child = plat::GameObject::create(c.name);
        if (c.place) {
            Build* b = child->addComponent<Build>();
            b->idBuild = c.name;
            b->typeBuild = c.kind;
            b->levelBuild = c.level;
        }
        root->addChild(child);
    }
    const auto places = CityEventGenerator::placesUnder(root.get());
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].idBuild, "build_cinema_1");
    EXPECT_EQ(places[0].typeBuild, typeBuilds::cinema);
    EXPECT_EQ(places[1].idBuild, "build_bar_1");
    EXPECT_EQ(places[1].levelBuild, 3);
    // A missing parent object gives an empty list.
    EXPECT_TRUE(CityEventGenerator::placesUnder(nullptr).empty());
}
