/*
 * Copies the callback's result into the Text beside it on each update.
 */
#include "Tarnwick/TargetText.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

void TargetText::update() {
    if (!TextUpdate) return;
    if (auto* t = gameObject()->getComponent<plat::Text>()) t->text = TextUpdate();
}

}  // namespace Tarnwick
