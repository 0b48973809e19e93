// Writes one sprite of assets/sprites as an SVG picture: the desktop icon is
// drawn from the same shape data as the game's own pictures.
//   sprite-svg ASSETS_DIR SPRITE OUT.svg [PIXELS]
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/SpriteArt.h"

namespace {

using plat::SpriteShape;
using plat::Vec2f;

constexpr double kPi = 3.14159265358979323846;

// Channels are scaled from 0..1 to 0..255 and rounded, so 0.5 becomes 128. Alpha is left out here;
// paint writes it as a separate opacity attribute.
std::string colour(const plat::Color& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return buf;
}

// fill / stroke attributes of a shape; a line's one colour is its stroke.
std::string paint(const SpriteShape& sh, bool line = false) {
    std::ostringstream o;
    const bool fill = sh.hasFill && !line;
    if (fill) {
        o << " fill=\"" << colour(sh.fill) << "\"";
        if (sh.fill.a < 1) o << " fill-opacity=\"" << sh.fill.a << "\"";
    } else {
        // Has to be spelled out, because SVG fills a shape black when the attribute is missing.
        o << " fill=\"none\"";
    }
    const bool stroke = line || sh.hasOutline;
    if (stroke) {
        // A line with no outline of its own takes the fill colour; one with an outline takes the
        // outline's.
        const plat::Color& c = line && !sh.hasOutline ? sh.fill : sh.outline;
        // The thickness is in viewBox units, where the whole picture is 1 wide: 0.02 comes out
        // about 5 pixels thick at 256 pixels.
        o << " stroke=\"" << colour(c) << "\" stroke-width=\"" << sh.thickness << "\" stroke-linejoin=\"round\"";
        if (c.a < 1) o << " stroke-opacity=\"" << c.a << "\"";
        if (line) o << " stroke-linecap=\"round\"";
    }
    return o.str();
}

// The game turns shapes counter-clockwise on a y-down box; SVG turns clockwise.
std::string turn(float degrees, double cx, double cy) {
    if (degrees == 0) return {};
    std::ostringstream o;
    // The centre goes into the attribute because a bare rotate would turn about the picture's top
    // left corner. A shape turned by 30 gets rotate(-30 cx cy).
    o << " transform=\"rotate(" << -degrees << " " << cx << " " << cy << ")\"";
    return o.str();
}

std::string points(const std::vector<Vec2f>& pts) {
    std::ostringstream o;
    for (const auto& p : pts) o << p.x << "," << p.y << " ";
    return o.str();
}

// The two corners may come in either order, as SVG takes no negative width or height. The pivot is
// passed in rather than worked out from the corners, since a stripe turns about the middle of its
// whole pattern.
void rect(std::ostream& o, Vec2f a, Vec2f b, const SpriteShape& sh, double cx, double cy) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y), w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    // Rounding stops at half the shorter side: a 0.4 by 0.1 box with rounding 0.2 gets 0.05, fully
    // round ends. Only rx is written, and SVG then uses it for ry too.
    const double r = std::min<double>(sh.rounding, std::min(w, h) / 2);
    o << "  <rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << w << "\" height=\"" << h << "\" rx=\"" << r
      << "\"" << paint(sh) << turn(sh.rotation, cx, cy) << "/>\n";
}

