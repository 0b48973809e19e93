// SaveController's entry points on a live player, the saved record built from
// it, and the fixed settings' first-launch hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/DefaultsData.h"
#include "player/SaveController.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Needs nothing beyond the base fixture, whose in-memory gateway lists the files written.
class SaveControllerTest : public PlayerFixture {};

TEST_F(SaveControllerTest, SavesThePlayerOfTheObjectAndTheReserveOnlyWhenAsked) {
    makeNewPlayer();
    // Drops whatever making the player may have saved, so the list holds only the files of the
    // call under test.
    save->clearWrites();
    EXPECT_TRUE(SaveController::saveMyPlayer(playerObject, false));
    EXPECT_EQ(save->writes(), std::vector<std::string>{"player.fun"});
    save->clearWrites();
    EXPECT_TRUE(SaveController::saveMyPlayer(playerObject, true));
    // The order counts too: the main file is written before the reserve.
    EXPECT_EQ(save->writes(), (std::vector<std::string>{"player.fun", "playerReserve.fun"}));
    EXPECT_TRUE(plat::Log::contains("Save Player"));
}

TEST_F(SaveControllerTest, AnObjectWithoutAPlayerIsRefused) {
    makeNewPlayer();
    save->clearWrites();
    plat::GameObject* bare = scene.createObject("NotAPlayer");
    // The cast gives both list elements the same pointer type, without which the loop's type could
    // not be deduced. Both objects are tried with the reserve asked for, and neither file may be
    // written.
    for (plat::GameObject* o : {static_cast<plat::GameObject*>(nullptr), bare}) {
        plat::Log::clear();
        EXPECT_FALSE(SaveController::saveMyPlayer(o, true));
        EXPECT_TRUE(plat::Log::contains("Not save! Data is NULL!"));
    }
    EXPECT_TRUE(save->writes().empty());
}

TEST_F(SaveControllerTest, TheRecordHoldsThePlayersOwnObjects) {
    makeNewPlayer();
    player->apartments.set("build_house_2", secondHome);
    player->list_events.push_back(std::make_shared<CityEvent>());
    // The get() checks below compare addresses, not contents: the record shares these objects with
    // the player, so a later change to one of them shows in both. Apartments are the exception and
    // are reduced to their ids.
    const MyPlayerData d(*player);
    EXPECT_EQ(d.apartments, (std::vector<std::string>{"build_apartments_1", "build_house_2"}));
    EXPECT_EQ(d.companies.keys(), player->companies.keys());
    EXPECT_EQ(d.companies.entryAt(0).second.get(), player->companies.entryAt(0).second.get());
    EXPECT_EQ(d.tasks.entryAt(131).second.get(), player->tasks.entryAt(131).second.get());
    EXPECT_EQ(d.list_events.at(0).get(), player->list_events.at(0).get());
    EXPECT_EQ(d.bankData.get(), player->bankData.get());
    EXPECT_EQ(d.jobData.get(), player->jobData.get());
    EXPECT_FALSE(d.position.has_value());
    EXPECT_TRUE(d.items.empty());
    EXPECT_EQ(d.balance, 1000);
    EXPECT_EQ(d.idLook, player->idLook);
}

// firstLaunchValue holds what the setting was before the call, so it is 0 the first time and 1 the
// second.
TEST_F(SaveControllerTest, FirstLaunchMarksTheSettingsOnce) {
    DefaultsData::firstLaunch();
    EXPECT_EQ(DefaultsData::firstLaunchValue, 0);
    EXPECT_EQ(settings->getInt("firstLaunch"), 1);
    EXPECT_EQ(settings->getInt("day"), 1);
    EXPECT_EQ(settings->getInt("dayWeek"), 1);
    EXPECT_EQ(settings->saveCount(), 1);

    // A value other than 1, so a second reset of the day would be noticed.
    settings->setInt("day", 9);
    DefaultsData::firstLaunch();
    EXPECT_EQ(DefaultsData::firstLaunchValue, 1);
    EXPECT_EQ(settings->getInt("day"), 9);
    EXPECT_EQ(settings->saveCount(), 1);
    // This is static and the fixture's TearDown() does not reset it, so it is put back here for
    // later tests.
    DefaultsData::firstLaunchValue = 0;
}

}  // namespace
