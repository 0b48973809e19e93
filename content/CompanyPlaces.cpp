/*
 * Gives each active building named by a table row a company list holding just that company,
 * reaching the building through a lookup which can be empty or find nothing.
 */
#include "content/CompanyPlaces.h"

#include "content/Build.h"
#include "content/Company.h"

void hangCompaniesOnPlaces(const plat::OrderedDict<std::string, std::shared_ptr<Company>>& companies,
                           const ActivePlaceCompanies& activePlace) {
    if (!activePlace) return;
    for (const auto& [id, company] : companies) {
        if (!company) continue;
        if (CompanyList* list = activePlace(company->idBuild)) {
            // Clearing first means the later of two companies sharing an idBuild wins.
            list->clear();
            list->push_back(company);
        }
    }
}

ActivePlaceCompanies activePlacesOf(plat::Scene* scene) {
    if (!scene) return {};
    return [scene](const std::string& idBuild) -> CompanyList* {
        Build* build = Build::find(scene, idBuild);
        return build ? &build->Companies : nullptr;
    };
}
