// Job offers, home goods, course levels and help texts as the catalogue builds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/DataGame.h"
#include "tests/content/TextDigest.h"

namespace {


using Requirements = std::vector<std::pair<std::string, int32_t>>;

// Copies the requirements into a plain vector of pairs so that a test can write the expected value
// as a literal. Vector equality also compares order, so the sequence in which the requirements
// were filled in counts.
Requirements requirementsOf(const Job& job) {
    Requirements out;
    for (const auto& [id, points] : job.requirements) out.emplace_back(id, points);
    return out;
}

// Loads the four tables anew for each test that uses the fixture. They are static and shared by
// the whole process, and the last test of the file empties two of them, so no test may count on
// what another one left behind.
class CatalogueJobs : public ::testing::Test {
protected:
    void SetUp() override {
        DataGame::loadJobs();
        DataGame::loadHomeGoods();
        DataGame::loadCourses();
        DataGame::loadHelps();
    }
    static const Job& job(const std::string& id) { return *DataGame::dict_Jobs.at(id); }
};

// The blocks hold 25, 14, 14, 10 and 13 offers, 76 in total, with unused numbers between them.
TEST_F(CatalogueJobs, OffersComeInTheirFiveBlocks) {
    std::vector<std::string> expected;
    // The first element names std::pair, which lets the bare braces after it take the same type.
    for (auto [from, to] : {std::pair{1, 25}, {50, 63}, {100, 113}, {150, 159}, {200, 212}})
        for (int n = from; n <= to; ++n) expected.push_back("job_" + std::to_string(n));
    // Comparing the whole key list covers count, spelling and order in one go. It is fatal because
    // the loop below cuts a number out of each key and relies on its form.
    ASSERT_EQ(DataGame::dict_Jobs.keys(), expected);

    // Each block is one line of work; only the office and sport lines keep a schedule.
    for (const auto& [id, offer] : DataGame::dict_Jobs) {
        // Skips the four characters of "job_", so "job_159" becomes 159.
        const int n = std::stoi(id.substr(4));
        // The limits fall in the gaps between blocks: job_63 is below 100 and counts as sport,
        // while job_100 already belongs to show business.
        const auto line = n < 50 ? lineOfWork::none
                          : n < 100 ? lineOfWork::sport
                          : n < 150 ? lineOfWork::showBusiness
                          : n < 200 ? lineOfWork::politics
                                    : lineOfWork::criminal;
        EXPECT_EQ(offer->id, id);
        EXPECT_EQ(offer->lineOfWork, line) << id;
        // Works in both directions: an offer from 100 upwards must have the pair (0, 0), and one
        // below 100 must have something else.
        EXPECT_EQ(offer->workDays == std::tuple(0, 0), n >= 100) << id;
        EXPECT_EQ(offer->idCompany, "") << id;
        EXPECT_EQ(offer->emotions, 0.0f) << id;
        EXPECT_EQ(offer->coefProfitWork, 1.0) << id;
        EXPECT_EQ(offer->typeJob, typeJob::none) << id;
    }
}

TEST_F(CatalogueJobs, RowsAsTabled) {
    // The order inside the braces matters as well: the same three requirements in another sequence
    // would fail.
    EXPECT_EQ(requirementsOf(job("job_51")),
              (Requirements{{"points_sport", 15}, {"points_charm", 5}, {"points_strenght", 30}}));
    EXPECT_EQ(requirementsOf(job("job_1")), (Requirements{{"points_strenght", 5}}));
    EXPECT_TRUE(job("job_200").requirements.empty());
    EXPECT_EQ(job("job_53").workDays, std::tuple(2, 2));
    // Four days of work and two of rest. The unequal pair shows a swap of the two, which the (2,
    // 2) of job_53 cannot.
    EXPECT_EQ(job("job_7").workDays, std::tuple(4, 2));
    EXPECT_EQ(job("job_159").name, "Mayor of the city");
    EXPECT_EQ(job("job_159").profitDay, 18500.0);
    EXPECT_EQ(job("job_159").energy, -30.0f);
    EXPECT_EQ(job("job_19").idExtraPoints, "points_popularity");
    EXPECT_EQ(job("job_109").idExtraPoints, "points_totalWork");
    EXPECT_EQ(job("job_18").idExtraPoints, "");
    // Names are compared character by character as the table spells them, so a change of spelling
    // there has to be made here too.
    EXPECT_EQ(job("job_55").name, "Begginer boxer");
}

// Pay is summed plainly and again weighted by position, from 1 to 76, so that pay moved between
// offers shows. Requirements are protected by a sum, a count and a digest together.
TEST_F(CatalogueJobs, TranscriptionGuard) {
    double pay = 0, weightedPay = 0;
    float energy = 0;
    int64_t reqPoints = 0, reqCount = 0, work = 0, rest = 0, extras = 0;
    std::vector<std::string> names, reqs, extraIds;
    int position = 0;
    for (const auto& [id, offer] : DataGame::dict_Jobs) {
        ++position;
        pay += offer->profitDay;
        weightedPay += position * offer->profitDay;
        energy += offer->energy;
        work += std::get<0>(offer->workDays);
        rest += std::get<1>(offer->workDays);
        extras += offer->idExtraPoints.empty() ? 0 : 1;
        names.push_back(offer->name);
        // Added for offers without extra points as well, so the list has one entry per offer and
        // an id that moves to another offer changes it.
        extraIds.push_back(offer->idExtraPoints);
        for (const auto& [req, points] : offer->requirements) {
            reqPoints += points;
            ++reqCount;
            // Joins id and points into one text such as "points_sport 15". The digest then ties
            // the number to its requirement, which the bare sum of points cannot do.
            reqs.push_back(req + " " + std::to_string(points));
        }
    }
    EXPECT_EQ(pay, 117804);
    EXPECT_EQ(weightedPay, 6021047);
    EXPECT_EQ(energy, -3670.0f);
    EXPECT_EQ(reqPoints, 36218);
    EXPECT_EQ(reqCount, 154);
    EXPECT_EQ(work, 156);
    EXPECT_EQ(rest, 65);
    EXPECT_EQ(extras, 17);
    EXPECT_EQ(digest(names), 0xcd325ccd2cc388b1ull);
    EXPECT_EQ(digest(reqs), 0x312ac98156cb4d06ull);
    EXPECT_EQ(digest(extraIds), 0x2d18756714e51cecull);
}

TEST_F(CatalogueJobs, EachOpeningGivesFreshOffers) {
    // Copies the table but shares the offers in it, so the old objects stay alive and their
    // addresses cannot be reused by the new load.
    auto before = DataGame::dict_Jobs;
    DataGame::loadJobs();
    ASSERT_EQ(DataGame::dict_Jobs.size(), 76u);
    for (const auto& [id, offer] : before) {
        const auto& fresh = DataGame::dict_Jobs.at(id);
        // The address must differ while the contents below agree: a reload builds new offers from
        // the same rows and does not hand out the old ones again.
        EXPECT_NE(fresh.get(), offer.get()) << id;
        EXPECT_EQ(fresh->name, offer->name);
        EXPECT_EQ(fresh->profitDay, offer->profitDay);
        EXPECT_EQ(fresh->requirements, offer->requirements);
    }
}

TEST_F(CatalogueJobs, HomeGoods) {
    ASSERT_EQ(DataGame::dict_HomeGoods.size(), 12u);
    const auto& sauna = *DataGame::dict_HomeGoods.at("homeGoods_6");
    EXPECT_EQ(sauna.id, "");
    EXPECT_EQ(sauna.idParent, "");
    // The table key is repeated in idGoods, not in id.
    EXPECT_EQ(sauna.idGoods, "homeGoods_6");
    EXPECT_EQ(sauna.name, "Hone sauna");
    EXPECT_EQ(sauna.nameAction, "Relax");
    EXPECT_EQ(sauna.price, 15000.0);
    EXPECT_EQ(sauna.areaM2, 24);
    // Mood and energy differ on this row, so a swap of the two shows.
    EXPECT_EQ(sauna.emotions, 20.0f);
    EXPECT_EQ(sauna.energy, 10.0f);
    EXPECT_EQ(sauna.time, 0.0f);
    EXPECT_EQ(sauna.needPointsID_1, "");
    EXPECT_EQ(sauna.needPointsCount_1, 0);

    double price = 0, weightedPrice = 0;
    float mood = 0, energy = 0, food = 0, calories = 0;
    int64_t area = 0;
    std::vector<std::string> names, actions;
    int row = 0;
    for (const auto& [id, goods] : DataGame::dict_HomeGoods) {
        // At this point row still counts from 0, so the key needs row + 1 while the icon index
        // equals row: homeGoods_1 has icon 0 and homeGoods_12 has icon 11. The increment has to
        // stay below these two checks, since the sums after it want a weight that starts at 1.
        EXPECT_EQ(id, "homeGoods_" + std::to_string(row + 1));
        EXPECT_EQ(goods->indexIcon, row);
        ++row;
        price += goods->price;
        weightedPrice += row * goods->price;
        area += goods->areaM2;
        mood += goods->emotions;
        energy += goods->energy;
        food += goods->food;
        calories += goods->calories;
        names.push_back(goods->name);
        actions.push_back(goods->nameAction);
    }
    EXPECT_EQ(price, 59800);
    EXPECT_EQ(weightedPrice, 368800);
    // The city test asks the biggest home for at least this many square metres, so a change to the
    // total has to be carried over there.
    EXPECT_EQ(area, 127);
    EXPECT_EQ(mood, 138.0f);
    // Goods may cost energy as well as give it, so the total can be negative although the sauna
    // alone adds 10.
    EXPECT_EQ(energy, -5.0f);
    EXPECT_EQ(food, 0.0f);
    EXPECT_EQ(calories, 1050.0f);
    EXPECT_EQ(digest(names), 0xa4c8f15cd7ac58d2ull);
    EXPECT_EQ(digest(actions), 0x1a61cb76a8217108ull);
}

TEST_F(CatalogueJobs, CourseLevels) {
    ASSERT_EQ(DataGame::dict_Courses.size(), 18u);
    const auto& rhetoric3 = *DataGame::dict_Courses.at("course_3");
    EXPECT_EQ(rhetoric3.idParentCourse, "course_2");
    EXPECT_EQ(rhetoric3.level, 3);
    EXPECT_EQ(rhetoric3.price, 900.0);
    EXPECT_EQ(rhetoric3.name, "Course of Rhetoric");

    // Six courses of three levels, each level pointing at the one before.
    double price = 0, weightedPrice = 0;
    std::vector<std::string> names, parents;
    int row = 0;
    for (const auto& [id, course] : DataGame::dict_Courses) {
        ++row;
        EXPECT_EQ(id, "course_" + std::to_string(row));
        EXPECT_EQ(course->id, id);
        // Row 5 gives (5 - 1) % 3 + 1 = 2 and must point at course_4. Row 4 gives 1, starts a new
        // course and has no parent.
        EXPECT_EQ(course->level, (row - 1) % 3 + 1) << id;
        EXPECT_EQ(course->idParentCourse, course->level == 1 ? "" : "course_" + std::to_string(row - 1)) << id;
        EXPECT_FALSE(course->done);
        price += course->price;
        weightedPrice += row * course->price;
        names.push_back(course->name);
        parents.push_back(course->idParentCourse);
    }
    EXPECT_EQ(price, 13670);
    EXPECT_EQ(weightedPrice, 125900);
    EXPECT_EQ(digest(names), 0x935cddb09b6f1dfcull);
    // The loop has already derived each parent from its row number, so this digest and the rule
    // have to be changed together if the chain is ever rearranged.
    EXPECT_EQ(digest(parents), 0xc4bd4ca4b9283de5ull);
}

TEST_F(CatalogueJobs, HelpTexts) {
    ASSERT_EQ(DataGame::dict_Helps.size(), 25u);
    ASSERT_NE(DataGame::dict_Helps.find("menu"), nullptr);
    EXPECT_EQ(DataGame::dict_Helps.at("menu"), "");
    // find returns a null pointer for a missing key, and the lookup distinguishes upper from lower
    // case.
    EXPECT_EQ(DataGame::dict_Helps.find("Menu"), nullptr);
    EXPECT_EQ(DataGame::dict_Helps.entryAt(0).first, "menu");
    EXPECT_EQ(DataGame::dict_Helps.entryAt(24).first, "points_charm");
    EXPECT_EQ(DataGame::dict_Helps.at("points_strenght"),
              "Points Strength are needed in order to develop in criminal activity. Points can be obtained in the "
              "fitness room by performing certain exercises.");

    std::vector<std::string> keys, texts;
    for (const auto& [key, text] : DataGame::dict_Helps) {
        keys.push_back(key);
        texts.push_back(text);
    }
    // Keys and texts get separate digests, so a failure tells which of the two has changed.
    EXPECT_EQ(digest(keys), 0x22920e2f7d733cdbull);
    EXPECT_EQ(digest(texts), 0xd51f112a0a574e60ull);
}

TEST(CatalogueLoadData, BuildsTheseTablesToo) {
    // Emptying these four tables first means that their sizes below can come only from loadData(),
    // not from a test that ran earlier in the same process.
    DataGame::dict_Jobs = {};
    DataGame::dict_Helps = {};
    DataGame::dict_Cars = {};
    DataGame::dict_StoryTasks = {};
    DataGame::loadData();
    EXPECT_EQ(DataGame::dict_Jobs.size(), 76u);
    EXPECT_EQ(DataGame::dict_HomeGoods.size(), 12u);
    EXPECT_EQ(DataGame::dict_Courses.size(), 18u);
    EXPECT_EQ(DataGame::dict_Helps.size(), 25u);
    EXPECT_EQ(DataGame::dict_Cars.size(), 53u);
    EXPECT_EQ(DataGame::dict_StoryTasks.size(), 30u);
}

}  // namespace
