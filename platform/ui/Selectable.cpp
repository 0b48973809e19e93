/*
 * Fills interactable, the one loaded field, which isInteractable() combines with the component's
 * active state.
 */
#include "platform/ui/Selectable.h"

#include "platform/PropReaders.h"

namespace plat {

void Selectable::load(const nlohmann::json& j) { props::read(j, "interactable", interactable); }

}  // namespace plat
