#pragma once
// The tables a new game hands the player: the very rows of the catalogue,
// shared, not copied, so a company bought is the one the city shows. The
// player record sits above the catalogue and implements it.
#include <memory>
#include <string>

#include "platform/OrderedDict.h"

class Company;
struct Task;

class PlayerTables {
public:
    virtual ~PlayerTables() = default;
    virtual void takeCompanies(const plat::OrderedDict<std::string, std::shared_ptr<Company>>& table) = 0;
    virtual void takeTasks(const plat::OrderedDict<std::string, std::shared_ptr<Task>>& table) = 0;
};
