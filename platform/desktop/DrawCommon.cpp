/*
 * Lookups shared by the drawing code: colour conversion, a fallback colour for a name, the glyph
 * of an icon name, and a walk up the parents in search of a canvas. None of them changes the
 * scene, and the two tables are built once on first use.
 */
#include "platform/desktop/DrawCommon.h"

#include <functional>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace plat::desktop {

Rgba rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// alphaScale multiplies the colour's own alpha, so a half-transparent colour faded by 0.5 ends at
// 0.25.
ImU32 imColor(const Color& c, float alphaScale) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alphaScale));
}

Color colorForName(const std::string& name) {
    static const std::unordered_map<std::string, Color> known = {
        {"road", {0.25f, 0.25f, 0.27f, 1}},   {"grass", {0.33f, 0.55f, 0.3f, 1}},
        {"water", {0.25f, 0.45f, 0.75f, 1}},  {"marker", {1.0f, 0.8f, 0.1f, 1}},
        {"highlight", {0.2f, 0.9f, 0.4f, 1}}, {"car", {0.8f, 0.2f, 0.2f, 1}},
        {"window_lit", {1.0f, 0.9f, 0.5f, 1}}, {"window", {0.3f, 0.35f, 0.45f, 1}},
    };
    if (auto it = known.find(name); it != known.end()) return it->second;
    std::size_t h = std::hash<std::string>{}(name);
    float r = 0.35f + static_cast<float>(h & 0xff) / 255.0f * 0.55f;
    float g = 0.35f + static_cast<float>((h >> 8) & 0xff) / 255.0f * 0.55f;
    float b = 0.35f + static_cast<float>((h >> 16) & 0xff) / 255.0f * 0.55f;
    return {r, g, b, 1};
}

// Glyphs of the icon font that the scene data may name as "icon:NAME".
const char* iconGlyph(const std::string& sprite) {
    static const std::unordered_map<std::string, const char*> glyphs = {
        {"car", "\xef\x86\xb9"},        {"home", "\xef\x80\x95"},       {"money", "\xef\x83\x96"},
        {"bank", "\xef\x86\x9c"},       {"user", "\xef\x80\x87"},       {"star", "\xef\x80\x85"},
        {"heart", "\xef\x80\x84"},      {"bolt", "\xef\x83\xa7"},       {"smile", "\xef\x84\x98"},
        {"cutlery", "\xef\x83\xb5"},    {"briefcase", "\xef\x82\xb1"},  {"gift", "\xef\x81\xab"},
        {"cog", "\xef\x80\x93"},        {"close", "\xef\x80\x8d"},      {"play", "\xef\x81\x8b"},
        {"arrow-left", "\xef\x81\xa0"}, {"arrow-right", "\xef\x81\xa1"}, {"map-marker", "\xef\x81\x81"},
        {"building", "\xef\x86\xad"},   {"shopping-cart", "\xef\x81\xba"}, {"trophy", "\xef\x82\x91"},
        {"list", "\xef\x80\xba"},       {"calendar", "\xef\x81\xb3"},   {"line-chart", "\xef\x88\x81"},
        {"moon", "\xef\x86\x86"},       {"sun", "\xef\x86\x85"},        {"plus", "\xef\x81\xa7"},
        {"minus", "\xef\x81\xa8"},      {"check", "\xef\x80\x8c"},      {"info", "\xef\x84\xa9"},
    };
    // A prefix test: only a match at position 0 counts. "icon:car" then looks up "car", the part
    // after the five prefix characters. The pointer returned is to a literal, so the caller may
    // keep it and must not free it.
    if (sprite.rfind("icon:", 0) != 0) return nullptr;
    auto it = glyphs.find(sprite.substr(5));
    return it == glyphs.end() ? nullptr : it->second;
}

// The walk starts at the object itself, so one that carries the canvas counts too. Null gives
// false.
bool hasCanvasAncestor(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}


}  // namespace plat::desktop
