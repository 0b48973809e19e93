#pragma once
// The city scene's hub component types, by the names scene files use.
namespace plat {
class ComponentRegistry;
}

// The scene hub and the HUD hub it links.
void registerCityComponents(plat::ComponentRegistry& registry);
