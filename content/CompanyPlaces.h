#pragma once
// Hanging the companies of a new table on their buildings. Places are scene
// components, so the scene side hands in a lookup: the company list of the
// active place with that id, or null when no such place is active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedDict.h"

class Company;

using CompanyList = std::vector<std::shared_ptr<Company>>;
using ActivePlaceCompanies = std::function<CompanyList*(const std::string& idBuild)>;

struct CompanyPlaces {
    // Set by the scene once its places exist; empty means no place is active.
    static inline ActivePlaceCompanies activePlace;
};

// Each company becomes the only entry of its active building's list; a
// company whose building is not active stays in the table only.
void hangCompaniesOnPlaces(const plat::OrderedDict<std::string, std::shared_ptr<Company>>& companies,
                           const ActivePlaceCompanies& activePlace);
