#pragma once
namespace plat {
class ComponentRegistry;
}

// The scene hub and the HUD hub, which the city scene's files name.
void registerHubComponents(plat::ComponentRegistry& registry);
