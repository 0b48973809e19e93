#pragma once
namespace plat {
class ComponentRegistry;
}

namespace vantorel {

// Every component type the game's scene files name, as the game registers them.
void registerGameComponents(plat::ComponentRegistry& registry);

}  // namespace vantorel
