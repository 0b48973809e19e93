/*
 * Finds one swap that would line up three items of a colour, reading only the board snapshot. For
 * each colour and target cell, findMove tries the twelve offset patterns, with guard ruling out
 * those that would leave the board, and then the middle pattern. The first hit is returned at
 * once, so loop order and table order decide which move is reported.
 */
#include "Tarnwick/MoveSearch.h"

#include "Tarnwick/BoardRules.h"

namespace Tarnwick {

namespace {

struct Pattern {
    int32_t mc, mr;           // mover offset from the target
    int32_t l1c, l1r, l2c, l2r;  // the two line cells
};

// Offsets are (columns, rows) from the target cell.
constexpr Pattern kPatterns[12] = {
    {0, 1, -1, 0, -2, 0}, {0, -1, -1, 0, -2, 0}, {0, 1, 1, 0, 2, 0},   {0, -1, 1, 0, 2, 0},
    {1, 0, 0, -1, 0, -2}, {1, 0, 0, 1, 0, 2},    {-1, 0, 0, -1, 0, -2}, {-1, 0, 0, 1, 0, 2},
    {-1, 0, 1, 0, 2, 0},  {1, 0, -1, 0, -2, 0},  {0, -1, 0, 1, 0, 2},  {0, 1, 0, -1, 0, -2},
};

// Tells whether the mover and both line cells of pattern `p` lie on the board for this target.
// Pattern 0 reaches two columns left and one row down, hence col >= 2 and row < lastRow.
bool guard(int32_t p, int32_t col, int32_t row, int32_t lastCol, int32_t lastRow) {
    switch (p) {
        case 0: return col >= 2 && row < lastRow;
        case 1: return col >= 2 && row > 0;
        case 2: return col < lastCol - 1 && row < lastRow;
        case 3: return row > 0 && col < lastCol - 1;
        case 4: return row >= 2 && col < lastCol;
        case 5: return col < lastCol && row < lastRow - 1;
        case 6: return col > 0 && row >= 2;
        case 7: return col > 0 && row < lastRow - 1;
        case 8: return col > 0 && col < lastCol - 1;
        case 9: return col >= 2 && col < lastCol;
        case 10: return row > 0 && row < lastRow - 1;
        case 11: return row >= 2 && row < lastRow;
        default: return false;
    }
}

// A cell without an item never counts, whatever colour its snapshot carries.
bool holdsColor(const BoardSnapshot& b, int32_t c, int32_t r, int32_t color) {
    const SnapCell& s = b.at(c, r);
    return b.inside(c, r) && s.item && s.color == color;
}

}  // namespace

std::optional<FoundMove> findMove(const BoardSnapshot& b, int32_t colorCount) {
    const int32_t lastCol = b.cols - 1, lastRow = b.rows - 1;
    // Colour is the outermost loop, so a move of colour 0 anywhere wins over a move of colour 1 in
    // the first cell. A colour count of 0 finds nothing.
    for (int32_t color = 0; color < colorCount; ++color)
        for (int32_t col = 0; col < b.cols; ++col)
            for (int32_t row = 0; row < b.rows; ++row) {
                const SnapCell& t = b.at(col, row);
                // The target must hold an item to swap with, must not be wire, and must be of a
                // kind that items can go into. The colour of its own item is not compared.
                if (t.kind == SquareTypes::WIREBLOCK || !t.item || !kindCanGoInto(t.kind)) continue;
                for (int32_t p = 0; p < 12; ++p) {
                    if (!guard(p, col, row, lastCol, lastRow)) continue;
                    const Pattern& pt = kPatterns[p];
                    int32_t mc = col + pt.mc, mr = row + pt.mr;
                    // A mover on a wire cell cannot be dragged; the line may stand on wire.
                    if (!holdsColor(b, mc, mr, color) || b.at(mc, mr).kind == SquareTypes::WIREBLOCK) continue;
                    if (!holdsColor(b, col + pt.l1c, row + pt.l1r, color)) continue;
                    if (!holdsColor(b, col + pt.l2c, row + pt.l2r, color)) continue;
                    FoundMove m;
                    m.color = color;
                    m.target = b.index(col, row);
                    m.mover = b.index(mc, mr);
                    m.items = {m.mover, b.index(col + pt.l1c, row + pt.l1r), b.index(col + pt.l2c, row + pt.l2r)};
                    // The step runs from mover to target, the reverse of the table offset. Pattern
                    // 0 at column 2, row 3 takes its mover from row 4, so the step is 0 columns
                    // and -1 rows.
                    m.dCol = -pt.mc;
                    m.dRow = -pt.mr;
                    m.pattern = p + 1;
                    return m;
                }
                // Middle pattern: two alike on opposite sides of the target and
                // a third beside it that steps in. More than three alike
                // around still leaves such a move.
                auto has = [&](int32_t c, int32_t r) { return holdsColor(b, c, r, color); };
                // The stepping item has to be draggable, so wire is excluded for it, while the two
                // outer cells need only the colour.
                auto movable = [&](int32_t c, int32_t r) {
                    return has(c, r) && b.at(c, r).kind != SquareTypes::WIREBLOCK;
                };
                bool below = has(col, row + 1), above = has(col, row - 1);
                bool left = has(col - 1, row), right = has(col + 1, row);
                FoundMove m;
                m.color = color;
                m.target = b.index(col, row);
                m.combineType = CombineType::VShape;
                m.pattern = 13;
                // Completes the prepared move for one mover. Here the mover is last in `items`,
                // whereas the straight patterns put it first; use `mover` rather than a position
                // in the list.
                auto found = [&](int32_t moverCol, int32_t moverRow, int32_t a, int32_t c2) {
                    m.mover = b.index(moverCol, moverRow);
                    m.items = {a, c2, m.mover};
                    m.dCol = col - moverCol;
                    m.dRow = row - moverRow;
                    return m;
                };
                // With a vertical pair the third item comes from a side, left before right.
                if (below && above) {
                    int32_t a = b.index(col, row + 1), c2 = b.index(col, row - 1);
                    if (movable(col - 1, row)) return found(col - 1, row, a, c2);
                    if (movable(col + 1, row)) return found(col + 1, row, a, c2);
                }
                // With a horizontal pair the third item comes from below first, then from above.
                if (left && right) {
                    int32_t a = b.index(col - 1, row), c2 = b.index(col + 1, row);
                    if (movable(col, row + 1)) return found(col, row + 1, a, c2);
                    if (movable(col, row - 1)) return found(col, row - 1, a, c2);
                }
            }
    return std::nullopt;
}

}  // namespace Tarnwick
