#pragma once
// What places and the place queries read of the player: where the player
// stands, the homes, the goods bought for them, the companies, the job and
// the bank account. Built on demand from the live record (holdingsOf), so a
// replaced company table is seen at once; tests build one from local tables.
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
class MyPlayer;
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

// The view of a live player; no player gives a view with known false.
PlayerHoldings holdingsOf(const MyPlayer* player);
