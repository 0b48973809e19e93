/*
 * Checks how cars drive, from single-frame rules on bare objects up to whole journeys in a physics
 * scene. CarDriverAI turns the car's position, facing, target and speed into a forward and a turn
 * input; CarDriver turns such inputs into speed and a turn rate, and its Rigidbody carries the car
 * along. Waypoints are numbered from 0, and passing the last one sends traffic round again but
 * ends a race. The scene tests step one frame before they set driver or AI fields by hand, so that
 * the components have started and found each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/CarTraffic.h"
#include "city/DriveComponents.h"
#include "city/WaypointPath.h"
#include "content/Car.h"
#include "drivers/Harness.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/SceneLoader.h"
#include "player/SceneHub.h"

namespace {

// The length of one step in seconds. The expected numbers below are per-second rates times this,
// so 30 a second shows up as 0.6; changing it invalidates the tables.
constexpr float kFrame = 0.02f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

struct Motion {
    const char* what;
    float speed, forward, turn, turnSpeed;  // before the frame
    // What advance() returns is compared with yawDegrees in radians. It is a rate, not the angle
    // turned in the frame: a turnSpeed of 300 gives 300 degrees, not 300 x 0.02 = 6.
    float speedAfter, turnSpeedAfter, yawDegrees;
};

TEST(CarDriverRule, OneFrameOfSpeedAndTurnRate) {
    // Per frame, driving off adds 0.6, braking takes 2, idling takes 0.2 and steering adds 6.
    // Idling steps past zero and is then pushed back: 0.1 - 0.2 = -0.1, + 0.2 = 0.1. Steering
    // against a turn of 100 drops it to -20 before the step, which gives -26. A turn of 299 would
    // reach 305 and is held at 300. At top speed the stored turn rate is still 6, but the yaw is 6
    // x 0.75 = 4.5.
    const Motion cases[] = {
        {"accelerates from rest", 0, 1, 0, 0, 0.6f, 0, 0},
        {"brakes while moving forward", 10, -1, 0, 0, 8, 0, 0},
        {"reverses from standing at the reverse rate", 0, -1, 0, 0, -0.6f, 0, 0},
        {"idles down", 5, 0, 0, 0, 4.8f, 0, 0},
        {"idles down backwards", -5, 0, 0, 0, -4.8f, 0, 0},
        {"a crawl swings over 0 and back", 0.1f, 0, 0, 0, 0.1f, 0, 0},
        {"stops at the top speed", 70, 1, 0, 0, 70, 0, 0},
        {"stops at the reverse limit", -50, -1, 0, 0, -50, 0, 0},
        {"a standing car turns at the full rate", 0, 0, 1, 0, 0, 6, 6},
        {"a car at top speed turns at three quarters", 70, 1, 1, 0, 70, 6, 4.5f},
        {"a steer against the turn restarts from 20", 0, 0, -1, 100, 0, -26, -26},
        {"without steering the turn decays", 0, 0, 0, 100, 0, 90, 90},
        {"a small turn left over snaps to 0", 0, 0, 0, 0.5f, 0, 0, 0},
        {"the turn rate stops at its bound", 0, 0, 1, 299, 0, 300, 300},
    };
    for (const auto& c : cases) {
        // A new driver for each row, so nothing carries over and the default limits of 70 forwards
        // and 50 backwards apply.
        CarDriver d;
        d.speed = c.speed;
        d.forwardAmount = c.forward;
        d.turnAmount = c.turn;
        d.turnSpeed = c.turnSpeed;
        const float yaw = d.advance(kFrame);
        EXPECT_NEAR(d.speed, c.speedAfter, 1e-4f) << c.what;
        EXPECT_NEAR(d.turnSpeed, c.turnSpeedAfter, 1e-3f) << c.what;
        EXPECT_NEAR(yaw, c.yawDegrees * kDegToRad, 1e-5f) << c.what;
    }
}

// Backwards, the wheel works the other way round: an input of 1 at speed -5 becomes -1 before the
// turn rate is stepped, so the rate goes to -6 instead of 6.
TEST(CarDriverRule, ReversingMirrorsTheSteeringInput) {
    CarDriver d;
    d.speed = -5;
    d.turnAmount = 1;
    const float yaw = d.advance(kFrame);
    EXPECT_EQ(d.turnAmount, -1);  // stored back, as the next frame sees it
    EXPECT_NEAR(d.turnSpeed, -6, 1e-4f);
    EXPECT_LT(yaw, 0);
}

TEST(CarDriverRule, ACarPlacedWithoutTopSpeedStillTurnsInsteadOfGoingNaN) {
    // A catalogue model with speed 0 gives speedMax 0: the turn factor must not be 0 / 0.
    CarDriver d;
    d.speedMax = 0;
    // The car stands still with a limit of 0, so speed / speedMax would be 0 / 0. The expected yaw
    // is the full 6 degrees, the same as for a standing car with a normal limit.
    d.turnAmount = 1;
    const float yaw = d.advance(kFrame);
    EXPECT_TRUE(std::isfinite(yaw));
    EXPECT_NEAR(yaw, 6 * kDegToRad, 1e-5f);
    EXPECT_EQ(d.speed, 0);
}

// knock() limits the speed to the range 0 to 20: 60 falls to 20, 12 is already slow enough and
// stays, and -8 becomes 0. The comparison is exact because no frame is stepped.
TEST(CarDriverRule, ACollisionLeavesAtMostTwentyAndNeverReverse) {
    const std::pair<float, float> cases[] = {{60, 20}, {20, 20}, {12, 12}, {0, 0}, {-8, 0}};
    for (auto [before, after] : cases) {
        CarDriver d;
        d.speed = before;
        d.knock();
        EXPECT_EQ(d.speed, after) << before;
    }
}

// One call of decideInputs(). The expected inputs are the forward amount followed by the turn
// amount, where 1 steers right and -1 steers left.
struct Decision {
    const char* what;
    plat::Vec3 target;
    float speed;
    modeCarRace mode;
    DriveInputs expected;
};

// Speed limits tighten with distance: at about 25 units 45 brakes while 35 still accelerates, and
// at about 10 units 20 brakes while 10 rolls. A target dead ahead is not counted as right, so the
// first row steers left; the near rows use x = 1 to make the side definite. The last two rows show
// that the mode overrides the geometry.
TEST(CarDriverAIRule, InputsTowardThePoint) {
    // The car stands at the origin facing +z (north); +x is to its right.
    const Decision cases[] = {
        {"far ahead: accelerate", {0, 0, 40}, 0, modeCarRace::none, {1, -1}},
        {"ahead to the right: steer right", {10, 0, 40}, 0, modeCarRace::none, {1, 1}},
        {"ahead to the left: steer left", {-10, 0, 40}, 0, modeCarRace::none, {1, -1}},
        {"inside 30 and faster than 40: brake", {1, 0, 25}, 45, modeCarRace::none, {-1, 1}},
        {"inside 30 and slower: accelerate", {1, 0, 25}, 35, modeCarRace::none, {1, 1}},
        {"inside 15 and faster than 15: brake, no steering", {1, 0, 10}, 20, modeCarRace::none, {-1, 0}},
        {"inside 15 and slow: roll", {1, 0, 10}, 10, modeCarRace::none, {0, 0}},
        {"near behind: reverse", {1, 0, -20}, 0, modeCarRace::none, {-1, 1}},
        {"far behind: drive on and turn", {1, 0, -30}, 0, modeCarRace::none, {1, 1}},
        {"a race car never steers", {10, 0, 40}, 0, modeCarRace::race, {1, 0}},
        {"an arrived car has no input", {10, 0, 40}, 0, modeCarRace::finish, {0, 0}},
    };
    for (const auto& c : cases) {
        CarDriverAI ai;
        ai.mode = c.mode;
        EXPECT_EQ(ai.decideInputs({0, 0, 0}, {0, 0, 1}, c.target, c.speed), c.expected) << c.what;
    }
}

// A key past the end (7 of 3) and a missing point list both give key 0 with the wrapped flag set,
// so callers get a usable key instead of a failure.
TEST(CarDriverAIRule, NextPointWrapsToTheStart) {
    WaypointPoints three;
    // The entries can stay empty because the keys and the count decide the result, not the objects
    // behind them.
    for (int32_t k = 0; k < 3; ++k) three.set(k, {});
    const std::tuple<const WaypointPoints*, int32_t, int32_t, bool> cases[] = {
        {&three, 0, 1, false}, {&three, 1, 2, false}, {&three, 2, 0, true},
        {&three, 7, 0, true},  {nullptr, 0, 0, true},
    };
    for (auto [points, current, key, wrapped] : cases) {
        const auto next = CarDriverAI::nextPoint(points, current);
        EXPECT_EQ(next.key, key) << current;
        EXPECT_EQ(next.wrapped, wrapped) << current;
    }
}

// A car as the scene data makes one: a body, a box, the driver, the AI with
// the tuning that lets it reach its points, and two wheels.
nlohmann::json carJson(float reached = 0.4f) {
    // The colliders are named by path from the car: "." is the car itself and "Blocker" its child.
    // The body box ends at z = 2, where the blocker begins, so the two touch; the blocker reaches
    // to z = 4. Wheel_FL and Suspension_R are picked up as wheels, while Body is there to be
    // passed over.
    return nlohmann::json::parse(R"({
      "name": "Car_Test",
      "components": [
        {"type": "Rigidbody"},
        {"type": "BoxCollider", "size": [2, 1.5, 4]},
        {"type": "CarDriver"},
        {"type": "CarDriverAI", "reachedTargetDistance": )" + std::to_string(reached) + R"(},
        {"type": "CarTraffic", "box_collider": ".", "boxBlocker_collider": "Blocker"}
      ],
      "children": [
        {"name": "Wheel_FL", "position": [-1, 0, 1.5]},
        {"name": "Suspension_R", "position": [1, 0, -1.5]},
        {"name": "Body"},
        {"name": "Blocker", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [2, 1, 2]}]}
      ]})");
}

// Stands in for the scene hub and counts the reports, so a race that reports twice is noticed as
// well as one that never does.
struct RecordingRace : plat::ComponentOf<RecordingRace, SceneHub> {
    int finished = 0;
    void finishRace() override { ++finished; }
};

class DriveWorld : public testing::Test {
protected:
    void SetUp() override {
        // The loader builds components from their type names, so these must be registered before
        // the first car is made.
        registerDriveComponents(plat::ComponentRegistry::instance());
        // One test searches the log for a message; an entry left by an earlier test would make it
        // pass wrongly.
        plat::Log::clear();
    }
    plat::GameObject* addCar(const plat::Vec3& at, float headingDegrees = 0, float reached = 0.4f) {
        plat::GameObject* car = harness.scene().addRoot(plat::SceneLoader::build(carJson(reached)));
        car->transform.setPosition(at);
        car->transform.setEulerAngles({0, headingDegrees, 0});
        return car;
    }
    plat::GameObject* addPoint(const std::string& name, const plat::Vec3& at) {
        plat::GameObject* p = harness.scene().createObject(name);
        p->transform.setPosition(at);
        return p;
    }
    // Numbers the objects 0, 1, 2 in the order given, the same keys that nextPoint() counts
    // through.
    static std::shared_ptr<WaypointPoints> pointsOf(std::initializer_list<plat::GameObject*> objs) {
        auto points = std::make_shared<WaypointPoints>();
        int32_t k = 0;
        for (auto* o : objs) points->set(k++, o->ref());
        return points;
    }
    plat::Harness harness;
};

TEST_F(DriveWorld, TheDriverMovesTheBodyAlongTheNoseAndKeepsTheCarUpright) {
    plat::GameObject* car = addCar({0, 0, 0}, 90);  // facing east
    // With the AI running, its own inputs would replace the forwardAmount set below.
    car->getComponent<CarDriverAI>()->setEnabled(false);
    auto* driver = car->getComponent<CarDriver>();
    harness.stepFrames(1, kFrame);
    driver->forwardAmount = 1;
    harness.stepSeconds(1.0, kFrame);
    // One second at 30 a second. Speed rises evenly from 0, so the car covers about 15 units, well
    // past the 10 asked for. Heading 90 is +x, hence no movement along z.
    EXPECT_NEAR(driver->speed, 30, 0.7f);
    const plat::Vec3 p = car->transform.position();
    EXPECT_GT(p.x, 10);
    EXPECT_NEAR(p.z, 0, 1e-3f);

    // Tipped over by a knock: set back on its wheels, heading kept.
    car->transform.setEulerAngles({10, 90, 5});
    harness.stepFrames(1, kFrame);
    const plat::Vec3 e = car->transform.eulerAngles();
    EXPECT_NEAR(e.y, 90, 0.5f);
    // Euler angles come back between 0 and 360, so a tiny negative tilt reads as nearly 360 and
    // has to be accepted too.
    EXPECT_TRUE(e.x < 0.01f || e.x > 359.99f) << e.x;
    EXPECT_TRUE(e.z < 0.01f || e.z > 359.99f) << e.z;
}

TEST_F(DriveWorld, HittingSomethingAtSpeedLeavesTwenty) {
    plat::GameObject* car = addCar({0, 0, 0});
    car->getComponent<CarDriverAI>()->setEnabled(false);
    plat::GameObject* wall = harness.scene().createObject("Wall");
    wall->transform.setPosition({0, 0, 12});
    wall->addComponent<plat::BoxCollider>()->size = {10, 4, 1};
    auto* driver = car->getComponent<CarDriver>();
    harness.stepFrames(1, kFrame);
    // The blocker's front is at z = 4 and the wall's face at 11.5, so the gap of 7.5 takes about
    // seven steps. The few steps left idle the car down by 0.2 each, which is why the speed may be
    // a little under 20 but not under 19.
    driver->speed = 60;
    driver->speedMax = 60;
    // Rolling at 60 (1.2 units a step) the blocker in front meets the wall within ten steps.
    harness.stepFrames(10, kFrame);
    EXPECT_LE(driver->speed, 20);
    EXPECT_GT(driver->speed, 19);
}

TEST_F(DriveWorld, TheBodyAndItsBlockerIgnoreEachOtherAlsoOnAClone) {
    plat::GameObject* templ = addCar({0, 0, 0});
    // The template is put to sleep before it is copied, so the copy has to be woken and must set
    // itself up in its own first frame.
    templ->setActive(false);
    plat::GameObject* copy = plat::instantiate(*templ, nullptr, plat::Vec3{50, 0, 0});
    copy->setActive(true);
    harness.stepFrames(1, kFrame);
    auto* traffic = copy->getComponent<CarTraffic>();
    ASSERT_TRUE(traffic->box_collider && traffic->boxBlocker_collider);
    EXPECT_EQ(traffic->box_collider->gameObject(), copy);
    EXPECT_EQ(traffic->boxBlocker_collider->gameObject(), copy->findChild("Blocker"));
    // Ignoring holds between two particular colliders, so the copy needs its own pair; one set up
    // on the template would not cover it.
    EXPECT_TRUE(traffic->box_collider->ignores(traffic->boxBlocker_collider));

    // The clone drives its own body, not the template's.
    auto* ai = copy->getComponent<CarDriverAI>();
    EXPECT_EQ(ai->carDriver, copy->getComponent<CarDriver>());
    EXPECT_EQ(ai->carDriver->carRigidbody.get(), copy->getComponent<plat::Rigidbody>());
    EXPECT_EQ(ai->list_wheels.size(), 2u);
    EXPECT_EQ(ai->list_wheels[0]->parent(), copy);
}

TEST_F(DriveWorld, TrafficRunsTheWholeLoopOfARealPathAndStartsAgain) {
    plat::GameObject* city = harness.load("city/streets.json");
    plat::GameObject* pathObj = city->findChild("Paths/Path_3");
    ASSERT_TRUE(pathObj);
    auto* path = pathObj->getComponent<WaypointPath>();
    ASSERT_TRUE(path);
    const auto points = path->points();
    ASSERT_EQ(points->size(), 16u);

    // Placed on its point as the traffic is: facing the point's way, told its index.
    plat::GameObject* first = pathObj->child(0);
    plat::GameObject* car = addCar(first->transform.position());
    auto* ai = car->getComponent<CarDriverAI>();
    harness.stepFrames(1, 1.0f / 30);
    // Point 0 is where the car already stands, so the list of visited points begins with 0.
    ai->currentPoint = 0;
    ai->dict_points = points;
    ai->carDriver->speedMax = path->speedMax / 7;

    std::vector<int32_t> visited;
    // Notes the current point whenever it changes and stops at the 18th entry, one point into the
    // second round. The time limit allows 50 units for each of the 16 points at top speed, plus 60
    // seconds for starts and bends.
    const bool looped = harness.scene().runUntil(
        [&] {
            if (visited.empty() || visited.back() != ai->currentPoint) visited.push_back(ai->currentPoint);
            return visited.size() > 17;
        },
        16 * 50 / (path->speedMax / 7) + 60, 1.0f / 30);
    ASSERT_TRUE(looped) << "stuck before point " << ai->currentPoint << " at " << car->transform.position().x << ", "
                        << car->transform.position().z;
    // Entry 16 must be point 0 again, which shows the path closing without a skipped or repeated
    // point.
    for (int32_t k = 0; k < 17; ++k) EXPECT_EQ(visited[k], k % 16) << k;
    // Wrapping round the path must not count as an arrival for a traffic car.
    EXPECT_EQ(ai->mode, modeCarRace::none);
}

TEST_F(DriveWorld, ARaceCarDrivesStraightToItsFinishAndReportsOnce) {
    // The fastest catalogue model and a slow one, at a smooth and a choppy frame rate.
    struct Run {
        float carSpeed, hp, frame;
        bool mine;
    };
    // At 260 the limit is 32.5 units a second, or 1.08 a frame at 1/30 s. That is more than the
    // 0.8 units spanned by a reach of 0.4 on both sides of the point, so a plain distance check
    // could jump over the finish.
    const Run runs[] = {{260, 820, 1.0f / 60, true}, {260, 820, 1.0f / 30, true}, {100, 70, 1.0f / 30, false}};
    for (const auto& r : runs) {
        // Each run gets a scene of its own, because the finish takes the car apart and leaves
        // nothing to reuse.
        plat::Harness h;
        plat::GameObject* start = h.scene().createObject("Race1_Start1");
        start->transform.setPosition({-303, 0, -250});
        plat::GameObject* finish = h.scene().createObject("Race1_StartF1");
        finish->transform.setPosition({-303, 0, 150});
        plat::GameObject* car = h.scene().addRoot(plat::SceneLoader::build(carJson()));
        car->transform.setPosition(start->transform.position());
        auto* ai = car->getComponent<CarDriverAI>();
        h.stepFrames(1, r.frame);

        RecordingRace race;
        auto data = std::make_shared<Car>();
        data->speed = r.carSpeed;
        data->hp = r.hp;
        ai->sceneControl = &race;
        ai->mode = modeCarRace::race;
        ai->myCar = r.mine;
        ai->carData = data;
        ai->currentPoint = 0;
        // Two points make the whole race: the car starts on key 0, and the point after key 1
        // wraps.
        ai->dict_points = pointsOf({start, finish});
        ai->carDriver->speedMax = r.carSpeed * 0.125f;
        ai->carDriver->acceleration = r.hp * 0.25f;

        // The track is 400 units long. The slow car, limited to 12.5, needs 32 seconds plus its
        // run-up, so 60 seconds is enough for both cars.
        const bool arrived = h.scene().runUntil([&] { return ai->mode == modeCarRace::finish; }, 60, r.frame);
        ASSERT_TRUE(arrived) << r.carSpeed << " at " << r.frame;
        // Frames after the arrival give a second report the chance to show up in the count.
        h.stepFrames(2, r.frame);
        EXPECT_NEAR(car->transform.position().x, -303, 1e-3f);  // never steered
        EXPECT_NEAR(car->transform.position().z, 150, 1.0f);
        EXPECT_FALSE(ai->enabled());
        EXPECT_FALSE(ai->carDriver->enabled());
        EXPECT_EQ(car->getComponent<plat::Rigidbody>(), nullptr);
        // Another racer's car stops in the same way but must not end the player's race.
        EXPECT_EQ(race.finished, r.mine ? 1 : 0);
    }
}

TEST_F(DriveWorld, ARaceCarTurnsItsWheelsAndFollowsThePointsHeight) {
    plat::GameObject* car = addCar({0, 0, 0});
    plat::GameObject* up = addPoint("Up", {0, 1, 200});
    auto* ai = car->getComponent<CarDriverAI>();
    harness.stepFrames(1, kFrame);
    auto data = std::make_shared<Car>();
    data->speed = 100;
    ai->carData = data;
    ai->mode = modeCarRace::race;
    // Point 0 is the car itself, at its own height, so any climb has to come from heading for Up.
    ai->dict_points = pointsOf({car, up});
    const float y0 = car->transform.position().y;
    harness.stepFrames(1, kFrame);
    // The height is approached in small steps: 0.015 of the 1 unit after one frame, not a jump to
    // the point's level.
    EXPECT_NEAR(car->transform.position().y - y0, 0.015f, 1e-5f);
    // The spin follows the speed in carData, not the driver's actual speed, which is still close
    // to 0 here.
    EXPECT_NEAR(car->findChild("Wheel_FL")->transform.localEulerAngles().x, 4, 1e-3f);  // 100 x 2 x 0.02
    EXPECT_NEAR(car->findChild("Suspension_R")->transform.localEulerAngles().x, 4, 1e-3f);
    EXPECT_NEAR(car->findChild("Body")->transform.localEulerAngles().x, 0, 1e-6f);
}

TEST_F(DriveWorld, AnArrivingPlayerCarWithNoRaceToTellIsLoggedNotACrash) {
    plat::GameObject* car = addCar({0, 0, 0});
    auto* ai = car->getComponent<CarDriverAI>();
    harness.stepFrames(1, kFrame);
    ai->mode = modeCarRace::race;
    ai->myCar = true;
    // The only point is the car itself: it is reached at once, and the point after key 0 wraps, so
    // the race ends within the two frames. sceneControl is left unset on purpose, and the arrival
    // must still complete.
    ai->dict_points = pointsOf({car});
    harness.stepFrames(2, kFrame);
    EXPECT_EQ(ai->mode, modeCarRace::finish);
    EXPECT_TRUE(plat::Log::contains("arrived with no race to tell"));
}

}  // namespace
