/*
 * Works out a job's daily pay and maps a line of work to a points id.
 */
#include "content/Job.h"

#include "platform/Numbers.h"

double Job::getProfit(const MyPlayer*) const {
    // A tie goes to the even number: 125 x 0.5 = 62.5 gives 62.
    return plat::roundHalfEven(profitDay * coefProfitWork);
}

std::string Job::pointsOfLine(::lineOfWork line) {
    switch (line) {
        case ::lineOfWork::none: return "points_totalWork";
        case ::lineOfWork::showBusiness:
        case ::lineOfWork::politics: return "points_popularity";
        case ::lineOfWork::sport: return "points_strenght";
        case ::lineOfWork::criminal: return "points_criminal";
        default: return {};
    }
}
