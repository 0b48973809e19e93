/*
 * Checks traffic paths at two levels: one small path built from inline JSON, then the street
 * layout loaded from its data file. The first fixture registers the drive components and clears
 * the log, so a test can build a path and read back its fields, points and logged complaints. The
 * second runs that setup first, because loading needs the registered types, then keeps the box of
 * each building. Its tests walk each loop leg by leg and sample each straight against those boxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "city/DriveComponents.h"
#include "city/WaypointPath.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

namespace {

class WaypointData : public testing::Test {
protected:
    // Registration comes before any path is built, since the loader finds a component by its type
    // name. The log is shared between tests, so it is emptied to hold just what this one writes.
    void SetUp() override {
        registerDriveComponents(plat::ComponentRegistry::instance());
        plat::Log::clear();
    }
    // props is pasted right after the type's value, so it has to be empty or start with a comma.
    // P2 is inactive, which lets a test see that such children still count.
    static std::shared_ptr<plat::GameObject> path(const std::string& props) {
        return plat::SceneLoader::build(nlohmann::json::parse(R"({"name": "Path_T", "components": [{"type": "WaypointPath")" +
                                                              props + R"(}], "children": [
            {"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [50, 0, 0]},
            {"name": "P2", "position": [50, 0, 50], "active": false}]})"));
    }
    plat::Scene scene;
};

TEST_F(WaypointData, PointsAreTheChildrenInOrderSharedByTheCarsOfThePath) {
    auto tree = path(R"(, "everyPointAddCar": 2, "speedMax": 35, "classesOfCars": ["lowClass", 2])");
    auto* wp = tree->getComponent<WaypointPath>();
    EXPECT_EQ(wp->everyPointAddCar, 2);
    EXPECT_EQ(wp->speedMax, 35);
    // A class may be written by name or by number: here 2 has to come back as middleClass.
    EXPECT_EQ(wp->classesOfCars, (std::vector<classesOfCars>{classesOfCars::lowClass, classesOfCars::middleClass}));

    const auto points = wp->points();
    ASSERT_EQ(points->size(), 3u);
    EXPECT_EQ(points->keys(), (std::vector<int32_t>{0, 1, 2}));
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(points->at(k).get(), tree->child(k)) << "an inactive point is a point too";
    EXPECT_EQ(wp->points(), points) << "one dictionary for every car of the path";

    // A copy of the path drives through its own points.
    auto copy = tree->clone();
    const auto copied = copy->getComponent<WaypointPath>()->points();
    EXPECT_NE(copied, points);
    EXPECT_EQ(copied->at(0).get(), copy->child(0));
}

TEST_F(WaypointData, BadValuesAreLoggedAndTheDefaultsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(, "everyPointAddCar": 0)", "everyPointAddCar"},  // would divide the traffic by zero
        {R"(, "everyPointAddCar": 1.5)", "everyPointAddCar"},
        {R"(, "speedMax": "fast")", "speedMax"},
        {R"(, "speedMax": -30)", "speedMax"},
        {R"(, "classesOfCars": ["flying"])", "classesOfCars"},
    };
    for (auto [props, key] : cases) {
        // Emptied for each case, because some cases share a key and an earlier message would
        // satisfy the later check.
        plat::Log::clear();
        auto tree = path(props);
        auto* wp = tree->getComponent<WaypointPath>();
        EXPECT_EQ(wp->everyPointAddCar, 1) << props;
        EXPECT_EQ(wp->speedMax, 30) << props;
        EXPECT_TRUE(wp->classesOfCars.empty()) << props;
        EXPECT_TRUE(plat::Log::contains(std::string("WaypointPath: bad value of ") + key + ", default kept")) << props;
    }
}

// The city's own paths and straights, checked as the cars will drive them.
class StreetData : public WaypointData {
protected:
    void SetUp() override {
        WaypointData::SetUp();
        streets = plat::SceneLoader::loadFile("city/streets.json");
        places = plat::SceneLoader::loadFile("city/buildings.json");
        ASSERT_TRUE(streets && places);
        for (auto* c : places->getComponentsInChildren<plat::BoxCollider>(true)) footprints.push_back(c->bounds());
        // With no boxes, blockedBy would report every line as clear and the straights would pass
        // unchecked.
        ASSERT_FALSE(footprints.empty());
    }
    // A car (half a width of 1.5) driving straight from a to b touches no building.
    std::string blockedBy(const plat::Vec3& a, const plat::Vec3& b) const {
        // Samples the line each half unit and grows each box by the half width on x and z; height
        // is ignored. A box from x 10 to 20 is hit between 8.5 and 21.5, edges excluded, if z fits
        // too. An empty string means the way is clear.
        const float length = plat::Vec3::distance(a, b);
        for (float t = 0; t <= length; t += 0.5f) {
            // A line of no length is sampled once at a, and the test on length avoids 0 / 0.
            const plat::Vec3 p = plat::Vec3::lerp(a, b, length > 0 ? t / length : 0);
            for (std::size_t i = 0; i < footprints.size(); ++i) {
                const plat::Bounds& f = footprints[i];
                if (p.x > f.min.x - 1.5f && p.x < f.max.x + 1.5f && p.z > f.min.z - 1.5f && p.z < f.max.z + 1.5f)
                    return "a building at " + std::to_string(p.x) + ", " + std::to_string(p.z);
            }
        }
        return {};
    }
    // Streets lie at whole hundreds from -300 to 300: -200 passes, 250 leaves a remainder of 50,
    // and 400 is out of range.
    static bool onCentreLine(float v) { return std::fmod(std::fabs(v), 100.0f) == 0 && std::fabs(v) <= 300; }

    std::shared_ptr<plat::GameObject> streets, places;
    std::vector<plat::Bounds> footprints;
};

TEST_F(StreetData, EveryTrafficLoopRunsAlongStreetCentreLines) {
    plat::GameObject* paths = streets->findChild("Paths");
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->childCount(), 4u);
    for (const auto& p : paths->children()) {
        auto* wp = p->getComponent<WaypointPath>();
        ASSERT_TRUE(wp) << p->name;
        EXPECT_GE(wp->everyPointAddCar, 1) << p->name;
        EXPECT_GT(wp->speedMax, 0) << p->name;
        const auto points = wp->points();
        ASSERT_GE(points->size(), 4u) << p->name;
        for (int32_t k = 0; k < static_cast<int32_t>(points->size()); ++k) {
            const int32_t next = (k + 1) % static_cast<int32_t>(points->size());  // the loop closes
            const plat::Vec3 a = points->at(k)->transform.position(), b = points->at(next)->transform.position();
            // A leg has to hold one coordinate exactly constant, and that one must be a centre
            // line. (100, 0, 0) to (100, 0, 200) passes on x; a diagonal fails both.
            const bool alongX = a.z == b.z && onCentreLine(a.z), alongZ = a.x == b.x && onCentreLine(a.x);
            EXPECT_TRUE(alongX || alongZ) << p->name << " point " << k << " to " << next << " leaves the streets";
            EXPECT_EQ(a.y, 0) << p->name << " point " << k;
        }
    }
}

TEST_F(StreetData, RaceAndIntroCarsFaceTheirFinishAndDriveThroughNoBuilding) {
    // Race and intro cars never steer: each start must face its finish down an open road.
    std::vector<std::pair<std::string, std::string>> straights;
    for (const std::string s : {"Race1_Start", "Race2_Start", "Race3_Start"}) {
        straights.emplace_back("Races/" + s + "/" + s + "1", "Races/" + s + "/" + s + "F1");
        straights.emplace_back("Races/" + s + "/" + s + "2", "Races/" + s + "/" + s + "F2");
    }
    straights.emplace_back("Intro_Start1", "Intro_Finish1");
    for (const auto& [from, to] : straights) {
        plat::GameObject* a = streets->findChild(from);
        plat::GameObject* b = streets->findChild(to);
        ASSERT_TRUE(a && b) << from << " / " << to;
        const plat::Vec3 pa = a->transform.position(), pb = b->transform.position();
        const plat::Vec3 way = (pb - pa).normalized();
        // For unit vectors 0.9999 allows a turn of about 0.8 degrees.
        EXPECT_GT(plat::Vec3::dot(a->transform.forward(), way), 0.9999f) << from << " does not face " << to;
        EXPECT_EQ(blockedBy(pa, pb), "") << from << " to " << to;
    }
}

}  // namespace
