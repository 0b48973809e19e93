/*
 * Loads flat-shape sprites from the JSON files in the assets' sprites folder and looks them up by
 * name. library() loads on first use and again when the assets root has changed; reload fills the
 * one shared Library through loadFolder, which parses the files and merges the results. The small
 * readers at the top report bad values by throwing. parse catches that per sprite, so a faulty
 * sprite becomes an error line while the others still load.
 */
#include "platform/SpriteArt.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PropReaders.h"

namespace plat {

namespace {

using nlohmann::json;

Vec2f readPoint(const json& v, const std::string& what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::invalid_argument(what + " needs [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Only a missing key gives the fallback. A value that is present but malformed throws, so a typing
// mistake is reported instead of drawn at a default place.
Vec2f point(const json& s, const char* key, Vec2f fallback) {
    auto it = s.find(key);
    return it == s.end() ? fallback : readPoint(*it, key);
}

float number(const json& s, const char* key, float fallback) {
    auto it = s.find(key);
    if (it == s.end()) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string(key) + " is not a number");
    return it->get<float>();
}

// A radius is one number (round) or [rx, ry].
Vec2f radius(const json& s, Vec2f fallback) {
    auto it = s.find("radius");
    if (it == s.end()) return fallback;
    if (it->is_number()) return {it->get<float>(), it->get<float>()};
    return readPoint(*it, "radius");
}

// Keys common to all kinds are read first, then those of the kind at hand; keys that the kind does
// not use are ignored. A throw here rejects the whole sprite, not just this shape.
SpriteShape readShape(const json& s) {
    if (!s.is_object()) throw std::invalid_argument("a shape is not an object");
    SpriteShape sh;
    const std::string type = s.value("type", std::string());
    if (type == "rect") sh.kind = SpriteShape::Kind::Rect;
    else if (type == "circle") sh.kind = SpriteShape::Kind::Circle;
    else if (type == "ellipse") sh.kind = SpriteShape::Kind::Ellipse;
    else if (type == "polygon") sh.kind = SpriteShape::Kind::Polygon;
    else if (type == "star") sh.kind = SpriteShape::Kind::Star;
    else if (type == "stripes") sh.kind = SpriteShape::Kind::Stripes;
    else if (type == "line") sh.kind = SpriteShape::Kind::Line;
    else if (type == "text") sh.kind = SpriteShape::Kind::Text;
    else throw std::invalid_argument("unknown shape type '" + type + "'");

    if (s.contains("fill")) {
        props::read(s, "fill", sh.fill);
        sh.hasFill = true;
    }
    if (s.contains("outline")) {
        props::read(s, "outline", sh.outline);
        sh.hasOutline = true;
    }
    sh.thickness = number(s, "thickness", sh.thickness);
    sh.rotation = number(s, "rotation", 0);
    sh.center = point(s, "center", sh.center);
    switch (sh.kind) {
        case SpriteShape::Kind::Rect:
        case SpriteShape::Kind::Stripes:
            sh.min = point(s, "min", {0, 0});
            sh.max = point(s, "max", {1, 1});
            sh.rounding = number(s, "rounding", 0);
            if (sh.kind == SpriteShape::Kind::Stripes) {
                // The cast drops the fraction: 2.9 gives 2 stripes, and 0.9 gives 0, which the
                // count check below refuses.
                sh.count = static_cast<int>(number(s, "count", 3));
                // Out-of-range widths are pulled in rather than refused: 1.4 becomes 1.
                sh.stripeWidth = std::clamp(number(s, "width", 0.5f), 0.0f, 1.0f);
                const std::string dir = s.value("direction", std::string("vertical"));
                if (dir != "vertical" && dir != "horizontal")
                    throw std::invalid_argument("stripes run vertical or horizontal, not " + dir);
                sh.vertical = dir == "vertical";
                if (sh.count < 1) throw std::invalid_argument("stripes need a count of 1 or more");
            }
            break;
        case SpriteShape::Kind::Circle:
        case SpriteShape::Kind::Ellipse:
            sh.radius = radius(s, {0.5f, 0.5f});
            break;
        case SpriteShape::Kind::Polygon:
            // An explicit point list wins over sides. It leaves sides at 0, which is how a user of
            // the shape can tell the two forms apart.
            if (auto it = s.find("points"); it != s.end()) {
                if (!it->is_array() || it->size() < 3) throw std::invalid_argument("a polygon needs 3 points or more");
                for (const auto& p : *it) sh.points.push_back(readPoint(p, "a polygon point"));
            } else {
                sh.sides = static_cast<int>(number(s, "sides", 0));
                sh.radius = radius(s, {0.5f, 0.5f});
                if (sh.sides < 3) throw std::invalid_argument("a polygon needs points or 3 sides or more");
            }
            break;
        case SpriteShape::Kind::Star: {
            // For a star, "points" is a number, not a list, and is kept in count.
            sh.count = static_cast<int>(number(s, "points", 5));
            float outer = number(s, "radius", 0.5f);
            // The inner radius follows the outer one when not given: 0.4 gives 0.4 * 0.45 = 0.18.
            // Unlike for a circle, [rx, ry] is refused here.
            sh.radius = {outer, number(s, "innerRadius", outer * 0.45f)};
            if (sh.count < 2) throw std::invalid_argument("a star needs 2 points or more");
            break;
        }
        case SpriteShape::Kind::Line: {
            sh.points = {point(s, "from", {0, 0}), point(s, "to", {1, 1})};
            if (!sh.hasOutline && sh.hasFill) {
                sh.outline = sh.fill;  // a line has one colour, given either way
                sh.hasOutline = true;
            }
            break;
        }
        case SpriteShape::Kind::Text:
            sh.text = s.value("text", std::string());
            sh.textSize = number(s, "size", sh.textSize);
            break;
    }
    // A shape with neither colour would leave nothing to draw.
    if (!sh.hasFill && !sh.hasOutline) throw std::invalid_argument(type + " has neither fill nor outline");
    return sh;
}

SpriteArtEntry readSprite(const std::string& name, const json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    SpriteArtEntry e;
    e.name = name;
    e.size = point(j, "size", e.size);
    if (e.size.x <= 0 || e.size.y <= 0) throw std::invalid_argument("size must be above 0");
    const std::string aspect = j.value("aspect", std::string("stretch"));
    if (aspect != "stretch" && aspect != "keep") throw std::invalid_argument("aspect is stretch or keep");
    e.keepAspect = aspect == "keep";
    auto shapes = j.find("shapes");
    if (shapes == j.end() || !shapes->is_array() || shapes->empty()) throw std::invalid_argument("no shapes");
    for (const auto& s : *shapes) e.shapes.push_back(readShape(s));
    return e;
}

// root is the assets root that art was read from, so library() can notice a change. loaded is kept
// apart from art being empty, so a missing folder is not searched again on every call.
struct Library {
    std::filesystem::path root;
    bool loaded = false;
    SpriteArt art;
};

Library& lib() {
    static Library l;
    return l;
}

SpriteArt loadFolder(const std::filesystem::path& dir) {
    SpriteArt out;
    // With an error code, a folder that cannot be tested or opened gives false or an empty listing
    // instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::warning("Sprite art: no folder " + dir.string() + "; sprites are drawn as plain boxes");
        return out;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
    // Directory order is unspecified. Sorting fixes which file wins when two define the same
    // sprite: with a.json and b.json, the one in b.json.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string rel = "sprites/" + f.filename().string();
        auto text = Assets::readText(rel);
        json j = text ? json::parse(*text, nullptr, false) : json();
        if (!text || j.is_discarded() || !j.is_object()) {
            Log::error("Sprite art: " + rel + " is not a JSON object; its sprites are left out");
            continue;
        }
        std::vector<std::string> errors;
        out.merge(SpriteArt::parse(j, errors));
        for (const auto& e : errors) Log::error("Sprite art: " + rel + ": " + e);
    }
    Log::info("Sprite art: " + std::to_string(out.size()) + " sprites from " + std::to_string(files.size()) +
              " files");
    return out;
}

}  // namespace

SpriteArt SpriteArt::parse(const nlohmann::json& file, std::vector<std::string>& errors) {
    SpriteArt out;
    auto sprites = file.find("sprites");
    if (sprites == file.end() || !sprites->is_object()) {
        errors.push_back("no \"sprites\" object");
        return out;
    }
    for (const auto& [name, j] : sprites->items()) {
        try {
            // Stored only once readSprite has returned, so a sprite that throws halfway leaves no
            // entry.
            out.sprites_.set(name, std::make_shared<const SpriteArtEntry>(readSprite(name, j)));
        } catch (const std::exception& ex) {
            errors.push_back("sprite '" + name + "': " + ex.what() + "; left out");
        }
    }
    return out;
}

const SpriteArt& SpriteArt::library() {
    Library& l = lib();
    if (!l.loaded || l.root != Assets::root()) reload();
    return l.art;
}

// Replaces the art inside the shared Library, so references from library() stay valid but see the
// new set. Pointers that find() gave into the old set do not outlast it unless someone else holds
// the entry.
void SpriteArt::reload() {
    Library& l = lib();
    l.root = Assets::root();
    l.art = loadFolder(l.root / "sprites");
    l.loaded = true;
}

const SpriteArtEntry* SpriteArt::find(const std::string& name) const {
    const auto* e = sprites_.find(name);
    return e ? e->get() : nullptr;
}

void SpriteArt::merge(const SpriteArt& other) {
    // Copies the shared pointers, not the shapes, so both collections point at the same read-only
    // entries.
    for (const auto& [name, e] : other.sprites_) sprites_.set(name, e);
}

}  // namespace plat
