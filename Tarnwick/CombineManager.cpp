/*
 * Scans the board twice, across and then down, giving each item a Combine that it shares with a
 * matching neighbour already passed. dic holds an item's current Combine, tempCombines the ones
 * that reached three in a line. Because the second scan overwrites dic, a horizontal run finds the
 * vertical run crossing it there, and CheckCombines joins the two. GetCombine then turns merged
 * sets and leftover runs into DestroySets, choosing a cell where a special is due.
 */
#include "Tarnwick/CombineManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace Tarnwick {

namespace {
bool contains(const std::vector<std::shared_ptr<Combine>>& v, const std::shared_ptr<Combine>& c) {
    return std::find(v.begin(), v.end(), c) != v.end();
}
}  // namespace

bool CombineManager::CheckColor(const SnapCell& neighbour, const SnapCell& item) {
    return neighbour.item && neighbour.color == item.color && neighbour.type != ItemsTypes::BOMB &&
           neighbour.type != ItemsTypes::INGREDIENT;
}

ItemsTypes CombineManager::SetNextItemType(int32_t h, int32_t v, const SwapMemory& swap) {
    // The order of the tests matters: 5 by 3 is a BOMB before PACKAGE is considered, and 4 by 3 a
    // PACKAGE, which leaves the striped kinds to a 4 with at most 2 the other way.
    if (h >= 5 || v >= 5) return ItemsTypes::BOMB;
    if (h >= 3 && v >= 3) return ItemsTypes::PACKAGE;
    if ((h == 4 && v <= 2) || (v == 4 && h <= 2)) {
        if (swap.dragged >= 0)
            return std::fabs(swap.moveDirection.x) > std::fabs(swap.moveDirection.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                                                     : ItemsTypes::VERTICAL_STRIPPED;
        return plat::Random::global().range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                       : ItemsTypes::HORIZONTAL_STRIPPED;
    }
    return ItemsTypes::NONE;
}

std::shared_ptr<Combine> CombineManager::FindCombine(const BoardSnapshot& b, int32_t col, int32_t row) {
    int32_t nc = vChecking ? col : col - 1;
    int32_t nr = vChecking ? row - 1 : row;
    if (b.inside(nc, nr) && CheckColor(b.at(nc, nr), b.at(col, row))) {
        auto& found = dic[static_cast<std::size_t>(b.index(nc, nr))];
        return found ? found : std::make_shared<Combine>();
    }
    return std::make_shared<Combine>();
}

void CombineManager::AddItemToCombine(const std::shared_ptr<Combine>& c, int32_t col, int32_t row) {
    // This index must agree with b.index, which FindCombine uses to read dic.
    int32_t cell = col + row * maxCols;
    c->addItem(cell, col, row);
    dic[static_cast<std::size_t>(cell)] = c;
    if (c->isRun() && !contains(tempCombines, c)) tempCombines.push_back(c);
}

void CombineManager::CheckCombines(const SwapMemory& swap) {
    if (tempCombines.size() < 2) return;
    std::vector<std::shared_ptr<Combine>> merged;
    for (const auto& c : tempCombines) {
        for (int32_t cell : c->items) {
            const auto d = dic[static_cast<std::size_t>(cell)];  // a copy: the merge rewrites dic
            // Only another run that is still a candidate can merge. A merged set is not in
            // tempCombines, so a second row crossing the same column stays a set of its own.
            if (!d || d == c || !contains(tempCombines, d)) continue;
            if (!contains(merged, c) && !contains(merged, d)) {
                auto m = std::make_shared<Combine>();
                m->items = c->items;
                m->items.insert(m->items.end(), d->items.begin(), d->items.end());
                // Both runs measured the shared cell: a row of three (3 by 1) and a column of
                // three (1 by 3) give 3 + 1 - 1 = 3 each way, a PACKAGE.
                m->hCount = c->hCount + d->hCount - 1;
                m->vCount = c->vCount + d->vCount - 1;
                m->nextType = SetNextItemType(m->hCount, m->vCount, swap);
                combines.push_back(m);
                for (int32_t i : m->items) dic[static_cast<std::size_t>(i)] = m;
                merged.push_back(c);
                merged.push_back(d);
            }
            break;
        }
    }
    // What stays of the candidates is handled with the unmerged ones.
    std::erase_if(tempCombines, [&](const auto& c) { return contains(merged, c); });
}

std::vector<DestroySet> CombineManager::GetCombine(const BoardSnapshot& b, const SwapMemory& swap) {
    maxCols = b.cols;
    maxRows = b.rows;
    combines.clear();
    tempCombines.clear();
    dic.assign(b.cells.size(), nullptr);

    vChecking = false;
    for (int32_t r = 0; r < b.rows; ++r)
        for (int32_t c = 0; c < b.cols; ++c)
            if (b.at(c, r).item) AddItemToCombine(FindCombine(b, c, r), c, r);
    // Going top to bottom within a column means the neighbour above has already been moved from
    // its horizontal Combine to a vertical one.
    vChecking = true;
    for (int32_t c = 0; c < b.cols; ++c)
        for (int32_t r = 0; r < b.rows; ++r)
            if (b.at(c, r).item) AddItemToCombine(FindCombine(b, c, r), c, r);

    CheckCombines(swap);
    for (const auto& c : tempCombines)
        if (!contains(combines, c) && c->isRun()) {
            c->nextType = SetNextItemType(c->hCount, c->vCount, swap);
            combines.push_back(c);
        }

    std::vector<DestroySet> out;
    auto& rnd = plat::Random::global();
    for (const auto& c : combines) {
        DestroySet set{c->items, c->nextType, -1};
        if (c->nextType != ItemsTypes::NONE && !c->items.empty()) {
            // The random cell's colour tells which side of the swap the set belongs to. That
            // swapped cell is taken if it is in the set; otherwise the random one stays.
            int32_t r = c->items[static_cast<std::size_t>(rnd.range(0, static_cast<int32_t>(c->items.size())))];
            int32_t pick = r;
            if (swap.dragged >= 0) {
                int32_t rColor = b.cells[static_cast<std::size_t>(r)].color;
                int32_t cand = swap.draggedColor != rColor ? swap.switched : swap.dragged;
                if (cand >= 0 && std::find(c->items.begin(), c->items.end(), cand) != c->items.end()) pick = cand;
            }
            set.specialCell = pick;
        }
        out.push_back(std::move(set));
    }
    return out;
}

}  // namespace Tarnwick
