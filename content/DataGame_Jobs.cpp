// Job offers, home goods, university courses and help texts of the catalogue.
#include <memory>
#include <string>
#include <utility>

#include "content/DataGame.h"
#include "content/GlobalFunctions.h"

// Columns: number, name, company, line, pay, (work, rest) days, up to three
// requirements as points id and points, energy, mood, extra point.
void DataGame::loadJobs(PlayerTables* myPlayer) {
    // The jobs are written straight into the member table, so it is emptied first; otherwise
    // entries from an earlier load could remain. Unlike the food loaders, this leaves the table
    // partly filled until the last call returns.
    dict_Jobs = {};
    // Office career.
    fillJob(myPlayer, 1, "Supermarket security guard", "", lineOfWork::none, 95, {3, 1},
            "points_strenght", 5, "", 0, "", 0, -60, 0, "");
    // Three empty requirement ids leave the job's requirements empty, so no points are asked for.
    // Jobs 3, 4 and 6 are open in the same way, while job 1 asks for 5 strength points.
    fillJob(myPlayer, 2, "Cashier", "", lineOfWork::none, 79, {3, 1},
            "", 0, "", 0, "", 0, -55, 0, "");
    fillJob(myPlayer, 3, "Ticket controller", "", lineOfWork::none, 75, {3, 1},
            "", 0, "", 0, "", 0, -55, 0, "");
    fillJob(myPlayer, 4, "Hostess", "", lineOfWork::none, 72, {4, 1},
            "", 0, "", 0, "", 0, -55, 0, "");
    fillJob(myPlayer, 5, "Waiter", "", lineOfWork::none, 98, {4, 1},
            "points_totalWork", 15, "", 0, "", 0, -60, 0, "");
    fillJob(myPlayer, 6, "Room Cleaner", "", lineOfWork::none, 70, {3, 1},
            "", 0, "", 0, "", 0, -60, 0, "");
    fillJob(myPlayer, 7, "Store administrator", "", lineOfWork::none, 146, {4, 2},
            "points_totalWork", 30, "", 0, "", 0, -55, 0, "");
    fillJob(myPlayer, 8, "Quality controller", "", lineOfWork::none, 189, {4, 2},
            "points_totalWork", 55, "", 0, "", 0, -50, 0, "");
    // Rows are not sorted by pay: jobs 7, 8 and 9 pay 146, 189 and 160. The number becomes part of
    // the id, so renumbering to sort them would turn "job_9" into a different job for anything
    // that refers to it.
    fillJob(myPlayer, 9, "Main Cashier", "", lineOfWork::none, 160, {3, 1},
            "points_totalWork", 28, "", 0, "", 0, -50, 0, "");
    fillJob(myPlayer, 10, "Developer Junior", "", lineOfWork::none, 215, {5, 2},
            "points_totalWork", 60, "", 0, "", 0, -45, 0, "");
    // Two requirements, both kept: the finished job holds points_totalWork 55 and points_charm 15.
    // The third slot stays empty and adds nothing.
    fillJob(myPlayer, 11, "Assistant Manager", "", lineOfWork::none, 200, {5, 2},
            "points_totalWork", 55, "points_charm", 15, "", 0, -40, 0, "");
    fillJob(myPlayer, 12, "IT administrator", "", lineOfWork::none, 231, {5, 2},
            "points_totalWork", 70, "", 0, "", 0, -50, 0, "");
    fillJob(myPlayer, 13, "Manager", "", lineOfWork::none, 370, {5, 2},
            "points_totalWork", 125, "points_charm", 30, "", 0, -50, 0, "");
    fillJob(myPlayer, 14, "Interior designer", "", lineOfWork::none, 355, {4, 2},
            "points_totalWork", 116, "", 0, "", 0, -40, 0, "");
    fillJob(myPlayer, 15, "Developer", "", lineOfWork::none, 413, {5, 2},
            "points_totalWork", 140, "", 0, "", 0, -40, 0, "");
    fillJob(myPlayer, 16, "Developer Senior", "", lineOfWork::none, 650, {5, 2},
            "points_totalWork", 180, "", 0, "", 0, -35, 0, "");
    fillJob(myPlayer, 17, "General Manager", "", lineOfWork::none, 710, {5, 2},
            "points_totalWork", 195, "points_charm", 55, "", 0, -40, 0, "");
    fillJob(myPlayer, 18, "Fashion designer", "", lineOfWork::none, 567, {5, 2},
            "points_totalWork", 165, "points_charm", 50, "", 0, -40, 0, "");
    // The last argument is a points id without an amount and is separate from the requirements.
    // This job asks for career points and charm, but its extra point is popularity, which it does
    // not require.
    fillJob(myPlayer, 19, "Sales Director", "", lineOfWork::none, 900, {5, 2},
            "points_totalWork", 260, "points_charm", 70, "", 0, -30, 0, "points_popularity");
    fillJob(myPlayer, 20, "IT Department Head", "", lineOfWork::none, 1066, {5, 2},
            "points_totalWork", 275, "", 0, "", 0, -25, 0, "");
    fillJob(myPlayer, 21, "Senior Project Designer", "", lineOfWork::none, 856, {4, 2},
            "points_totalWork", 240, "points_charm", 70, "", 0, -30, 0, "");
    fillJob(myPlayer, 22, "Top manager in an oil company", "", lineOfWork::none, 2000, {5, 2},
            "points_totalWork", 440, "points_charm", 100, "", 0, -40, 0, "points_popularity");
    fillJob(myPlayer, 23, "General Plant Manager", "", lineOfWork::none, 1505, {5, 2},
            "points_totalWork", 350, "", 0, "", 0, -45, 0, "");
    fillJob(myPlayer, 24, "Senior Architect IT", "", lineOfWork::none, 1340, {5, 2},
            "points_totalWork", 300, "", 0, "", 0, -40, 0, "");
    // Last number of the office block. Each career starts at its own round number (1, 50, 100,
    // 150, 200), so 26 to 49 are free for more office jobs without renumbering the sport rows.
    fillJob(myPlayer, 25, "Director in a logistics company", "", lineOfWork::none, 1610, {5, 2},
            "points_totalWork", 400, "points_charm", 100, "", 0, -30, 0, "points_popularity");
    // Sport.
    fillJob(myPlayer, 50, "Assistant Instructor", "", lineOfWork::sport, 77, {3, 2},
            "points_strenght", 10, "", 0, "", 0, -55, 0, "");
    // Uses all three requirement slots: sport 15, charm 5 and strength 30. Slots are not tied to a
    // kind of points, as strength sits in the first slot for job 50 and in the third here.
    fillJob(myPlayer, 51, "Fitness instructor", "", lineOfWork::sport, 113, {3, 1},
            "points_sport", 15, "points_charm", 5, "points_strenght", 30, -50, 0, "");
    fillJob(myPlayer, 52, "Chief Fitness Instructor", "", lineOfWork::sport, 176, {3, 1},
            "points_sport", 40, "points_charm", 25, "points_strenght", 55, -45, 0, "");
    // {2, 2} is the only work and rest pair of its kind in the table: two days of work, then two
    // of rest.
    fillJob(myPlayer, 53, "Sparring partner", "", lineOfWork::sport, 300, {2, 2},
            "points_sport", 80, "points_strenght", 70, "", 0, -70, 0, "");
    fillJob(myPlayer, 54, "Reserve quarterback", "", lineOfWork::sport, 368, {3, 1},
            "points_sport", 115, "points_popularity", 25, "points_strenght", 90, -70, 0, "");
    fillJob(myPlayer, 55, "Begginer boxer", "", lineOfWork::sport, 344, {3, 1},
            "points_sport", 110, "points_popularity", 20, "points_strenght", 105, -75, 0, "");
    fillJob(myPlayer, 56, "Begginer wrestler", "", lineOfWork::sport, 356, {3, 1},
            "points_sport", 115, "points_popularity", 40, "points_strenght", 75, -70, 0, "");
    // The first sport row with an extra point. Popularity is both a requirement (60) and the extra
    // point here; the two are stored in different fields and do not affect each other.
    fillJob(myPlayer, 57, "Running back", "", lineOfWork::sport, 489, {4, 2},
            "points_sport", 160, "points_popularity", 60, "points_strenght", 130, -65, 0, "points_popularity");
    fillJob(myPlayer, 58, "Boxer", "", lineOfWork::sport, 437, {4, 2},
            "points_sport", 200, "points_popularity", 60, "points_strenght", 175, -70, 0, "points_popularity");
    fillJob(myPlayer, 59, "Wrestler", "", lineOfWork::sport, 790, {4, 2},
            "points_sport", 250, "points_popularity", 100, "points_strenght", 200, -70, 0, "points_popularity");
    fillJob(myPlayer, 60, "Quarterback", "", lineOfWork::sport, 1400, {4, 2},
            "points_sport", 300, "points_popularity", 150, "points_strenght", 245, -65, 0, "points_popularity");
    fillJob(myPlayer, 61, "Central player", "", lineOfWork::sport, 2550, {3, 1},
            "points_sport", 450, "points_popularity", 250, "points_strenght", 350, -65, 0, "points_popularity");
    fillJob(myPlayer, 62, "Professional Boxer", "", lineOfWork::sport, 5000, {4, 2},
            "points_sport", 600, "points_popularity", 400, "points_strenght", 500, -60, 0, "points_popularity");
    // The highest pay in the sport block, with three requirements of 800, 600 and 600. Numbers 64
    // to 99 are free before the next career begins.
    fillJob(myPlayer, 63, "World-class wrestler", "", lineOfWork::sport, 8900, {4, 2},
            "points_sport", 800, "points_popularity", 600, "points_strenght", 600, -55, 0, "points_popularity");
    // Show business.
    fillJob(myPlayer, 100, "Beginner blogger", "", lineOfWork::showBusiness, 95, {0, 0},
            "points_charm", 15, "", 0, "", 0, -60, 0, "");
    // From job 100 on, every row has {0, 0} for work and rest days. Code that works out a cycle
    // length as work plus rest gets 0 for these jobs, so it must handle that case before dividing
    // by it or taking a remainder.
    fillJob(myPlayer, 101, "Fashion model", "", lineOfWork::showBusiness, 142, {0, 0},
            "points_popularity", 25, "points_charm", 30, "", 0, -50, 0, "");
    fillJob(myPlayer, 102, "Podium model", "", lineOfWork::showBusiness, 213, {0, 0},
            "points_popularity", 55, "points_charm", 55, "", 0, -60, 0, "");
    fillJob(myPlayer, 103, "Streamer", "", lineOfWork::showBusiness, 300, {0, 0},
            "points_popularity", 75, "points_charm", 75, "", 0, -40, 0, "");
    // The first show business row with a third requirement, strength 30. Several later rows use
    // that slot for career points instead, so the slot alone does not tell which points are meant.
    fillJob(myPlayer, 104, "Koreographer", "", lineOfWork::showBusiness, 347, {0, 0},
            "points_popularity", 90, "points_charm", 80, "points_strenght", 30, -65, 0, "");
    fillJob(myPlayer, 105, "DJ in a nightclub", "", lineOfWork::showBusiness, 451, {0, 0},
            "points_popularity", 130, "points_charm", 100, "points_totalWork", 30, -65, 0, "");
    fillJob(myPlayer, 106, "Blogger", "", lineOfWork::showBusiness, 656, {0, 0},
            "points_popularity", 185, "points_charm", 135, "", 0, -55, 0, "");
    fillJob(myPlayer, 107, "Top Blogger", "", lineOfWork::showBusiness, 850, {0, 0},
            "points_popularity", 250, "points_charm", 190, "", 0, -45, 0, "");
    fillJob(myPlayer, 108, "World DJ", "", lineOfWork::showBusiness, 988, {0, 0},
            "points_popularity", 300, "points_charm", 230, "", 0, -60, 0, "");
    // Career points are required (100) and are also the extra point. From this row to the end of
    // the show business block the extra point is points_totalWork, where other careers with an
    // extra point use points_popularity.
    fillJob(myPlayer, 109, "TV host", "", lineOfWork::showBusiness, 1430, {0, 0},
            "points_popularity", 450, "points_charm", 300, "points_totalWork", 100, -60, 0, "points_totalWork");
    fillJob(myPlayer, 110, "Supporting actor", "", lineOfWork::showBusiness, 1805, {0, 0},
            "points_popularity", 575, "points_charm", 355, "points_totalWork", 130, -65, 0, "points_totalWork");
    fillJob(myPlayer, 111, "Regisseur", "", lineOfWork::showBusiness, 4500, {0, 0},
            "points_popularity", 700, "points_charm", 50, "points_totalWork", 200, -50, 0, "points_totalWork");
    // Names points_totalWork as the extra point without requiring any, which shows that
    // idExtraPoints need not appear among the requirements.
    fillJob(myPlayer, 112, "Main actor", "", lineOfWork::showBusiness, 6200, {0, 0},
            "points_popularity", 930, "points_charm", 450, "", 0, -55, 0, "points_totalWork");
    fillJob(myPlayer, 113, "World actor", "", lineOfWork::showBusiness, 8000, {0, 0},
            "points_popularity", 1200, "points_charm", 600, "", 0, -45, 0, "points_totalWork");
    // Politics.
    fillJob(myPlayer, 150, "Assistant Judge", "", lineOfWork::politics, 600, {0, 0},
            "points_popularity", 150, "points_totalWork", 100, "", 0, -60, 0, "");
    // Politics rows put popularity first and career points second, and both are present in every
    // row of the block. The extra point id is empty throughout.
    fillJob(myPlayer, 151, "Press Secretary", "", lineOfWork::politics, 770, {0, 0},
            "points_popularity", 230, "points_totalWork", 150, "", 0, -45, 0, "");
    fillJob(myPlayer, 152, "Judge", "", lineOfWork::politics, 855, {0, 0},
            "points_popularity", 255, "points_totalWork", 165, "", 0, -40, 0, "");
    // From here to the end of the politics block charm fills the third slot, rising from 30 for
    // job 153 to 200 for job 159.
    fillJob(myPlayer, 153, "Supreme Court justice", "", lineOfWork::politics, 1380, {0, 0},
            "points_popularity", 400, "points_totalWork", 300, "points_charm", 30, -35, 0, "");
    fillJob(myPlayer, 154, "District Attorney", "", lineOfWork::politics, 1895, {0, 0},
            "points_popularity", 550, "points_totalWork", 440, "points_charm", 45, -35, 0, "");
    fillJob(myPlayer, 155, "Member of the District Council", "", lineOfWork::politics, 2600, {0, 0},
            "points_popularity", 710, "points_totalWork", 560, "points_charm", 50, -30, 0, "");
    fillJob(myPlayer, 156, "District Chairman", "", lineOfWork::politics, 3500, {0, 0},
            "points_popularity", 870, "points_totalWork", 600, "points_charm", 65, -30, 0, "");
    fillJob(myPlayer, 157, "City Treasurer", "", lineOfWork::politics, 4900, {0, 0},
            "points_popularity", 1000, "points_totalWork", 750, "points_charm", 80, -25, 0, "");
    fillJob(myPlayer, 158, "District Head", "", lineOfWork::politics, 7700, {0, 0},
            "points_popularity", 1320, "points_totalWork", 1000, "points_charm", 100, -20, 0, "");
    // The highest pay in the whole table, 18500 a day, together with the highest single
    // requirement, 2000 popularity points.
    fillJob(myPlayer, 159, "Mayor of the city", "", lineOfWork::politics, 18500, {0, 0},
            "points_popularity", 2000, "points_totalWork", 1500, "points_charm", 200, -30, 0, "");
    // Crime.
    fillJob(myPlayer, 200, "Drug runner", "", lineOfWork::criminal, 105, {0, 0},
            "", 0, "", 0, "", 0, -50, 0, "");
    // Every crime job from here on requires points_criminal. Job 200 is the only one in the block
    // without requirements, so it has to stay open: the help text says these points come from
    // crime work, and a player with none could not start otherwise.
    fillJob(myPlayer, 201, "Street scammer", "", lineOfWork::criminal, 140, {0, 0},
            "points_criminal", 15, "", 0, "", 0, -55, 0, "");
    fillJob(myPlayer, 202, "Thief", "", lineOfWork::criminal, 180, {0, 0},
            "points_criminal", 26, "points_strenght", 10, "", 0, -45, 0, "");
    fillJob(myPlayer, 203, "Racketeer", "", lineOfWork::criminal, 250, {0, 0},
            "points_criminal", 44, "points_strenght", 25, "", 0, -50, 0, "");
    fillJob(myPlayer, 204, "Street drug dealer", "", lineOfWork::criminal, 300, {0, 0},
            "points_criminal", 60, "points_strenght", 30, "", 0, -45, 0, "");
    fillJob(myPlayer, 205, "Pro swindler", "", lineOfWork::criminal, 450, {0, 0},
            "points_criminal", 79, "points_strenght", 33, "", 0, -40, 0, "");
    fillJob(myPlayer, 206, "Gun seller", "", lineOfWork::criminal, 590, {0, 0},
            "points_criminal", 92, "points_strenght", 40, "", 0, -35, 0, "");
    fillJob(myPlayer, 207, "Member of a criminal group", "", lineOfWork::criminal, 650, {0, 0},
            "points_criminal", 109, "points_strenght", 65, "", 0, -45, 0, "");
    fillJob(myPlayer, 208, "Drug cook", "", lineOfWork::criminal, 840, {0, 0},
            "points_criminal", 121, "points_strenght", 65, "", 0, -40, 0, "");
    // From this row on popularity is a third requirement: 50, 100, 150 and then 300 for the last
    // job.
    fillJob(myPlayer, 209, "Mafia member", "", lineOfWork::criminal, 1000, {0, 0},
            "points_criminal", 145, "points_strenght", 90, "points_popularity", 50, -45, 0, "");
    fillJob(myPlayer, 210, "Head of the drug laboratory", "", lineOfWork::criminal, 1350, {0, 0},
            "points_criminal", 170, "points_strenght", 110, "points_popularity", 100, -30, 0, "");
    // This job and the next are the only crime rows with an extra point. Here popularity is both
    // required (150) and named as the extra point.
    fillJob(myPlayer, 211, "The boss's right hand", "", lineOfWork::criminal, 2000, {0, 0},
            "points_criminal", 200, "points_strenght", 150, "points_popularity", 150, -40, 0, "points_popularity");
    fillJob(myPlayer, 212, "The Godfather", "", lineOfWork::criminal, 6000, {0, 0},
            "points_criminal", 400, "points_strenght", 200, "points_popularity", 300, -20, 0, "points_popularity");
}

