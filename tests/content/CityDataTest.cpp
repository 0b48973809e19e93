// The city as scene data: every place the game names exists once, with sane
// values, on a street grid without overlaps; races, intro and paths exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/Build.h"
#include "content/Company.h"
#include "content/CompanyPlaces.h"
#include "content/ContentComponents.h"
#include "content/DataGame.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

namespace {

// Loads the building scene into a running scene, indexes its places by id and checks that they fit
// the rest of the game data. The tests compare them with the company table, look at prices and
// entry demands across the places, and measure footprints against one another and against the
// streets. The street file is loaded separately by the tests that need it. Companies are also
// loaded per test, after the city is in place, because their links to the buildings are part of
// what is checked.
class CityData : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the file is loaded, since the loader can build only component types
        // it knows.
        registerContentComponents(plat::ComponentRegistry::instance());
        // Cleared just before loading, so the messages that the first test looks for belong to
        // this load.
        plat::Log::clear();
        auto tree = plat::SceneLoader::loadFile("city/buildings.json");
        // A fatal failure in SetUp() makes the framework skip the test body, so the tests need not
        // check root themselves.
        ASSERT_NE(tree, nullptr);
        root = scene.addRoot(tree);
        // One frame runs before anything is collected, so the tests see the city after its first
        // update and not as freshly parsed.
        scene.step(1.0f / 60.0f);
        for (auto& child : root->children()) {
            // The list keeps each child, even with a repeated name or without a Build. The map
            // below merges equal names and skips children that are not places, and comparing the
            // two sizes exposes both cases.
            names.push_back(child->name);
            if (auto* b = child->getComponent<Build>()) places[child->name] = b;
        }
    }

    // The result comes in id order, because the map is sorted by id. It is empty when no place has
    // the kind.
    std::vector<Build*> ofKind(typeBuilds kind) const {
        std::vector<Build*> out;
        for (auto& [id, b] : places)
            if (b->typeBuild == kind) out.push_back(b);
        return out;
    }

    // Keeps the objects that root and places point to with bare pointers. Each test gets its own
    // fixture, so these pointers must not be carried beyond one test.
    plat::Scene scene;
    plat::GameObject* root = nullptr;
    std::vector<std::string> names;
    std::map<std::string, Build*> places;
};

}  // namespace

TEST_F(CityData, EveryNamedPlaceExistsOnceWithAKindAndLevel) {
    EXPECT_EQ(root->name, "BuildingsActive");
    EXPECT_FALSE(plat::Log::contains("bad value")) << "every place value reads cleanly";
    EXPECT_FALSE(plat::Log::contains("Unknown component type")) << "every component of the places is known";

    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a place id appears twice";
    EXPECT_EQ(places.size(), names.size()) << "every child is a place";

    DataGame::loadCompanies(nullptr);
    ASSERT_EQ(DataGame::dict_Companies.size(), 52u);
    // These two ids are listed by hand in addition to the 52 that the companies name, so 54
    // lookups follow.
    std::vector<std::string> named = {"build_apartments_1", "build_hospital"};
    for (const auto& [id, c] : DataGame::dict_Companies) named.push_back(c->idBuild);
    // A count of exactly 1 rejects a missing building as well as a doubled one.
    for (const auto& id : named) EXPECT_EQ(std::count(names.begin(), names.end(), id), 1) << id;

    for (auto& [id, b] : places) {
        EXPECT_EQ(b->gameObject()->tag, "Build") << id;
        EXPECT_EQ(b->idBuild, id);
        EXPECT_NE(b->typeBuild, typeBuilds::none) << id;
        EXPECT_GE(b->levelBuild, 1) << id;
        EXPECT_LE(b->levelBuild, 3) << id;
        EXPECT_NE(b->sizeBuild, sizeBuilds::none) << id;
        EXPECT_FALSE(b->nameOfPlace.empty()) << id;
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test.
        EXPECT_TRUE(b->idDistrict.rfind("district_", 0) == 0) << id;
        EXPECT_NE(b->nameOfPlaceText, nullptr) << id;
    }
    // The kinds are numbered without gaps from 1 to 28, so a kind added to the enum needs a higher
    // bound here and in the face control test.
    for (int kind = 1; kind <= 28; ++kind)
        EXPECT_FALSE(ofKind(static_cast<typeBuilds>(kind)).empty()) << "no place of kind " << kind;
}

