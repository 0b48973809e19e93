#pragma once
namespace plat {
class ComponentRegistry;
}

// Registers MyPlayer and MainMenu for scene files.
void registerPlayerComponents(plat::ComponentRegistry& registry);
