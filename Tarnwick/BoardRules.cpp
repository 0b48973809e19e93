/*
 * Answers board questions from plain arguments, holding no state between calls. Rows count
 * downwards from 0 at the top, while y offsets point up. The small kind tests are the base for the
 * fall and outline functions, which read the grid through a callback; boardOutline collects what
 * outlinePieces gives for one cell at a time. decideSwap and comboOf work on item types and run
 * lengths alone.
 */
#include "Tarnwick/BoardRules.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick {

plat::Vec3 fieldPosition(int32_t maxCols, int32_t maxRows, bool workGame, bool tablet) {
    if (!workGame) return {-static_cast<float>(maxCols) / 2.75f, static_cast<float>(maxRows) / 2.75f, 0};
    // One unit left per column up to 9, then half a unit: 9 columns give -1, 10 give -2 + 0.5 =
    // -1.5, 11 give -2.
    float x = static_cast<float>(8 - maxCols);
    if (maxCols >= 10) x = static_cast<float>(8 - maxCols) - 0.5f * static_cast<float>(9 - maxCols);
    float y = -1;
    if (maxRows < 6) y = (maxRows == 5 ? 1.0f : 0.0f) + (tablet ? -3.3f : -3.0f);
    return {x, y, 0};
}

// The extra 1 for even widths flips the pattern: the top left cell is true on 8 columns and false
// on 9.
bool chessColor(int32_t col, int32_t row, int32_t maxCols) {
    return (col + row + (maxCols % 2 == 0 ? 1 : 0)) % 2 == 1;
}

bool kindIsNone(SquareTypes t) { return t == SquareTypes::NONE; }
bool kindStopsFalling(SquareTypes t) {
    return t == SquareTypes::SOLIDBLOCK || t == SquareTypes::UNDESTROYABLE || t == SquareTypes::THRIVING;
}
bool kindCanGoInto(SquareTypes t) { return !kindIsNone(t) && !kindStopsFalling(t); }
// A wire block lets an item in by kindCanGoInto but not out again.
bool kindCanGoOut(SquareTypes t) { return t != SquareTypes::WIREBLOCK; }
bool kindHasDestroyableObstacle(SquareTypes t) {
    return t == SquareTypes::SOLIDBLOCK || t == SquareTypes::THRIVING;
}

// Looks only below the item, so whether its own cell lets it go is for the caller to check. With
// an item in row 1, holes in rows 2 and 3 and a free cell in row 4, the result is 4.
std::optional<int32_t> fallTargetRow(const CellKindAt& kind, const std::function<bool(int32_t, int32_t)>& occupied,
                                     int32_t maxRows, int32_t col, int32_t row) {
    int32_t target = row + 1;
    if (target >= maxRows) return std::nullopt;
    // Holes are passed through to the first real cell below.
    int32_t t = target;
    while (t < maxRows && kindIsNone(kind(col, t))) ++t;
    // With nothing but holes down to the floor, target stays on the hole at row + 1, and the next
    // test turns it down.
    if (t < maxRows) target = t;
    if (!kindCanGoInto(kind(col, target)) || occupied(col, target)) return std::nullopt;
    return target;
}

bool hasSolidAbove(const CellKindAt& kind, int32_t col, int32_t row) {
    // Starts at the row itself, so a blocking cell counts as being above itself.
    for (int32_t r = row; r >= 0; --r)
        if (kindStopsFalling(kind(col, r))) return true;
    return false;
}

std::vector<OutlinePiece> outlinePieces(const CellKindAt& kind, int32_t maxCols, int32_t maxRows, int32_t col,
                                        int32_t row, float angle) {
    std::vector<OutlinePiece> out;
    // Neighbours beyond the rim read as the nearest rim cell. A hole on the rim thus sees a hole
    // outside and gets no piece on that side.
    auto at = [&](int32_t c, int32_t r) {
        return kind(std::clamp(c, 0, maxCols - 1), std::clamp(r, 0, maxRows - 1));
    };
    bool none = kindIsNone(at(col, row));
    bool left = col == 0, right = col == maxCols - 1, top = row == 0, bottom = row == maxRows - 1;
    if (!none && (left || right || top || bottom)) {
        if ((left || right) && (top || bottom)) {
            float rot = top ? (left ? 180.0f : 90.0f) : (left ? -90.0f : 0.0f);
            out.push_back({3, rot, (left ? -1.0f : 1.0f) * 0.015f, (top ? 1.0f : -1.0f) * 0.015f});
        } else {
            OutlinePiece p{1, angle, 0, 0};
            // On the rim the angle tells which side is being walked: 0 left, 90 bottom, 180 right,
            // and otherwise top.
            int32_t a = static_cast<int32_t>(std::lround(angle));
            if (a == 0) p.dx = -0.425f;
            else if (a == 90) p.dy = -0.425f;
            else if (a == 180) p.dx = 0.425f;
            else p.dy = 0.425f;
            out.push_back(p);
        }
        return out;
    }
    if (!none) {
        auto n = [&](int32_t dc, int32_t dr) { return kindIsNone(at(col + dc, row + dr)); };
        // An inside cell gets an outer corner only where two touching sides and the diagonal
        // between them are all holes.
        if (n(-1, 0) && n(0, -1) && n(-1, -1)) out.push_back({3, 180, -0.015f, 0.015f});
        if (n(1, 0) && n(0, -1) && n(1, -1)) out.push_back({3, 90, 0.015f, 0.015f});
        if (n(-1, 0) && n(0, 1) && n(-1, 1)) out.push_back({3, 270, -0.015f, -0.015f});
        if (n(1, 0) && n(0, 1) && n(1, 1)) out.push_back({3, 0, 0.015f, -0.015f});
        return out;
    }
    // From here the cell is a hole, and the pieces are drawn for its filled neighbours.
    bool l = !kindIsNone(at(col - 1, row)), r = !kindIsNone(at(col + 1, row));
    bool t = !kindIsNone(at(col, row - 1)), b = !kindIsNone(at(col, row + 1));
    bool inner = false;
    if (l && t) out.push_back({2, 0, 0, 0}), inner = true;
    if (r && b) out.push_back({2, 180, 0, 0}), inner = true;
    if (r && t) out.push_back({2, 270, 0, 0}), inner = true;
    if (l && b) {
        out.push_back({2, 90, 0, 0});
        return out;
    }
    // Straight pieces are left for holes without two touching filled sides. Filled left and right
    // give two straights; filled left, top and right give two inner corners and no straight.
    if (inner) return out;
    if (t) out.push_back({1, 90, 0, 0.395f});
    if (b) out.push_back({1, 90, 0, -0.395f});
    if (l) out.push_back({1, 0, -0.395f, 0});
    if (r) out.push_back({1, 0, 0.395f, 0});
    return out;
}

