#pragma once
// Lights the city for a time of day: the sun's and the moon's direction,
// intensity and colour, and the scene's ambient and reflection intensity,
// from curves and gradients over the day fraction 0..1 (0.5 is midday).
// The curves come from the scene or from a data file ("data":
// "city/lighting.json"); the night and the HUD hand in the time.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Math.h"

namespace plat {
class Light;
}

// The lighting of one moment, before it is applied.
struct SkyLight {
    float dayFraction = 0;
    plat::Vec3 sunEuler, moonEuler;
    float sunIntensity = 0, moonIntensity = 0;
    plat::Color sunColor, moonColor;
    float ambientIntensity = 0, reflectionIntensity = 0;
};

class DayNightCycle : public plat::ComponentOf<DayNightCycle> {
public:
    static constexpr float kSunHeading = 220;     // the sun's fixed compass angle, degrees
    static constexpr float kSunFloor = 0.1f;      // the sun never goes fully dark
    static constexpr float kSunDimming = 0.25f;   // taken off the sun curve
    static constexpr float kMoonPhase = 0.7f;     // the moon trails the sun by this much of a day

    float time = 0;             // handed in; left as the day fraction by updateSky
    float fullDayLennght = 30;  // the length of a day in the unit of `time`
    plat::Vec3 noon;
    plat::Light* sun = nullptr;
    plat::Light* moon = nullptr;
    plat::Gradient sunColor, moonColor;
    // Until the data says otherwise: a plain, fully lit day.
    plat::AnimationCurve sunIntensity{{0, 1.25f}};
    plat::AnimationCurve moonIntensity{{0, 0}};
    plat::AnimationCurve lightingIntensityMultiplier{{0, 1}};
    plat::AnimationCurve reflectionsIntensityMultiplier{{0, 1}};

    // The day fraction of `time` in a day of `dayLength`: 0 from a full day on (and for a day without length).
    static float dayFraction(float time, float dayLength);
    // The lighting at day fraction f.
    SkyLight lightAt(float f) const;

    // Lights the scene for time / fullDayLennght and leaves the fraction in `time`.
    void updateSky();
    // The same for a given time and day length, as the night calls it.
    void updateSky(float atTime, float dayLength) {
        time = atTime;
        fullDayLennght = dayLength;
        updateSky();
    }

    // Reads noon, the curves and the gradients; keys missing keep their value.
    bool loadLighting(const nlohmann::json& data, const std::string& source);

    void load(const nlohmann::json& props) override;
    void awake() override;

private:
    std::string sunPath_, moonPath_;
};
