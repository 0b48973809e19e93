/*
 * Turns a level's JSON target list into TargetObject records. Loading only fetches the text and
 * hands it to the parser, which checks the records in order and stops at the first bad one. The
 * caller therefore gets the whole list or nothing, with the reason in the optional error text. An
 * empty list is accepted.
 */
#include "Tarnwick/TargetLevel.h"

#include <nlohmann/json.hpp>

#include "platform/Assets.h"

namespace Tarnwick {

namespace {

// Lets each check report and return in one statement; callers that want no reason pass null.
std::optional<TargetLevel> failWith(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<TargetLevel> TargetLevel::load(const std::string& resource, std::string* error) {
    auto text = plat::Assets::readText(resource);
    if (!text) return failWith(error, "missing targets \"" + resource + "\"");
    return parse(*text, error);
}

std::optional<TargetLevel> TargetLevel::parse(const std::string& json, std::string* error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which is tested next.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return failWith(error, "targets are not a JSON object");
    auto list = doc.find("targets");
    if (list == doc.end() || !list->is_array()) return failWith(error, "no \"targets\" list");
    TargetLevel out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& r = (*list)[i];
        std::string at = "target " + std::to_string(i) + ": ";
        if (!r.is_object()) return failWith(error, at + "not an object");
        // A missing key stores the fallback and succeeds; a present key must be an integer that
        // fits in 32 bits. So 1.5 is refused for its type and 3000000000 for exceeding 2147483647.
        auto intField = [&](const char* key, int32_t fallback, int32_t& into) {
            auto f = r.find(key);
            if (f == r.end()) return (into = fallback), true;
            if (!f->is_number_integer()) return false;
            auto v = f->get<int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) return false;
            into = static_cast<int32_t>(v);
            return true;
        };
        TargetObject t;
        auto type = r.find("type");
        if (type == r.end() || !type->is_string()) return failWith(error, at + "no \"type\"");
        auto kind = targetFromName(type->get<std::string>());
        if (!kind) return failWith(error, at + "unknown type \"" + type->get<std::string>() + "\"");
        t.type = *kind;
        if (auto icon = r.find("icon"); icon != r.end()) {
            if (!icon->is_string()) return failWith(error, at + "\"icon\" is not a text");
            t.icon = icon->get<std::string>();
        }
        if (!intField("color", 0, t.color) || !intField("targetCount", 0, t.targetCount) ||
            !intField("countCollected", 0, t.countCollected))
            return failWith(error, at + "a count is not a whole number");
        // A missing targetCount falls back to 0 and is refused here, which makes the key required
        // in practice.
        if (t.targetCount < 1) return failWith(error, at + "\"targetCount\" must be above 0");
        if (t.countCollected < 0) return failWith(error, at + "\"countCollected\" cannot be negative");
        // Colour is limited only for COLLECT, where SetOff compares it with the item's; other
        // types may carry any value.
        if (t.type == Target::COLLECT && (t.color < 0 || t.color >= kItemColorCount))
            return failWith(error, at + "colour must be 0 to " + std::to_string(kItemColorCount - 1));
        if (t.type == Target::INGREDIENT && t.icon.empty())
            return failWith(error, at + "an ingredient target needs its \"icon\"");
        out.targets.push_back(std::move(t));
    }
    return out;
}

}  // namespace Tarnwick
