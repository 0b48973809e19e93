#pragma once
// Registers the content layer's scene component types with the loader.
namespace plat {
class ComponentRegistry;
}

void registerContentComponents(plat::ComponentRegistry& registry);