// Walks the four rims and then the inside. Each corner cell lies on two rims, so its piece is
// listed twice: a full 9 by 9 board gives 36 pieces.
std::vector<OutlinePiece> boardOutline(const CellKindAt& kind, int32_t maxCols, int32_t maxRows) {
    std::vector<OutlinePiece> all;
    auto add = [&](int32_t c, int32_t r, float a) {
        auto p = outlinePieces(kind, maxCols, maxRows, c, r, a);
        all.insert(all.end(), p.begin(), p.end());
    };
    for (int32_t r = 0; r < maxRows; ++r) add(0, r, 0);
    for (int32_t c = 0; c < maxCols; ++c) add(c, maxRows - 1, 90);
    for (int32_t r = maxRows - 1; r >= 0; --r) add(maxCols - 1, r, 180);
    for (int32_t c = maxCols - 1; c >= 0; --c) add(c, 0, 270);
    for (int32_t c = 1; c < maxCols - 1; ++c)
        for (int32_t r = 1; r < maxRows - 1; ++r) add(c, r, 0);
    return all;
}

SwapCounts decideSwap(int32_t A, int32_t B, ItemsTypes dragged, ItemsTypes other, bool handActive) {
    SwapCounts s;
    s.A = A;
    s.B = B;
    s.draggedHasMatch = B < 4 && A > 3;
    s.T = A + B;
    bool dIngr = dragged == ItemsTypes::INGREDIENT, oIngr = other == ItemsTypes::INGREDIENT;
    if (dragged == ItemsTypes::BOMB && !oIngr) s.T += 1;
    else if (other == ItemsTypes::BOMB && !dIngr) s.T += 1;
    // Ingredients count as special here too. Two striped items without runs reach T = 1 and are
    // accepted, while a striped and a plain one stay at 0 and are refused.
    if (dragged != ItemsTypes::NONE && other != ItemsTypes::NONE) s.T += 1;
    if (dIngr && oIngr) s.T = 0;
    s.accepted = true;
    if (s.T < 1 && s.B < 1 && !handActive) s.accepted = false;
    // T already contains B, so B weighs double here: an ingredient swapped for an item with a run
    // of 3 gives 3 + 3 = 6 and passes. An active hand does not lift this test.
    if ((dIngr || oIngr) && s.T + s.B < 3) s.accepted = false;
    return s;
}

// A tie between the axes gives vertical.
ItemsTypes strippedAlong(const plat::Vec3& dir) {
    return std::fabs(dir.y) < std::fabs(dir.x) ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
}

// The order of the arguments matters: a bomb or a striped item is paired with a different special
// only when it comes first. Package then striped gives None, so a caller that wants either order
// must ask twice.
ComboKind comboOf(ItemsTypes first, ItemsTypes second) {
    using I = ItemsTypes;
    if (first == I::INGREDIENT || second == I::INGREDIENT) return ComboKind::None;
    if (first == I::BOMB) {
        if (second == I::BOMB) return ComboKind::BombBomb;
        if (second == I::NONE) return ComboKind::BombPlain;
        if (isStriped(second)) return ComboKind::BombStriped;
        if (second == I::PACKAGE) return ComboKind::BombPackage;
    }
    if (isStriped(first) && isStriped(second)) return ComboKind::StripedStriped;
    if (isStriped(first) && second == I::PACKAGE) return ComboKind::StripedPackage;
    if (first == I::PACKAGE && second == I::PACKAGE) return ComboKind::PackagePackage;
    return ComboKind::None;
}

}  // namespace Tarnwick
