#include "content/SharePrice.h"

#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"

double stepSharePrice(double price, int32_t percent) {
    const double centsExact = price * 100;
    // Prices far beyond any share (or not finite) fall back to the decimal rounding helper.
    if (!std::isfinite(centsExact) || std::fabs(centsExact) > 1e13 || percent < 0 || percent > 100000)
        return plat::roundToCents(price * percent / 100);
    // Stored prices carry at most two decimals, so this is the price's exact cent count.
    const int64_t cents = std::llround(plat::roundToCents(price) * 100);
    const int64_t product = cents * percent;  // in hundredths of a cent
    int64_t q = product / 100;
    const int64_t r = std::llabs(product % 100);
    const int64_t away = product < 0 ? -1 : 1;
    if (r > 50 || (r == 50 && (q % 2) != 0)) q += away;
    return static_cast<double>(q) / 100;
}
