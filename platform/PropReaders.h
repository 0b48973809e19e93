#pragma once
// Readers for the vector and colour properties of scene files. A missing key
// keeps the current value; a malformed one throws, and the loader logs it.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Color.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace plat::props {

inline void read(const nlohmann::json& j, const char* key, Vec2f& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 2) throw std::invalid_argument(std::string(key) + " needs [x, y]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

inline void read(const nlohmann::json& j, const char* key, Vec3& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 3) throw std::invalid_argument(std::string(key) + " needs [x, y, z]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// [r, g, b] or [r, g, b, a] in 0..1, or a text "#RRGGBB", "#RRGGBBAA" or a name.
inline void read(const nlohmann::json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        auto c = Color::parse(it->get<std::string>());
        if (!c) throw std::invalid_argument(std::string(key) + " is not a colour: " + it->get<std::string>());
        out = *c;
        return;
    }
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw std::invalid_argument(std::string(key) + " needs [r, g, b(, a)]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
           it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
}

// A list of texts; an entry that is no text stays in its place as "", since
// lists such as sprite names are read by position.
inline void read(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " needs a list of texts");
    out.clear();
    for (const auto& s : *it) out.push_back(s.is_string() ? s.get<std::string>() : std::string());
}

template <class T>
    requires(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
inline void read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end()) out = it->get<T>();
}

}  // namespace plat::props