// Builds one job from a row of loadJobs and adds it to dict_Jobs. Values are stored as passed,
// without range checks, so the table itself must be right. The leading :: picks the lineOfWork
// type at global scope, which matters because Job has a member with the same name.
void DataGame::fillJob(PlayerTables*, int32_t number, const std::string& name, const std::string& idCompany,
                       ::lineOfWork line, double profitDay, std::tuple<int32_t, int32_t> workDays,
                       const std::string& reqId_1, int32_t points_1, const std::string& reqId_2, int32_t points_2,
                       const std::string& reqId_3, int32_t points_3, float energy, float emotions,
                       const std::string& idExtraPoints) {
    auto job = std::make_shared<Job>();
    // Number 57 becomes "job_57". Two rows with the same number would share one key, so numbers
    // must be unique across all careers, not just within one.
    job->id = "job_" + std::to_string(number);
    job->name = GlobalFunctions::locText(name);
    job->idCompany = idCompany;
    job->lineOfWork = line;
    job->profitDay = profitDay;
    // The first element is the work days and the second the rest days, so {5, 2} is five days on
    // and two off. Swapping them would still compile, as both are int32_t.
    job->workDays = workDays;
    // The job search lists the requirements in this order.
    if (!reqId_1.empty()) job->requirements.set(reqId_1, points_1);
    // An empty id marks an unused slot, and its points value is then ignored. Each slot is tested
    // on its own, so a gap between used slots does no harm. For job 53 the first two tests pass
    // and the third fails, leaving sport 80 and strength 70.
    if (!reqId_2.empty()) job->requirements.set(reqId_2, points_2);
    if (!reqId_3.empty()) job->requirements.set(reqId_3, points_3);
    // Negative in every row, for example -60 for a waiter, so the sign is already in the table and
    // adding the value lowers energy. A positive number would raise it.
    job->energy = energy;
    job->emotions = emotions;
    // Stored even when empty, unlike the requirement ids, so a reader must test for an empty
    // string before using it as a key.
    job->idExtraPoints = idExtraPoints;
    // The table shares ownership of the job through the shared_ptr, so the object outlives this
    // call. Using job->id as the key keeps the key and the object in step.
    dict_Jobs.set(job->id, job);
}

