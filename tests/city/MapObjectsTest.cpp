/*
 * Exercises what a hub puts on the city map: the player's parked cars, traffic on waypoint paths,
 * event markers, and the marker and highlight of the current place. The tests fill the player's or
 * the path data, call the hub method that makes the objects, and look those up by id or under
 * their parent. Destroyed objects need a stepped frame before they are gone, so removals are
 * followed by one before counting. Several calls are repeated on purpose, since starting a game
 * again must not double anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/FollowCamera.h"
#include "city/WaypointPath.h"
#include "content/Company.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/SpriteArt.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

using MapObjects = SceneHubWorld;

float yaw(const plat::GameObject* o) { return o->transform.eulerAngles().y; }

TEST_F(MapObjects, PlayerCarsTakeTheLastFreePointThenTheFirstWhenAllAreTaken) {
    newGame();
    // The start flat has three points.
    std::vector<std::shared_ptr<Car>> cars;
    // One car more than there are points, so the last one has to take the fallback.
    for (int i = 0; i < 4; ++i) cars.push_back(ownCar("Car_6A", "build_apartments_1"));
    auto flat = ownCar("Car_1A", "build_apartments_1", 0);       // never got a position
    auto lost = ownCar("Car_1A", "build_nowhere");                // its place is not on the map
    auto odd = ownCar("Car_1A", "build_apartments_1");
    odd->idCar = "Car_Unknown";                                   // no model for it on the map
    hub->loadCars();
    harness.stepFrames(1);

    // Points are tried from the last to the first, so three cars take 3, 2 and 1. With none free
    // the fourth shares Parking_1.
    const char* expected[] = {"Parking_3", "Parking_2", "Parking_1", "Parking_1"};
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* o = object(*cars[static_cast<std::size_t>(i)]->id);
        ASSERT_TRUE(o) << i;
        EXPECT_EQ(o->parent()->name, expected[i]) << i;
        // Three levels up from the car: the parking point, the PositionsForCar folder, then the
        // place itself.
        EXPECT_EQ(o->parent()->parent()->parent()->name, "build_apartments_1");
        EXPECT_EQ(o->transform.localPosition(), (plat::Vec3{0, 0, 0}));
        EXPECT_NEAR(yaw(o), 180, 0.01f);
        EXPECT_FALSE(o->findChild("Smoke_Grey")->activeSelf());
        EXPECT_FALSE(o->getComponent<CarDriverAI>()->enabled()) << "a parked car does not drive";
    }
    // None of the three gets an object, and they do not stop the four good cars from being parked.
    for (const auto& c : {flat, lost, odd}) EXPECT_EQ(object(*c->id), nullptr) << *c->idBuild;

    // A second start makes no second object of a car already on the map.
    hub->loadCars();
    harness.stepFrames(1);
    std::size_t parked = 0;
    // Counts the cars under each point, so doubles would show even where they share an id.
    // Parking_1 holds two and the others one each, which makes 4.
    for (const auto& p : object("build_apartments_1")->findChild("PositionsForCar")->children())
        parked += p->childCount();
    EXPECT_EQ(parked, 4u);

    // A trip by car moves it to the new place's free point.
    cars[0]->idBuild = "build_bar_1";
    hub->updatePositionForMyCar(*cars[0]);
    // Looked up again by the car's id, which must lead to the object at its new place.
    plat::GameObject* moved = object(*cars[0]->id);
    EXPECT_EQ(moved->parent()->name, "Parking_2");
    EXPECT_TRUE(moved->isChildOf(object("build_bar_1")));
}

// A path of ten points 20 apart, every second one taking a car; `inactive` names a point switched off.
plat::GameObject* addPath(plat::Harness& h, int inactive = -1) {
    // The extra pair of braces makes "components" an array holding one object; without it nlohmann
    // would build a bare object.
    nlohmann::json path = {{"name", "Path_T"},
                           {"components", {{{"type", "WaypointPath"}, {"everyPointAddCar", 2}, {"speedMax", 35}}}}};
    // Pushing to a missing "children" key creates the array. The default inactive of -1 equals no
    // index, so every point is then active.
    for (int i = 0; i < 10; ++i)
        path["children"].push_back({{"name", "P" + std::to_string(i)},
                                    {"position", {i * 20, 0, 500}},
                                    {"active", i != inactive}});
    return h.scene().addRoot(plat::SceneLoader::build(path));
}

TEST_F(MapObjects, TrafficTakesEveryEligiblePointOrEverySecondOneWithoutDetail) {
    struct Case {
        const char* what;
        bool detail;
        int inactive;
        std::vector<int32_t> points;
    };
    // With a car at every second point, 0, 2, 4, 6 and 8 are eligible. Without detail they
    // alternate: 0 yes, 2 no, 4 yes, 6 no, 8 yes. If point 2 is inactive it is passed over without
    // using up a turn, so 4 becomes the skipped one, 6 gets a car and 8 is skipped; were it
    // counted, the result would be 0, 4, 8 again.
    const Case cases[] = {
        {"detail on", true, -1, {0, 2, 4, 6, 8}},
        {"detail off: every second eligible point", false, -1, {0, 4, 8}},
        {"an inactive point does not move the alternation", false, 2, {0, 6}},
        {"detail on, an inactive point gets no car", true, 2, {0, 4, 6, 8}},
    };
    // Traffic cars take their data from the catalogue, which dict_Cars below is checked against.
    DataGame::loadData();
    for (const Case& c : cases) {
        settings->setInt("detailedGraphics", c.detail ? 1 : 0);
        plat::GameObject* pathObject = addPath(harness, c.inactive);
        auto* path = pathObject->getComponent<WaypointPath>();
        // Replaces the whole list, so only this case's path can produce cars.
        testAccess(*hub).list_pathes() = {pathObject};
        // Traffic left from the previous case must go first, because the hub does not add more
        // while its folder already holds cars. The frame after it completes the removal, and the
        // assertion confirms it.
        for (const auto& car : hub->trafficFolder()->children()) plat::destroy(car.get());
        harness.stepFrames(1);
        ASSERT_EQ(hub->trafficFolder()->childCount(), 0u);

        hub->addTrafficCars();
        std::vector<int32_t> got;
        for (const auto& car : hub->trafficFolder()->children()) {
            auto* ai = car->getComponent<CarDriverAI>();
            auto* driver = car->getComponent<CarDriver>();
            ASSERT_TRUE(ai && driver);
            got.push_back(ai->currentPoint);
            // Standing on its own point, told its index, sharing the path's points.
            EXPECT_EQ(car->transform.position(), pathObject->child(static_cast<std::size_t>(ai->currentPoint))->transform.position());
            EXPECT_EQ(ai->dict_points, path->points()) << c.what;
            EXPECT_TRUE(ai->enabled() && driver->enabled()) << c.what;
            // The driver starts with a limit of 5, not the 35 set on the path.
            EXPECT_FLOAT_EQ(driver->speedMax, 5) << c.what;
            ASSERT_TRUE(ai->carData && ai->carData->idCar);
            EXPECT_TRUE(DataGame::dict_Cars.contains(*ai->carData->idCar));
            // rfind with position 0 matches only at the beginning, so this is a starts-with test.
            EXPECT_EQ(car->name.rfind("trafficCar_", 0), 0u) << car->name;
        }
        // Compares order as well as content: cars are made in the order of the path's points.
        EXPECT_EQ(got, c.points) << c.what;
        plat::destroy(pathObject);
    }
}

TEST_F(MapObjects, TrafficIsMadeOncePerStartOfAGameOnTheCityPaths) {
    settings->setInt("detailedGraphics", 0);
    newGame();
    // On the city's own four loops.
    testAccess(*hub).list_pathes().clear();
    // Paths are added as plain pointers; the scene keeps owning them.
    for (const auto& p : object("Paths")->children()) testAccess(*hub).list_pathes().push_back(p.get());
    ASSERT_EQ(testAccess(*hub).list_pathes().size(), 4u);
    hub->addTrafficCars();  // every second eligible point of the four loops: 52 eligible, 26 cars
    const std::size_t made = hub->trafficFolder()->childCount();
    EXPECT_EQ(made, 26u);
    // The second call finds traffic already there and must leave the number unchanged.
    hub->addTrafficCars();
    EXPECT_EQ(hub->trafficFolder()->childCount(), made);
}

// Starts a game and keeps the player's first company, so that an event can be tied to a company
// the player really holds.
class EventMarkers : public SceneHubWorld {
protected:
    void SetUp() override {
        SceneHubWorld::SetUp();
        newGame();
        // A fatal failure in SetUp makes gtest skip the test body, so company is set whenever a
        // test runs.
        ASSERT_FALSE(player->companies.empty());
        company = player->companies.entryAt(0).second;
    }
    // Only adds the event to the player's list; the marker appears when addEventsOnMap is called.
    // The shared pointer is returned so that a test can still change the event before that.
    std::shared_ptr<CityEvent> event(const std::string& id, const std::string& point, const std::string& companyId = {}) {
        auto e = std::make_shared<CityEvent>();
        e->id = id;
        e->idPoint = point;
        e->idCompany = companyId;
        e->nameEvent = "News " + id;
        e->level = 2;
        player->list_events.push_back(e);
        return e;
    }
    std::string label(const std::string& id) {
        // A missing marker becomes a readable mismatch in the comparison instead of a null
        // dereference.
        plat::GameObject* m = object(id);
        return m ? text(m->findChild("Text_NameEvent")->getComponent<plat::Text>()) : "<no marker>";
    }
    std::shared_ptr<Company> company;
};

TEST_F(EventMarkers, OneMarkerPerEventLabelledByCompanyPlaceOrLevel) {
    // Drops whatever events the new game brought, so the ids below are the only ones in play.
    player->list_events.clear();
    event("event_0", "Race1_Start");
    event("event_1", company->idBuild, company->id);
    event("event_2", "build_cinema_1");
    event("event_3", "build_nowhere");
    event("event_4", "build_bar_1", "company_unknown");
    hub->addEventsOnMap();

    // The second line of a label is chosen by what is known: the company's name if the player
    // holds it, otherwise the place's name, and the level at a race start, which is no place. An
    // event at an unknown place gets no marker at all.
    EXPECT_EQ(label("event_0"), "News event_0\nLevel 2");
    EXPECT_EQ(label("event_1"), "News event_1\n" + company->name);
    EXPECT_EQ(label("event_2"), "News event_2\nCinema on the square");
    EXPECT_EQ(label("event_4"), "News event_4\nBasement bar") << "a company the player does not hold";
    EXPECT_EQ(object("event_3"), nullptr);

    // On the race start itself; on a place's first parking point; 5 up, turned half round.
    EXPECT_EQ(object("event_0")->parent()->name, "Race1_Start");
    EXPECT_EQ(object("event_2")->parent()->name, "Parking_1");
    EXPECT_TRUE(object("event_2")->isChildOf(object("build_cinema_1")));
    // event_3 is left out because it has no marker to look at.
    for (const char* id : {"event_0", "event_1", "event_2", "event_4"}) {
        plat::GameObject* m = object(id);
        EXPECT_EQ(m->tag, "Event") << id;
        // Measured from the parent, so the marker is 5 above its own point wherever that stands.
        EXPECT_EQ(m->transform.localPosition(), (plat::Vec3{0, 5, 0})) << id;
        EXPECT_NEAR(yaw(m), 180, 0.01f) << id;
    }
}

// A marker shows what it marks: the event's own icon as drawn art (the one its
// row of the events list shows), not a plain box.
TEST_F(EventMarkers, EachMarkerShowsItsEventsIcon) {
    player->list_events.clear();
    const char* icons[] = {"icon_crystal_1", "icon_crystal_4", "icon_crystal_9"};
    // The icon is set on the returned event, which works only because the markers are made
    // afterwards.
    for (int i = 0; i < 3; ++i) event("event_" + std::to_string(i), "build_cinema_1")->idImage = icons[i];
    hub->addEventsOnMap();
    for (int i = 0; i < 3; ++i) {
        plat::GameObject* m = object("event_" + std::to_string(i));
        ASSERT_TRUE(m) << icons[i];
        const std::string want = hub->crystalIcon(icons[i]);
        ASSERT_FALSE(want.empty()) << icons[i];
        std::vector<std::string> drawn;
        for (const plat::Renderer* r : m->getComponentsInChildren<plat::Renderer>(true)) {
            auto* sprite = dynamic_cast<const plat::SpriteRenderer*>(r);
            // Any other kind of renderer is listed under a "plain" name, so the comparison below
            // fails if a box is drawn beside or instead of the icon.
            drawn.push_back(sprite ? sprite->sprite : "a plain " + r->gameObject()->name);
        }
        EXPECT_EQ(drawn, std::vector<std::string>{want}) << icons[i];
        // A sprite name alone draws nothing, so the art behind it has to exist too.
        EXPECT_TRUE(plat::SpriteArt::library().find(want)) << want << " has no art";
    }
}

TEST_F(EventMarkers, TappingAMarkerOpensItsEventAndACompletedEventLeavesTheMap) {
    player->list_events.clear();
    auto e = event("event_0", "build_cinema_1");
    hub->addEventsOnMap();
    plat::GameObject* m = object("event_0");
    ASSERT_TRUE(m);

    // The city camera held looking at the marker from the south.
    plat::Camera* cam = hub->sceneCamera();
    // Left enabled, the follow camera could move the view between aiming and tapping.
    if (auto* follow = cam->gameObject()->getComponent<FollowCamera>()) follow->setEnabled(false);
    const plat::Vec3 at = m->transform.position() + plat::Vec3{0, 5, 0};
    cam->transform().setPosition(at + plat::Vec3{0, 40, -80});
    cam->transform().lookAt(at);
    const plat::Vec3 screen = cam->worldToScreenPoint(at);
    // Screen points count y from the bottom but taps count it from the top, hence the flip: on a
    // screen 1000 high, 300 becomes 700.
    harness.tapAt(screen.x, static_cast<float>(plat::Input::get().screenHeight) - screen.y);
    EXPECT_TRUE(game->findChild("HUD/Panel_EventBegin")->activeSelf());
    EXPECT_EQ(hub->mode(), modeGame::openedMenu);

    // Carried out: gone from the day's list and the map, and counted for the three event tasks.
    auto countOf = [&](typeTask t) {
        int32_t n = -1;
        for (const auto& [id, task] : player->tasks)
            if (task && task->type == t && !task->done) n = std::max(n, task->countDone);
        return n;
    };
    const typeTask kinds[] = {typeTask::executeCityEvents_10, typeTask::executeCityEvents_50,
                              typeTask::executeCityEvents_150};
    std::vector<int32_t> before;
    // Taken before the event is completed, since a new game need not start these counts at a known
    // value.
    for (typeTask t : kinds) before.push_back(countOf(t));
    hub->removeEventAfterComplete(e);
    harness.stepFrames(1);
    EXPECT_TRUE(player->list_events.empty());
    EXPECT_EQ(object("event_0"), nullptr);
    // One completed event must move all three tasks by one, not just the smallest.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_GE(before[i], 0) << "a new player has every event task open";
        EXPECT_EQ(countOf(kinds[i]), before[i] + 1) << i;
    }
}

TEST_F(MapObjects, ThePlayersPlaceHasOneMarkerAndOneHighlightThatFollowHim) {
    newGame();
    plat::GameObject* flat = object("build_apartments_1");
    ASSERT_EQ(player->currentBuild, flat);
    // Looks at direct children only and skips those already marked destroyed, which may still be
    // listed until their frame has passed.
    auto countNamed = [](const plat::GameObject* o, const std::string& name) {
        return std::count_if(o->children().begin(), o->children().end(),
                             [&](const auto& c) { return c->name == name && !c->isDestroyed(); });
    };
    EXPECT_EQ(countNamed(flat, "locationTarget"), 1);
    EXPECT_EQ(flat->findChild("locationTarget")->transform.localScale(), (plat::Vec3{3, 3, 3}));  // a small place
    EXPECT_EQ(flat->findChild("effectSelected")->transform.localPosition(), (plat::Vec3{0, 20, 0}));

    // A second start of a game asks again: still one of each.
    hub->addSelectedImageForCurrentBuild();
    // Passing no previous place is the case of a game's start; the highlight already on the flat
    // must not be doubled.
    hub->addEffectCurrentBuild(flat, nullptr);
    harness.stepFrames(1);
    EXPECT_EQ(countNamed(flat, "locationTarget"), 1);
    EXPECT_EQ(countNamed(flat, "effectSelected"), 1);

    // A move: the highlight goes to the new place, the marker is made again there.
    plat::GameObject* hotel = object("build_hotel_2");  // big
    // addSelectedImageForCurrentBuild takes no place, so the player's current one has to be
    // changed before it is called. The highlight call is given both the new place and the one it
    // leaves.
    player->currentBuild = hotel;
    hub->addEffectCurrentBuild(hotel, flat);
    hub->addSelectedImageForCurrentBuild();
    harness.stepFrames(1);
    EXPECT_EQ(countNamed(flat, "effectSelected"), 0);
    EXPECT_EQ(countNamed(flat, "locationTarget"), 0);
    // A big place carries its highlight at 50 instead of 20 and its marker at scale 4 instead of
    // 3.
    EXPECT_EQ(hotel->findChild("effectSelected")->transform.localPosition(), (plat::Vec3{0, 50, 0}));
    EXPECT_EQ(hotel->findChild("locationTarget")->transform.localScale(), (plat::Vec3{4, 4, 4}));
}

}  // namespace
