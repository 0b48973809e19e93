/*
 * Inspects the figures hub->carModel returns for the catalogue, the cars parked under Decor, and
 * four copies that are really driven. The checks on shape look at what would be drawn: drawn()
 * collects the enabled renderers of a subtree, and the tests count them or compare their colours
 * and scales. newGame in SetUp has to fill DataGame::dict_Cars before a test loops over it. The
 * last test steps frames and measures how far the wheels turned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "content/Car.h"
#include "content/DataGame.h"
#include "platform/Renderer.h"
#include "tests/support/SceneWorld.h"

// The car models of the city scene as the window draws them: every model of
// the catalogue a figure of its own, its four wheels drawn and turned by the
// driving code, its paint the colour its name says.
namespace {

class CarModels : public SceneHubWorld {
protected:
    void SetUp() override {
        SceneHubWorld::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so the failure is
        // asked for here before a game starts in a half-built world.
        if (!HasFatalFailure()) newGame();  // the catalogue
    }
};

const char* const kWheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

// Depth first, an object before its children. An inactive object cuts off its whole subtree, but
// the parents of the given object are not asked, so the Body of a model that is itself switched
// off can still be examined. Null gives an empty list, so a missing part fails a count instead of
// crashing.
std::vector<const plat::Renderer*> drawn(const plat::GameObject* o) {
    std::vector<const plat::Renderer*> out;
    if (!o || !o->activeSelf()) return out;
    for (const auto& c : o->components())
        if (auto* r = dynamic_cast<const plat::Renderer*>(c.get()); r && r->enabled()) out.push_back(r);
    for (const auto& k : o->children())
        for (const plat::Renderer* r : drawn(k.get())) out.push_back(r);
    return out;
}

std::string nameOf(const Car& car) { return car.nameCar; }

// The lower body's colour: what the player reads as the car's colour.
plat::Color paintOf(const plat::GameObject* model) {
    // A missing chassis or renderer gives white, with saturation 0 and value 1, which fits none of
    // the colour words tested below. The model itself must not be null.
    const plat::GameObject* chassis = model->findChild("Body/Chassis");
    const plat::Renderer* r = chassis ? chassis->getComponent<plat::Renderer>() : nullptr;
    return r ? r->color : plat::Color::white();
}

struct Hsv {
    float h, s, v;
};
// Hue in degrees, saturation and value from 0 to 1 for channels in that range. Pink (1, 0.4, 0.7)
// has d = 0.6, so its hue is (0.4 - 0.7) / 0.6 * 60 = -30, wrapped to 330. Grey has d = 0 and
// keeps hue 0, without a division.
Hsv hsv(const plat::Color& c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    float h = 0;
    if (d > 0) h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    h *= 60;
    if (h < 0) h += 360;
    return {h, mx > 0 ? d / mx : 0, mx};
}

TEST_F(CarModels, EveryCatalogueModelIsAFigureWithFourDrawnWheelsLightsAndExhaust) {
    // With an empty catalogue the loop would not run and the test would pass unchecked.
    ASSERT_FALSE(DataGame::dict_Cars.empty());
    for (const auto& [idCar, car] : DataGame::dict_Cars) {
        const plat::GameObject* model = hub->carModel(idCar);
        ASSERT_TRUE(model) << idCar << " has no model in the scene";
        const auto body = drawn(model->findChild("Body"));
        std::set<std::string> colours;
        for (const plat::Renderer* r : body) colours.insert(r->color.toHex());
        EXPECT_GE(body.size(), 10u) << idCar << ": a body, a cabin, windows and lights, not one box";
        EXPECT_GE(colours.size(), 4u) << idCar << ": paint, glass, lights and trim";
        for (const char* part : {"Body/Headlight_L", "Body/Headlight_R", "Body/Taillight_L", "Body/Taillight_R",
                                 "Body/Windshield"})
            EXPECT_EQ(drawn(model->findChild(part)).size(), 1u) << idCar << " " << part;
        for (const char* w : kWheels) {
            const plat::GameObject* wheel = model->findChild(w);
            ASSERT_TRUE(wheel) << idCar << " " << w;
            EXPECT_EQ(wheel->parent(), model) << "the driving code turns direct children";
            EXPECT_GE(drawn(wheel).size(), 2u) << idCar << " " << w << ": a tyre and what shows it turn";
        }
        EXPECT_FALSE(drawn(model->findChild("Smoke_Grey")).empty()) << idCar;
    }
}

TEST_F(CarModels, TheCarsParkedAtTheKerbAreFiguresWithoutSmoke) {
    plat::GameObject* kerb = object("Decor") ? object("Decor")->findChild("Cars") : nullptr;
    ASSERT_TRUE(kerb);
    ASSERT_FALSE(kerb->children().empty());
    for (const auto& car : kerb->children()) {
        EXPECT_GE(drawn(car->findChild("Body")).size(), 10u) << car->name;
        for (const char* w : kWheels) EXPECT_GE(drawn(car->findChild(w)).size(), 2u) << car->name << " " << w;
        EXPECT_EQ(car->findChild("Smoke_Grey"), nullptr) << car->name << " stands still";
    }
}

TEST_F(CarModels, TheModelsOnSaleCanBeToldApart) {
    // Paint, and the body's proportions: two models alike in both look the same in the showroom.
    std::map<std::string, std::string> seen;
    for (const auto& [idCar, car] : DataGame::dict_Cars) {
        if (!car->forSale) continue;
        const plat::GameObject* model = hub->carModel(idCar);
        std::string look;
        for (const plat::Renderer* r : drawn(model->findChild("Body"))) {
            // Scales are compared in hundredths, so 1.196 and 1.204 both become 120 and count as
            // alike. Positions are not part of the key.
            const plat::Vec3 s = r->transform().localScale();
            look += r->gameObject()->name + r->color.toHex() + std::to_string(std::lround(s.x * 100)) + "," +
                    std::to_string(std::lround(s.y * 100)) + "," + std::to_string(std::lround(s.z * 100)) + ";";
        }
        // emplace keeps the first entry, so for a repeated look fresh is false and at points to
        // the car that had it first.
        const auto [at, fresh] = seen.emplace(look, nameOf(*car));
        EXPECT_TRUE(fresh) << nameOf(*car) << " looks the same as " << at->second;
    }
}

TEST_F(CarModels, APaintNamedInTheModelsNameIsThePaint) {
    struct Word {
        const char* word;
        bool (*is)(const Hsv&);
    };
    // Red lies on both sides of hue 0, hence its two ranges joined by an or. Black is judged by
    // value alone, as hue says little about so dark a colour.
    const Word words[] = {
        {"Blue", [](const Hsv& c) { return c.h >= 195 && c.h <= 250 && c.s >= 0.4f && c.v >= 0.4f; }},
        {"Black", [](const Hsv& c) { return c.v <= 0.2f; }},
        {"Pink", [](const Hsv& c) { return c.h >= 300 && c.h <= 350 && c.s >= 0.3f && c.v >= 0.7f; }},
        {"Red", [](const Hsv& c) { return (c.h <= 12 || c.h >= 345) && c.s >= 0.5f; }},
    };
    int named = 0;
    for (const auto& [idCar, car] : DataGame::dict_Cars) {
        const std::string name = nameOf(*car);
        for (const Word& w : words) {
            if (name.find(w.word) == std::string::npos) continue;
            ++named;
            const plat::Color paint = paintOf(hub->carModel(idCar));
            EXPECT_TRUE(w.is(hsv(paint))) << name << " is painted " << paint.toHex();
        }
    }
    EXPECT_GE(named, 4) << "Blue Juke, Black Sedan, Pink Hatchback 3D and Black Jeep";
}

TEST_F(CarModels, ARaceCarsWheelsTurnWithTheDrivingCodeAndTheBodyStaysPut) {
    for (const char* idCar : {"Car_1A", "Car_5A", "Car_18A", "Car_19B"}) {
        plat::GameObject* car = plat::instantiate(*hub->carModel(idCar), harness.scene().root(),
                                                  plat::Vec3{0, 0, 500});
        car->setActive(true);
        plat::GameObject* finish = harness.scene().createObject("Finish");
        finish->transform.setPosition({0, 0, 900});
        harness.stepFrames(1, 0.02f);
        // As a race places its cars: both components on, race mode, the model's data.
        auto* ai = car->getComponent<CarDriverAI>();
        ASSERT_TRUE(ai) << idCar;
        ai->setEnabled(true);
        ai->carDriver->setEnabled(true);
        // A copy, so the speed set here does not change the catalogue entry.
        auto data = std::make_shared<Car>(*DataGame::dict_Cars.get(idCar));
        data->speed = 100;
        ai->carData = data;
        ai->mode = modeCarRace::race;
        auto points = std::make_shared<WaypointPoints>();
        points->set(0, car->ref());
        points->set(1, finish->ref());
        ai->dict_points = points;

        const plat::GameObject* spoke = car->findChild("Wheel_RL/Spoke");
        const plat::GameObject* cabin = car->findChild("Body/Chassis");
        ASSERT_TRUE(spoke && cabin) << idCar;
        // The inverse of the car's rotation brings directions into the car's own frame, so
        // steering between the two readings drops out and only the turn against the car is left.
        const plat::Vec3 spokeUp = car->transform.rotation().inverse().rotate(spoke->transform.up());
        const plat::Vec3 bodyUp = car->transform.rotation().inverse().rotate(cabin->transform.up());
        harness.stepFrames(10, 0.02f);
        // 100 x 2 x 0.02 degrees a frame about the wheel's axle.
        const plat::Vec3 spokeNow = car->transform.rotation().inverse().rotate(spoke->transform.up());
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // the clamp prevents that. Ten frames of 4 degrees make the expected 40.
        const float turned = std::acos(std::clamp(plat::Vec3::dot(spokeUp, spokeNow), -1.0f, 1.0f)) * 180 / 3.14159265f;
        EXPECT_NEAR(turned, 40, 0.5f) << idCar;
        EXPECT_NEAR(spokeNow.x, spokeUp.x, 1e-4f) << idCar << ": about the axle, the car's x";
        const plat::Vec3 bodyNow = car->transform.rotation().inverse().rotate(cabin->transform.up());
        EXPECT_NEAR(plat::Vec3::dot(bodyUp, bodyNow), 1, 1e-5f) << idCar;
        for (const char* w : kWheels)
            EXPECT_NEAR(car->findChild(w)->transform.localEulerAngles().x, 40, 0.5f) << idCar << " " << w;
        plat::destroy(car);
        plat::destroy(finish);
        harness.stepFrames(1);
    }
}

}  // namespace
