// The places of a navigation tab: the tab rules, distances and name order.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/PlaceQueries.h"
#include "content/TextCollation.h"
#include "tests/content/PlacesTestWorld.h"

namespace {

// Keeps the order of the query result, so the comparisons below check the sorting as well as which
// places are listed.
std::vector<std::string> ids(const std::vector<Build*>& list) {
    std::vector<std::string> out;
    for (auto* b : list) out.push_back(b->idBuild);
    return out;
}

// A small city with one place of each interesting sort.
struct TabCity : TestCity {
    TestPlayer player;
    // The player owns this flat and also stands in it, so it is the one place expected on tab 2
    // and has distance 0.
    Build* start = add("build_apartments_1", typeBuilds::apartment, {0, 0, 0});
    // The price is set through the configure callback, before the place joins the scene. This is
    // an unowned place with a price, the kind tab 3 expects.
    Build* forSale = add("build_house_1", typeBuilds::house, {10, 0, 0}, [](Build& b) { b.priceRealty = 100; });
    // Left without a price, so it is missing from tab 3 although nobody owns it. It still appears
    // on tabs 0 and 7.
    Build* noPrice = add("build_apartments_6", typeBuilds::apartment, {1, 0, 0});
    Build* office = add("build_office_1", typeBuilds::office, {3, 0, 0});
    Build* bought = add("build_office_2", typeBuilds::office, {0, 0, 4});
    Build* cafe = add("build_cafe_1", typeBuilds::cafe);
    Build* restaurant = add("build_restaurant_1", typeBuilds::restaurant);
    Build* casino = add("build_casino_1", typeBuilds::casino);
    Build* fitness = add("build_fitness_1", typeBuilds::fitness);
    Build* bank = add("build_bank_1", typeBuilds::bank);

    // The player's tables are filled after the first frame, and the offices read their companies
    // last because they need those tables. The company names run the opposite way to the place ids
    // (Omega in build_office_1, Alpha in build_office_2), so a list sorted by company name would
    // fail the tab 1 check.
    TabCity() {
        frame();
        player.currentBuild = start->gameObject();
        player.own(start);
        player.addCompany("company_36", "build_office_1", "Omega");
        player.addCompany("company_37", "build_office_2", "Alpha")->myCompany = true;
        // The job points at the company in build_office_1, the single place expected on tab 4. The
        // company the player owns, in build_office_2, is expected on tab 1 but not on tab 4.
        player.jobData->idCompany = "company_36";
        for (auto* b : {office, bought}) b->loadCompaniesInBuild(player.view());
    }
};

}  // namespace

TEST(PlacesQuery, TabRules) {
    TabCity city;
    // Built from the scene itself, so a place added to TabCity joins the expectation for tabs 0
    // and 7 without an edit here. Plain byte sorting agrees with the name order because these ids
    // share the same lower-case form.
    auto all = [&] {
        std::vector<std::string> v;
        for (auto& c : city.places->children()) v.push_back(c->name);
        std::sort(v.begin(), v.end());
        return v;
    }();
    const struct {
        int32_t tab;
        std::vector<std::string> expected;  // in name order (names are the ids here)
    } cases[] = {
        {0, all},
        {7, all},
        {1, {"build_office_1", "build_office_2"}},
        {2, {"build_apartments_1"}},
        {3, {"build_house_1"}},
        {4, {"build_office_1"}},
        {5, {"build_cafe_1", "build_restaurant_1"}},
        {6, {"build_casino_1", "build_fitness_1"}},
        {8, {}},
        {-1, {}},
    };
    // The tab number is printed on failure, since all the cases share this one line. Tabs 8 and -1
    // are outside the known range and must give an empty list, not an error.
    for (const auto& c : cases) EXPECT_EQ(ids(getBuildsInDistrict(city.player.view(), c.tab)), c.expected) << c.tab;

    // Buying the house moves it from tab 3 to tab 2.
    city.player.own(city.forSale);
    // Ownership is looked up by place id in the apartments table, so own() alone is enough to move
    // the house. Its price stays at 100, which shows that a price does not keep an owned place on
    // tab 3.
    EXPECT_EQ(ids(getBuildsInDistrict(city.player.view(), 3)), std::vector<std::string>{});
    EXPECT_EQ(ids(getBuildsInDistrict(city.player.view(), 2)),
              (std::vector<std::string>{"build_apartments_1", "build_house_1"}));
}