TEST_F(CityData, EachCompanyHangsOnItsBuilding) {
    DataGame::loadCompanies(nullptr);
    for (const auto& [id, c] : DataGame::dict_Companies) {
        // at() throws for an unknown id, which fails the test instead of adding an empty entry to
        // the map.
        Build* b = places.at(c->idBuild);
        // Two companies that name the same building would give 2 entries here, so this also proves
        // that no building is shared.
        ASSERT_EQ(b->Companies.size(), 1u) << c->idBuild;
        // Compares the entry with the table's own, so it must be the company whose idBuild led
        // here and not merely some company.
        EXPECT_EQ(b->Companies[0], c);
    }
    for (auto& [id, b] : places) {
        if (b->typeBuild == typeBuilds::apartment || b->typeBuild == typeBuilds::house) {
            EXPECT_TRUE(b->Companies.empty()) << id;
        }
    }
}

TEST_F(CityData, HomesMakeASensibleEconomy) {
    Build* start = places.at("build_apartments_1");
    EXPECT_EQ(start->typeBuild, typeBuilds::apartment);
    EXPECT_TRUE(start->rent);
    EXPECT_GT(start->priceRent, 0);
    EXPECT_LT(start->priceRent, 1000) << "the first week's rent leaves most of the start money";
    EXPECT_EQ(start->priceRealty, 0) << "the rented flat is not for sale";

    std::vector<Build*> forSale;
    for (auto kind : {typeBuilds::apartment, typeBuilds::house})
        for (auto* b : ofKind(kind))
            if (b->priceRealty > 0) forSale.push_back(b);
    // Fatal because front() and back() below need a non-empty list.
    ASSERT_GE(forSale.size(), 6u);
    std::sort(forSale.begin(), forSale.end(), [](auto* a, auto* b) { return a->priceRealty < b->priceRealty; });
    // A first home some weeks of good pay away (a few hundred dollars a day).
    EXPECT_GE(forSale.front()->priceRealty, 10000);
    EXPECT_LE(forSale.front()->priceRealty, 40000);
    // Begins at the second home and looks back at its neighbour. The price must rise strictly, so
    // no two homes cost the same, whereas floor area and status may stay level from one home to
    // the next.
    for (std::size_t i = 1; i < forSale.size(); ++i) {
        EXPECT_GT(forSale[i]->priceRealty, forSale[i - 1]->priceRealty);
        EXPECT_GE(forSale[i]->maxFreeAreaM2, forSale[i - 1]->maxFreeAreaM2) << forSale[i]->idBuild;
        EXPECT_GE(forSale[i]->statusRealty, forSale[i - 1]->statusRealty) << forSale[i]->idBuild;
    }
    for (auto* b : forSale) {
        EXPECT_EQ(b->priceRealty, std::round(b->priceRealty)) << "scaled prices are whole dollars";
        EXPECT_GT(b->maxFreeAreaM2, 0);
        EXPECT_FALSE(b->rent);
    }
    // Area does not shrink as the price rises, so the dearest home is also the largest. The 127 is
    // the total area of the home goods in the jobs test.
    EXPECT_GE(forSale.back()->maxFreeAreaM2, 127) << "the biggest home holds every home good";
}

TEST_F(CityData, FaceControlGrowsWithTheLevel) {
    for (int kind = 1; kind <= 28; ++kind) {
        std::map<int32_t, std::pair<int32_t, int32_t>> range;  // level -> (min, max) face control
        for (auto* b : ofKind(static_cast<typeBuilds>(kind))) {
            // try_emplace inserts the first place of a level as both minimum and maximum and
            // leaves an existing entry alone. The next two lines then widen the range.
            auto [it, fresh] = range.try_emplace(b->levelBuild, b->facecontrolNeedCharm, b->facecontrolNeedCharm);
            it->second.first = std::min(it->second.first, b->facecontrolNeedCharm);
            it->second.second = std::max(it->second.second, b->facecontrolNeedCharm);
        }
        // Compares neighbouring levels: if level 2 asks for 5 to 10, level 3 may start at 10 but
        // not at 9. A level without places is skipped, so levels 1 and 3 then meet directly. The
        // check against end() must come first, as stepping past it is undefined.
        for (auto it = range.begin(); it != range.end() && std::next(it) != range.end(); ++it)
            EXPECT_LE(it->second.second, std::next(it)->second.first) << "kind " << kind << " level " << it->first;
        if (auto lvl1 = range.find(1); lvl1 != range.end()) {
            // The highest demand on level 1 must be 0, so a single strict place is enough to fail.
            EXPECT_EQ(lvl1->second.second, 0) << "level-1 places of kind " << kind << " let everyone in";
        }
    }
}

