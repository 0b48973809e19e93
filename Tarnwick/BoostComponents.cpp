/*
 * Registers the booster button and the booster effect, so that a loader can create them by name.
 */
#include "Tarnwick/BoostComponents.h"

#include "Tarnwick/BoostAnimation.h"
#include "Tarnwick/BoostIcon.h"
#include "platform/SceneLoader.h"

namespace Tarnwick {

void registerBoostComponents(plat::ComponentRegistry& registry) {
    registry.add<BoostIcon>("BoostIcon");
    registry.add<BoostAnimation>("BoostAnimation");
}

}  // namespace Tarnwick