// Columns: name, action, price, action time, area, mood, energy, food,
// calories, required points id and points, icon.
void DataGame::loadHomeGoods() {
    // Emptied first because fillHomeGoods adds to the member directly. The counter also starts
    // again at 1, so a second load gives the same goods the same ids.
    dict_HomeGoods = {};
    // Passed by reference to each call below, which takes the current number and moves it on. Ids
    // therefore depend on the order of the calls.
    int32_t counter = 1;
    fillHomeGoods(counter, "Home acoustics", "Listen to music", 1000, 0, 5, 15, 0, 0, 0, "", 0, 0);
    fillHomeGoods(counter, "Game console", "Play", 750, 0, 1, 4, 0, 0, 0, "", 0, 1);
    fillHomeGoods(counter, "Home cinema", "Watch movies", 5000, 0, 30, 23, 0, 0, 0, "", 0, 2);
    // Mood and energy are separate gains: the jacuzzi takes 15 of area and gives 14 mood and 20
    // energy. The acoustics, which only entertain, have energy 0.
    fillHomeGoods(counter, "Jacuzzi", "Relax", 12500, 0, 15, 14, 20, 0, 0, "", 0, 3);
    fillHomeGoods(counter, "Massage chair", "Relax", 5000, 0, 7, 6, 10, 0, 0, "", 0, 4);
    fillHomeGoods(counter, "Hone sauna", "Relax", 15000, 0, 24, 20, 10, 0, 0, "", 0, 5);
    fillHomeGoods(counter, "Billiard", "Play", 8300, 0, 12, 15, 0, 0, 0, "", 0, 6);
    // The eighth call, so this becomes homeGoods_8 with icon 7. A new row placed above it would
    // make it homeGoods_9 and shift all later ids as well; adding new goods at the end keeps the
    // existing ids.
    fillHomeGoods(counter, "Darts", "Play", 250, 0, 1, 5, 0, 0, 0, "", 0, 7);
    fillHomeGoods(counter, "Table football", "Play", 4300, 0, 6, 12, 0, 0, 0, "", 0, 8);
    // The three exercise rows are the only ones with negative energy and non-zero calories. Energy
    // carries its sign (-10), while calories is a plain positive amount (200), so the two cannot
    // be applied in the same way without thought.
    fillHomeGoods(counter, "Exercise bike", "Exercise", 1200, 0, 4, 4, -10, 0, 200, "", 0, 9);
    fillHomeGoods(counter, "Treadmill", "Exercise", 2500, 0, 10, 8, -15, 0, 350, "", 0, 10);
    // Becomes homeGoods_12 with icon 11. In every row the icon index is one less than the number
    // in the id, but the two are set separately, so a new row must supply its own icon.
    fillHomeGoods(counter, "Nordic Track", "Exercise", 4000, 0, 12, 12, -20, 0, 500, "", 0, 11);
}

