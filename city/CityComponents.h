#pragma once
// The city's component types, by the names scene files use.
namespace plat {
class ComponentRegistry;
}

// The places' screens, the hero on the map and the work game's components.
void registerCityComponents(plat::ComponentRegistry& registry);
