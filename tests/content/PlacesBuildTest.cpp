// The place component: identity, price scaling, the floating label and the
// company questions.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "content/Build.h"
#include "content/ContentComponents.h"
#include "content/GlobalFunctions.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "player/MyPlayer.h"
#include "tests/content/PlacesTestWorld.h"

namespace {

// Size 30 and the colour must match what the label code uses: red("36000$") gives
// "<size=30><color=#FF727B>36000$</color></size>".
std::string green(const std::string& s) { return GlobalFunctions::getFormattedString(s, 30, "green"); }
std::string red(const std::string& s) { return GlobalFunctions::getFormattedString(s, 30, "red"); }

}  // namespace

// The offered price is 0.8 of the scene price, rounded to a whole number: 3 gives 2.4 and so 2,
// while 1 gives 0.8 and so 1. The 0.625 row lands on exactly 0.5, which goes down to 0.
TEST(PlacesBuild, PurchasePriceIsScaledOncePerPlace) {
    const struct {
        double scene, offered;
    } cases[] = {{125000, 100000}, {62500, 50000}, {1, 1}, {3, 2}, {5, 4}, {10, 8}, {0.625, 0}, {0, 0}};
    for (const auto& c : cases) {
        TestCity city;
        Build* b = city.add("build_house_1", typeBuilds::house, {}, [&](Build& p) { p.priceRealty = c.scene; });
        city.frame();
        // The second frame must change nothing; scaling again would turn 100000 into 80000.
        city.frame();
        EXPECT_EQ(b->priceRealty, c.offered) << "scene price " << c.scene;
    }
}

// The id comes from the name of the game object, not from a field of its own. A level of 0 counts
// as not set and becomes 1, while a level already given is kept.
TEST(PlacesBuild, CreationTakesTheObjectNameAndLevelOneForZero) {
    TestCity city;
    Build* zero = city.add("build_cafe_1", typeBuilds::cafe, {}, [](Build& p) { p.levelBuild = 0; });
    Build* three = city.add("build_cafe_3", typeBuilds::cafe, {}, [](Build& p) { p.levelBuild = 3; });
    EXPECT_EQ(zero->idBuild, "build_cafe_1");
    EXPECT_EQ(zero->levelBuild, 1);
    EXPECT_EQ(three->levelBuild, 3);
    EXPECT_NE(zero->nameOfPlaceText, nullptr);
    EXPECT_EQ(zero->workTimes, nullptr) << "a place without hours has no hours label";
}

// An owned place shows "My" and its name without a price, one for sale adds its price on a second
// line, and one with a company adds the company's name and the visit price. The texts are asked
// for directly with updateText, so no player object is needed in the scene.
TEST(PlacesBuild, LabelTexts) {
    TestCity city;
    TestPlayer player;
    Build* mine = city.add("build_apartments_2", typeBuilds::apartment, {}, [](Build& p) {
        p.nameOfPlace = "Studio";
        p.priceRealty = 25000;
    });
    Build* forSale = city.add("build_apartments_3", typeBuilds::apartment, {}, [](Build& p) {
        p.nameOfPlace = "Flat by the park";
        p.priceRealty = 45000;
    });
    Build* club = city.add("build_nightClub_1", typeBuilds::nightClub, {}, [](Build& p) {
        p.nameOfPlace = "Harbour night club";
        // The label cuts off the decimals and does not round: 49.99 shows as 49$.
        p.priceVisit = 49.99;
    });
    Build* hidden = city.add("build_office_1", typeBuilds::office, {}, [](Build& p) { p.showName = false; });
    // The frame has to run before the labels are compared, because it scales the purchase price:
    // 45000 becomes the 36000 expected below.
    city.frame();
    player.own(mine);
    // Added to the place's own list by hand, since updateText is called here without loading the
    // companies first.
    club->Companies.push_back(player.addCompany("company_2", "build_nightClub_1", "Opera"));

    const struct {
        Build* place;
        std::string text;
    } cases[] = {
        {mine, "My Studio"},
        {forSale, "Flat by the park\n" + red("36000$")},
        {club, "Harbour night club\n" + green("Opera") + " " + red("49$")},
        {hidden, ""},
    };
    for (const auto& c : cases) {
        c.place->updateText(player.view());
        EXPECT_EQ(TestCity::label(c.place), c.text) << c.place->idBuild;
    }

    // Without a home table no purchase price shows.
    player.hasHomeTable = false;
    // The label was already written with a price, so this also proves that a later update removes
    // it.
    forSale->updateText(player.view());
    EXPECT_EQ(TestCity::label(forSale), "Flat by the park");
    forSale->updateText(PlayerHoldings{});
    EXPECT_EQ(TestCity::label(forSale), "") << "no player: the label is cleared";

    // A place without a label child has nothing to write.
    auto bare = plat::GameObject::create("build_bank_1");
    // Built without TestCity::add, so that the object gets no text child.
    auto* bank = bare->addComponent<Build>();
    bank->nameOfPlace = "Bank";
    bank->showName = true;
    city.places->addChild(bare);
    bank->updateText(player.view());
    EXPECT_EQ(bank->nameOfPlaceText, nullptr);
    // The text is worked out separately from being written, so it is available even where there is
    // no label to hold it.
    EXPECT_EQ(bank->labelText(player.view()), "Bank");
}

