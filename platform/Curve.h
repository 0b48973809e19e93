#pragma once
// Values over time with linear keys: a float curve and a colour gradient.
// Outside the keys they hold the first or last value.
//   curve in scene data:    [[0, 0.2], [0.5, 1], [1, 0.2]]
//   gradient in scene data: {"colors": [[0, "#FFD0A0"], [1, "#FFFFFF"]], "alphas": [[0, 1]]}
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"

namespace plat {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    // Keeps the keys in time order; a key at an existing time replaces it.
    void addKey(float time, float value);
    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    static AnimationCurve fromJson(const nlohmann::json& j);

private:
    std::vector<Keyframe> keys_;
};

class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };
    void setKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    Color evaluate(float time) const;
    static Gradient fromJson(const nlohmann::json& j);

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace plat
