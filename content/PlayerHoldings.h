#pragma once
// What places and the place queries read of the player: where the player
// stands, the homes, the goods bought for them, the companies, the job and
// the bank account. Built on demand from the live record (holdingsOf), so a
// replaced company table is seen at once; tests build one from local tables.
// The player record sits above the catalogue and implements HoldingsSource.
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedDict.h"

namespace plat {
class GameObject;
}
struct Bank;
class Build;
class Company;
struct HomeGoods;
struct Job;

using CompanyTable = plat::OrderedDict<std::string, std::shared_ptr<Company>>;
using HomeGoodsTable = plat::OrderedDict<std::string, std::vector<std::shared_ptr<HomeGoods>>>;

struct PlayerHoldings {
    bool known = false;  // a player exists
    plat::GameObject* currentBuild = nullptr;
    const plat::OrderedDict<std::string, Build*>* apartments = nullptr;  // owned homes by place id
    const HomeGoodsTable* homeItems = nullptr;
    const CompanyTable* companies = nullptr;
    const Job* jobData = nullptr;
    const Bank* bankData = nullptr;

    bool owns(const std::string& idBuild) const { return apartments && apartments->contains(idBuild); }
};

// What has holdings: the player record (or a test's stand-in).
class HoldingsSource {
public:
    virtual ~HoldingsSource() = default;
    virtual PlayerHoldings holdings() const = 0;
};

// The view of a live player; no player gives a view with known false.
inline PlayerHoldings holdingsOf(const HoldingsSource* player) { return player ? player->holdings() : PlayerHoldings{}; }
