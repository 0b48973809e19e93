#pragma once
// Board decisions that need no scene and no time: layout, cell kinds, the
// fall target, outline pieces and the swap rule. The components call these;
// tests and the cascade can ask them directly.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Tarnwick/Enums.h"
#include "platform/Math.h"

namespace Tarnwick {

// Kind of the cell at (col, row); callers answer for coordinates on the grid only.
using CellKindAt = std::function<SquareTypes(int32_t col, int32_t row)>;

// Field position in the board plane.
plat::Vec3 fieldPosition(int32_t maxCols, int32_t maxRows, bool workGame, bool tablet);
// True where the cell shows the second sprite of the chequer pattern.
bool chessColor(int32_t col, int32_t row, int32_t maxCols);

bool kindIsNone(SquareTypes t);
bool kindCanGoInto(SquareTypes t);
bool kindCanGoOut(SquareTypes t);
bool kindHasDestroyableObstacle(SquareTypes t);
bool kindStopsFalling(SquareTypes t);  // solid, undestroyable or thriving

// Row an item in (col, row) falls to in one step, if any; `occupied(col, row)`
// tells whether a cell holds an item.
std::optional<int32_t> fallTargetRow(const CellKindAt& kind, const std::function<bool(int32_t, int32_t)>& occupied,
                                     int32_t maxRows, int32_t col, int32_t row);
bool hasSolidAbove(const CellKindAt& kind, int32_t col, int32_t row);

// One decorative piece around a cell: sprite 1 straight, 2 inner corner,
// 3 outer corner; offset from the cell centre and turn about the view axis.
struct OutlinePiece {
    int32_t sprite = 1;
    float zRotation = 0;
    float dx = 0, dy = 0;
    bool operator==(const OutlinePiece&) const = default;
};
std::vector<OutlinePiece> outlinePieces(const CellKindAt& kind, int32_t maxCols, int32_t maxRows, int32_t col,
                                        int32_t row, float angle);
// Every piece of the whole board, in the order the outline is drawn.
std::vector<OutlinePiece> boardOutline(const CellKindAt& kind, int32_t maxCols, int32_t maxRows);

// The swap rule. A: run of the dragged item at its new cell; B: run of the
// other item at the dragged item's cell (each 0 when under three).
struct SwapCounts {
    int32_t A = 0;
    int32_t B = 0;
    int32_t T = 0;
    bool draggedHasMatch = false;
    bool accepted = false;
};
SwapCounts decideSwap(int32_t A, int32_t B, ItemsTypes dragged, ItemsTypes other, bool handActive);

// Orientation of a striped item made along a swap direction.
ItemsTypes strippedAlong(const plat::Vec3& dir);

// What two swapped specials do together, from the dragged item's side.
enum class ComboKind {
    None,
    StripedStriped,
    StripedPackage,   // the package is `other`
    PackagePackage,
    BombPlain,        // the colour bomb is the first item
    BombStriped,
    BombPackage,
    BombBomb,
};
ComboKind comboOf(ItemsTypes first, ItemsTypes second);

inline bool isStriped(ItemsTypes t) {
    return t == ItemsTypes::VERTICAL_STRIPPED || t == ItemsTypes::HORIZONTAL_STRIPPED;
}

}  // namespace Tarnwick