// The place needs the hub first and the player second; until both are found its label stays empty.
// The frame step keeps looking for the player, then writes the label once and stops.
TEST(PlacesBuild, LabelIsBuiltOnceWhenThePlayerBecomesKnown) {
    TestCity city;
    Build* b = city.add("build_cafe_1", typeBuilds::cafe, {}, [](Build& p) { p.nameOfPlace = "Cafe"; });
    city.frame();
    EXPECT_EQ(TestCity::label(b), "") << "no scene hub yet";
    city.scene.createObject("SceneControl");
    // Called by hand because the place had already started when there was no hub; the frame step
    // alone would not look for it again.
    b->start();  // the hub is looked up before the first frame
    city.frame();
    // The hub is there now but the player object is not, so nothing may be written yet.
    EXPECT_EQ(b->myPlayer, nullptr);
    EXPECT_EQ(TestCity::label(b), "");

    auto* playerObject = city.scene.createObject("MyPlayerObject");
    auto* player = playerObject->addComponent<MyPlayer>();
    city.frame();
    EXPECT_EQ(b->myPlayer, player);
    EXPECT_EQ(TestCity::label(b), "Cafe");
    // Changing the name after the label was built shows whether a later frame writes it again.
    b->nameOfPlace = "Renamed";
    city.frame();
    EXPECT_EQ(TestCity::label(b), "Cafe") << "once the player is known the frame step does nothing";
}

// The places share their look-up of the hub: a place that starts later still
// finds the hub as it is then, not one that is gone, hidden, renamed or another city's.
TEST(PlacesBuild, APlaceFindsTheHubAsItIsWhenItStarts) {
    // Each case makes the first hub unusable in a different way; the change text only labels a
    // failure.
    const struct {
        const char* change;
        std::function<void(TestCity&, plat::GameObject*)> apply;
    } cases[] = {
        {"destroyed", [](TestCity& city, plat::GameObject* old) { plat::destroy(old); city.frame(); }},
        {"hidden", [](TestCity&, plat::GameObject* old) { old->setActive(false); }},
        {"renamed", [](TestCity&, plat::GameObject* old) { old->name = "OldSceneControl"; }},
    };
    for (const auto& c : cases) {
        TestCity city;
        plat::GameObject* first = city.scene.createObject("SceneControl");
        Build* early = city.add("build_cafe_1", typeBuilds::cafe);
        city.frame();
        // The first hub must really have been found, or the change below would prove nothing about
        // a remembered one.
        ASSERT_EQ(early->sceneControlObject, first) << c.change;
        c.apply(city, first);
        // Has the same name as the first, so in the hidden case two objects called SceneControl
        // exist and the active one must win.
        plat::GameObject* second = city.scene.createObject("SceneControl");
        Build* late = city.add("build_bar_1", typeBuilds::bar);
        city.frame();
        EXPECT_EQ(late->sceneControlObject, second) << c.change;
    }
    TestCity city, other;  // another city's places find their own hub
    plat::GameObject* ours = city.scene.createObject("SceneControl");
    plat::GameObject* theirs = other.scene.createObject("SceneControl");
    Build* here = city.add("build_cafe_1", typeBuilds::cafe);
    city.frame();
    // Added after the first city's place has done its look-up, so a hub remembered across cities
    // would be handed to the wrong place here.
    Build* there = other.add("build_cafe_9", typeBuilds::cafe);
    other.frame();
    EXPECT_EQ(here->sceneControlObject, ours);
    EXPECT_EQ(there->sceneControlObject, theirs);
}