// Creates one item, gives it the next number and adds it to dict_HomeGoods. Mood comes before
// energy in the parameter list, the reverse of fillJob, and both are floats, so a swapped pair
// would not be caught by the compiler.
void DataGame::fillHomeGoods(int32_t& counter, const std::string& name, const std::string& nameAction, double price,
                             float /*timeAction*/, int32_t areaM2, float emotions, float energy, float food,
                             float calories, const std::string& needPointsID_1, int32_t needPointsCount_1,
                             int32_t indexIcon) {
    auto goods = std::make_shared<HomeGoods>();
    goods->idGoods = "homeGoods_" + std::to_string(counter);
    // Must come after the id is built: the first item then gets 1 and the counter is left at 2 for
    // the next call.
    ++counter;
    goods->name = GlobalFunctions::locText(name);
    // The action label is translated separately from the name, and several goods share one: the
    // jacuzzi, massage chair and sauna all use "Relax". It therefore cannot identify an item.
    goods->nameAction = GlobalFunctions::locText(nameAction);
    goods->price = price;
    goods->areaM2 = areaM2;
    goods->emotions = emotions;
    goods->energy = energy;
    goods->food = food;
    goods->calories = calories;
    // Copied without a test, unlike the requirements in fillJob. An item without a requirement
    // holds an empty id and 0 points, so a reader has to check the id first.
    goods->needPointsID_1 = needPointsID_1;
    goods->needPointsCount_1 = needPointsCount_1;
    goods->indexIcon = indexIcon;
    dict_HomeGoods.set(goods->idGoods, goods);
}

