/*
 * Listens for loaded levels while enabled and shows the sprite for the level's limit type.
 */
#include "Tarnwick/MovesLabel.h"

#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace Tarnwick {

void MovesLabel::onEnable() {
    // The ref is tested on each call, so the callback does nothing once the label is gone.
    token_ = LevelManager::OnLevelLoaded.add([self = ref<MovesLabel>()] {
        if (self) self->Refresh();
    });
}

void MovesLabel::onDisable() { LevelManager::OnLevelLoaded.remove(token_); }

void MovesLabel::Refresh() {
    LevelManager* lm = LevelManager::THIS;
    auto* img = gameObject()->getComponent<plat::Image>();
    if (!lm || !img) return;
    img->sprite = sprites[lm->limitType == LIMIT::TIME ? 1 : 0];
}

}  // namespace Tarnwick
