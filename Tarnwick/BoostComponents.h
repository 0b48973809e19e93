#pragma once
// The booster components that scene and resource files name.
namespace plat {
class ComponentRegistry;
}

namespace Tarnwick {
void registerBoostComponents(plat::ComponentRegistry& registry);
}
