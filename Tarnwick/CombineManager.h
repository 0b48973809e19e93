#pragma once
// Builds the destroy sets of one cascade wave from a picture of the board:
// straight runs across and down, crossing runs merged, and the special each
// set leaves behind and the cell that gets it.
#include <cstdint>
#include <memory>
#include <vector>

#include "Tarnwick/BoardSnapshot.h"
#include "Tarnwick/Combine.h"
#include "platform/Math.h"

namespace Tarnwick {

// The last accepted swap, as far as placing a special cares.
struct SwapMemory {
    int32_t dragged = -1;  // cell of the dragged item now, -1 when none
    int32_t draggedColor = -1;
    plat::Vec3 moveDirection;  // of the dragged item
    int32_t switched = -1;
};

struct DestroySet {
    std::vector<int32_t> items;  // cells; the cell where two runs cross is listed twice
    ItemsTypes nextType = ItemsTypes::NONE;
    int32_t specialCell = -1;  // the cell whose item turns into nextType
};

class CombineManager {
public:
    std::vector<std::shared_ptr<Combine>> combines;
    std::vector<std::shared_ptr<Combine>> tempCombines;
    std::vector<std::shared_ptr<Combine>> dic;  // by cell: the combine the item is in now
    int32_t maxCols = 0, maxRows = 0;
    bool vChecking = false;

    std::vector<DestroySet> GetCombine(const BoardSnapshot& board, const SwapMemory& swap);

    // The special a set of these extents leaves; striped sets follow the
    // swap direction when there was one, else pick at random.
    static ItemsTypes SetNextItemType(int32_t h, int32_t v, const SwapMemory& swap);

private:
    std::shared_ptr<Combine> FindCombine(const BoardSnapshot& b, int32_t col, int32_t row);
    void AddItemToCombine(const std::shared_ptr<Combine>& c, int32_t col, int32_t row);
    void CheckCombines(const SwapMemory& swap);
    static bool CheckColor(const SnapCell& neighbour, const SnapCell& item);
};

}  // namespace Tarnwick
