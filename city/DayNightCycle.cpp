/*
 * Computes the city's lighting for a moment and applies it to two lights and the global render
 * settings. Loading reads the curves and the light paths, and awake turns the paths into lights.
 * updateSky then reduces the time to a day fraction, has lightAt work out the values without
 * touching the scene, and writes them out. Nothing here runs per frame, so the light changes only
 * when updateSky is called.
 */
#include "city/DayNightCycle.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/ObjectPath.h"

// With a day of 30, time 15 gives 0.5, while 30 and 45 both give 0: times past the end do not wrap
// around.
float DayNightCycle::dayFraction(float atTime, float dayLength) {
    const float f = atTime / dayLength;
    // NaN (0 / 0) and inf (a day of no length) fall back to the start of the day too.
    return std::isfinite(f) && f < 1 ? f : 0.0f;
}

SkyLight DayNightCycle::lightAt(float f) const {
    SkyLight s;
    s.dayFraction = f;
    // At f = 0.25 the factor is 1 and the sun stands at noon's x and z angles; at 0.5 they are
    // doubled. The heading is fixed, so noon.y matters to the moon alone.
    s.sunEuler = {noon.x * f * 4, kSunHeading, noon.z * f * 4};
    // The moon's angles pass through zero at f = 0.7; at f = 0.2 the factor is -2.
    const float m = (f - kMoonPhase) * 4;
    s.moonEuler = {m * noon.x, m * noon.y, m * noon.z};
    // The default curve's 1.25 gives a sun of 1. A curve value of 0.3 would give 0.05 and is
    // lifted to 0.1.
    s.sunIntensity = std::max(sunIntensity.evaluate(f) - kSunDimming, kSunFloor);
    s.moonIntensity = moonIntensity.evaluate(f);
    s.sunColor = sunColor.evaluate(f);
    s.moonColor = moonColor.evaluate(f);
    s.ambientIntensity = lightingIntensityMultiplier.evaluate(f);
    s.reflectionIntensity = reflectionsIntensityMultiplier.evaluate(f);
    return s;
}

void DayNightCycle::updateSky() {
    // The fraction replaces the time, so a fresh time must be set before each call: 15 of 30
    // becomes 0.5, and a second call would divide that 0.5 by 30 again.
    time = dayFraction(time, fullDayLennght);
    const SkyLight s = lightAt(time);
    if (sun) {
        sun->transform().setEulerAngles(s.sunEuler);
        sun->intensity = s.sunIntensity;
        sun->color = s.sunColor;
    }
    if (moon) {
        moon->transform().setEulerAngles(s.moonEuler);
        moon->intensity = s.moonIntensity;
        moon->color = s.moonColor;
    }
    // These settings are static and are written even when neither light is linked.
    plat::RenderSettings::ambientIntensity = s.ambientIntensity;
    plat::RenderSettings::reflectionIntensity = s.reflectionIntensity;
}

bool DayNightCycle::loadLighting(const nlohmann::json& data, const std::string& source) {
    if (!data.is_object()) {
        plat::Log::error("Lighting " + source + ": not an object of curves and gradients; the plain day is kept");
        return false;
    }
    // One bad curve or gradient makes the result false, but the good entries around it are still
    // applied.
    bool ok = true;
    const std::string owner = "Lighting " + source;
    auto curve = [&](const char* key, plat::AnimationCurve& out) {
        if (!data.contains(key)) return;
        try {
            // Parsed into a local first, so the current curve survives both a parse error and a
            // curve without keys.
            plat::AnimationCurve c = plat::AnimationCurve::fromJson(data[key]);
            if (c.empty()) throw std::invalid_argument("no keys");
            out = std::move(c);
        } catch (const std::exception& e) {
            plat::Log::error(owner + ": bad curve " + key + " (" + e.what() + "), default kept");
            ok = false;
        }
    };
    auto gradient = [&](const char* key, plat::Gradient& out) {
        if (!data.contains(key)) return;
        try {
            out = plat::Gradient::fromJson(data[key]);
        } catch (const std::exception& e) {
            plat::Log::error(owner + ": bad gradient " + key + " (" + e.what() + "), default kept");
            ok = false;
        }
    };
    driveprops::vec3(data, owner.c_str(), "noon", noon);
    curve("sunIntensity", sunIntensity);
    curve("moonIntensity", moonIntensity);
    curve("lightingIntensityMultiplier", lightingIntensityMultiplier);
    curve("reflectionsIntensityMultiplier", reflectionsIntensityMultiplier);
    gradient("sunColor", sunColor);
    gradient("moonColor", moonColor);
    return ok;
}

void DayNightCycle::load(const nlohmann::json& props) {
    driveprops::text(props, "DayNightCycle", "sun", sunPath_);
    driveprops::text(props, "DayNightCycle", "moon", moonPath_);
    driveprops::number(props, "DayNightCycle", "time", time);
    driveprops::number(props, "DayNightCycle", "fullDayLennght", fullDayLennght);
    // A data file first, then whatever the scene sets itself.
    if (auto it = props.find("data"); it != props.end()) {
        // A value that is not a string becomes an empty path and ends in the same "cannot read"
        // message as a missing file.
        const std::string path = it->is_string() ? it->get<std::string>() : std::string();
        const auto text = path.empty() ? std::nullopt : plat::Assets::readText(path);
        if (!text) {
            plat::Log::error("Lighting: cannot read '" + path + "'; the plain day is kept");
        } else {
            // With exceptions turned off, bad text yields a discarded value instead of throwing.
            const auto data = nlohmann::json::parse(*text, nullptr, false);
            if (data.is_discarded()) plat::Log::error("Lighting " + path + ": not valid JSON; the plain day is kept");
            else loadLighting(data, path);
        }
    }
    // Applied after the file and key by key: if the file sets noon and sunColor and the scene sets
    // only noon, the scene's noon wins and the file's sunColor stays.
    nlohmann::json inline_ = nlohmann::json::object();
    for (const char* key : {"noon", "sunIntensity", "moonIntensity", "lightingIntensityMultiplier",
                            "reflectionsIntensityMultiplier", "sunColor", "moonColor"})
        if (props.contains(key)) inline_[key] = props[key];
    if (!inline_.empty()) loadLighting(inline_, "in the scene");
}

void DayNightCycle::awake() {
    // An empty path means no light is wanted and stays silent; a path that leads to no light is
    // logged. Either way the pointer is null and updateSky skips that light.
    auto light = [&](const std::string& path, const char* which) -> plat::Light* {
        if (path.empty()) return nullptr;
        plat::GameObject* o = plat::findByPath(gameObject(), path);
        plat::Light* l = o ? o->getComponent<plat::Light>() : nullptr;
        if (!l) plat::Log::error("DayNightCycle: no light at '" + path + "' for the " + which);
        return l;
    };
    if (!sun) sun = light(sunPath_, "sun");
    if (!moon) moon = light(moonPath_, "moon");
}
