/*
 * Turns a sprite's list of shapes into Dear ImGui draw-list primitives. The drawing overload
 * builds one Frame from the target box, turn and tint, then hands the shapes to drawShape in list
 * order, so later shapes cover earlier ones. Shape coordinates are fractions of a unit box;
 * drawShape maps them to pixels, turns them about the shape's own centre, then about the
 * picture's, and paint fills and outlines the result. The overload taking a name only looks the
 * art up and forwards to the other.
 */
#include "platform/desktop/SpriteDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/SpriteArt.h"

namespace plat::desktop {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Multiplies alpha as well as colour, so a half-transparent tint fades the whole picture.
ImU32 tinted(const Color& c, const ImVec4& tint) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r * tint.x, c.g * tint.y, c.b * tint.z, c.a * tint.w));
}

// Where the picture's unit box lands on the screen, and its turn.
struct Frame {
    ImVec2 min, size;  // size may be negative (mirrored)
    ImVec2 centre;
    float cosA, sinA;
    // Line thickness and corner rounding are multiplied by this one length, so they stay even on
    // both axes when the box is not square.
    float unit;  // the box's smaller side in pixels

    // A negative size mirrors without any special case: with min.x 100 and size.x -40, p.x 0.25
    // lands at 90, counted leftwards from the right edge.
    ImVec2 box(Vec2f p) const { return {min.x + p.x * size.x, min.y + p.y * size.y}; }
    // Counter-clockwise as seen, with y growing downwards.
    ImVec2 turn(ImVec2 p) const {
        // A quarter turn has cosA 0 and sinA 1, so a point 10 right of the centre (dx 10, dy 0)
        // ends 10 above it, at centre.y - 10.
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        return {centre.x + dx * cosA + dy * sinA, centre.y - dx * sinA + dy * cosA};
    }
    ImVec2 at(Vec2f p) const { return turn(box(p)); }
};

// Points turned about a centre of their own (a shape's rotation), before the frame's turn.
void turnAbout(std::vector<ImVec2>& pts, ImVec2 c, float degrees) {
    // Same direction of turn as Frame::turn, but in degrees and about any centre. It works on
    // pixels, not on unit-box fractions, so a box that isn't square doesn't skew the shape.
    if (degrees == 0) return;
    const float a = degrees * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    for (auto& p : pts) {
        const float dx = p.x - c.x, dy = p.y - c.y;
        p = {c.x + dx * ca + dy * sa, c.y - dx * sa + dy * ca};
    }
}

// Larger curves get more segments: a 30 pixel radius gives 27. Tiny ones keep 10 so they still
// look round, and from about 54 pixels the count stays at 48 to bound the vertices.
int segmentsFor(float radiusPx) { return std::clamp(static_cast<int>(radiusPx * 0.9f), 10, 48); }

void ellipsePoints(std::vector<ImVec2>& pts, ImVec2 c, float rx, float ry) {
    // The larger radius sets the count, so the long side of a flat ellipse stays smooth.
    const int n = segmentsFor(std::max(std::fabs(rx), std::fabs(ry)));
    for (int i = 0; i < n; ++i) {
        // With y growing downwards a rising angle runs clockwise on screen, the winding ImGui's
        // filled convex shapes need for their smoothed edge.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
}

void roundedRectPoints(std::vector<ImVec2>& pts, ImVec2 a, ImVec2 b, float r) {
    // A mirrored frame hands the corners over swapped, so they are sorted before the sides are
    // measured.
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // Two arcs may not overlap on the shorter side: a 40 by 10 box asking for radius 8 gets 5.
    r = std::clamp(r, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    if (r < 0.5f) {
        pts.insert(pts.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return;
    }
    // Each corner gets n + 1 points, both ends included: radius 8 gives n = 4, so 5 points a
    // corner and 20 in all.
    const int n = std::clamp(static_cast<int>(r * 0.5f), 2, 8);
    const ImVec2 corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    for (int k = 0; k < 4; ++k) {
        // Corners run top right, bottom right, bottom left, top left. Each arc starts a quarter
        // turn after the last, so the arcs join into one clockwise outline.
        const float start = -kPi * 0.5f + static_cast<float>(k) * kPi * 0.5f;
        for (int i = 0; i <= n; ++i) {
            const float ang = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({corners[k].x + std::cos(ang) * r, corners[k].y + std::sin(ang) * r});
        }
    }
}

// A fan from the middle: right for convex shapes and for stars and other
// outlines every point of which the middle sees. Its edge is smoothed with a
// thin line of the same colour.
void fillFan(ImDrawList* dl, const std::vector<ImVec2>& pts, ImU32 col) {
    const int n = static_cast<int>(pts.size());
    if (n < 3) return;
    // The middle is the average of the points, not the centre of their bounds; every triangle of
    // the fan starts from it.
    ImVec2 c{0, 0};
    for (const auto& p : pts) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<float>(n);
    c.y /= static_cast<float>(n);
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // The reserved counts must match the writes below exactly: n triangles of three indices, and n
    // edge vertices plus the middle.
    dl->PrimReserve(n * 3, n + 1);
    // Read after PrimReserve, which may restart the vertex numbering, and before PrimWriteVtx,
    // which advances it. The middle is vertex base and the edge points follow it.
    const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    for (int i = 0; i < n; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        // The modulo closes the fan: with 5 points the last triangle joins base + 5 back to base +
        // 1.
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % n));
    }
    dl->PrimWriteVtx(c, uv, col);
    for (const auto& p : pts) dl->PrimWriteVtx(p, uv, col);
    dl->AddPolyline(pts.data(), n, col, ImDrawFlags_Closed, 1.0f);
}

void paint(ImDrawList* dl, const std::vector<ImVec2>& pts, const SpriteShape& sh, const ImVec4& tint, float unit,
           bool convex) {
    if (pts.size() < 3) return;
    // The fill goes down first so the outline stays whole on top of it.
    if (sh.hasFill) {
        if (convex) dl->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), tinted(sh.fill, tint));
        else fillFan(dl, pts, tinted(sh.fill, tint));
    }
    // Thickness is a fraction of the box: 0.02 on a 100 pixel box is 2 pixels, and on a small icon
    // it never drops below 1.
    if (sh.hasOutline)
        dl->AddPolyline(pts.data(), static_cast<int>(pts.size()), tinted(sh.outline, tint), ImDrawFlags_Closed,
                        std::max(1.0f, sh.thickness * unit));
}

