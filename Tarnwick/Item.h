#pragma once
// One piece on the board: a coloured item, a special made by a long or
// crossing match, or an ingredient to bring down.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class Square;
class LevelManager;
}
namespace plat {
class Animator;
}
namespace Tarnwick {
class SpriteView;

struct StripedItem {
    std::string horizontal;
    std::string vertical;
};

class Item : public plat::ComponentOf<Item> {
public:
    // Sprites by colour index.
    std::vector<std::string> items;
    std::vector<StripedItem> stripedItems;
    std::vector<std::string> packageItems;
    std::vector<std::string> bombItems;
    // Optional per-colour display objects shown instead of the own sprite.
    std::vector<std::shared_ptr<plat::GameObject>> colorDisplays;

    plat::Ref<Square> square;
    int32_t COLOR = 0;
    ItemsTypes currentType = ItemsTypes::NONE;
    ItemsTypes nextType = ItemsTypes::NONE;
    ItemsTypes debugType = ItemsTypes::NONE;

    // Drag state.
    bool dragThis = false;
    plat::Vec3 mousePos;
    plat::Vec3 deltaPos;
    plat::Vec3 switchDirection;
    plat::Ref<Square> neighborSquare;
    plat::Ref<Item> switchItem;
    plat::Vec3 moveDirection;

    bool falling = false;
    bool destroying = false;
    bool appeared = false;
    bool animationFinished = false;
    bool justCreatedItem = false;
    bool hitArea = true;  // the point hit test finds the item
    // Longest wait for the destroy clip's report before the item goes anyway.
    static inline double destroyReportTimeout = 2.0;
    float xScale = 1;
    float yScale = 1;

    void start() override;

    void GenColor(int32_t exceptColor = -1, bool onlyNONEType = false);
    void SetColor(int32_t col);
    void ChangeType();
    void StartIdleAnim();
    void SetAppeared();
    void SetAnimationDestroyingFinished();

    void SwitchDirection(plat::Vec3 delta);
    void ResetDrag();

    void CheckNeedToFall(Square* target);
    void StartFalling();
    // A diagonal slide into an empty cell below, lower right first; true when it moved.
    bool GetNearEmptySquares();

    void DestroyItem(bool showScore = false, const std::string& anim_name = "", bool explEffect = false);
    void DestroyHorizontal();
    void DestroyVertical();
    void DestroyPackage();
    void DestroyColor(int32_t p);
    void SmoothDestroy();

    void CheckPackageAndPackage(Item* item1, Item* item2);
    void CheckPackageAndStripped(Item* item1, Item* item2);
    void CheckChocoBomb(Item* item1, Item* item2);
    void SetStrippedExtra(plat::Vec3 dir);

    // The sprite the item shows now (an ingredient shows its target's icon).
    std::string spriteName() const;
    void setSprite(const std::string& name);
    SpriteView* sprite() const;
    plat::Animator* anim() const;
    bool isPlain() const { return currentType == ItemsTypes::NONE; }
    bool hasFiveSecondBonus() const;

    static constexpr auto sceneInterface() {
        using C = Item;
        return std::tuple{
            plat::op("SetAppeared", &C::SetAppeared),
            plat::op("SetAnimationDestroyingFinished", &C::SetAnimationDestroyingFinished)};
    }

private:
    plat::Routine changeTypeCor();
    plat::Routine idleCor();
    plat::Routine destroyCor(bool showScore, bool explEffect);
    plat::Routine swapCor();
    plat::Routine fallingCor(plat::Ref<Square> target, bool animate);
    plat::Routine moveTo(plat::Vec3 from, plat::Vec3 to, Item* other, plat::Vec3 otherFrom, plat::Vec3 otherTo);
    void setTypeSprite(ItemsTypes t);
    LevelManager* manager() const;

    plat::RoutineHandle idle_;
    plat::RoutineHandle fall_;
    bool colorChosen_ = false;  // COLOR holds a real choice, not the default
};

}  // namespace Tarnwick
