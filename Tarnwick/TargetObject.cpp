/*
 * Decides whether a reported event belongs to a target and, if so, adds it to the target's
 * progress.
 */
#include "Tarnwick/TargetObject.h"

#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/TargetIcon.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"

namespace Tarnwick {

bool TargetObject::SetOff(plat::GameObject* obj, int32_t count) {
    switch (type) {
        case Target::SCORE:
            // The score is copied rather than added, so count is ignored and the event is not
            // reported as counted.
            countCollected = LevelManager::Score;
            return false;
        case Target::COLLECT: {
            Item* item = obj ? obj->getComponent<Item>() : nullptr;
            if (!item || item->COLOR != color) return false;
            break;
        }
        case Target::INGREDIENT: {
            Item* item = obj ? obj->getComponent<Item>() : nullptr;
            if (!item || item->spriteName() != icon) return false;
            break;
        }
        case Target::BLOCKS:
            // A broken layer is reported by its own object, a child of the cell.
            if (!obj || !obj->getComponentInParent<Square>()) return false;
            break;
    }
    // Reached only by events that matched. The saturating sum stops at the limit instead of
    // wrapping to a negative count.
    countCollected = plat::addSaturating(countCollected, count);
    return true;
}

}  // namespace Tarnwick