void drawShape(ImDrawList* dl, const SpriteShape& sh, const Frame& f, const ImVec4& tint) {
    std::vector<ImVec2> pts;
    const ImVec2 c = f.box(sh.center);
    const float w = std::fabs(f.size.x), h = std::fabs(f.size.y);
    // The order matters: the shape turns about its own centre while the points are still in the
    // unturned box, then the whole picture turns.
    auto finish = [&] {
        turnAbout(pts, c, sh.rotation);
        for (auto& p : pts) p = f.turn(p);
    };
    switch (sh.kind) {
        case SpriteShape::Kind::Rect: {
            const ImVec2 a = f.box(sh.min), b = f.box(sh.max);
            roundedRectPoints(pts, a, b, sh.rounding * f.unit);
            // A rectangle is placed by min and max, so it turns about their midpoint and not about
            // sh.center.
            const ImVec2 rc{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
            turnAbout(pts, rc, sh.rotation);
            for (auto& p : pts) p = f.turn(p);
            paint(dl, pts, sh, tint, f.unit, true);
            return;
        }
        case SpriteShape::Kind::Circle:
            // One radius serves both axes but scales with each side, so a circle becomes an
            // ellipse in a box that isn't square.
            ellipsePoints(pts, c, sh.radius.x * w, sh.radius.x * h);
            finish();
            paint(dl, pts, sh, tint, f.unit, true);
            return;
        case SpriteShape::Kind::Ellipse:
            ellipsePoints(pts, c, sh.radius.x * w, sh.radius.y * h);
            finish();
            paint(dl, pts, sh, tint, f.unit, true);
            return;
        case SpriteShape::Kind::Polygon:
            // Three or more sides make a regular, convex polygon. Otherwise the listed points are
            // used, and since those may bend inwards they are filled as a fan.
            if (sh.sides >= 3) {
                for (int i = 0; i < sh.sides; ++i) {
                    // The first corner points up.
                    const float a = -kPi * 0.5f + 2 * kPi * static_cast<float>(i) / static_cast<float>(sh.sides);
                    pts.push_back({c.x + std::cos(a) * sh.radius.x * w, c.y + std::sin(a) * sh.radius.y * h});
                }
                finish();
                paint(dl, pts, sh, tint, f.unit, true);
            } else {
                for (const auto& p : sh.points) pts.push_back(f.box(p));
                finish();
                paint(dl, pts, sh, tint, f.unit, false);
            }
            return;
        case SpriteShape::Kind::Star:
            // Outer and inner points alternate: a five-pointed star has ten points 36 degrees
            // apart, even ones at radius.x and odd ones at radius.y, the first pointing up.
            for (int i = 0; i < sh.count * 2; ++i) {
                const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(sh.count);
                const float r = i % 2 == 0 ? sh.radius.x : sh.radius.y;
                pts.push_back({c.x + std::cos(a) * r * w, c.y + std::sin(a) * r * h});
            }
            finish();
            paint(dl, pts, sh, tint, f.unit, false);
            return;
        case SpriteShape::Kind::Stripes: {
            // Each stripe is centred in its own period. Four stripes over 0..1 with stripeWidth
            // 0.5 have period 0.25 and band 0.125, so the first runs from 0.0625 to 0.1875.
            const float span = sh.vertical ? sh.max.x - sh.min.x : sh.max.y - sh.min.y;
            const float period = span / static_cast<float>(sh.count);
            const float band = period * sh.stripeWidth;
            // All stripes turn about the middle of the whole area, so the pattern turns as one
            // piece.
            const ImVec2 mid = f.box({(sh.min.x + sh.max.x) * 0.5f, (sh.min.y + sh.max.y) * 0.5f});
            for (int i = 0; i < sh.count; ++i) {
                const float s0 = (sh.vertical ? sh.min.x : sh.min.y) + period * (static_cast<float>(i) + 0.5f) - band * 0.5f;
                const Vec2f a = sh.vertical ? Vec2f{s0, sh.min.y} : Vec2f{sh.min.x, s0};
                const Vec2f b = sh.vertical ? Vec2f{s0 + band, sh.max.y} : Vec2f{sh.max.x, s0 + band};
                pts.clear();
                roundedRectPoints(pts, f.box(a), f.box(b), sh.rounding * f.unit);
                turnAbout(pts, mid, sh.rotation);
                for (auto& p : pts) p = f.turn(p);
                paint(dl, pts, sh, tint, f.unit, true);
            }
            return;
        }
        case SpriteShape::Kind::Line: {
            if (sh.points.size() < 2) return;
            pts = {f.box(sh.points[0]), f.box(sh.points[1])};
            finish();
            // A line has a single colour: the outline's when there is one, else the fill's.
            dl->AddLine(pts[0], pts[1], tinted(sh.hasOutline ? sh.outline : sh.fill, tint),
                        std::max(1.0f, sh.thickness * f.unit));
            return;
        }
        case SpriteShape::Kind::Text: {
            if (sh.text.empty()) return;
            // Text size follows the box height, with a floor of 6 pixels.
            const float size = std::max(6.0f, sh.textSize * h);
            ImFont* font = ImGui::GetFont();
            const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, sh.text.c_str());
            // Only the text's anchor turns with the picture; the letters themselves stay upright
            // and unmirrored.
            const ImVec2 p = f.turn(c);
            const ImVec2 at{p.x - ts.x * 0.5f, p.y - ts.y * 0.5f};
            if (sh.hasOutline) {
                const ImU32 oc = tinted(sh.outline, tint);
                // The outline is eight copies shifted by 6% of the text size, at least one pixel:
                // 3 pixels at size 50.
                const float d = std::max(1.0f, size * 0.06f);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy)
                            dl->AddText(font, size, ImVec2(at.x + static_cast<float>(dx) * d, at.y + static_cast<float>(dy) * d),
                                        oc, sh.text.c_str());
            }
            if (sh.hasFill) dl->AddText(font, size, at, tinted(sh.fill, tint), sh.text.c_str());
            return;
        }
    }
}

}  // namespace

