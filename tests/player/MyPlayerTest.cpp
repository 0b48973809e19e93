/*
 * Drives the player object through new games, saves, loads, point changes, speech bubbles and
 * cars, and compares its fields with what the stores and hub recorded. The suites are aliases of
 * one fixture class, so they share the same members: settings, the save store, the hub, the rich
 * list and two homes. Most tests start a new game, change public fields directly, call one method
 * and then read the fields, the written files or the hub's calls. Load tests either reuse the file
 * the player has just written or install a gateway that serves a prepared record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <regex>

#include "PlayerFixture.h"
#include "content/GlobalFunctions.h"
#include "platform/Numbers.h"

using NewPlayer = PlayerFixture;
using PlayerLoad = PlayerFixture;
using PlayerPoints = PlayerFixture;
using PlayerBubble = PlayerFixture;
using PlayerCars = PlayerFixture;

// The name holds a double blank on purpose: the id must lose all blanks (AnnLeeSmith_ and a
// number), while namePlayer keeps the text exactly as typed.
TEST_F(NewPlayer, StartsWithEveryValueOfANewGame) {
    // Both settings must be written before the new game starts, because the first look takes its
    // skin and head from them.
    settings->setString("skinId", "TCP_Male_Skin_3");
    settings->setString("headId", "TCP_Male_Head_2");
    makeNewPlayer("Ann Lee  Smith");

    EXPECT_EQ(player->balance, 1000);
    EXPECT_EQ(player->energy, 40);
    EXPECT_EQ(player->emotions, 70);
    EXPECT_EQ(player->food, 30);
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(player->day, 1);
    EXPECT_EQ(player->dayWeek, 1);
    EXPECT_EQ(player->coefPoints, 1);
    EXPECT_EQ(player->currentDayGift, 1);
    EXPECT_EQ(player->sex, sex::male);
    // Both counts are pinned to the content tables. The load tests expect the same 132 tasks and
    // 52 companies, so new content means changing them together.
    EXPECT_EQ(player->tasks.size(), 132u);
    EXPECT_EQ(player->companies.size(), 52u);
    EXPECT_EQ(player->currentBuildID, "build_apartments_1");
    EXPECT_EQ(player->currentDistrictID, "district_1");
    // currentBuild holds the place's game object while apartments holds the place itself, so the
    // two checks together show that both lead to the same flat.
    EXPECT_EQ(player->currentBuild, startFlat->gameObject());
    ASSERT_EQ(player->apartments.size(), 1u);
    EXPECT_EQ(player->apartments.get("build_apartments_1"), startFlat);
    // A fatal check, since the next line reads through jobData. A new player has a job record from
    // the start, only with an empty id.
    ASSERT_TRUE(player->bankData && player->jobData);
    EXPECT_TRUE(player->jobData->id.empty());

    // The rich-list id: the name without blanks, "_" and 100..998, kept in the settings too.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(player->namePlayerID, m, std::regex("AnnLeeSmith_([0-9]{3})")));
    // The match guarantees exactly three digits, so the conversion cannot throw. The pattern alone
    // would also let 000 to 099 and 999 through, which is why the range is checked separately.
    int n = std::stoi(m[1]);
    EXPECT_GE(n, 100);
    EXPECT_LE(n, 998);
    EXPECT_EQ(settings->getString("namePlayerID"), player->namePlayerID);
    EXPECT_EQ(player->namePlayer, "Ann Lee  Smith");

    // The first look is worn and the hair keys are written.
    ASSERT_EQ(player->clothes.size(), 1u);
    const structClothesPlayer& look = player->clothes.at(player->idLook);
    // The key of a look ends in a random part, so only its prefix can be compared; the look itself
    // is reached through idLook.
    EXPECT_EQ(player->idLook.rfind("Set_8_", 0), 0u);
    EXPECT_EQ(look.idMainSet, "Set_8");
    ASSERT_TRUE(look.list_extraSets);
    EXPECT_EQ(look.list_extraSets->get("ExtraSet_1"), "TCP_Male_Item_1_2");
    EXPECT_EQ(look.list_extraSets->get("ExtraSet_2"), "TCP_Male_Item_4");
    EXPECT_EQ(look.list_extraSets->get("ExtraSet_3"), "TCP_Male_Item_2");
    EXPECT_EQ(look.idSkin, "TCP_Male_Skin_3");
    EXPECT_EQ(look.idHead, "TCP_Male_Head_2");
    EXPECT_EQ(look.price, 10);
    EXPECT_EQ(look.points_charm, 0);
    EXPECT_EQ(settings->getString("idHairstyle"), "TCP_Male_Hairstyle_02B");
    EXPECT_EQ(settings->getString("idBeard"), "TCP_Male_Beard_02B");

    // This key is what later makes loadFirstData continue a game instead of starting one.
    EXPECT_EQ(settings->getInt("firstLaunch"), 1);
    EXPECT_TRUE(settings->hasKey("CompleteAllTargets_3"));
    EXPECT_TRUE(hub.firstLaunchGame());
    EXPECT_TRUE(save->has("player.fun"));
    // A new game writes the main file only. The reserve file appears when saveData is called with
    // true.
    EXPECT_FALSE(save->has("playerReserve.fun"));
}

// Leaves traces in plain fields, maps, lists and the file, then starts again: nothing from the
// first game may leak into the second.
TEST_F(NewPlayer, ANewGameAfterPlayStartsFromTheSameValues) {
    makeNewPlayer();
    player->balance = 5;
    player->points_sport = 9;
    player->coefPoints = 4;
    player->getGiftToday = true;
    player->actions_limit.set("x", std::make_shared<ActionMyPlayer>());
    player->list_events.push_back(std::make_shared<CityEvent>());
    player->currentNumberStoryTask = 3;
    player->apartments.set("build_house_2", secondHome);
    // The changed state is saved too, so a second new game that read the old file back would show
    // balance 5 instead of 1000.
    player->saveData(false);

    makeNewPlayer("Bo");
    EXPECT_EQ(player->balance, 1000);
    EXPECT_EQ(player->points_sport, 0);
    EXPECT_EQ(player->coefPoints, 1);
    EXPECT_FALSE(player->getGiftToday);
    EXPECT_TRUE(player->actions_limit.empty());
    EXPECT_TRUE(player->list_events.empty());
    EXPECT_EQ(player->currentNumberStoryTask, 0);
    EXPECT_EQ(player->apartments.keys(), std::vector<std::string>{"build_apartments_1"});
    EXPECT_EQ(player->namePlayer, "Bo");
}

TEST_F(PlayerLoad, ContinueRestoresTheSavedPlayer) {
    makeNewPlayer();
    // Starts from 1000, so the saved balance is 1250. The fields set directly below reach the file
    // only through the explicit saveData call.
    player->updateBalance(250, false);
    player->points_IT = 12;
    player->apartments.set("build_house_2", secondHome);
    // Only the id is changed, not currentBuild. The load has to find the game object from the
    // saved id, which the check on currentBuild proves.
    player->currentBuildID = "build_house_2";
    player->saveData(false);
    const std::string id = player->namePlayerID;
    // Changes after the last save are lost, as with the file.
    player->balance = 1;
    player->points_IT = 0;

    player->loadFirstData();
    EXPECT_EQ(player->balance, 1250);
    EXPECT_EQ(player->points_IT, 12);
    EXPECT_EQ(player->namePlayerID, id);
    EXPECT_EQ(player->tasks.size(), 132u);
    // The keys are compared in order: the start flat first, then the home added later.
    EXPECT_EQ(player->apartments.keys(), (std::vector<std::string>{"build_apartments_1", "build_house_2"}));
    EXPECT_EQ(player->currentBuild, secondHome->gameObject());
    EXPECT_FALSE(hub.firstLaunchGame());
    // The camera must be sent to the saved home exactly once, not first to the start flat's
    // successor and then again.
    EXPECT_EQ(hub.count("camera:build_house_2"), 1);
}

TEST_F(PlayerLoad, AContinuedGameWhoseFileIsGoneStartsAsANewGame) {
    // Marks the game as already launched without any save file behind it, so the continue path is
    // taken and finds nothing to read.
    settings->setInt("firstLaunch", 1);
    settings->setString("namePlayer", "Cy");
    // A value no new game has; if the fallback skipped the reset, 77 would survive.
    player->balance = 77;
    player->loadFirstData();
    EXPECT_TRUE(plat::Log::contains("Save file not found"));
    EXPECT_EQ(player->balance, 1000);
    EXPECT_EQ(player->tasks.size(), 132u);
    EXPECT_TRUE(save->has("player.fun"));
}

TEST_F(PlayerLoad, SavedHomesMissingFromTheCityKeepTheStartFlat) {
    makeNewPlayer();
    // A save from a city whose homes are gone.
    SavedPlayer gone = *save->file("player.fun");
    gone.apartments = {"build_villa_9"};
    gone.currentBuildID = "build_villa_9";
    auto fixed = std::make_shared<FixedSaveGateway>();
    fixed->record = gone;
    // From here on reads and writes go to the fixed gateway, so the writes are checked on it and
    // no longer on the fixture's store.
    SaveGateway::install(fixed);

    player->loadFirstData();
    EXPECT_TRUE(plat::Log::contains("Saved home 'build_villa_9' is not a place of this city"));
    EXPECT_EQ(player->apartments.keys(), std::vector<std::string>{"build_apartments_1"});
    // The log is cleared so that the next check speaks only of the save made by updateBalance.
    plat::Log::clear();
    player->updateBalance(1, false);
    EXPECT_FALSE(plat::Log::contains("Not save! Data is NULL!"));
    // One entry in all: the money change wrote it, so the load itself wrote nothing.
    EXPECT_EQ(fixed->writes(), std::vector<std::string>{"player.fun"});
}

TEST_F(PlayerLoad, AMissingStartFlatAddsNoEmptyHomeAndSavesAreRefused) {
    plat::destroy(startFlat->gameObject());
    // One scene step lets the destroy take effect before the new game looks for the flat.
    scene.step(0.02f);
    makeNewPlayer();
    EXPECT_TRUE(player->apartments.empty());
    EXPECT_TRUE(plat::Log::contains("The start flat 'build_apartments_1' is missing"));
    EXPECT_TRUE(plat::Log::contains("Not save! Data is NULL!"));
    EXPECT_FALSE(save->has("player.fun"));
    // Reads the balance instead of assuming 1000. A refused save must not undo the change in
    // memory, so the sum still grows by 10.
    const double before = player->balance;
    player->updateBalance(10, false);
    EXPECT_EQ(player->balance, before + 10);
}

TEST_F(PlayerLoad, ASaveWithoutCompaniesKeepsTheCurrentTable) {
    makeNewPlayer();
    auto fixed = std::make_shared<FixedSaveGateway>();
    // Takes a full record from the live player and blanks two parts of it, so everything else
    // loads normally and only the gaps are tested.
    fixed->record = SavedPlayer::fromPlayer(*player);
    fixed->record.companies = {};
    fixed->record.bankData = nullptr;
    SaveGateway::install(fixed);
    // A copy of the table that shares its company objects. The values are shared pointers, so the
    // later comparison demands the very same objects, not merely equal ones.
    auto companies = player->companies;
    player->loadData();
    EXPECT_EQ(player->companies.size(), 52u);
    EXPECT_EQ(player->companies.values(), companies.values());
    ASSERT_NE(player->bankData, nullptr);  // an absent bank becomes a new account
}

TEST_F(PlayerLoad, MoneyChangesSaveThePlayerFileAlone) {
    makeNewPlayer();
    // Starting the game has already saved and called the hub, so both records are emptied before
    // counting.
    save->clearWrites();
    hub.calls.clear();
    // The second argument asks for the rich-list upload; with false the player file is still saved
    // but the upload count stays where it was.
    player->updateBalance(-1500, true);
    EXPECT_EQ(player->balance, -500);  // no lower bound
    EXPECT_EQ(save->writes(), std::vector<std::string>{"player.fun"});
    EXPECT_EQ(save->file("player.fun")->balance, -500);
    EXPECT_EQ(hub.count("updateBalance"), 2);
    EXPECT_EQ(richList->uploads, 1);

    player->updateBalance(1, false);
    EXPECT_EQ(richList->uploads, 1);
    playerObject->setActive(false);
    player->updateBalance(1, true);
    EXPECT_EQ(richList->uploads, 1);  // no cycle for an inactive player

    // With true the reserve file is written last, after which back() names it.
    player->saveData(true);
    EXPECT_EQ(save->writes().back(), "playerReserve.fun");
}

TEST_F(PlayerPoints, UpdateParametrAddsPointsWritesTheSummaryAndSaves) {
    struct Case {
        const char* id;
        int32_t count;
        bool useCoef;
        // A pointer to member lets one loop check a different field for each row. With null, only
        // the summary line and the save are checked.
        int32_t MyPlayer::*field;  // null: no field changes
        int32_t delta;
        const char* value;
        bool saves;
    };
    // With a multiplier of 3, two charm points become 6 in the field and "+6" in the summary,
    // while cooking adds 2 but still reports "+6". The plus sign is always put in front, hence
    // "+-3" for a loss. Only the rows with a positive count expect a save, even the one whose id
    // changes no field.
    const Case cases[] = {
        {"points_cooking", 2, true, &MyPlayer::points_cooking, 2, "+6", true},  // never multiplied
        {"points_charm", 2, true, &MyPlayer::points_charm, 6, "+6", true},
        {"points_charm", 2, false, &MyPlayer::points_charm, 2, "+2", true},
        {"points_popularity", -1, true, &MyPlayer::points_popularity, -3, "+-3", false},
        {"points_popularity", -1, false, &MyPlayer::points_popularity, -1, "+-1", false},
        {"points_luck", 2, true, nullptr, 0, "+6", true},
        {"points_sport", 0, true, &MyPlayer::points_sport, 0, "+0", false},
    };
    makeNewPlayer();
    player->coefPoints = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.count));
        // A copy of the whole player, so each row is measured as a difference and the rows need no
        // reset between them.
        const MyPlayer before = *player;
        save->clearWrites();
        player->updateParametr(c.id, c.count, false, c.useCoef);
        if (c.field) {
            EXPECT_EQ(player->*(c.field), before.*(c.field) + c.delta);
        }
        // No row names the business points, so a change here would mean that an id had fallen
        // through to the wrong field.
        EXPECT_EQ(player->points_business, before.points_business);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_EQ(player->list_infoEndDay.size(), before.list_infoEndDay.size() + 1);
        const InfoEndDayRow& row = player->list_infoEndDay.back();
        EXPECT_EQ(row.type, typeInfoDay::other);
        EXPECT_EQ(row.title, "Points " + GlobalFunctions::getNameFromID(c.id));
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.colorName, "orange");
        EXPECT_EQ(!save->writes().empty(), c.saves);
    }
}

// A save may carry any multiplier and any points; sums stop at the 32-bit bounds.
TEST_F(PlayerPoints, UpdateParametrSaturatesInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t coef;
        const char* id;
        int32_t MyPlayer::*field;
        int32_t start, count;
        int32_t after;
        const char* value;
    };
    // Two separate limits are at work. For charm the product 2 * 1500000000 passes the bound, so
    // the clamped product shows in both the field and the text. For business the product fits and
    // the text shows it whole, but 2000000000 + 500000000 is clamped in the field. The last row
    // stays in range: 10 + 4 * 3 = 22.
    const Case cases[] = {
        {1500000000, "points_charm", &MyPlayer::points_charm, 0, 2, kMax, "+2147483647"},
        {1500000000, "points_charm", &MyPlayer::points_charm, 0, -2, kMin, "+-2147483648"},
        {1, "points_business", &MyPlayer::points_business, 2000000000, 500000000, kMax, "+500000000"},
        {1, "points_business", &MyPlayer::points_business, -2000000000, -500000000, kMin, "+-500000000"},
        // Cooking adds the plain count; the sum still saturates.
        {1500000000, "points_cooking", &MyPlayer::points_cooking, kMax - 1, 5, kMax, "+2147483647"},
        {3, "points_sport", &MyPlayer::points_sport, 10, 4, 22, "+12"},
    };
    makeNewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " coef " + std::to_string(c.coef) + " count " + std::to_string(c.count));
        player->coefPoints = c.coef;
        // Each row sets its own start value, as several rows use the same field.
        player->*(c.field) = c.start;
        player->updateParametr(c.id, c.count, false, true);
        EXPECT_EQ(player->*(c.field), c.after);
        EXPECT_EQ(player->list_infoEndDay.back().value, c.value);
    }
}

// The bubble says "+2" under a multiplier of 3, unlike the summary line, which would show "+6" for
// the same call.
TEST_F(PlayerPoints, UpdateParametrWithTextSpeaksThePlainCount) {
    makeNewPlayer();
    player->coefPoints = 3;
    player->updateParametr("points_cooking", 2, true, true);
    ASSERT_EQ(player->list_textInfo.size(), 1u);
    const std::string& text = player->textInfo_1;
    EXPECT_NE(text.find(" Cooking +2"), std::string::npos) << text;
    // The opening is one of three phrases, so the test accepts any of them and looks for the fixed
    // part separately.
    EXPECT_TRUE(text.starts_with("Cool, you got points") || text.starts_with("Wow, today is a productive day, you got") ||
                text.starts_with("Great job today, you got"));
    EXPECT_EQ(player->list_textInfo[0].title, "Ann Lee");
}

TEST_F(PlayerBubble, QueueDropsDuplicatesAndPadsEachText) {
    const std::string pad(29, ' ');
    // An empty text is ignored altogether: it is not queued and opens no bubble.
    player->updateTextInfo("", "", true, true, false, false);
    EXPECT_TRUE(player->list_textInfo.empty());

    player->updateTextInfo("Hello", "", true, true, false, false);
    EXPECT_EQ(player->textInfo_1, "Hello" + pad);  // typed at once
    ASSERT_EQ(hub.bubbleTitles.size(), 1u);
    // An empty title is replaced by "Info".
    EXPECT_EQ(hub.bubbleTitles[0], GlobalFunctions::getFormattedString("Info", 60, "D33CE5"));

    // The first call queues the text and the next two are dropped. A text counts as a duplicate
    // when a queued one contains it, even under another title: "Hell" is part of "Hello".
    player->updateTextInfo("Second", "Bob", true, true, false, false);
    player->updateTextInfo("Second", "Bob", true, true, false, false);
    player->updateTextInfo("Hell", "Bob", true, true, false, false);  // held in a waiting text
    ASSERT_EQ(player->list_textInfo.size(), 2u);
    EXPECT_EQ(player->textInfo_1, "Hello" + pad);  // waits its turn
    EXPECT_EQ(hub.bubbleTitles.size(), 1u);

    // Moves on to the queued text and opens a bubble with its own title. The index advances to 1
    // here, and the call after the last text empties the queue and returns the index to 0.
    player->checkAndShowNextText();
    EXPECT_EQ(player->currentIndexText, 1);
    EXPECT_EQ(player->textInfo_1, "Second" + pad);
    ASSERT_EQ(hub.bubbleTitles.size(), 2u);
    EXPECT_EQ(hub.bubbleTitles[1], GlobalFunctions::getFormattedString("Bob", 60, "D33CE5"));

    player->checkAndShowNextText();
    EXPECT_TRUE(player->list_textInfo.empty());
    EXPECT_EQ(player->currentIndexText, 0);
    EXPECT_EQ(player->textInfo_1, "");
}

TEST_F(PlayerCars, CharmAddsTheWornLookAndTheBestCarParkedHere) {
    makeNewPlayer();
    player->points_charm = 4;
    player->clothes.at(player->idLook).points_charm = 5;
    // The cars carry no id, so each call adds a new one. The place is compared as a std::string,
    // which compares the characters and not the pointers.
    auto park = [&](int32_t charm, const char* place) {
        Car c;
        c.points_charm = charm;
        c.petrolMax = 60;
        player->saveCar(c, {}, place == std::string("here") ? startFlat : secondHome);
    };
    park(10, "here");
    park(20, "here");
    park(50, "elsewhere");
    // The first number is the player's own charm. The second is 5 for the look plus 20 for the
    // best car at this home: the 10 is not added, and the 50 is parked elsewhere.
    EXPECT_EQ(player->getCharm(), std::make_tuple(4, 25));

    // An idLook without an entry counts as 0, leaving only the car's 20.
    player->idLook = "missing";
    EXPECT_EQ(player->getCharm(), std::make_tuple(4, 20));
    // The cars are cleared so that the earlier 20 cannot hide the result. The best car is counted
    // from 0 upwards, so a charm of -5 does not lower the total.
    player->cars = {};
    park(-5, "here");
    EXPECT_EQ(player->getCharm(), std::make_tuple(4, 0));
}

TEST_F(PlayerCars, GiftTableHasSevenDays) {
    // Each row is day, money and points; the points are the day less one.
    const std::tuple<int32_t, double, int32_t> rows[] = {{1, 500, 0},  {2, 750, 1},  {3, 1000, 2}, {4, 1500, 3},
                                                         {5, 2000, 4}, {6, 2500, 5}, {7, 3000, 6}};
    for (auto [day, money, points] : rows) EXPECT_EQ(MyPlayer::getDictGiftFromDay(day), std::make_tuple(money, points));
    // The result is optional and is empty on both sides of the range 1 to 7.
    EXPECT_FALSE(MyPlayer::getDictGiftFromDay(0));
    EXPECT_FALSE(MyPlayer::getDictGiftFromDay(8));
}

TEST_F(PlayerCars, TheSameModelBoughtTwiceGivesTwoCarsWithHalfATank) {
    // The model has no id, which makes saveCar treat each purchase as a new car and draw an id for
    // it.
    Car model;
    model.idCar = "Car_1A";
    model.nameCar = "Roadster";
    model.price = 9000;
    model.petrolMax = 50;
    model.points_charm = 7;
    model.speed = 120;
    model.hp = 90;
    model.status = 2;
    model.forSale = true;

    auto a = player->saveCar(model, {1, 2, 3}, startFlat);
    auto b = player->saveCar(model, {4, 5, 6}, secondHome);
    ASSERT_TRUE(a->id && b->id);
    EXPECT_NE(*a->id, *b->id);
    EXPECT_EQ(a->id->rfind("car_", 0), 0u);
    // The keys must also stand in the order of purchase.
    EXPECT_EQ(player->cars.keys(), (std::vector<std::string>{*a->id, *b->id}));
    for (const auto& car : {a, b}) {
        // Half of petrolMax: 50 gives 25.
        EXPECT_EQ(car->petrol, 25);
        EXPECT_EQ(car->idCar, "Car_1A");
        EXPECT_EQ(car->nameCar, "Roadster");
        EXPECT_EQ(car->price, 9000);
        EXPECT_EQ(car->points_charm, 7);
        EXPECT_EQ(car->status, 2);
    }
    EXPECT_EQ(a->idBuild, "build_apartments_1");
    EXPECT_EQ(b->idBuild, "build_house_2");
    EXPECT_EQ(b->pos_y, 5);

    // A car of an owned id is updated in place, its tank left as it is.
    a->petrol = 3;
    // The copy carries the id of the owned car, so saveCar takes the update path; a refill would
    // show as 25 instead of 3.
    Car again = *a;
    again.points_charm = 9;
    auto same = player->saveCar(again, {7, 8, 9}, secondHome);
    // The same object must come back, so pointers taken at the purchase see the new charm and
    // place.
    EXPECT_EQ(same, a);
    EXPECT_EQ(player->cars.size(), 2u);
    EXPECT_EQ(a->points_charm, 9);
    EXPECT_EQ(a->petrol, 3);
    EXPECT_EQ(a->idBuild, "build_house_2");
}

// A fresh id is drawn again while the player holds it: with the generator set
// to draw a held id next, the owned car, look or goods it names must survive.
TEST_F(PlayerCars, AFreshIdNeverRepeatsOneThePlayerHolds) {
    makeNewPlayer();
    Car model;
    model.idCar = "Car_1A";
    model.petrolMax = 50;
    auto goods = [&](const std::string& id) {
        auto g = std::make_shared<HomeGoods>();
        g->id = id;
        g->idGoods = "homeGoods_3";
        player->homeItems[MyPlayer::kStartFlat].push_back(g);
    };
    struct Case {
        const char* what;
        std::string prefix;
        // The functions capture the test's locals by reference, so the table must not outlive this
        // test.
        std::function<void(const std::string&)> hold;
        std::function<std::string()> draw;  // the game's own way of drawing that kind of id
    };
    const Case cases[] = {
        {"an owned car", "car", [&](const std::string& id) { player->cars.set(id, std::make_shared<Car>()); },
         [&] { return player->saveCar(model, {1, 1, 1}, startFlat)->id.value_or(""); }},
        {"a saved look", "Set_8", [&](const std::string& id) { player->clothes.set(id, structClothesPlayer{}); },
         [&] {
             player->save_Clothes("Set_8", {}, "", "", "", "", "", "", "", "", 0, "", "", "", "", 10);
             return player->idLook;
         }},
        {"bought home goods", "homeGoods_3", goods, [&] { return GlobalFunctions::getRandomID("homeGoods_3", player); }},
        {"the rich-list id", "Ann", [&](const std::string& id) { player->namePlayerID = id; },
         [&] { return GlobalFunctions::getRandomID("Ann", player); }},
    };
    uint64_t seed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own seed, from 41 upwards, so the held ids come from different
        // draws.
        plat::Random::global().seed(++seed);
        // Without a player there is nothing to check against, so this shows the id that the seed
        // gives first.
        const std::string next = GlobalFunctions::getRandomID(c.prefix, nullptr);
        c.hold(next);
        // Seeding again comes after hold(), so anything hold() might draw cannot shift the
        // sequence. The game's own draw then meets the held id first and has to try again.
        plat::Random::global().seed(seed);  // the same draw comes up again
        const std::string drawn = c.draw();
        EXPECT_NE(drawn, next);
        EXPECT_EQ(drawn.rfind(c.prefix + "_", 0), 0u) << drawn;
        EXPECT_TRUE(player->holdsId(next)) << "what the held id names stays";
    }
    // One held car and one bought car. The goods and rich-list cases only draw an id and store
    // nothing more.
    EXPECT_EQ(player->cars.size(), 2u);
    EXPECT_EQ(player->clothes.size(), 3u) << "the first look, the held one and the new one";
}

TEST_F(PlayerLoad, ContinueHangsTheSavedCompanyObjectsOnThePlaces) {
    makeNewPlayer();
    ASSERT_FALSE(player->companies.empty());
    auto first = player->companies.entryAt(0).second;
    plat::GameObject* city = scene.createObject("BuildingsActive");
    // The place is named after the company's idBuild and put under the city's root object.
    plat::GameObject* o = scene.createObject(first->idBuild, city);
    Build* place = o->addComponent<Build>();
    place->idBuild = first->idBuild;
    // The place starts with the object from before the load, so the final check fails unless the
    // load replaces it.
    place->Companies = {first};
    player->saveData(false);

    player->loadFirstData();  // Continue: the table is read back as new objects
    auto loaded = player->companies.at(first->id);
    // Shows that the table really was rebuilt; with the old object kept, the check on the place
    // would prove nothing.
    EXPECT_NE(loaded, first);
    ASSERT_FALSE(place->Companies.empty());
    EXPECT_EQ(place->Companies.front(), loaded) << "the place must hold the object that is saved and paid";
}
