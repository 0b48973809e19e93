#pragma once
// Queries joining the catalogue with the places of the scene and the
// player: the places of a navigation tab, the action rows of a place, and
// the player's regular incomes and expenses. Each takes the live player or a
// view of one (PlayerHoldings).
#include <cstdint>
#include <vector>

#include "content/DataGame.h"
#include "content/Enums.h"
#include "content/PlayerHoldings.h"
#include "content/ProfitExpenseRow.h"

class Build;

// The places of tab 0..7 under "BuildingsActive", in name order (ties by
// place id). Sets nameOfPlace_sort and distanceValue of every place it
// considers, also when the tab lists none. No current place: empty.
std::vector<Build*> getBuildsInDistrict(const HoldingsSource* myPlayer, int32_t typeSelection);
std::vector<Build*> getBuildsInDistrict(const PlayerHoldings& player, int32_t typeSelection);

// The action rows of a place of that kind, in the order the place screen
// lists them; also becomes DataGame::dict_Actions. `build` is the place
// being opened (its id selects home goods, its level the meals and drinks).
DataGame::Table<ActionMyPlayer> getActionsFromPlaces(typeBuilds typeBuild, const Build* build,
                                                     const HoldingsSource* myPlayer);
DataGame::Table<ActionMyPlayer> getActionsFromPlaces(typeBuilds typeBuild, const Build* build,
                                                     const PlayerHoldings& player);

// Job pay, company profit, tax and dividends, bank interest and loan
// instalment, rent and bills. Recomputes the upgrade figures of the
// player's companies, nothing else.
std::vector<ProfitExpenseRow> getProfitAndExpenses(const HoldingsSource* myPlayer);
std::vector<ProfitExpenseRow> getProfitAndExpenses(const PlayerHoldings& player);
