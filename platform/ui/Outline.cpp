/*
 * Reads a shadow's colour and offset from JSON; Outline inherits this loading.
 */
#include "platform/ui/Outline.h"

#include "platform/PropReaders.h"

namespace plat {

void Shadow::load(const nlohmann::json& j) {
    props::read(j, "effectColor", effectColor);
    props::read(j, "effectDistance", effectDistance);
}

}  // namespace plat
