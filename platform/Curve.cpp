/*
 * Turns a time into a float or a colour by blending the two neighbouring keys, using one sampler
 * for both types. The sampler searches by bisection, so keys must be in time order: the curve
 * inserts each key at its place, the gradient sorts whole lists. Loading from JSON goes through
 * the same two routes, so scene data may list keys in any order, and a malformed key throws before
 * a result is returned.
 */
#include "platform/Curve.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace plat {

namespace {
// Linear interpolation over keys sorted by time.
template <class K, class V, class Get, class Lerp>
V sample(const std::vector<K>& keys, float t, V fallback, Get get, Lerp lerp) {
    if (keys.empty()) return fallback;
    // For a finite t, these two exits leave it strictly between the first and last times, so the
    // search below finds a key with another before it. A single key is answered here too.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // With keys (0, 0.2) and (0.5, 1), t = 0.25 gives span 0.5 and f = 0.5, so the curve yields
    // 0.6.
    float f = span > 0 ? (t - lo->time) / span : 1.0f;
    return lerp(get(*lo), get(*hi), f);
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    // Adding one by one sorts the list, and the later of two keys at the same time wins.
    for (auto& k : keys) addKey(k.time, k.value);
}

void AnimationCurve::addKey(float time, float value) {
    // Finds the first key not earlier than the new one, which is either the equal key to overwrite
    // or the place to insert before. Times match only when exactly equal.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) it->value = value;
    else keys_.insert(it, {time, value});
}

float AnimationCurve::evaluate(float time) const {
    return sample(keys_, time, 0.0f, [](const Keyframe& k) { return k.value; },
                  [](float a, float b, float f) { return a + (b - a) * f; });
}

AnimationCurve AnimationCurve::fromJson(const nlohmann::json& j) {
    if (!j.is_array()) throw std::invalid_argument("a curve needs a list of [time, value] keys");
    AnimationCurve c;
    for (auto& k : j) {
        if (!k.is_array() || k.size() != 2) throw std::invalid_argument("a curve key needs [time, value]");
        c.addKey(k[0].get<float>(), k[1].get<float>());
    }
    return c;
}

void Gradient::setKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep their given order. Colours at 0, 0.5, 0.5 and 1 make a
    // hard step at 0.5, where the second of the pair applies.
    std::stable_sort(colors.begin(), colors.end(), byTime);
    std::stable_sort(alphas.begin(), alphas.end(), byTime);
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::evaluate(float time) const {
    Color c = sample(colors_, time, Color::white(), [](const ColorKey& k) { return k.color; },
                     [](const Color& a, const Color& b, float f) { return Color::lerp(a, b, f); });
    // Replaces whatever alpha the colour keys carried, so an alpha in "#RRGGBBAA" has no effect
    // here. Without alpha keys the result is opaque.
    c.a = sample(alphas_, time, 1.0f, [](const AlphaKey& k) { return k.alpha; },
                 [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

Gradient Gradient::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("a gradient needs colors and alphas");
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
    // A missing list counts as empty, which later evaluates to white, or to alpha 1 for the other
    // list.
    for (auto& k : j.value("colors", nlohmann::json::array())) {
        if (!k.is_array() || k.size() != 2 || !k[1].is_string())
            throw std::invalid_argument("a gradient colour key needs [time, \"#RRGGBB\"]");
        auto col = Color::parse(k[1].get<std::string>());
        if (!col) throw std::invalid_argument("not a colour: " + k[1].get<std::string>());
        colors.push_back({k[0].get<float>(), *col});
    }
    for (auto& k : j.value("alphas", nlohmann::json::array())) {
        if (!k.is_array() || k.size() != 2) throw std::invalid_argument("a gradient alpha key needs [time, alpha]");
        alphas.push_back({k[0].get<float>(), k[1].get<float>()});
    }
    Gradient g;
    g.setKeys(std::move(colors), std::move(alphas));
    return g;
}

}  // namespace plat
