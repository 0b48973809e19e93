// The content layer's scene components.
#include "content/ContentComponents.h"

#include "content/Build.h"
#include "platform/SceneLoader.h"

void registerContentComponents(plat::ComponentRegistry& registry) { registry.add<Build>("Build"); }
