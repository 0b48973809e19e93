#pragma once
// Readers for the driving, camera and lighting components' scene properties.
// A value of the wrong kind or out of range is logged and the current value
// kept, so a typo in the data never stops a car or the camera.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Math.h"

namespace driveprops {

inline void badValue(const char* owner, const char* key) {
    plat::Log::error(std::string(owner) + ": bad value of " + key + ", default kept");
}

// A finite number (float or double) not below `min`.
template <class T>
    requires std::is_floating_point_v<T>
inline void number(const nlohmann::json& j, const char* owner, const char* key, T& out,
                   T min = -std::numeric_limits<T>::max()) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= min &&
        std::fabs(it->get<double>()) <= std::numeric_limits<T>::max())
        out = it->get<T>();
    else
        badValue(owner, key);
}

// A whole number in min .. INT32_MAX.
inline void integer(const nlohmann::json& j, const char* owner, const char* key, int32_t& out,
                    int32_t min = std::numeric_limits<int32_t>::min()) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer() && it->get<int64_t>() >= min && it->get<int64_t>() <= INT32_MAX)
        out = static_cast<int32_t>(it->get<int64_t>());
    else
        badValue(owner, key);
}

inline void boolean(const nlohmann::json& j, const char* owner, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else badValue(owner, key);
}

inline void text(const nlohmann::json& j, const char* owner, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else badValue(owner, key);
}

// [x, y, z] of finite numbers.
inline void vec3(const nlohmann::json& j, const char* owner, const char* key, plat::Vec3& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    bool ok = it->is_array() && it->size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i) ok = (*it)[i].is_number() && std::isfinite((*it)[i].get<double>());
    if (ok) out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    else badValue(owner, key);
}

}  // namespace driveprops
