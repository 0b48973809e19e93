/*
 * Grows a set one item at a time while measuring its extents, which relies on items arriving left
 * to right or top to bottom.
 */
#include "Tarnwick/Combine.h"

namespace Tarnwick {

void Combine::addItem(int32_t cell, int32_t col, int32_t row) {
    addingItem = cell;
    if (items.empty() || col > last_.col) {
        if (latestItemPositionH.row > -1 && latestItemPositionH.row != row) hCount = 0;
        ++hCount;
        latestItemPositionH = {col, row};
    } else if (row > last_.row) {
        if (latestItemPositionV.col > -1 && latestItemPositionV.col != col) vCount = 0;
        ++vCount;
        latestItemPositionV = {col, row};
    }
    // The first item counts 1 by 1, so a row of three ends with hCount 3 and vCount 1.
    if (hCount > 0 && vCount == 0) vCount = 1;
    items.push_back(cell);
    last_ = {col, row};
}

}  // namespace Tarnwick
