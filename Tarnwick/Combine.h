#pragma once
// One destroy set under construction: the items in the order they joined and
// how far it reaches across and down.
#include <cstdint>
#include <vector>

#include "Tarnwick/Enums.h"

namespace Tarnwick {

class Combine {
public:
    struct Pos {
        int32_t col = -1, row = -1;
    };
    std::vector<int32_t> items;  // cell indices
    int32_t hCount = 0;
    int32_t vCount = 0;
    Pos latestItemPositionH;
    Pos latestItemPositionV;
    ItemsTypes nextType = ItemsTypes::NONE;
    int32_t addingItem = -1;

    // A later column than the last item counts across, a later row down; a
    // step onto another row (column) starts that count again.
    void addItem(int32_t cell, int32_t col, int32_t row);
    bool isRun() const { return hCount >= 3 || vCount >= 3; }

private:
    Pos last_;
};

}  // namespace Tarnwick
