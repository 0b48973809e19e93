#pragma once
// A job offer of the catalogue, or the player's job. A jobless player holds
// a blank Job (empty id).
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "content/Enums.h"
#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

class MyPlayer;

struct Job {
    static constexpr std::string_view kTypeName = "Job";

    std::string id;
    std::string idCompany;
    std::string idBuild;
    std::string idDistrict;
    std::string name;
    std::string idExtraPoints;
    int32_t dayWork = 0;
    int32_t dayGraph = 0;
    int32_t pointsWork = 0;
    float energy = 0;
    float emotions = 0;
    ::lineOfWork lineOfWork = ::lineOfWork::none;
    ::typeJob typeJob = ::typeJob::none;
    double profitDay = 0;
    double coefProfitWork = 1.0;
    double doneWorkToday = 0;
    std::tuple<int32_t, int32_t> workDays{0, 0};  // (work days, rest days)
    plat::OrderedDict<std::string, int32_t> requirements;
    bool finishWorkToday = true;

    // The day's pay, rounded half to even. The player is not read.
    double getProfit(const MyPlayer* myPlayer = nullptr) const;
    // The player's points a day of work of that line raises; "" for IT, sales and design.
    static std::string pointsOfLine(::lineOfWork line);

    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &Job::id),
            plat::field("idCompany", &Job::idCompany),
            plat::field("idBuild", &Job::idBuild),
            plat::field("idDistrict", &Job::idDistrict),
            plat::field("name", &Job::name),
            plat::field("idExtraPoints", &Job::idExtraPoints),
            plat::field("dayWork", &Job::dayWork),
            plat::field("dayGraph", &Job::dayGraph),
            plat::field("pointsWork", &Job::pointsWork),
            plat::field("energy", &Job::energy),
            plat::field("emotions", &Job::emotions),
            plat::field("lineOfWork", &Job::lineOfWork),
            plat::field("typeJob", &Job::typeJob),
            plat::field("profitDay", &Job::profitDay),
            plat::field("coefProfitWork", &Job::coefProfitWork),
            plat::field("doneWorkToday", &Job::doneWorkToday),
            plat::field("workDays", &Job::workDays),
            plat::field("requirements", &Job::requirements),
            plat::field("finishWorkToday", &Job::finishWorkToday),
        };
    }
};
