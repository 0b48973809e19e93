#pragma once
// The move search of a resting board: finds one swap that makes a line and
// hints it after a pause, or, with none left, has the board regenerated.
#include <cstdint>
#include <optional>
#include <vector>

#include "Tarnwick/MoveSearch.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Tarnwick {

class Item;
class Square;

class AI : public plat::ComponentOf<AI> {
public:
    static inline AI* THIS = nullptr;

    bool gotTip = false;        // a hint ran since the last search began
    bool allowShowTip = false;  // set by a search, cleared by a cascade
    int32_t tipID = 0;
    int32_t corCount = 0;
    std::vector<plat::Ref<Item>> nextMoveItems;
    plat::Vec3 vDirection;
    CombineType combineType = CombineType::LShape;
    plat::Ref<Item> tipItem;
    std::optional<FoundMove> lastMove;
    int32_t tipsShown = 0;  // hints played since the level began

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Starts a search, replacing one that is waiting.
    void StartSearch();
    plat::Routine CheckPossibleCombines();
    void showTip(const std::vector<plat::Ref<Item>>& items);
    Square* GetSquare(int32_t row, int32_t col) const;

private:
    plat::Routine tipCor(std::vector<plat::Ref<Item>> items);
    plat::RoutineHandle search_;
};

}  // namespace Tarnwick