TEST_F(CityData, PlacesStandOnTheirOwnLotsOffTheStreets) {
    struct Box {
        std::string id;
        float x0, x1, z0, z1;
    };
    std::vector<Box> boxes;
    for (auto& [id, b] : places) {
        auto* collider = b->gameObject()->getComponent<plat::BoxCollider>();
        ASSERT_NE(collider, nullptr) << id << " cannot be tapped on the map";
        plat::Bounds w = collider->bounds();
        EXPECT_GT(w.max.y, 0) << id;
        // Only x and z are kept, since lots are compared as seen from above and height plays no
        // part.
        boxes.push_back({id, w.min.x, w.max.x, w.min.z, w.max.z});
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // Two rectangles overlap when they do so on both axes. The strict comparison lets lots
            // touch: one ending at x = 10 and another starting at 10 do not count as overlapping.
            const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1;
            EXPECT_FALSE(overlap) << a.id << " overlaps " << b.id;
        }

    auto streetsTree = plat::SceneLoader::loadFile("city/streets.json");
    ASSERT_NE(streetsTree, nullptr);
    plat::GameObject* streets = streetsTree->findChild("Streets");
    ASSERT_NE(streets, nullptr);
    ASSERT_GE(streets->childCount(), 2u);
    for (auto& s : streets->children()) {
        EXPECT_EQ(s->tag, "Road");
        // The street tree is not added to the scene, so its local values serve as world centre and
        // size. That holds while the parents of the roads stay unmoved and unscaled.
        plat::Vec3 c = s->transform.localPosition(), size = s->transform.localScale();
        for (const Box& b : boxes) {
            // Centre plus and minus half the size gives the edges: a road centred on 0 with size 8
            // reaches from -4 to 4.
            const bool overlap = b.x0 < c.x + size.x / 2 && c.x - size.x / 2 < b.x1 && b.z0 < c.z + size.z / 2 &&
                                 c.z - size.z / 2 < b.z1;
            EXPECT_FALSE(overlap) << b.id << " stands on " << s->name;
        }
    }
}

TEST_F(CityData, ParkingRacesIntroAndPaths) {
    plat::GameObject* dealer = places.at("build_carDealirship_1")->gameObject();
    ASSERT_NE(dealer->findChild("PositionsForCar"), nullptr);
    EXPECT_GE(dealer->findChild("PositionsForCar")->childCount(), 4u);
    for (auto kind : {typeBuilds::apartment, typeBuilds::house})
        for (auto* b : ofKind(kind)) {
            auto* parking = b->gameObject()->findChild("PositionsForCar");
            ASSERT_NE(parking, nullptr) << b->idBuild;
            // A parking point counts as taken once something hangs below it, so a free one has no
            // children.
            for (auto& point : parking->children()) EXPECT_EQ(point->childCount(), 0u) << "points start free";
        }

    auto city = plat::SceneLoader::loadFile("city/streets.json");
    ASSERT_NE(city, nullptr);
    auto* races = city->findChild("Races");
    ASSERT_NE(races, nullptr);
    for (const std::string s : {"Race1_Start", "Race2_Start", "Race3_Start"}) {
        auto* start = races->findChild(s);
        ASSERT_NE(start, nullptr) << s;
        // Part names are appended to the start's own name, so the first race needs Race1_Start1,
        // Race1_StartF1 and Race1_StartFinish, among others. Renaming a start in the scene means
        // renaming its parts as well.
        for (const std::string part : {"1", "2", "F1", "F2", "Finish"})
            EXPECT_NE(start->findChild(s + part), nullptr) << s + part;
        EXPECT_EQ(start->findChild(s + "Finish")->tag, "Finish");
        EXPECT_FALSE(start->findChild(s + "Finish")->activeSelf()) << "finish markers show only during a race";
    }
    EXPECT_NE(city->findChild("Intro_Start1"), nullptr);
    EXPECT_NE(city->findChild("Intro_Finish1"), nullptr);
    auto* paths = city->findChild("Paths");
    ASSERT_NE(paths, nullptr);
    // Without at least one path the loop below would have nothing to check and would pass
    // silently.
    ASSERT_GE(paths->childCount(), 1u);
    for (auto& path : paths->children()) EXPECT_GE(path->childCount(), 4u) << path->name;
}
