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
        plat::Scene* scene = plat::Scene::current();
        plat::GameObject* place = scene ? scene->find(idBuild) : nullptr;
        Build* build = place ? place->getComponent<Build>() : nullptr;
        return build ? &build->Companies : nullptr;
    };
}
