#include "content/Job.h"

#include "platform/Numbers.h"

double Job::getProfit(const MyPlayer*) const {
    return plat::roundHalfEven(profitDay * coefProfitWork);
}