// Columns: id, name, previous level, level, price, lecture time, lectures,
// two improved points ids with their points (the last five are not kept).
void DataGame::loadCourses() {
    // Cleared first for the same reason as the jobs: fillCourse writes into the member table, and
    // old courses could otherwise survive a reload.
    dict_Courses = {};
    fillCourse("course_1", "Course of Rhetoric", "", 1, 300, 0, 0, "", 0, "", 0);
    // Names course_1 as the previous level, which makes a chain of three: course_3 points to
    // course_2, and that one to course_1. All three have the same name, so only the id and the
    // level tell them apart.
    fillCourse("course_2", "Course of Rhetoric", "course_1", 2, 600, 0, 0, "", 0, "", 0);
    fillCourse("course_3", "Course of Rhetoric", "course_2", 3, 900, 0, 0, "", 0, "", 0);
    // An empty previous course marks the start of a new subject, always at level 1. Each subject
    // is three rows in a row, each level costing more than the one before: 500, 1000, 1500 here.
    fillCourse("course_4", "Business course", "", 1, 500, 0, 0, "", 0, "", 0);
    fillCourse("course_5", "Business course", "course_4", 2, 1000, 0, 0, "", 0, "", 0);
    fillCourse("course_6", "Business course", "course_5", 3, 1500, 0, 0, "", 0, "", 0);
    fillCourse("course_7", "Sales course", "", 1, 420, 0, 0, "", 0, "", 0);
    fillCourse("course_8", "Sales course", "course_7", 2, 760, 0, 0, "", 0, "", 0);
    fillCourse("course_9", "Sales course", "course_8", 3, 1340, 0, 0, "", 0, "", 0);
    fillCourse("course_10", "Course IT", "", 1, 550, 0, 0, "", 0, "", 0);
    fillCourse("course_11", "Course IT", "course_10", 2, 1150, 0, 0, "", 0, "", 0);
    // Followed back through the parent ids, this goes course_12, course_11, course_10 and stops
    // there, because course_10 has an empty parent id. A wrong id in one row would break the chain
    // for the levels above it.
    fillCourse("course_12", "Course IT", "course_11", 3, 1680, 0, 0, "", 0, "", 0);
    fillCourse("course_13", "Design Course", "", 1, 300, 0, 0, "", 0, "", 0);
    fillCourse("course_14", "Design Course", "course_13", 2, 550, 0, 0, "", 0, "", 0);
    fillCourse("course_15", "Design Course", "course_14", 3, 870, 0, 0, "", 0, "", 0);
    fillCourse("course_16", "Music Course", "", 1, 220, 0, 0, "", 0, "", 0);
    fillCourse("course_17", "Music Course", "course_16", 2, 400, 0, 0, "", 0, "", 0);
    fillCourse("course_18", "Music Course", "course_17", 3, 630, 0, 0, "", 0, "", 0);
}