// An index past the end, a negative one and index 0 of an empty list all give null, so callers can
// ask without checking the size first.
TEST(PlacesBuild, GetCompanyOutsideTheListIsNone) {
    TestCity city;
    TestPlayer player;
    Build* empty = city.add("build_bar_1", typeBuilds::bar);
    Build* one = city.add("build_bar_2", typeBuilds::bar);
    auto c = player.addCompany("company_13", "build_bar_2", "White elephant");
    one->Companies.push_back(c);
    EXPECT_EQ(empty->getCompany(0), nullptr);
    EXPECT_EQ(one->getCompany(0), c);
    EXPECT_EQ(one->getCompany(1), nullptr);
    EXPECT_EQ(one->getCompany(-1), nullptr);
}

// Control is the myCompany flag alone; holding 1000 shares does not make the place the player's
// business.
TEST(PlacesBuild, MyBusinessNeedsControlNotShares) {
    TestCity city;
    TestPlayer player;
    Build* b = city.add("build_office_1", typeBuilds::office);
    EXPECT_FALSE(b->checkMyBusiness(player.view())) << "empty list";
    auto c = player.addCompany("company_36", "build_office_1", "Omega");
    // The list holds the same shared object as the player's table, so the changes to c below are
    // seen without loading again.
    b->loadCompaniesInBuild(player.view());
    c->myStocks = 1000;
    EXPECT_FALSE(b->checkMyBusiness(player.view()));
    c->myCompany = true;
    EXPECT_TRUE(b->checkMyBusiness(player.view()));
}

// The place compares the job's company id with the companies in its own list, so the answer
// depends on the list being filled from the player's table first.
TEST(PlacesBuild, WorkHereOnlyForTheEmployerOnThisPlace) {
    TestCity city;
    TestPlayer player;
    Build* office = city.add("build_office_2", typeBuilds::office);
    Build* other = city.add("build_office_3", typeBuilds::office);
    player.addCompany("company_37", "build_office_2", "Alpha");
    player.addCompany("company_38", "build_office_3", "Zone");

    player.jobData->name = "Cashier";  // a catalogue job names no company
    EXPECT_FALSE(office->workHere(player.view()));
    EXPECT_EQ(office->Companies.size(), 1u) << "workHere first loads the list";

    player.jobData->idCompany = "company_37";
    EXPECT_TRUE(office->workHere(player.view()));
    // The other place loads company_38 into its list, and that does not match the employer
    // company_37.
    EXPECT_FALSE(other->workHere(player.view()));

    // Only the copy loses its job; its companies are still there, so the false answer comes from
    // the missing job and not from an empty table.
    TestPlayer jobless = player;
    jobless.jobData = nullptr;
    EXPECT_FALSE(office->workHere(jobless.view()));
}