void shape(std::ostream& o, const SpriteShape& sh) {
    const Vec2f c = sh.center;
    switch (sh.kind) {
        case SpriteShape::Kind::Rect:
            rect(o, sh.min, sh.max, sh, (sh.min.x + sh.max.x) / 2, (sh.min.y + sh.max.y) / 2);
            return;
        case SpriteShape::Kind::Circle:
        case SpriteShape::Kind::Ellipse: {
            // A circle takes both radii from radius.x, so its radius.y has no effect.
            const float ry = sh.kind == SpriteShape::Kind::Circle ? sh.radius.x : sh.radius.y;
            o << "  <ellipse cx=\"" << c.x << "\" cy=\"" << c.y << "\" rx=\"" << sh.radius.x << "\" ry=\"" << ry << "\""
              << paint(sh) << turn(sh.rotation, c.x, c.y) << "/>\n";
            return;
        }
        case SpriteShape::Kind::Polygon:
        case SpriteShape::Kind::Star: {
            // Corners come from one of three sources: computed for a star, computed for a polygon
            // with three or more sides, otherwise the listed points as they stand, with the centre
            // used only as the pivot.
            std::vector<Vec2f> pts = sh.points;
            if (sh.kind == SpriteShape::Kind::Star) {
                pts.clear();
                for (int i = 0; i < sh.count * 2; ++i) {
                    // Corners alternate between radius.x and radius.y, starting straight up since
                    // y grows downwards. A count of 5 gives 10 corners, 36 degrees apart. With a
                    // count of 0 the loop never divides.
                    const double a = -kPi / 2 + kPi * i / sh.count;
                    const float r = i % 2 == 0 ? sh.radius.x : sh.radius.y;
                    pts.push_back({static_cast<float>(c.x + std::cos(a) * r), static_cast<float>(c.y + std::sin(a) * r)});
                }
            } else if (sh.sides >= 3) {
                pts.clear();
                for (int i = 0; i < sh.sides; ++i) {
                    const double a = -kPi / 2 + 2 * kPi * i / sh.sides;  // the first corner up
                    pts.push_back({static_cast<float>(c.x + std::cos(a) * sh.radius.x),
                                   static_cast<float>(c.y + std::sin(a) * sh.radius.y)});
                }
            }
            o << "  <polygon points=\"" << points(pts) << "\"" << paint(sh) << turn(sh.rotation, c.x, c.y) << "/>\n";
            return;
        }
        case SpriteShape::Kind::Stripes: {
            const bool v = sh.vertical;
            const float span = v ? sh.max.x - sh.min.x : sh.max.y - sh.min.y;
            // Each band sits in the middle of its period. For a span from 0 to 1, a count of 4 and
            // a stripeWidth of 0.5, the period is 0.25, the band 0.125, and the first band runs
            // from 0.0625 to 0.1875. The floor of 1 avoids a division by zero; a count of 0 draws
            // nothing.
            const float period = span / static_cast<float>(std::max(1, sh.count)), band = period * sh.stripeWidth;
            const double mx = (sh.min.x + sh.max.x) / 2, my = (sh.min.y + sh.max.y) / 2;
            for (int i = 0; i < sh.count; ++i) {
                const float s0 = (v ? sh.min.x : sh.min.y) + period * (static_cast<float>(i) + 0.5f) - band / 2;
                const Vec2f a = v ? Vec2f{s0, sh.min.y} : Vec2f{sh.min.x, s0};
                const Vec2f b = v ? Vec2f{s0 + band, sh.max.y} : Vec2f{sh.max.x, s0 + band};
                // All bands share one pivot, so a rotation turns the pattern as a whole.
                rect(o, a, b, sh, mx, my);
            }
            return;
        }
        case SpriteShape::Kind::Line:
            // Both end points are read below, so a shorter list draws nothing; points after the
            // second are ignored.
            if (sh.points.size() < 2) return;
            o << "  <line x1=\"" << sh.points[0].x << "\" y1=\"" << sh.points[0].y << "\" x2=\"" << sh.points[1].x
              << "\" y2=\"" << sh.points[1].y << "\"" << paint(sh, true) << turn(sh.rotation, c.x, c.y) << "/>\n";
            return;
        case SpriteShape::Kind::Text: {
            std::string text;
            // Going through the source text once keeps the ampersands of the inserted entities
            // from being escaped again.
            for (char ch : sh.text) {
                if (ch == '<') text += "&lt;";
                else if (ch == '>') text += "&gt;";
                else if (ch == '&') text += "&amp;";
                else text += ch;
            }
            o << "  <text x=\"" << c.x << "\" y=\"" << c.y << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\""
              << sh.textSize << "\" font-weight=\"bold\" text-anchor=\"middle\" dominant-baseline=\"central\""
              << paint(sh) << ">" << text << "</text>\n";
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: sprite-svg ASSETS_DIR SPRITE OUT.svg [PIXELS]\n";
        return 2;
    }
    plat::Assets::setRoot(argv[1]);
    const plat::SpriteArtEntry* art = plat::SpriteArt::library().find(argv[2]);
    if (!art || art->shapes.empty()) {
        std::cerr << "sprite-svg: no sprite '" << argv[2] << "' under " << argv[1] << "/sprites\n";
        return 1;
    }
    // Text that is not a number reads as 0 and ends up as 16. The size changes only width and
    // height; the shapes stay in the 0..1 viewBox.
    const int px = argc > 4 ? std::max(16, std::atoi(argv[4])) : 256;
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << px << "\" height=\"" << px
      << "\" viewBox=\"0 0 1 1\">\n";
    // SVG paints in document order, so later shapes cover earlier ones.
    for (const auto& sh : art->shapes) shape(o, sh);
    o << "</svg>\n";
    // Opened only once the picture is complete, so an unknown sprite leaves an existing output
    // file as it was.
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << o.str();
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush catches either.
    if (!out.flush()) {
        std::cerr << "sprite-svg: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
