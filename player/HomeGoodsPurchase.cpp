/*
 * Decides whether a good can be bought for a home and carries out the purchase on that home's
 * list. buy() asks refusal() itself, so a refused purchase changes nothing.
 */
#include "player/HomeGoodsPurchase.h"

#include <cstdint>
#include <vector>

#include "content/Build.h"
#include "content/GlobalFunctions.h"
#include "content/HomeGoods.h"
#include "player/MyPlayer.h"
#include "player/SaveGateway.h"

HomeGoodsPurchase::Refusal HomeGoodsPurchase::refusal(const MyPlayer& p, const HomeGoods& g, const Build& home) {
    bool owned = false;
    bool noSpace = false;
    if (const auto* inHome = p.homeItems.find(home.idBuild); inHome && !inHome->empty()) {
        int64_t total = g.areaM2;
        for (const auto& had : *inHome) {
            if (!had) continue;
            total += had->areaM2;
            if (had->idGoods == g.idGoods) owned = true;
        }
        // With 20 free and goods of 8 and 7 at home, a new one of 5 makes exactly 20 and fits,
        // while one of 6 does not.
        noSpace = total > home.maxFreeAreaM2;
    }
    if (noSpace) return Refusal::noSpace;
    if (owned) return Refusal::owned;
    if (!g.needPointsID_1.empty() && !GlobalFunctions::checkPointsPlayer(g.needPointsID_1, g.needPointsCount_1, &p))
        return Refusal::needsCourse;
    if (g.price > p.balance) return Refusal::tooDear;
    return Refusal::none;
}

HomeGoodsPurchase::Refusal HomeGoodsPurchase::buy(MyPlayer& p, const HomeGoods& g, const Build& home) {
    const Refusal refused = refusal(p, g, home);
    if (refused != Refusal::none) return refused;
    std::vector<std::shared_ptr<HomeGoods>> list;
    // The list is copied, extended and set back whole; its pointers are shared, so the goods
    // already there are not duplicated.
    if (const auto* had = p.homeItems.find(home.idBuild)) list = *had;
    auto bought = std::make_shared<HomeGoods>(g);
    // The copy gets an id of its own but keeps idGoods, which the ownership test compares.
    bought->id = GlobalFunctions::getRandomID(g.idGoods, &p);
    bought->idParent = home.idBuild;
    list.push_back(bought);
    p.homeItems.set(home.idBuild, list);
    SaveGateway::current().saveMyPlayer(p, false);
    p.updateBalance(-g.price, true);
    return Refusal::none;
}
