#pragma once
// Hanging the companies of a new table on their buildings: a lookup gives the
// company list of the active place with that id, or null when no such place
// is active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedDict.h"

namespace plat {
class Scene;
}
class Company;

using CompanyList = std::vector<std::shared_ptr<Company>>;
using ActivePlaceCompanies = std::function<CompanyList*(const std::string& idBuild)>;

// The lookup over the places of a scene; null: no place is active.
ActivePlaceCompanies activePlacesOf(plat::Scene* scene);

// Each company becomes the only entry of its active building's list; a
// company whose building is not active stays in the table only.
void hangCompaniesOnPlaces(const plat::OrderedDict<std::string, std::shared_ptr<Company>>& companies,
                           const ActivePlaceCompanies& activePlace);
