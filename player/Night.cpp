/*
 * Rounds the day-end share losses, dividends and bills to whole numbers, and tells homes and
 * hotels from other places.
 */
#include "player/Night.h"

#include "content/Build.h"
#include "platform/Numbers.h"

float Night::raidTaken(float r, int32_t shares) {
    // 25 percent of 10 shares is 2.5, which becomes 2.
    return static_cast<float>(plat::roundHalfEven(static_cast<double>(r / 100.0f * static_cast<float>(shares))));
}

double Night::weeklyDividend(double price, int32_t shares) { return plat::roundHalfEven(price * shares * 0.0013); }

double Night::weeklyBill(double priceRealty) { return plat::roundHalfEven(priceRealty * 0.001); }

bool Night::awayFromHome(const Build* place) {
    // Without a current place the player does not count as away.
    if (!place) return false;
    const typeBuilds k = place->typeBuild;
    return k != typeBuilds::apartment && k != typeBuilds::house && k != typeBuilds::hotel;
}
