/*
 * Reads the colour and the hit flag that graphics like Image share.
 */
#include "platform/ui/Graphic.h"

#include "platform/PropReaders.h"

namespace plat {

void Graphic::load(const nlohmann::json& j) {
    props::read(j, "color", color);
    props::read(j, "raycastTarget", raycastTarget);
}

}  // namespace plat
