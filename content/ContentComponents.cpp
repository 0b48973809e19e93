// The content layer's scene components, and the place lookup that lets the
// catalogue hang companies on the places of the scene.
#include "content/ContentComponents.h"

#include "content/Build.h"
#include "content/CompanyPlaces.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

void registerContentComponents(plat::ComponentRegistry& registry) {
    registry.add<Build>("Build");
    CompanyPlaces::activePlace = [](const std::string& idBuild) -> CompanyList* {
        Build* build = Build::find(plat::Scene::current(), idBuild);
        return build ? &build->Companies : nullptr;
    };
}
