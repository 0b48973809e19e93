#pragma once
// One cell of the board: its kind, its layers and the item standing in it.
#include <cstdint>
#include <vector>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class Item;
class LevelManager;

class Square : public plat::ComponentOf<Square> {
public:
    plat::Ref<Item> item;
    int32_t row = 0;
    int32_t col = 0;
    SquareTypes type = SquareTypes::EMPTY;
    std::vector<plat::Ref<plat::GameObject>> block;  // lowest layer first

    Item* GenItem(bool falling = true);

    Square* GetNeighborLeft(bool safe = false) const;
    Square* GetNeighborRight(bool safe = false) const;
    Square* GetNeighborTop(bool safe = false) const;
    Square* GetNeighborBottom(bool safe = false) const;
    // Existing neighbours: bottom, top, left, right.
    std::vector<Square*> GetAllNeghbors() const;

    bool IsNone() const;
    bool CanGoInto() const;
    bool CanGoOut() const;
    bool IsHaveDestroybleObstacle() const;
    bool IsHaveSolidAbove() const;

    // One logical fall step of the cell's item (nothing moves on screen).
    void FallOut();
    // Breaks the top layer here and of solid or thriving neighbours.
    void DestroyBlock();

    // The run through this cell: the vertical run when it has `matches`
    // items, else the horizontal one, else nothing.
    std::vector<Item*> FindMatchesAround(FindSeparating separating = FindSeparating::NONE, int32_t matches = 3);
    // Flood along one axis from this cell, adding same-coloured items to `counted`.
    void FindMoreMatches(int32_t color, std::vector<Item*>& counted, FindSeparating separating);

    // Cell centre in the field's space.
    plat::Vec3 localPosition() const;
    plat::Vec3 worldPosition() const;
    Item* itemPtr() const { return item.get(); }

private:
    LevelManager* manager() const;
};

}  // namespace Tarnwick
