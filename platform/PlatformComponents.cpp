#include "platform/SceneLoader.h"

namespace plat {

// Every platform component that scene files may name is registered here.
void registerPlatformComponents(ComponentRegistry& /*registry*/) {}

}  // namespace plat
