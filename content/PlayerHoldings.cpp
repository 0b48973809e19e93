/*
 * Fills the view with addresses inside the player, copying no table, so it must not outlive the
 * player or own anything.
 */
#include "content/PlayerHoldings.h"

#include "player/MyPlayer.h"

PlayerHoldings holdingsOf(const MyPlayer* player) {
    if (player == nullptr) return {};
    PlayerHoldings h;
    h.known = true;
    h.currentBuild = player->currentBuild;
    h.apartments = &player->apartments;
    h.homeItems = &player->homeItems;
    h.companies = &player->companies;
    h.jobData = player->jobData.get();
    h.bankData = player->bankData.get();
    return h;
}
