#pragma once
// Sprite pictures as data: each named sprite is a few flat shapes (rounded
// rectangles, circles, ellipses, polygons, stars, stripes, lines, short
// texts) in a unit box, read from assets/sprites/*.json. Headless: the window
// draws them, tests read them. See assets/README.md for the format.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Input.h"
#include "platform/OrderedDict.h"

namespace plat {

struct SpriteShape {
    enum class Kind { Rect, Circle, Ellipse, Polygon, Star, Stripes, Line, Text };
    Kind kind = Kind::Rect;
    // Box coordinates: x 0..1 left to right, y 0..1 top to bottom.
    Vec2f min, max;          // rect, stripes
    Vec2f center{0.5f, 0.5f};  // circle, ellipse, star, text; polygon with `sides`
    Vec2f radius{0.5f, 0.5f};  // circle (x), ellipse, regular polygon, star outer (x) and inner (y)
    std::vector<Vec2f> points;  // polygon; line (two)
    int sides = 0;              // regular polygon when above 2
    int count = 0;              // stripes; star points
    bool vertical = true;       // stripes
    float stripeWidth = 0.5f;   // share of each stripe period that is filled
    float rounding = 0;         // rect corners, share of the box's smaller side
    float rotation = 0;         // degrees, counter-clockwise, about `center`
    float thickness = 0.04f;    // outline and line width, share of the box's smaller side
    float textSize = 0.5f;      // share of the box height
    std::string text;
    bool hasFill = false, hasOutline = false;
    Color fill, outline;
};

struct SpriteArtEntry {
    std::string name;
    Vec2f size{1, 1};       // world size at scale 1
    bool keepAspect = false;  // drawn in the largest centred square of the box
    std::vector<SpriteShape> shapes;
};

class SpriteArt {
public:
    // Every sprite of assets/sprites/*.json, read once (the files in name order;
    // a later file's sprite of the same name wins). A missing folder or a bad
    // file or sprite is logged and left out.
    static const SpriteArt& library();
    // Reads the folder again (tests, or after the assets root changed).
    static void reload();

    // Sprites of one parsed file; bad sprites are left out with a line in `errors`.
    static SpriteArt parse(const nlohmann::json& file, std::vector<std::string>& errors);

    const SpriteArtEntry* find(const std::string& name) const;
    std::size_t size() const { return sprites_.size(); }
    const OrderedDict<std::string, std::shared_ptr<const SpriteArtEntry>>& sprites() const { return sprites_; }
    void merge(const SpriteArt& other);

private:
    OrderedDict<std::string, std::shared_ptr<const SpriteArtEntry>> sprites_;
};

}  // namespace plat
