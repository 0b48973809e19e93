#pragma once
// The component types of the city's cars, paths, cameras and lighting, by
// the names scene files use.
namespace plat {
class ComponentRegistry;
}

void registerDriveComponents(plat::ComponentRegistry& registry);
