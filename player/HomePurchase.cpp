/*
 * Checks whether a place can be bought as a home and carries out the purchase. buy() asks
 * refusal() first, so a refusal leaves player and home untouched. The player's table stores a
 * pointer to the given Build, which must therefore outlive its entry.
 */
#include "player/HomePurchase.h"

#include <string>

#include "content/Build.h"
#include "content/GlobalFunctions.h"
#include "platform/Log.h"
#include "player/MyPlayer.h"

HomePurchase::Refusal HomePurchase::refusal(const MyPlayer& player, const Build& home) {
    if (home.typeBuild != typeBuilds::apartment && home.typeBuild != typeBuilds::house) return Refusal::notAHome;
    // Asked before the price, since the balance left after buying may be below it; a second press
    // then gets owned, which buy() does not log.
    if (player.apartments.contains(home.idBuild)) return Refusal::owned;
    if (home.priceRealty <= 0) return Refusal::notForSale;
    // A price equal to the balance can still be paid.
    if (home.priceRealty > player.balance) return Refusal::tooDear;
    return Refusal::none;
}

std::string_view HomePurchase::reason(Refusal r) {
    switch (r) {
        case Refusal::none: return "";
        case Refusal::notAHome: return "the place is not a flat or a house";
        case Refusal::owned: return "the home is owned already";
        case Refusal::notForSale: return "the home is not for sale";
        case Refusal::tooDear: return "the price is above the balance";
    }
    return "";
}

HomePurchase::Refusal HomePurchase::buy(MyPlayer& player, Build& home, bool withPopularity) {
    const Refusal refused = refusal(player, home);
    if (refused != Refusal::none) {
        // A second press of Yes is expected; anything else is a caller's mistake.
        if (refused != Refusal::owned)
            plat::Log::warning("Home purchase of '" + home.idBuild + "' refused: " + std::string(reason(refused)));
        return refused;
    }
    player.updateBalance(-home.priceRealty, true);
    if (withPopularity) player.updateParametr("points_popularity", home.statusRealty, true, true);
    player.apartments.set(home.idBuild, &home);
    // The new home is already in the table, so the start flat plus one purchase counts 2 and the
    // flat is given up. As the only entry, the start flat stays.
    if (player.apartments.size() > 1 && player.apartments.contains(MyPlayer::kStartFlat))
        player.apartments.remove(MyPlayer::kStartFlat);
    player.updateTextInfo(GlobalFunctions::locText("Congratulations! You have purchased") + " " +
                              GlobalFunctions::locText(home.nameOfPlace),
                          player.namePlayer, true, true, false, false);
    // Saved after the table and the balance have both changed, so the file holds the home and its
    // payment together.
    player.saveData(false);
    home.updateText();
    return Refusal::none;
}
