/*
 * Pins down how the time of day becomes light, first as plain arithmetic on a DayNightCycle
 * without a scene, then through hubs built from JSON. There updateSky turns time and day length
 * into a fraction, works out the light for it and writes it to the sun, the moon and the global
 * render settings. Those settings and the log outlive a single test, so the fixture resets them
 * around each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "city/DayNightCycle.h"
#include "city/DriveComponents.h"
#include "drivers/Harness.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace {

// Times at or past the day's length give 0 and are not wrapped by remainder: 45 of 30 is 0, not
// 0.5. A length of zero also gives 0, which keeps a division by zero out of the light.
TEST(DayNightRule, TimeBecomesTheFractionOfTheDayAndAFullDayStartsAgain) {
    const std::tuple<float, float, float> cases[] = {
        {15, 30, 0.5f}, {30, 30, 0}, {45, 30, 0}, {0, 30, 0}, {29, 30, 29.0f / 30},
        {5, 0, 0},  // a day without length lights the start of the day, not NaN
        {0, 0, 0},
    };
    for (auto [time, length, f] : cases) EXPECT_FLOAT_EQ(DayNightCycle::dayFraction(time, length), f) << time << "/" << length;
}

TEST(DayNightRule, LightsAtAMomentFromNoonTheCurvesAndTheGradients) {
    DayNightCycle sky;
    sky.noon = {45, 30, 10};
    sky.sunIntensity = plat::AnimationCurve{{0, 0.2f}, {0.5f, 1.35f}, {1, 0.2f}};
    sky.moonIntensity = plat::AnimationCurve{{0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
    sky.lightingIntensityMultiplier = plat::AnimationCurve{{0, 0.3f}, {0.5f, 1}};
    sky.reflectionsIntensityMultiplier = plat::AnimationCurve{{0, 0.2f}, {0.5f, 0.9f}};
    sky.sunColor.setKeys({{0, {0, 0, 1, 1}}, {1, {1, 1, 0, 1}}}, {{0, 1}});

    const SkyLight noon = sky.lightAt(0.5f);
    // At fraction f the sun's x and z are noon x f x 4: 45 x 0.5 x 4 = 90 and 10 x 0.5 x 4 = 20.
    // Its y stays at 220 whatever noon.y is, as the midnight case shows again.
    EXPECT_EQ(noon.sunEuler, (plat::Vec3{90, 220, 20}));
    // The moon turns by the same rule but 0.7 of a day behind: 45 x (0.5 - 0.7) x 4 = -36, and at
    // midnight 45 x -0.7 x 4 = -126. All three of its axes follow noon.
    EXPECT_NEAR(noon.moonEuler.x, -36, 1e-4f);
    EXPECT_NEAR(noon.moonEuler.y, -24, 1e-4f);
    EXPECT_NEAR(noon.moonEuler.z, -8, 1e-4f);
    EXPECT_FLOAT_EQ(noon.sunIntensity, 1.1f);  // a quarter taken off the curve
    EXPECT_FLOAT_EQ(noon.moonIntensity, 0);
    EXPECT_FLOAT_EQ(noon.ambientIntensity, 1);
    EXPECT_FLOAT_EQ(noon.reflectionIntensity, 0.9f);
    EXPECT_FLOAT_EQ(noon.sunColor.r, 0.5f);

    const SkyLight midnight = sky.lightAt(0);
    EXPECT_EQ(midnight.sunEuler, (plat::Vec3{0, 220, 0}));
    // The curve gives 0.2 here, and less a quarter that is -0.05, so the floor of 0.1 takes over.
    EXPECT_FLOAT_EQ(midnight.sunIntensity, 0.1f) << "the sun never goes below a tenth";
    EXPECT_FLOAT_EQ(midnight.moonIntensity, 0.5f);
    EXPECT_EQ(midnight.sunColor, (plat::Color{0, 0, 1, 1}));
    EXPECT_NEAR(midnight.moonEuler.x, -126, 1e-4f);
}

class Lighting : public testing::Test {
protected:
    void SetUp() override {
        // The scene JSON names its components by type string, so they have to be registered before
        // any build.
        registerDriveComponents(plat::ComponentRegistry::instance());
        plat::Log::clear();
        plat::RenderSettings::reset();
    }
    void TearDown() override { plat::RenderSettings::reset(); }
    // The hub's object with the cycle, beside a sun and a moon.
    DayNightCycle* build(const std::string& cycleProps) {
        // The properties are pasted into the JSON straight after the moon's name, so a non-empty
        // cycleProps must begin with a comma.
        root = h.scene().addRoot(plat::SceneLoader::build(nlohmann::json::parse(R"({"name": "Game", "children": [
            {"name": "Directional Light", "components": [{"type": "Light", "lightType": "directional"}]},
            {"name": "Moon Light", "components": [{"type": "Light", "lightType": "directional"}]},
            {"name": "SceneControl", "components": [{"type": "DayNightCycle", "sun": "Directional Light", "moon": "Moon Light")" +
                                                                                cycleProps + R"(}]}]})")));
        h.stepFrames(1);
        sun = root->findChild("Directional Light")->getComponent<plat::Light>();
        moon = root->findChild("Moon Light")->getComponent<plat::Light>();
        return root->findChild("SceneControl")->getComponent<DayNightCycle>();
    }
    plat::Harness h;
    // Plain pointers into the scene, set again by each build; after the root is destroyed they
    // must not be used until the next build.
    plat::GameObject* root = nullptr;
    plat::Light* sun = nullptr;
    plat::Light* moon = nullptr;
};

TEST_F(Lighting, TheShippedDayIsBrightAtMiddayDarkAtMidnightAndLoadsCleanly) {
    DayNightCycle* sky = build(R"(, "data": "city/lighting.json")");
    ASSERT_TRUE(sky && sky->sun == sun && sky->moon == moon);
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(plat::Log::lines().empty()) << plat::Log::lines().front();

    sky->updateSky(15, 30);  // the sky step of midday
    EXPECT_FLOAT_EQ(sky->time, 0.5f);
    // Copied now, because the midnight update below overwrites the same lights and settings.
    const float sunNoon = sun->intensity, ambientNoon = plat::RenderSettings::ambientIntensity;
    const plat::Color colourNoon = sun->color;
    EXPECT_NEAR(sun->transform().eulerAngles().x, 90, 0.1f) << "the sun stands high at midday";
    EXPECT_NEAR(sun->transform().eulerAngles().y, 220, 0.5f);

    sky->updateSky(30, 30);  // a full day is midnight at the start of the day
    EXPECT_FLOAT_EQ(sky->time, 0);
    EXPECT_FLOAT_EQ(sun->intensity, DayNightCycle::kSunFloor);
    EXPECT_GT(sunNoon, 1);
    EXPECT_GT(ambientNoon, 2 * plat::RenderSettings::ambientIntensity);
    EXPECT_GT(moon->intensity, 0.3f);
    EXPECT_LT(sun->color.r + sun->color.g, colourNoon.r + colourNoon.g);

    // Every step the night walks through gives usable light.
    for (int step = 0; step < 30; ++step) {
        sky->updateSky(static_cast<float>(step), 30);
        // The range check alone would let infinity through, hence isfinite. Steps run from 0 to
        // 29, so the fraction stays below 1.
        for (float v : {sun->intensity, moon->intensity, plat::RenderSettings::ambientIntensity,
                        plat::RenderSettings::reflectionIntensity, sun->color.r, moon->color.b})
            EXPECT_TRUE(std::isfinite(v) && v >= 0) << step;
        EXPECT_GE(sun->intensity, DayNightCycle::kSunFloor) << step;
    }
}

TEST_F(Lighting, MissingOrBrokenDataIsLoggedAndTheSceneStaysLit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(, "data": "city/no_such_lighting.json")", "Lighting: cannot read 'city/no_such_lighting.json'"},
        {R"(, "lightingIntensityMultiplier": [[0, "dark"]])", "bad curve lightingIntensityMultiplier"},
        {R"(, "lightingIntensityMultiplier": [])", "bad curve lightingIntensityMultiplier"},
        {R"(, "sunColor": {"colors": [[0, "#nothex"]]})", "bad gradient sunColor"},
    };
    for (auto [props, line] : cases) {
        plat::Log::clear();
        // Destroyed objects leave when a frame is stepped, so the old hub is gone before the next
        // one with the same names is built.
        if (root) plat::destroy(root);  // the previous case's hub
        h.stepFrames(1);
        DayNightCycle* sky = build(props);
        EXPECT_TRUE(plat::Log::contains(line)) << props;
        sky->updateSky(10, 30);
        // No case supplies a usable curve or gradient, so full intensity and white are the
        // fallbacks for broken values and for absent ones alike.
        EXPECT_FLOAT_EQ(plat::RenderSettings::ambientIntensity, 1) << props;
        EXPECT_FLOAT_EQ(sun->intensity, 1) << props;
        EXPECT_EQ(sun->color, plat::Color::white()) << props;
    }
}

TEST_F(Lighting, SceneValuesOverrideTheDataFileAndAMissingMoonIsSkipped) {
    // The cycle sits on the root here and its sun is a child, while no moon is named at all;
    // updateSky must then work with a null moon.
    root = h.scene().addRoot(plat::SceneLoader::build(nlohmann::json::parse(R"({"name": "Hub", "components": [
        {"type": "DayNightCycle", "data": "city/lighting.json", "noon": [30, 0, 0], "sun": "Sun",
         "reflectionsIntensityMultiplier": [[0, 0.6]]}],
        "children": [{"name": "Sun", "components": [{"type": "Light"}]}]})")));
    h.stepFrames(1);
    auto* sky = root->getComponent<DayNightCycle>();
    ASSERT_TRUE(sky->sun);
    EXPECT_EQ(sky->moon, nullptr);
    sky->updateSky(7.5f, 30);
    // A curve with a single key is constant, so a quarter of the way through the day still reads
    // 0.6.
    EXPECT_FLOAT_EQ(plat::RenderSettings::reflectionIntensity, 0.6f);
    EXPECT_NEAR(sky->sun->transform().eulerAngles().x, 30, 1e-3f);  // 30 x 0.25 x 4
}

}  // namespace
