/*
 * Answers the cascade's questions from a BoardSnapshot, giving cells as indices. findRuns walks
 * the board and hands each uncounted item to runThrough, which floods the column and then the row;
 * the shared counted marks keep later cells from starting the same run again. hasReadyLine looks
 * for lines without those floods, and the refill and spread choices each make their own scan.
 */
#include "Tarnwick/CascadeRules.h"

#include <algorithm>

#include "Tarnwick/BoardRules.h"

namespace Tarnwick {

namespace {

// A cell being destroyed joins nothing, and bombs and ingredients are refused whatever their
// colour. With onlyFalling set, the item must also be newly created.
bool joins(const SnapCell& s, int32_t color, bool onlyFalling) {
    if (!s.item || s.destroying || s.color != color) return false;
    if (s.type == ItemsTypes::INGREDIENT || s.type == ItemsTypes::BOMB) return false;
    return !onlyFalling || s.justCreated;
}

// Flood along one axis from (col, row): the cell, then towards the lower
// index, then towards the higher one, as far as the colour holds.
void flood(const BoardSnapshot& b, int32_t col, int32_t row, int32_t color, bool vertical, bool onlyFalling,
           std::vector<int32_t>& table) {
    auto take = [&](int32_t c, int32_t r) {
        if (!b.inside(c, r) || !joins(b.at(c, r), color, onlyFalling)) return false;
        int32_t i = b.index(c, r);
        // An index already in the table stops the walk. runThrough relies on this: when the
        // vertical run was kept, the start cell is already listed, so the horizontal flood ends at
        // once and adds nothing.
        if (std::find(table.begin(), table.end(), i) != table.end()) return false;
        table.push_back(i);
        return true;
    };
    if (!take(col, row)) return;
    int32_t dc = vertical ? 0 : 1, dr = vertical ? 1 : 0;
    for (int32_t c = col - dc, r = row - dr; take(c, r); c -= dc, r -= dr) {
    }
    for (int32_t c = col + dc, r = row + dr; take(c, r); c += dc, r += dr) {
    }
}

}  // namespace

std::vector<int32_t> runThrough(const BoardSnapshot& b, int32_t col, int32_t row, FindSeparating separating,
                                int32_t matches, bool onlyFalling, std::vector<char>& counted) {
    std::vector<int32_t> table;
    const SnapCell& s = b.at(col, row);
    if (!s.item) return table;
    counted.resize(b.cells.size(), 0);
    auto note = [&] {
        // Marks are set before a short run is dropped: with matches 3, a vertical pair is counted,
        // then cleared, and the horizontal flood starts on an empty table.
        for (int32_t i : table) counted[static_cast<std::size_t>(i)] = 1;
        if (static_cast<int32_t>(table.size()) < matches) table.clear();
    };
    if (separating != FindSeparating::HORIZONTAL) {
        flood(b, col, row, s.color, true, onlyFalling, table);
        note();
    }
    if (separating != FindSeparating::VERTICAL) {
        flood(b, col, row, s.color, false, onlyFalling, table);
        note();
    }
    return table;
}

std::vector<std::vector<int32_t>> findRuns(const BoardSnapshot& b, FindSeparating separating, int32_t matches,
                                           bool onlyFalling) {
    std::vector<std::vector<int32_t>> runs;
    std::vector<char> counted(b.cells.size(), 0);
    for (int32_t c = 0; c < b.cols; ++c)
        for (int32_t r = 0; r < b.rows; ++r) {
            if (!b.at(c, r).item || counted[static_cast<std::size_t>(b.index(c, r))]) continue;
            auto run = runThrough(b, c, r, separating, matches, onlyFalling, counted);
            if (static_cast<int32_t>(run.size()) >= matches) runs.push_back(std::move(run));
        }
    return runs;
}

bool hasReadyLine(const BoardSnapshot& b) {
    auto same = [&](int32_t c, int32_t r, int32_t color) {
        const SnapCell& s = b.at(c, r);
        return s.item && s.color == color && s.type != ItemsTypes::BOMB && s.type != ItemsTypes::INGREDIENT;
    };
    for (int32_t r = 0; r < b.rows; ++r)
        for (int32_t c = 0; c < b.cols; ++c) {
            const SnapCell& s = b.at(c, r);
            if (!same(c, r, s.color)) continue;
            // Looking right and down is enough, since the first cell of a line is visited too. c +
            // 2 and r + 2 can pass the edge without an inside check, so at() has to answer for
            // cells off the board.
            if (same(c + 1, r, s.color) && same(c + 2, r, s.color)) return true;
            if (same(c, r + 1, s.color) && same(c, r + 2, s.color)) return true;
        }
    return false;
}

std::vector<int32_t> refillCells(const BoardSnapshot& b, bool falling) {
    std::vector<int32_t> out;
    auto kind = [&](int32_t c, int32_t r) { return b.at(c, r).kind; };
    for (int32_t c = 0; c < b.cols; ++c)
        for (int32_t r = b.rows - 1; r >= 0; --r) {
            const SnapCell& s = b.at(c, r);
            if (!kindCanGoInto(s.kind) || s.item) continue;
            if (falling && hasSolidAbove(kind, c, r)) continue;
            out.push_back(b.index(c, r));
        }
    return out;
}

std::optional<int32_t> thrivingSpreadTarget(const BoardSnapshot& b) {
    for (int32_t c = 0; c < b.cols; ++c)
        for (int32_t r = b.rows - 1; r >= 0; --r) {
            if (b.at(c, r).kind != SquareTypes::THRIVING) continue;
            // Bottom, top, left, right.
            const int32_t around[4][2] = {{c, r + 1}, {c, r - 1}, {c - 1, r}, {c + 1, r}};
            for (const auto& n : around) {
                const SnapCell& s = b.at(n[0], n[1]);
                // Only a plain item on an EMPTY square is overgrown, and the first hit ends the
                // search, so a call yields one cell at most.
                if (s.kind == SquareTypes::EMPTY && s.item && s.type == ItemsTypes::NONE) return b.index(n[0], n[1]);
            }
        }
    return std::nullopt;
}

}  // namespace Tarnwick
