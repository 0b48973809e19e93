#pragma once
// The screens' component types, by the names scene files use.
namespace plat {
class ComponentRegistry;
}

void registerScreenComponents(plat::ComponentRegistry& registry);