// Companies are picked by building id. The two cinemas have companies with the same name, so
// matching by name would put both in one list.
TEST(PlacesBuild, CompanyListFollowsThePlayersTable) {
    TestCity city;
    TestPlayer player;
    Build* b = city.add("build_cinema_2", typeBuilds::cinema);
    city.add("build_cinema_1", typeBuilds::cinema);
    auto first = player.addCompany("company_16", "build_cinema_2", "Filmland");
    player.addCompany("company_15", "build_cinema_1", "Filmland");

    // An empty PlayerHoldings stands for no player and leaves the list empty without an error.
    b->loadCompaniesInBuild(PlayerHoldings{});
    EXPECT_TRUE(b->Companies.empty()) << "no player: nothing";
    b->loadCompaniesInBuild(player.view());
    ASSERT_EQ(b->Companies.size(), 1u);
    EXPECT_EQ(b->Companies[0], first);

    // A loaded save replaces the table with new objects: the place must hold those.
    TestPlayer loaded;
    // Same id and building but a different object: the place must drop the old pointer, or it
    // would go on showing the shares from before the load.
    auto fromSave = loaded.addCompany("company_16", "build_cinema_2", "Filmland");
    fromSave->myStocks = 570000;
    b->loadCompaniesInBuild(loaded.view());
    // Still one entry, so loading replaces the list and does not append to it.
    ASSERT_EQ(b->Companies.size(), 1u);
    EXPECT_EQ(b->Companies[0], fromSave);
    EXPECT_EQ(b->getCompany(0)->myStocks, 570000);

    // Every place at once, as a load does after replacing the table.
    TestPlayer again;
    auto third = again.addCompany("company_16", "build_cinema_2", "Filmland");
    // The place is not passed in; the call has to reach it by itself from nothing but the new
    // table.
    refillCompaniesInAllPlaces(again.companies);
    EXPECT_EQ(b->getCompany(0), third);
}

TEST(PlacesBuild, SceneDataIsReadAndBadValuesAreLogged) {
    plat::Log::clear();
    // A good place node with two bad values in it: a negative priceRealty and text where
    // levelBuild needs a number. The type is given by name and the size by number, so both ways of
    // reading an enum are covered.
    nlohmann::json node = {
        {"name", "build_apartments_9"},
        {"tag", "Build"},
        {"children",
         {{{"name", "Text_NameOfPlace"}, {"components", {{{"type", "Text"}}}}},
          {{"name", "Text_WorkTimes"}, {"components", {{{"type", "Text"}, {"text", "09:00 - 18:00"}}}}}}},
        {"components",
         {{{"type", "Build"},
           {"nameOfPlace", "Loft"},
           {"typeBuild", "apartment"},
           {"sizeBuild", 2},
           {"rent", true},
           {"priceRent", 150},
           {"priceRealty", -5},
           {"levelBuild", "high"}}}},
    };
    plat::Scene scene;
    // Has to come before the build, which creates components from the type names in the node.
    registerContentComponents(plat::ComponentRegistry::instance());
    auto obj = plat::SceneLoader::build(node);
    ASSERT_NE(obj, nullptr);
    scene.addRoot(obj);
    auto* b = obj->getComponent<Build>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->nameOfPlace, "Loft");
    EXPECT_EQ(b->typeBuild, typeBuilds::apartment);
    // The number 2 in the scene data stands for the middle size.
    EXPECT_EQ(b->sizeBuild, sizeBuilds::middle);
    EXPECT_TRUE(b->rent);
    EXPECT_EQ(b->priceRent, 150);
    EXPECT_EQ(b->priceRealty, 0) << "a negative price is refused";
    // The unreadable level ends up as 1, the same level that a place with 0 gets.
    EXPECT_EQ(b->levelBuild, 1);
    ASSERT_NE(b->workTimes, nullptr);
    EXPECT_EQ(b->workTimes->text, "09:00 - 18:00") << "the hours come with the scene";
    // The message carries the object's name as well as the field, so a bad value can be traced to
    // its place in the scene.
    EXPECT_TRUE(plat::Log::contains("build_apartments_9': bad value of priceRealty"));
    EXPECT_TRUE(plat::Log::contains("build_apartments_9': bad value of levelBuild"));
}
