// The goal-task table of a new game and the icon draw of its tasks.
#include <memory>
#include <string>
#include <vector>

#include "content/DataGame.h"
#include "content/PlayerTables.h"
#include "content/TaskIconSource.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// One warning per table build when a section outgrows the icon list.
bool iconShortageLogged = false;

}  // namespace

// Columns: name, text, icon id (unused), section, goal, money, reward points
// id and points, counter target, add-new flag (unused). The task id follows
// the row number, not the goal.
void DataGame::loadTasks(PlayerTables* myPlayer, const TaskIconSource* icons) {
    // Must be empty before the first row, because the icon draw reads this table: tasks left from
    // an earlier game would mark their icons as taken.
    dict_Tasks = {};
    // Lets a new build warn again, even if the build before it already did.
    iconShortageLogged = false;
    // Passed by reference through the calls below, so a task's id follows from its place in this
    // method. Inserting or moving a row renumbers the rows after it, and an id kept elsewhere
    // would then mean another task. The rows run from task_1 to task_132.
    int32_t counter = 1;
    // Career.
    fillTask(icons, counter, "First job", "Get your first job", "", sectionTasks::career,
             typeTask::getJobCareer_first, 150, "", 0, 0, false);
    // A row with each kind of value: 120 in money, 1 point of points_totalWork and a counter
    // target of 1. It becomes task_2.
    fillTask(icons, counter, "First money", "Complete the mini game", "", sectionTasks::career,
             typeTask::completeFirstWorkDay, 120, "points_totalWork", 1, 1, false);
    // The counter target is 0, so the threshold of 150 stands only in the goal type and the text.
    // Changing the number in the text alone leaves the goal type as it was.
    fillTask(icons, counter, "First steps", "Get a job 150$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit150, 800, "points_totalWork", 1, 0, false);
    fillTask(icons, counter, "Beginner specialist", "Get a job 200$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit200, 1500, "points_totalWork", 2, 0, false);
    // By the wording "or more", a job paying 400 satisfies this row and the two before it, so
    // several tasks can fall due together.
    fillTask(icons, counter, "Specialist", "Get a job 350$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit350, 5000, "points_totalWork", 3, 0, false);
    fillTask(icons, counter, "Senior specialist", "Get a job 550$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit550, 10500, "points_totalWork", 4, 0, false);
    // From here on the job goals of this section reward points_popularity instead of
    // points_totalWork, while the money keeps rising.
    fillTask(icons, counter, "Expert", "Get a job 850$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit850, 17500, "points_popularity", 3, 0, false);
    fillTask(icons, counter, "Professional", "Get a job 1600$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit1600, 25000, "points_popularity", 5, 0, false);
    fillTask(icons, counter, "Top level", "Get a job 2000$ or more", "", sectionTasks::career,
             typeTask::getJobCareer_profit2000, 30000, "points_popularity", 7, 0, false);
    // An empty points id with 0 points marks a task that pays money only.
    fillTask(icons, counter, "First experience", "Get 25 career points", "", sectionTasks::career,
             typeTask::pointsCareer_25, 1000, "", 0, 0, false);
    fillTask(icons, counter, "Good experience", "Get 100 career points", "", sectionTasks::career,
             typeTask::pointsCareer_100, 5000, "", 0, 0, false);
    fillTask(icons, counter, "Beautiful experience", "Get 250 career points", "", sectionTasks::career,
             typeTask::pointsCareer_250, 10000, "", 0, 0, false);
    fillTask(icons, counter, "Excellent experience", "Get 500 career points", "", sectionTasks::career,
             typeTask::pointsCareer_500, 30000, "", 0, 0, false);
    // Promotions are counted, so the target stands in the row: 1 here and 5 in the next.
    fillTask(icons, counter, "First promotion", "Get 1 job promotion", "", sectionTasks::career,
             typeTask::getPromotion_1, 750, "points_totalWork", 1, 1, false);
    fillTask(icons, counter, "A good worker", "Get 5 job promotions", "", sectionTasks::career,
             typeTask::getPromotion_5, 4000, "points_totalWork", 2, 5, false);
    // The opposite of a money-only task: a bonus of 0 with a points reward.
    fillTask(icons, counter, "Office dandy", "Buy 3 office Looks", "", sectionTasks::career,
             typeTask::buyClothesCareer_3, 0, "points_charm", 1, 3, false);
    fillTask(icons, counter, "Office style boy", "Buy 10 office Looks", "", sectionTasks::career,
             typeTask::buyClothesCareer_10, 0, "points_charm", 3, 10, false);
    fillTask(icons, counter, "Business car", "Buy any business car", "", sectionTasks::career,
             typeTask::buyCarCareer_business, 1000, "points_popularity", 1, 0, false);
    // The amount of 100000 is not in the counter target, which is 0. The stock tasks in the
    // business section do carry their sums there, so the target cannot be read the same way for
    // each money goal.
    fillTask(icons, counter, "For rainy day", "Make a deposit in the bank in the amount of 100,000$", "",
             sectionTasks::career, typeTask::depositBank_100000, 0, "points_totalWork", 3, 0, false);
    // Three steps of the same activity, at 5, 15 and 50. Each is a task with its own goal type and
    // target, so changing one step does not touch the other two.
    fillTask(icons, counter, "Way to becoming", "Complete 5 side jobs (events)", "", sectionTasks::career,
             typeTask::extraWorkCareer_5, 250, "points_totalWork", 1, 5, false);
    fillTask(icons, counter, "Responsible employee", "Complete 15 side jobs (events)", "", sectionTasks::career,
             typeTask::extraWorkCareer_15, 1000, "points_totalWork", 2, 15, false);
    fillTask(icons, counter, "Workaholic", "Complete 50 side jobs (events)", "", sectionTasks::career,
             typeTask::extraWorkCareer_50, 5000, "points_totalWork", 6, 50, false);
    // The closing task belongs to the section it sums up and draws its icon from the same set. A
    // check that counted this task among those to be done would wait for itself.
    fillTask(icons, counter, "Successful Career", "Complete all the tasks in 'Сareer'", "", sectionTasks::career,
             typeTask::doneAllTasksCareer, 50000, "points_popularity", 10, 0, false);
    // Show business.
    fillTask(icons, counter, "Model", "Get a job in showbiz for $140 or more", "", sectionTasks::showBusiness,
             typeTask::getJobShowBusiness_profit140, 500, "", 0, 0, false);
    // The job thresholds of this section are its own: 140, 300, 650, 1400, 4500 and 8000. They use
    // goal types separate from the career ones, even where the amounts are close.
    fillTask(icons, counter, "Streamer", "Get a job in showbiz for $300 or more", "", sectionTasks::showBusiness,
             typeTask::getJobShowBusiness_profit300, 1500, "points_charm", 1, 0, false);
    fillTask(icons, counter, "Blogger", "Get a job in showbiz for $650 or more", "", sectionTasks::showBusiness,
             typeTask::getJobShowBusiness_profit650, 5000, "points_charm", 2, 0, false);
    fillTask(icons, counter, "TV host", "Get a job in showbiz for $1400 or more", "", sectionTasks::showBusiness,
             typeTask::getJobShowBusiness_profit1400, 12000, "points_popularity", 6, 0, false);
    // Pays 20000 and no points, although the rows around it do give points.
    fillTask(icons, counter, "Regisseur", "Get a job in showbiz for $4500 or more", "",
             sectionTasks::showBusiness, typeTask::getJobShowBusiness_profit4500, 20000, "", 0, 0, false);
    fillTask(icons, counter, "World Actor", "Get a job in showbiz for $8000 or more", "",
             sectionTasks::showBusiness, typeTask::getJobShowBusiness_profit8000, 45000, "points_popularity", 10, 0,
             false);
    // The four attractiveness goals pay no money, only points_popularity: 1, 3, 6 and 9.
    fillTask(icons, counter, "Nice guy", "Get 25 attractiveness points", "", sectionTasks::showBusiness,
             typeTask::pointsAttractiveness_25, 0, "points_popularity", 1, 0, false);
    fillTask(icons, counter, "Attractive guy", "Get 100 attractiveness points", "", sectionTasks::showBusiness,
             typeTask::pointsAttractiveness_100, 0, "points_popularity", 3, 0, false);
    fillTask(icons, counter, "Pretty boy", "Get 250 attractiveness points", "", sectionTasks::showBusiness,
             typeTask::pointsAttractiveness_250, 0, "points_popularity", 6, 0, false);
    fillTask(icons, counter, "Style Icon", "Get 500 attractiveness points", "", sectionTasks::showBusiness,
             typeTask::pointsAttractiveness_500, 0, "points_popularity", 9, 0, false);
    // Looks are counted by kind: these goal types differ from the office ones in the career
    // section and from the "any Looks" ones in the life section, though the targets of 3 and 10
    // match the office rows.
    fillTask(icons, counter, "In trend", "Buy 3 best Looks", "", sectionTasks::showBusiness,
             typeTask::buyClothesShowBusiness_3, 300, "points_charm", 1, 3, false);
    fillTask(icons, counter, "The best wardrobe", "Buy 10 best Looks", "", sectionTasks::showBusiness,
             typeTask::buyClothesShowBusiness_10, 900, "points_charm", 3, 10, false);
    // The target of 5 repeats the number in the text and in the goal type. The three are separate
    // values, so a change to one has to be carried to the others by hand.
    fillTask(icons, counter, "Way to popularity", "Complete 5 streams on a channel (events)", "",
             sectionTasks::showBusiness, typeTask::extraWorkShowBusiness_5, 250, "points_popularity", 2, 5, false);
    fillTask(icons, counter, "True streamer", "Complete 20 streams on a channel (events)", "",
             sectionTasks::showBusiness, typeTask::extraWorkShowBusiness_20, 1000, "points_popularity", 4, 20, false);
    fillTask(icons, counter, "All the glory", "Complete 50 streams on a channel (events)", "",
             sectionTasks::showBusiness, typeTask::extraWorkShowBusiness_50, 5000, "points_popularity", 6, 50, false);
    fillTask(icons, counter, "Hot rod", "Buy a hot rod at a car dealership", "", sectionTasks::showBusiness,
             typeTask::buyCarCareer_showBusiness, 0, "points_charm", 2, 0, false);
    // The popularity goals are spread over two sections: 100 and 500 here, 1000 and 2000 under
    // politics.
    fillTask(icons, counter, "Famous personality", "Get 100 Popularity points", "", sectionTasks::showBusiness,
             typeTask::pointsPopularity_100, 10000, "", 0, 0, false);
    fillTask(icons, counter, "Media personality", "Get 500 Popularity points", "", sectionTasks::showBusiness,
             typeTask::pointsPopularity_500, 35000, "", 0, 0, false);
    // Closes the section as task_42, paying 75000 and 10 points_popularity.
    fillTask(icons, counter, "Successful career in Showbiz", "Complete all the tasks in 'Showbiz'", "",
             sectionTasks::showBusiness, typeTask::doneAllTasksShowBusiness, 75000, "points_popularity", 10, 0, false);
    // Politics.
    fillTask(icons, counter, "Start a political career", "Get the 1st job in a political career", "",
             sectionTasks::politics, typeTask::getJobPolitics_profit600, 3000, "", 0, 0, false);
    fillTask(icons, counter, "District Attorney", "Get a job in Politics for $1890 or more", "",
             sectionTasks::politics, typeTask::getJobPolitics_profit1895, 10000, "", 0, 0, false);
    fillTask(icons, counter, "District Chairman", "Get a job in Politics for $3500 or more", "",
             sectionTasks::politics, typeTask::getJobPolitics_profit3500, 25000, "points_popularity", 5, 0, false);
    fillTask(icons, counter, "District Head", "Get a job in Politics for $7700 or more", "",
             sectionTasks::politics, typeTask::getJobPolitics_profit7700, 150000, "points_popularity", 10, 0, false);
    // The text names the post and gives no amount; the figure of 18500 appears only in the goal
    // type.
    fillTask(icons, counter, "Mayor of the City", "Get a vacancy for mayor", "", sectionTasks::politics,
             typeTask::getJobPolitics_profit18500, 1000000, "points_popularity", 20, 0, false);
    // Continues the popularity goals of the show business section. Being in another section, it
    // draws its icon without regard to those rows.
    fillTask(icons, counter, "Star of the city", "Get 1000 Popularity points", "", sectionTasks::politics,
             typeTask::pointsPopularity_1000, 100000, "", 0, 0, false);
    fillTask(icons, counter, "Legend of the city", "Get 2000 Popularity points", "", sectionTasks::politics,
             typeTask::pointsPopularity_2000, 250000, "", 0, 0, false);
    fillTask(icons, counter, "Limousine", "Buy a limousine", "", sectionTasks::politics,
             typeTask::buyCarCareer_Politics, 3000, "points_popularity", 3, 0, false);
    // The interview rows follow the pattern 5, 20 and 50, with rewards of 1, 3 and 10
    // points_popularity.
    fillTask(icons, counter, "Beginner politician", "Complete 5 interviews (events)", "", sectionTasks::politics,
             typeTask::extraWorkPolitics_5, 5000, "points_popularity", 1, 5, false);
    fillTask(icons, counter, "Responsible politician", "Complete 20 interviews (events)", "",
             sectionTasks::politics, typeTask::extraWorkPolitics_20, 25000, "points_popularity", 3, 20, false);
    fillTask(icons, counter, "In the spotlight", "Complete 50 interviews (events)", "", sectionTasks::politics,
             typeTask::extraWorkPolitics_50, 150000, "points_popularity", 10, 50, false);
    // Closes the section as task_54. At twelve tasks, politics is the smallest section and so
    // needs the fewest distinct icons.
    fillTask(icons, counter, "Successful career in Politics", "Complete all the tasks in 'Politics'", "",
             sectionTasks::politics, typeTask::doneAllTasksPolitics, 1000000, "points_popularity", 10, 0, false);
    // Crime.
    fillTask(icons, counter, "The first crime", "Get the 1st job in a criminal career", "", sectionTasks::crime,
             typeTask::getJobCrime_profit100, 350, "", 0, 0, false);
    // The next job rows raise the reward from 1 to 3, 6 and 9 points_criminal, 19 in all.
    fillTask(icons, counter, "Racketeer", "Get a job in Criminal for $250 or more", "", sectionTasks::crime,
             typeTask::getJobCrime_profit250, 1000, "points_criminal", 1, 0, false);
    fillTask(icons, counter, "Member of a criminal group", "Get a job in Criminal for $650 or more", "",
             sectionTasks::crime, typeTask::getJobCrime_profit650, 3000, "points_criminal", 3, 0, false);
    fillTask(icons, counter, "Mafia", "Get a job in Criminal for $1000 or more", "", sectionTasks::crime,
             typeTask::getJobCrime_profit1000, 10000, "points_criminal", 6, 0, false);
    fillTask(icons, counter, "Crime Boss", "Get a job in Criminal for $2000 or more", "", sectionTasks::crime,
             typeTask::getJobCrime_profit2000, 75000, "points_criminal", 9, 0, false);
    // The last job goal switches its reward to points_popularity.
    fillTask(icons, counter, "The Godfather", "Get a job in Criminal for $6000 or more", "", sectionTasks::crime,
             typeTask::getJobCrime_profit6000, 150000, "points_popularity", 10, 0, false);
    // The points_criminal paid by this section's job and robbery rows add up to 29, so task
    // rewards alone do not reach the 50 asked for here.
    fillTask(icons, counter, "Bad boy", "Get 50 Criminal points", "", sectionTasks::crime,
             typeTask::pointsCriminal_50, 7500, "", 0, 0, false);
    fillTask(icons, counter, "Bandit", "Get 200 Criminal points", "", sectionTasks::crime,
             typeTask::pointsCriminal_200, 20000, "points_popularity", 1, 0, false);
    fillTask(icons, counter, "Criminal authority", "Get 500 Criminal points", "", sectionTasks::crime,
             typeTask::pointsCriminal_500, 100000, "points_popularity", 3, 0, false);
    // The robbery rows reward points_criminal with 1, 3 and 6, matching the first three steps of
    // the job rewards.
    fillTask(icons, counter, "Beginner Robber", "Complete 5 robberies (events)", "", sectionTasks::crime,
             typeTask::extraWorkCriminal_5, 1000, "points_criminal", 1, 5, false);
    fillTask(icons, counter, "A seasoned Robber", "Complete 20 robberies (events)", "", sectionTasks::crime,
             typeTask::extraWorkCriminal_20, 5000, "points_criminal", 3, 20, false);
    fillTask(icons, counter, "Professional Robber", "Complete 50 robberies (events)", "", sectionTasks::crime,
             typeTask::extraWorkCriminal_50, 25000, "points_criminal", 6, 50, false);
    // Closes the section as task_67.
    fillTask(icons, counter, "Successful career in Criminal", "Complete all the tasks in 'Criminal'", "",
             sectionTasks::crime, typeTask::doneAllTasksCriminal, 500000, "points_popularity", 10, 0, false);
    // Sport.
    fillTask(icons, counter, "Instructor", "Get the 1st job in a sport career", "", sectionTasks::sport,
             typeTask::getJobSport_profit110, 250, "", 0, 0, false);
    fillTask(icons, counter, "Sparring partner", "Get a job in Sport career for $300 or more", "",
             sectionTasks::sport, typeTask::getJobSport_profit300, 3000, "points_sport", 2, 0, false);
    // The points id is a plain string spelled points_strenght. The compiler cannot notice a row
    // that spells it otherwise, so it has to stay identical wherever the same points are meant.
    fillTask(icons, counter, "Wrestler", "Get a job in Sport career for $790 or more", "", sectionTasks::sport,
             typeTask::getJobSport_profit790, 7500, "points_strenght", 3, 0, false);
    fillTask(icons, counter, "Quarterback", "Get a job in Sport career for $1400 or more", "",
             sectionTasks::sport, typeTask::getJobSport_profit1400, 15000, "points_strenght", 5, 0, false);
    // The career section has a task of the same name, so a name does not identify a task; the id
    // and the goal type do.
    fillTask(icons, counter, "Professional", "Get a job in Sport career for $5000 or more", "",
             sectionTasks::sport, typeTask::getJobSport_profit5000, 35000, "points_strenght", 10, 0, false);
    fillTask(icons, counter, "World-class", "Get a job in Sport career for $8900 or more", "",
             sectionTasks::sport, typeTask::getJobSport_profit8900, 100000, "points_popularity", 10, 0, false);
    // The three sport-points goals reward popularity, not more sport points.
    fillTask(icons, counter, "Beginner Sportsman", "Get 100 Sport points", "", sectionTasks::sport,
             typeTask::pointsSport_100, 5000, "points_popularity", 2, 0, false);
    fillTask(icons, counter, "Experienced athlete", "Get 250 Sport points", "", sectionTasks::sport,
             typeTask::pointsSport_250, 15000, "points_popularity", 5, 0, false);
    fillTask(icons, counter, "Professional Sportsman", "Get 500 Sport points", "", sectionTasks::sport,
             typeTask::pointsSport_500, 50000, "points_popularity", 10, 0, false);
    // Strength goals pay points_sport, 5 here and 15 in the next row, while three job goals above
    // pay points_strenght. Progress on one side thus feeds the other.
    fillTask(icons, counter, "Strong guy", "Get 100 Strenght points", "", sectionTasks::sport,
             typeTask::pointsStrenght_100, 10000, "points_sport", 5, 0, false);
    fillTask(icons, counter, "Athlete", "Get 300 Strenght points", "", sectionTasks::sport,
             typeTask::pointsStrenght_300, 30000, "points_sport", 15, 0, false);
    fillTask(icons, counter, "The Path to Mastery", "Complete 5 master classes (events)", "",
             sectionTasks::sport, typeTask::extraWorkSport_5, 1000, "points_sport", 2, 5, false);
    fillTask(icons, counter, "Candidate Master of Sports", "Complete 20 master classes (events)", "",
             sectionTasks::sport, typeTask::extraWorkSport_20, 5000, "points_sport", 5, 20, false);
    fillTask(icons, counter, "Master of Sports", "Complete 50 master classes (events)", "", sectionTasks::sport,
             typeTask::extraWorkSport_50, 25000, "points_popularity", 10, 50, false);
    // Closes the section as task_82.
    fillTask(icons, counter, "Successful career in Sport", "Complete all the tasks in 'Sport'", "",
             sectionTasks::sport, typeTask::doneAllTasksSport, 300000, "points_popularity", 10, 0, false);
    // Business.
    fillTask(icons, counter, "First business", "Buy any 1st company", "", sectionTasks::business,
             typeTask::buyBusiness_1, 1000, "points_business", 3, 0, false);
    // The number of companies stands only in the goal type and the text, as in the other two
    // purchase rows. The upgrade rows further down do put their number of companies into the
    // counter target.
    fillTask(icons, counter, "Company network", "Buy any 5 companies", "", sectionTasks::business,
             typeTask::buyBusiness_5, 15000, "points_business", 6, 0, false);
    fillTask(icons, counter, "Global Corporation", "Buy any 10 companies", "", sectionTasks::business,
             typeTask::buyBusiness_10, 90000, "points_business", 9, 0, false);
    fillTask(icons, counter, "Beginner Businessman", "Get 50 Business points", "", sectionTasks::business,
             typeTask::pointsBusiness_50, 5000, "", 0, 0, false);
    fillTask(icons, counter, "Experienced businessman", "Get 250 Business points", "", sectionTasks::business,
             typeTask::pointsBusiness_250, 50000, "points_popularity", 2, 0, false);
    fillTask(icons, counter, "True Businessman", "Get 500 Business points", "", sectionTasks::business,
             typeTask::pointsBusiness_500, 125000, "points_popularity", 5, 0, false);
    fillTask(icons, counter, "Businessman from God", "Get 1000 Business points", "", sectionTasks::business,
             typeTask::pointsBusiness_1000, 1000000, "points_popularity", 10, 0, false);
    // The transaction rows step through 10, 30 and 100, while their point rewards rise only from 1
    // to 3.
    fillTask(icons, counter, "Beginner Trader", "Complete 10 stock transactions after the news (events)", "",
             sectionTasks::business, typeTask::executeNewsEvents_10, 500, "points_business", 1, 10, false);
    fillTask(icons, counter, "Experienced Trader", "Complete 30 stock transactions after the news (events)", "",
             sectionTasks::business, typeTask::executeNewsEvents_30, 1000, "points_business", 2, 30, false);
    fillTask(icons, counter, "Professional Trader", "Complete 100 stock transactions after the news (events)",
             "", sectionTasks::business, typeTask::executeNewsEvents_100, 5000, "points_business", 3, 100, false);
    // Level 5 and the maximum level are separate goal types, each with a row for one company and a
    // row for three.
    fillTask(icons, counter, "Beginner Manager", "Upgrade 1 company to level 5", "", sectionTasks::business,
             typeTask::upgradeLevel5Business_1, 0, "points_business", 2, 1, false);
    fillTask(icons, counter, "Experienced Manager", "Upgrade 3 companies to level 5", "", sectionTasks::business,
             typeTask::upgradeLevel5Business_3, 0, "points_business", 6, 3, false);
    fillTask(icons, counter, "Max Level", "Upgrade 1 company to max level", "", sectionTasks::business,
             typeTask::maxUpgradeBusiness_1, 0, "points_business", 3, 1, false);
    fillTask(icons, counter, "Professional Manager", "Upgrade 3 companies to max level", "",
             sectionTasks::business, typeTask::maxUpgradeBusiness_3, 0, "points_business", 9, 3, false);
    fillTask(icons, counter, "Begineer briber", "Pay 5 bribes to audits or bandits", "", sectionTasks::business,
             typeTask::payBribes_5, 0, "points_business", 2, 5, false);
    fillTask(icons, counter, "Experienced briber", "Pay 20 bribes to audits or bandits", "",
             sectionTasks::business, typeTask::payBribes_20, 0, "points_business", 6, 20, false);
    // The row holds no company id. Which company counts is left to the goal type.
    fillTask(icons, counter, "The best company", "Buy an oil company", "", sectionTasks::business,
             typeTask::buyBestBusiness, 0, "points_popularity", 10, 0, false);
    // Here the counter target is a sum of money, 10000, not a number of purchases.
    fillTask(icons, counter, "Buy Stocks - Level 1", "Buy stocks worth $10000 or more", "",
             sectionTasks::business, typeTask::buyStocksSumm_10000, 0, "points_business", 1, 10000, false);
    fillTask(icons, counter, "Buy Stocks - Level 2", "Buy stocks worth $250000 or more", "",
             sectionTasks::business, typeTask::buyStocksSumm_250000, 0, "points_business", 3, 250000, false);
    fillTask(icons, counter, "Buy Stocks - Level 3", "Buy stocks worth $1000000 or more", "",
             sectionTasks::business, typeTask::buyStocksSumm_1000000, 0, "points_business", 6, 1000000, false);
    // The largest counter target in the table. 100000000 fits an int32_t, whose limit is
    // 2147483647, but a further step to ten billion would not.
    fillTask(icons, counter, "Buy Stocks - Level 4", "Buy stocks worth $100000000 or more", "",
             sectionTasks::business, typeTask::buyStocksSumm_100000000, 0, "points_business", 12, 100000000, false);
    // The selling rows mirror the buying rows in sums and rewards, 1, 3, 6 and 12 points_business.
    // A change of balance on one side leaves them uneven until the other side follows.
    fillTask(icons, counter, "Sell Stocks - Level 1", "Sell stocks worth $10000 or more", "",
             sectionTasks::business, typeTask::sellStocksSumm_10000, 0, "points_business", 1, 10000, false);
    fillTask(icons, counter, "Sell Stocks - Level 2", "Sell stocks worth $250000 or more", "",
             sectionTasks::business, typeTask::sellStocksSumm_250000, 0, "points_business", 3, 250000, false);
    fillTask(icons, counter, "Sell Stocks - Level 3", "Sell stocks worth $1000000 or more", "",
             sectionTasks::business, typeTask::sellStocksSumm_1000000, 0, "points_business", 6, 1000000, false);
    fillTask(icons, counter, "Sell Stocks - Level 4", "Sell stocks worth $100000000 or more", "",
             sectionTasks::business, typeTask::sellStocksSumm_100000000, 0, "points_business", 12, 100000000, false);
    // Closes the largest section, with 26 tasks. An icon list needs at least 26 entries to give
    // each section distinct icons. This closing task pays 25 points_popularity, where the other
    // six pay 10.
    fillTask(icons, counter, "Successful way in Business", "Complete all the tasks in 'Business'", "",
             sectionTasks::business, typeTask::doneAllTasksBusiness, 5000000, "points_popularity", 25, 0, false);
    // Life.
    fillTask(icons, counter, "Watch 5 any ads", "Watch 5 any video ads for a reward", "", sectionTasks::life,
             typeTask::watchAdsAny_5, 1000, "points_charm", 1, 5, false);
    // The first step of this pair rewards points_charm and the second points_popularity, so the
    // reward id can change between steps as well as the amount.
    fillTask(icons, counter, "Watch 15 any ads", "Watch 15 any video ads for a reward", "", sectionTasks::life,
             typeTask::watchAdsAny_15, 3000, "points_popularity", 3, 15, false);
    fillTask(icons, counter, "Beginner racer", "Win 5 races in events", "", sectionTasks::life,
             typeTask::winRaces_5, 0, "points_popularity", 2, 5, false);
    fillTask(icons, counter, "Good racer", "Win 15 races in events", "", sectionTasks::life,
             typeTask::winRaces_15, 5000, "points_popularity", 4, 15, false);
    fillTask(icons, counter, "Professional racer", "Win 50 races in events", "", sectionTasks::life,
             typeTask::winRaces_50, 15000, "points_popularity", 8, 50, false);
    // A target of 10 with no points reward: the counter and the reward fields are independent of
    // each other.
    fillTask(icons, counter, "Beginner activist", "Execute 10 of any city events", "", sectionTasks::life,
             typeTask::executeCityEvents_10, 1000, "", 0, 10, false);
    fillTask(icons, counter, "City activist", "Execute 50 of any city events", "", sectionTasks::life,
             typeTask::executeCityEvents_50, 5000, "points_popularity", 2, 50, false);
    fillTask(icons, counter, "Urban legend", "Execute 150 of any city events", "", sectionTasks::life,
             typeTask::executeCityEvents_150, 15000, "points_popularity", 8, 150, false);
    // Counts Looks of any kind, in steps of 25 and 50, and pays points only.
    fillTask(icons, counter, "Fashion guy", "Buy 25 any Looks", "", sectionTasks::life,
             typeTask::buyAnyClothes_25, 0, "points_charm", 4, 25, false);
    fillTask(icons, counter, "Butik Storm", "Buy 50 any Looks", "", sectionTasks::life,
             typeTask::buyAnyClothes_50, 0, "points_charm", 8, 50, false);
    fillTask(icons, counter, "Beginner Mechanic", "Upgrade to a maximum of 1 car", "", sectionTasks::life,
             typeTask::upgradeFullCar_1, 0, "points_popularity", 1, 1, false);
    fillTask(icons, counter, "Professional Mechanic", "Upgrade to a maximum of 5 cars", "", sectionTasks::life,
             typeTask::upgradeFullCar_5, 0, "points_popularity", 3, 5, false);
    // Collecting cars has no counter target, unlike the two upgrade rows above it, which carry 1
    // and 5.
    fillTask(icons, counter, "First sport car", "Collect 1 sport car", "", sectionTasks::life,
             typeTask::collectSportcars_1, 0, "points_charm", 3, 0, false);
    fillTask(icons, counter, "Dream Garage", "Collect 3 sports cars", "", sectionTasks::life,
             typeTask::collectSportcars_3, 0, "points_popularity", 6, 0, false);
    // The 100 days are not in the target; the goal type and the text are the only places that
    // state them.
    fillTask(icons, counter, "Avid gambler", "Reach 100 days in the game", "", sectionTasks::life,
             typeTask::daysInGame_100, 7500, "", 0, 0, false);
    // The target of 1 stands for the one gift, not for the seven days named in the text.
    fillTask(icons, counter, "Good Gift", "Get a gift on the 7th day", "", sectionTasks::life,
             typeTask::collectGifts7, 5000, "", 0, 1, false);
    // The five balance goals leave the target at 0 and state their sum in the goal type and text,
    // whereas the casino goals below keep theirs in the target.
    fillTask(icons, counter, "First capital", "Make money of $10000 or more", "", sectionTasks::life,
             typeTask::balance_10000, 0, "points_totalWork", 3, 0, false);
    fillTask(icons, counter, "Good money", "Make money of $250000 or more", "", sectionTasks::life,
             typeTask::balance_250000, 0, "points_popularity", 3, 0, false);
    fillTask(icons, counter, "Millionaire", "Make money of $1000000 or more", "", sectionTasks::life,
             typeTask::balance_1000000, 0, "points_popularity", 6, 0, false);
    fillTask(icons, counter, "Rich Man", "Make money of $100000000 or more", "", sectionTasks::life,
             typeTask::balance_100000000, 0, "points_popularity", 9, 0, false);
    fillTask(icons, counter, "Billionaire", "Make money of $1000000000 or more", "", sectionTasks::life,
             typeTask::balance_1000000000, 0, "points_popularity", 12, 0, false);
    // Again a sum of money as the target: 100000 here and 5000000 in the next row.
    fillTask(icons, counter, "Winner", "Win $100000 at the casino", "", sectionTasks::life,
             typeTask::winCasino_100000, 0, "points_popularity", 2, 100000, false);
    fillTask(icons, counter, "Professional player", "Win $5000000 at the casino", "", sectionTasks::life,
             typeTask::winCasino_5000000, 0, "points_popularity", 6, 5000000, false);
    // The last row, task_132. A task added after it leaves the existing ids as they are.
    fillTask(icons, counter, "Successful Life", "Complete all the tasks in 'Life'", "", sectionTasks::life,
             typeTask::doneAllTasksLife, 500000, "points_popularity", 10, 0, false);
    // Handed over once, after the last row, so the player receives the complete table; the company
    // table, by contrast, is passed on after each row. Without a player the tasks stay in
    // dict_Tasks only.
    if (myPlayer) myPlayer->takeTasks(dict_Tasks);  // the new game's player takes this very table
}

void DataGame::fillTask(const TaskIconSource* icons, int32_t& counter, const std::string& nameTask,
                        const std::string& infoTask, const std::string& /*idIcon*/, sectionTasks section, typeTask type,
                        double moneyBonus, const std::string& idPoints_1, int32_t countPoints_1, int32_t countNeed,
                        bool /*addNew*/) {
    auto task = std::make_shared<Task>();
    task->id = "task_" + std::to_string(counter);
    // Drawn before the task enters the table, so the draw sees the icons of the earlier rows and
    // not this task's unset one.
    task->indexIcon = getRandomIndexIconTask(icons, section);
    // Task texts are shown as written; they do not pass the localisation hook.
    task->nameTask = nameTask;
    task->infoTask = infoTask;
    task->section = section;
    task->type = type;
    task->moneyBonus = moneyBonus;
    // An empty id goes with 0 points and means no points reward. The first row, for example, pays
    // 150 and leaves both out.
    task->idPoints_1 = idPoints_1;
    task->countPoints_1 = countPoints_1;
    task->countNeed = countNeed;
    // The id is dereferenced here, which relies on its having been set at the top of this method.
    dict_Tasks.set(*task->id, task);
    // Moves on only after the id has been used, so the next call gets the next number without the
    // caller counting.
    ++counter;
}

// A uniform draw among the icon indices no task of the section holds yet, so
// icons stay unique within a section. A list shorter than the section cannot
// keep that: the rest reuse random indices rather than wait for a free one.
int32_t DataGame::getRandomIndexIconTask(const TaskIconSource* icons, sectionTasks section) {
    // A missing source counts as an empty list, and both end in icon 0.
    const int32_t count = icons ? icons->taskIconCount() : 0;
    if (count <= 0) {
        // This flag is shared with the warning further down, so one table build logs at most one
        // of the two messages.
        if (!iconShortageLogged) {
            plat::Log::warning("Task icons: the list is empty; every task shows icon 0");
            iconShortageLogged = true;
        }
        return 0;
    }
    std::vector<bool> used(static_cast<size_t>(count), false);
    // Reads the table built so far, which is why rows must be added one by one. Icons held by
    // other sections are not marked, so two sections may show the same icon.
    for (const auto& [id, task] : dict_Tasks) {
        // The range test protects the write below: an index outside the icon list would reach
        // beyond the vector.
        if (task && task->section == section && task->indexIcon >= 0 && task->indexIcon < count)
            used[static_cast<size_t>(task->indexIcon)] = true;
    }
    // With five icons of which 0 and 3 are taken, this becomes 1, 2, 4. The draw then picks a
    // position in this list, so position 1 gives icon 2.
    std::vector<int32_t> unused;
    for (int32_t i = 0; i < count; ++i)
        if (!used[static_cast<size_t>(i)]) unused.push_back(i);
    auto& random = plat::Random::global();
    // Relies on range leaving out its upper bound; with three entries the drawn position must be
    // 0, 1 or 2.
    if (!unused.empty()) return unused[static_cast<size_t>(random.range(0, static_cast<int32_t>(unused.size())))];
    // Reached when the section has used up the list. With 10 icons the eleventh career task gets
    // here first and logs; later sections that run short stay silent, so the message names only
    // the first one.
    if (!iconShortageLogged) {
        plat::Log::warning("Task icons: " + std::to_string(count) + " icons for more tasks in section " +
                           std::to_string(static_cast<int32_t>(section)) + "; icons repeat within a section");
        iconShortageLogged = true;
    }
    // Draws from the whole list again, so some icons may repeat several times while others are
    // used once.
    return random.range(0, count);
}