// Adds one course to dict_Courses. Neither the parent id nor the level is checked against the
// other rows, so a new course must name an existing id and use the parent's level plus one to
// match the rest.
void DataGame::fillCourse(const std::string& id, const std::string& name, const std::string& idParentCourse,
                          int32_t level, double price, float /*lectureTime*/, int32_t /*countLectures*/,
                          const std::string& /*improveId_1*/, int32_t /*points_1*/, const std::string& /*improveId_2*/,
                          int32_t /*points_2*/) {
    auto course = std::make_shared<Course>();
    course->id = id;
    course->name = GlobalFunctions::locText(name);
    // Kept as an id, not a pointer, so a course can be added before or after its parent; finding
    // the parent takes a lookup in dict_Courses. An empty id means there is none.
    course->idParentCourse = idParentCourse;
    course->level = level;
    course->price = price;
    dict_Courses.set(course->id, course);
}

// Help texts by the key a help button passes; the points ids are the keys of
// the character screen's skills. "menu" has no help.
void DataGame::loadHelps() {
    // Collected in a local dictionary and moved into dict_Helps at the end, so the old texts stay
    // until all the new ones are ready.
    plat::OrderedDict<std::string, std::string> helps;
    helps.add("menu", GlobalFunctions::locText(""));
    // Adjacent string literals are joined by the compiler before locText sees them, so it receives
    // one long text. The space at the end of each piece is needed; without it the last word of one
    // piece would run into the next.
    helps.add("menuApps", GlobalFunctions::locText(
                              "This is the menu of your applications. Here you can move around the city, find city "
                              "events, find a job, Forbes, profit and expenses, buy stocks, manage a company, etc.."));
    // The text is passed whole to locText, so even a small change of wording changes what is
    // looked up. The line breaks in the source are not part of the text.
    helps.add("jobSearch",
              GlobalFunctions::locText("To get a better job, you need to gain work experience. On the right are the "
                                       "requirements and what points this work gives. Points are awarded every day!"));
    helps.add("navigation", GlobalFunctions::locText(
                                "Select a place to quickly move to it. There are 3 types of travel to the place: by "
                                "car, by taxi and on foot. On the right, you can select places by category."));
    helps.add("profitAndExpenses", GlobalFunctions::locText("Your income: deposit interest, salary, business profit, "
                                                            "dividends. Expenses: rent, taxes, payment receipts."));
    helps.add("tasks", GlobalFunctions::locText("To complete the game, you need to complete all the tasks in all "
                                                "categories. You will receive money and points for the tasks!"));
    helps.add("bank",
              GlobalFunctions::locText(
                  "In the bank you can take out a loan for a period of: a month, 3 months and half a year. Over time, "
                  "the interest rate will fall. You can also make a profit if you put the amount under interest."));
    // Keys are matched by exact spelling, and their styles differ: some begin with "panel_",
    // others such as "tasks" or "gifts" do not. A button has to pass the key just as it is written
    // here.
    helps.add(
        "panel_miniGame",
        GlobalFunctions::locText("Move objects in a row of at least 3 pieces to earn points. You need to earn your "
                                 "daily income for a fixed number of moves or time! Use boosters in difficult "
                                 "situations. To get boosters or skip the game with max profit, you can watch ads."));
    // States game rules in words, such as more than 50% for control of a company. The figures are
    // plain text and do not follow the game's own values, so both have to be changed together.
    helps.add("panel_stocks",
              GlobalFunctions::locText(
                  "Buy and sell stocks to earn. But it is best to do this when news about the company appears with "
                  "hints about what will happen the next day. Follow the news and make the right decisions!  By buying "
                  "a controlling stake (more than 50%), you will become the owner of the company!"));
    helps.add("panel_controlBusiness",
              GlobalFunctions::locText(
                  "To avoid unpleasant events (tax, fire inspection, bandits, etc.), you need to buy upgrades. To buy "
                  "upgrades, you need to have a certain percentage of controlling stocks: from 50 to 100%."));
    helps.add("panel_buyBusiness",
              GlobalFunctions::locText(
                  "To buy a company, you need to acquire a controlling stake and score business points (if required). "
                  "Business points are given every day, for managing any company. So we'll have to start with smaller "
                  "companies! If you sell a controlling stake, then you will cease to be the owner!"));
    helps.add("panel_beginEvent",
              GlobalFunctions::locText(
                  "Complete events and get rewards: money, points, increase of hero indicators. Also, follow the "
                  "company's news and make the right decisions to buy stocks to earn money the next day!"));
    helps.add("panel_butik",
              GlobalFunctions::locText(
                  "The price is for the entire appearance of the character. The more elements are selected, the more "
                  "expensive the appearance will be. The appearance gives additional attractiveness."));
    helps.add("panel_goodstore",
              GlobalFunctions::locText("Every item in an apartment or house takes up space. After the purchase, you "
                                       "will have a new action in the selected house or apartment."));
    helps.add("panel_buyCar", GlobalFunctions::locText("Some cars give extra attractiveness points if you are near "
                                                       "them. You will also need a car to participate in the races!"));
    helps.add("panel_myCars", GlobalFunctions::locText("You can upgrade your car, find it on the map and refuel it. If "
                                                       "you want to fill up all the cars, watch the video ads."));
    helps.add("gifts", GlobalFunctions::locText(
                           "Log in to the game every day to get a cash bonus and character improvement points. Every "
                           "day the bonus will be higher! If you miss a day, you'll start over."));
    helps.add(
        "health",
        GlobalFunctions::locText(
            "As soon as your mood, energy and hunger drop to zero, then your health will begin to fall. And eventually "
            "you will end up in the hospital. You need to monitor the indicators and replenish them on time."));
    // The spelling "points_strenght" is the id that the job requirements use too. Correcting it
    // here alone would leave this help under a key that no longer matches the id in loadJobs.
    helps.add("points_strenght",
              GlobalFunctions::locText("Points Strength are needed in order to develop in criminal activity. Points "
                                       "can be obtained in the fitness room by performing certain exercises."));
    helps.add("points_criminal",
              GlobalFunctions::locText("Points of Crime are necessary in order to get a better-paying crime job. "
                                       "Points can be obtained by working in the criminal sphere."));
    helps.add("points_sport", GlobalFunctions::locText("Points of Sport are necessary for growth in a sports career. "
                                                       "Points can be obtained by working in the sports field."));
    helps.add(
        "points_popularity",
        GlobalFunctions::locText("Popularity points can be obtained by working in the field of politics, sports or "
                                 "show business. You can also get points by taking courses at the university."));
    // Unlike the other points ids with a help text, this one appears in no row of loadJobs; the
    // text ties it to buying and developing companies.
    helps.add("points_business",
              GlobalFunctions::locText("Business points are needed for the purchase and development of serious "
                                       "companies. You can also earn points by taking courses at the university."));
    helps.add("points_totalWork",
              GlobalFunctions::locText(
                  "Career points are necessary to move up the career ladder. You will receive points every day for the "
                  "work done. You can also earn points by taking courses at the university."));
    helps.add("points_charm",
              GlobalFunctions::locText("Attractiveness points are needed to work in the field of show business. You "
                                       "will receive points every day for the work done."));
    // Replaces the previous dictionary in one step. The local one must not be used after this, as
    // its contents have been moved out.
    dict_Helps = std::move(helps);
}