void drawSpriteArt(ImDrawList* dl, const SpriteArtEntry& art, ImVec2 min, ImVec2 max, float rotationRadians,
                   ImU32 tint) {
    ImVec2 size{max.x - min.x, max.y - min.y};
    if (std::fabs(size.x) < 0.5f || std::fabs(size.y) < 0.5f) return;
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    if (art.keepAspect) {
        // The square takes the shorter side and keeps the signs, so mirroring survives. A box
        // 0..100 by 0..60 becomes 60 wide starting at x 20; mirrored, it starts at 80 and runs
        // left.
        const float side = std::min(std::fabs(size.x), std::fabs(size.y));
        size = {std::copysign(side, size.x), std::copysign(side, size.y)};
        min = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f};
    }
    // The centre is that of the full box, which the square shares, so the turn doesn't shift the
    // picture.
    Frame f{min, size, centre, std::cos(rotationRadians), std::sin(rotationRadians),
            std::min(std::fabs(size.x), std::fabs(size.y))};
    const ImVec4 t = ImGui::ColorConvertU32ToFloat4(tint);
    for (const auto& sh : art.shapes) drawShape(dl, sh, f, t);
}

bool drawSpriteArt(ImDrawList* dl, const std::string& sprite, ImVec2 min, ImVec2 max, float rotationRadians,
                   ImU32 tint) {
    const SpriteArtEntry* art = SpriteArt::library().find(sprite);
    // A null draw list also returns false, so true means the art was found and handed on for
    // drawing.
    if (!art || !dl) return false;
    drawSpriteArt(dl, *art, min, max, rotationRadians, tint);
    return true;
}

}  // namespace plat::desktop
