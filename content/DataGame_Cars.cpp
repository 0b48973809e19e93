// Car models and the steps of the new-player tutorial.
#include <memory>
#include <string>
#include <utility>

#include "content/DataGame.h"
#include "content/GlobalFunctions.h"

// Columns: model id, name, price, tank, charm, popularity, speed, hp, for
// sale, class. Speed comes before hp here, the other way round in Car.
// Unnamed models are not sold: they drive as traffic, taxis, intro and race cars.
void DataGame::loadCars() {
    // Assigning an empty table first drops the rows of an earlier load, so the calls below make up
    // its whole content.
    dict_Cars = {};
    // Read by the columns above, this car costs 4000, has a tank of 50, no charm or popularity
    // points, speed 100 and 70 hp, is for sale and has class 1, which fillCar stores as status.
    fillCar("Car_1A", "Blue Juke", 4000, 50, 0, 0, 100, 70, true, 1);
    fillCar("Car_1B", "Sport Juke", 5600, 52, 0, 0, 115, 80, true, 1);
    // Apart from Car_4A and Car_4C, the unnamed rows share one set of values: price 0, tank 60, no
    // points, speed 100, 100 hp, not for sale, class 1. They are listed so that a lookup by model
    // id finds a record.
    fillCar("Car_2A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_2B", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_2C", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_2D", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_3A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_3B", "Old Sedan", 3420, 55, 0, 0, 80, 65, true, 1);
    fillCar("Car_3C", "Black Sedan", 4000, 57, 0, 0, 90, 75, true, 1);
    // This row and the next carry points and higher speeds although they are not for sale, so an
    // empty name does not imply the common values.
    fillCar("Car_4A", "", 0, 60, 3, 3, 170, 100, false, 1);
    fillCar("Car_4C", "", 0, 65, 4, 4, 200, 100, false, 1);
    fillCar("Car_4D", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_4E", "", 0, 60, 0, 0, 100, 100, false, 1);
    // Among the cars for sale the class follows the price: class 1 goes up to 34200, class 2 runs
    // from 37680 to 92000 and class 3 starts at 94000. The class is typed by hand, so check it
    // when a price changes.
    fillCar("Car_5A", "Hot rod", 78100, 60, 3, 3, 190, 450, true, 2);
    fillCar("Car_5B", "Hot rod S", 94000, 65, 4, 4, 220, 600, true, 3);
    fillCar("Car_6A", "Mustang", 28000, 60, 1, 1, 150, 220, true, 1);
    fillCar("Car_6B", "Sport Mustang", 38500, 65, 2, 2, 175, 344, true, 2);
    fillCar("Car_6D", "Comfort Sedan A", 25000, 58, 1, 0, 145, 181, true, 1);
    fillCar("Car_6E", "Comfort Sedan B", 25460, 58, 1, 0, 145, 181, true, 1);
    fillCar("Car_6F", "Comfort Sedan C", 24800, 58, 1, 0, 145, 181, true, 1);
    // Rows need not follow id order: this one comes after Car_6F, and Car_7E comes before Car_7D.
    // The table keeps the order of these calls, so moving a row changes where the car appears when
    // the table is walked.
    fillCar("Car_6C", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_7A", "Hatchback Sport", 37680, 55, 2, 2, 155, 198, true, 2);
    fillCar("Car_7B", "Hatchback 3D", 23000, 50, 1, 0, 130, 145, true, 1);
    fillCar("Car_7C", "Hatchback 5D", 34200, 55, 1, 1, 145, 160, true, 1);
    fillCar("Car_7E", "Hatchback Sport SS", 44230, 60, 3, 2, 170, 240, true, 2);
    fillCar("Car_7D", "Pink Hatchback 3D", 25000, 50, 1, 2, 135, 150, true, 1);
    fillCar("Car_7F", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_8A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_8B", "", 0, 60, 0, 0, 100, 100, false, 1);
    // Class goes with price, not performance: this car is class 3 with speed 140 and 280 hp, while
    // Car_5A is class 2 with speed 190 and 450 hp.
    fillCar("Car_8C", "Limousine", 149000, 70, 4, 4, 140, 280, true, 3);
    fillCar("Car_8D", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_8E", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_9A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_10A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_10B", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_10C", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_10D", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_11A", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_14A", "Business Sedan", 47400, 60, 3, 3, 170, 251, true, 2);
    fillCar("Car_14B", "Business Sedan S", 52100, 63, 3, 3, 190, 330, true, 2);
    fillCar("Car_14C", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_14D", "Business Hatchback 5D", 50000, 60, 3, 3, 175, 255, true, 2);
    fillCar("Car_14E", "Cabrio", 65000, 60, 3, 3, 190, 300, true, 2);
    fillCar("Car_14G", "Cabrio S", 70500, 63, 3, 4, 205, 340, true, 2);
    fillCar("Car_18A", "Pickup truck", 92000, 70, 3, 3, 170, 400, true, 2);
    fillCar("Car_18B", "Black Jeep", 120000, 70, 4, 4, 180, 420, true, 3);
    fillCar("Car_20A", "Sportcar R", 250000, 60, 5, 5, 200, 550, true, 3);
    fillCar("Car_20B", "Sportcar S", 299000, 62, 5, 5, 215, 620, true, 3);
    fillCar("Car_22A", "Sportcar L", 415000, 65, 6, 6, 225, 650, true, 3);
    fillCar("Car_22B", "Sportcar LS", 471000, 65, 6, 7, 230, 680, true, 3);
    fillCar("Car_22C", "", 0, 60, 0, 0, 100, 100, false, 1);
    fillCar("Car_19A", "Hypercar GT", 1000000, 65, 9, 9, 250, 750, true, 3);
    fillCar("Car_19B", "Hypercar GT-R", 1220000, 65, 10, 10, 260, 820, true, 3);
}

// Neighbouring parameters share a type: price with petrolMax, charm with popularity, speed with
// hp. Swapped arguments therefore compile without complaint, so check a new row against the column
// order.
void DataGame::fillCar(const std::string& id, const std::string& name, double price, double petrolMax,
                       int32_t points_charm, int32_t points_popularity, float speed, float hp, bool forSale,
                       int32_t status) {
    auto car = std::make_shared<Car>();
    car->idCar = id;
    // The record keeps the result of locText, not the text from the row, so a later change in what
    // locText returns reaches the table only when it is loaded again.
    car->nameCar = GlobalFunctions::locText(name);
    car->price = price;
    car->petrolMax = petrolMax;
    car->points_charm = points_charm;
    car->points_popularity = points_popularity;
    car->speed = speed;
    car->hp = hp;
    car->forSale = forSale;
    car->status = status;
    // The key is the same id as idCar, so each model needs an id of its own. The table holds a
    // shared pointer: a change made through it is seen by everyone holding this record.
    dict_Cars.set(id, car);
}

// Columns: step, bonus, object to point at, up to three lines the hero says,
// bubble title, instruction on the current-step button.
void DataGame::loadStoryTasks() {
    // Steps are keyed by number, typed by hand from 1 to 30 without a gap, so a step inserted in
    // the middle means renumbering the ones after it.
    dict_StoryTasks = {};
    // The empty strings hold places: here they are the map object, the second and third lines, and
    // idHuman. The last argument is the title, the instruction for the player.
    fillStoryTask(1, 0, "", "I'm tired of the long road and I want to see what's in the rented apartment.", "", "", "",
                  "Open the building menu.");
    fillStoryTask(2, 0, "",
                  "In the places menu, you can perform various actions and replenish the character's indicators.", "",
                  "", "", "Have some coffee");
    fillStoryTask(3, 0, "", "Great! But I haven't eaten anything all day! I need to find a place where I can eat...",
                  "", "", "", "Open menu");
    fillStoryTask(4, 0, "", "In the menu you can use different apps...", "", "", "", "Open navigation");
    // Neighbouring literals without a comma join into one argument, so a long text can span
    // several source lines. Each piece must keep its trailing space, or two words run together.
    fillStoryTask(5, 0, "",
                  "It shows all the places in the city that you can go to. On the right, you can use the selection for "
                  "convenience!",
                  "", "", "", "Find a cafe");
    fillStoryTask(6, 0, "", "You can go to the chosen place by taxi, on foot or by car, if you have one.", "", "", "",
                  "Go to the place");
    // The 80% is only wording. No argument of the row carries a threshold, so editing the number
    // changes what the player reads and nothing else.
    fillStoryTask(7, 0, "", "Execute any actions to eat and replenish your character's indicators!", "", "", "",
                  "Fill up the food indicator to 80%");
    fillStoryTask(8, 0, "",
                  "I am full of strength and determination! But I won't achieve much without money. I need a job!", "",
                  "", "", "Open app 'Find job' in menu");
    fillStoryTask(9, 0, "",
                  "As you can see, you can work in different lines: career, politics, crime, sports, show business. In "
                  "each line, you need to get special points to get a higher-paying job.",
                  "", "", "", "Find a job and click Get a job");
    fillStoryTask(10, 0, "", "Cool, you got the 1st job! It's time to figure out what's what!", "", "", "",
                  "Open the character menu");
    fillStoryTask(11, 0, "",
                  "Here you can change the Look of the character, see how many points, and also quit your job. If you "
                  "click on the points, you will get information about how to get them in the game!",
                  "", "", "", "Close menu");
    fillStoryTask(12, 0, "",
                  "Great! It's time to make the first money. But first you need to return home! Otherwise, you won't "
                  "be able to rest properly before work.",
                  "", "", "", "Return to a rented apartment");
    fillStoryTask(13, 0, "", "In any case, the day was spent with benefits! It's time to start a new day.", "", "", "",
                  "Click next day in the menu");
    fillStoryTask(14, 0, "",
                  "Now earn your salary! Just collect icons 3 in a row or more. At the bottom, you can use boosters if "
                  "you can't pass the level!",
                  "", "", "", "Complete the game");
    fillStoryTask(15, 0, "",
                  "Excellent result! It's time to raise the mood indicator of the character a little. To do this, open "
                  "the navigation and find the cinema.",
                  "", "", "", "Open navigation, find the cinema and go to place");
    fillStoryTask(16, 0, "", "Now watch any movie.", "", "", "", "Choose an action");
    fillStoryTask(17, 0, "",
                  "If you do not follow the indicators of the character, then he will start to get more tired and may "
                  "soon end up in the hospital!",
                  "", "", "", "Close panel");
    fillStoryTask(18, 0, "",
                  "Every day there are 2-3 events in the city. They are different, company news, racing, entertainment "
                  "and much more.",
                  "", "", "", "Open events in menu");
    fillStoryTask(19, 0, "",
                  "For each completed event, you will receive bonuses, rewards or replenishment of indicators.", "", "",
                  "", "Open event - news");
    fillStoryTask(
        20, 0, "",
        "This is company news. They can be bad or good. This affects the growth of stocks and you need to determine "
        "what type of news to earn extra money on stocks. In this case, this is GOOD news! So they stocks will grow!",
        "", "", "", "Open stock market");
    // The promised rise is text as well; this row sets no price. By the note on
    // Company::stockTrend, a trend of 0 means a random move.
    fillStoryTask(21, 0, "",
                  "Good! Now buy at least 1 stock! The next day, the stocks will rise in price and you will be able to "
                  "sell them!",
                  "", "", "", "Buy stocks");
    // The 50% matches fillCompany, which sets the controlling stake to half of the issued shares,
    // for example 375000 of 750000. Change the two together.
    fillStoryTask(
        22, 0, "",
        "To buy a company, you need to buy a controlling stake in the company - this is 50% of the issued stocks.", "",
        "", "", "Close panel");
    fillStoryTask(23, 0, "",
                  "To get a job in sports, show business or crime, you will need points of attractiveness or strength. "
                  "Find fitness in the navigation.",
                  "", "", "", "Open navigation, find the fitness and go to place");
    fillStoryTask(24, 0, "",
                  "Each exercise gives a certain percentage for attractiveness or strength. As soon as it is 100%, you "
                  "will get 1 point.",
                  "", "", "", "Execute any action in GYM");
    fillStoryTask(25, 0, "",
                  "Excellent! There are still ways to increase attractiveness. You can buy a new look. Find a Butik in "
                  "the navigation and go to it.",
                  "", "", "", "Open navigation, find the Butik and go to place");
    fillStoryTask(26, 0, "", "Update the look until you like it, and then buy it!", "", "", "",
                  "Click next and buy look");
    fillStoryTask(27, 0, "",
                  "Cool, so much better! The look can always be changed in the character menu when you are at home.",
                  "", "", "", "Close panel");
    fillStoryTask(28, 0, "", "Now about the main thing! You have the main tasks in the game!", "", "", "",
                  "Open tasks in menu");
    fillStoryTask(29, 0, "",
                  "There are lines of tasks that need to be completed. For each task you will receive good bonuses!",
                  "", "", "", "Complete any task!");
    // The only step with a bonus. The amount stands twice, as the number 1000 and inside the
    // title, and both have to be edited together.
    fillStoryTask(30, 1000, "",
                  "Cool! Keep up the good work. Complete tasks, upgrade your character, grow in your career, buy "
                  "companies. Become the best in the city. Are you ready?",
                  "", "", "", "Bonus 1000$");
}

// Packs one row into a StoryTask. The three text columns become a list without gaps, while
// pointTaskOnMap and idHuman are stored exactly as given.
void DataGame::fillStoryTask(int32_t number, double bonus, const std::string& pointTaskOnMap, const std::string& text_1,
                             const std::string& text_2, const std::string& text_3, const std::string& idHuman,
                             const std::string& title) {
    auto step = std::make_shared<StoryTask>();
    step->number = number;
    // The loop takes pointers to the parameters, which avoids copying the strings into the list;
    // they stay valid because the arguments outlive the call.
    for (const std::string* text : {&text_1, &text_2, &text_3}) {
        std::string line = GlobalFunctions::locText(*text);
        // The test comes after locText, so a line that turns out empty there is dropped too. With
        // lines one and three filled, textOfTask gets two entries, and an index in it no longer
        // tells the column.
        if (!line.empty()) step->textOfTask.push_back(std::move(line));
    }
    step->moneyBonusForDone = bonus;
    step->namePointTaskOnMap = pointTaskOnMap;
    step->idHuman = idHuman;
    // Like the spoken lines, the title is run through locText once, at load time.
    step->title = GlobalFunctions::locText(title);
    // The key repeats step->number, so a step can be fetched by number and still knows its own.
    dict_StoryTasks.set(number, step);
}
