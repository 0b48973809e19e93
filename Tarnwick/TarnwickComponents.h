#pragma once
// The match-3 package's component types, by the names scene files use.
namespace plat {
class ComponentRegistry;
}

void registerTarnwickComponents(plat::ComponentRegistry& registry);