TEST(PlacesQuery, DistancesAreSetOnEveryTab) {
    // Tabs 8 and -1 list nothing and tab 3 lists one place, yet distances must be set on all
    // places. The distance step therefore cannot depend on whether a place passes the tab filter.
    for (int32_t tab : {0, 3, 8, -1}) {
        TabCity city;
        // A marker no distance can equal. Without it the expected 0 for the start place could be a
        // leftover default instead of a computed value.
        for (auto& c : city.places->children()) c->getComponent<Build>()->distanceValue = -7;
        getBuildsInDistrict(city.player.view(), tab);
        // Distances are the straight length times 1.5, rounded with halves going to the even
        // number: 10 gives 15, 1 gives 1.5 and then 2, 3 gives 4.5 and then 4.
        EXPECT_EQ(city.forSale->distanceValue, 15) << "10 units, tab " << tab;
        EXPECT_EQ(city.noPrice->distanceValue, 2) << "1 unit: 1.5 rounds to 2";
        EXPECT_EQ(city.office->distanceValue, 4) << "3 units: 4.5 rounds to 4";
        // This place is 4 units away along z, while the others are offset along x, so the result 6
        // shows that both axes count.
        EXPECT_EQ(city.bought->distanceValue, 6);
        EXPECT_EQ(city.start->distanceValue, 0);
    }
}

TEST(PlacesQuery, SkipsEverythingWithoutACurrentPlaceAndDisabledPlaces) {
    TabCity city;
    // A copy, so clearing the current place leaves city.player usable for the second half of the
    // test.
    TestPlayer nowhere = city.player;
    nowhere.currentBuild = nullptr;
    EXPECT_TRUE(getBuildsInDistrict(nowhere.view(), 0).empty());
    // No query with a current place has run on this city yet, so the sort name is still empty.
    // Moving this check below the next query would weaken it.
    EXPECT_EQ(city.cafe->nameOfPlace_sort, "") << "a skipped place is not touched";

    city.cafe->setEnabled(false);
    auto list = ids(getBuildsInDistrict(city.player.view(), 0));
    EXPECT_EQ(std::count(list.begin(), list.end(), "build_cafe_1"), 0);
    // TabCity has ten places, and one is disabled.
    EXPECT_EQ(list.size(), 9u);
}

TEST(PlacesQuery, NameOrderIgnoresCaseAndAccentsTiesByPlaceId) {
    TestCity city;
    TestPlayer player;
    // The two places called Zoo are added with build_f before build_e, so keeping the insertion
    // order for equal names would fail. The ids also do not follow the names, so sorting by id
    // alone fails too.
    const std::pair<const char*, const char*> places[] = {
        {"build_a", "casino"}, {"build_b", "Café Bin Bon"}, {"build_c", "cafe"},  {"build_d", "Bank"},
        {"build_f", "Zoo"},    {"build_e", "Zoo"},          {"build_g", "Éclair"}, {"build_h", "ecl"},
    };
    for (auto [id, name] : places) city.add(id, typeBuilds::cafe, {}, [&](Build& b) { b.nameOfPlace = name; });
    city.frame();
    player.currentBuild = city.places->child(0);
    // Compared by letters, the names read bank, cafe, cafe bin bon, casino, ecl, eclair, zoo, zoo.
    // A shorter name sorts before a longer one that begins with it, which puts ecl ahead of Éclair
    // despite the accent.
    EXPECT_EQ(ids(getBuildsInDistrict(player.view(), 0)),
              (std::vector<std::string>{"build_d", "build_c", "build_b", "build_a", "build_h", "build_g", "build_e",
                                        "build_f"}));
}

TEST(PlacesQuery, Collation) {
    // The cases describe a comparison in levels: base letters decide first, then accents, then
    // case. A later level matters only when the earlier ones are equal, so "Café" precedes "cafés"
    // through its length.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"apple", "Banana", -1},          // case does not decide the letters
        {"cafe", "Café", -1},             // unaccented before accented
        {"Café", "cafés", -1},            // letters first, then accents
        {"cafe", "Cafe", -1},             // lower before upper when all else is equal
        {"Ærø", "aero", 1},               // Æ reads as "ae"
        {"Straße", "strasse", 1},         // ß reads as "ss", an accent-level difference
        {"Zürich", "Zurich", 1},
        {"Łódź", "Lodz", 1},
        {"Dvořák", "Dvorak", 1},
        {"Bar 2", "Bar 10", 1},           // digits compare one by one
        {"Bar", "Bar 1", -1},             // a prefix sorts first
        {"Bar-1", "Bar1", -1},            // punctuation before digits
        {"same", "same", 0},
        {"", "a", -1},
        {"\xff", "z", 1},                 // a byte that does not decode sorts last
    };
    for (const auto& c : cases) {
        // Both directions are compared, because std::sort needs an order that gives opposite
        // answers when the arguments are swapped. Reducing the result to -1, 0 or 1 leaves
        // collateText free to return any size of number.
        int r = collateText(c.a, c.b);
        int back = collateText(c.b, c.a);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}
