/*
 * Checks what a trip across the city costs, which ways of travelling are offered, and what
 * arriving changes. The price rules are tested first as plain functions; the fixtures then meet
 * the same prices in the trip dialog, which takes a destination, compares each price with what the
 * player has, and on a move charges energy, money or petrol. The place list is another way in: a
 * tap on a row leads to a trip, a purchase popup, a company screen or nothing, depending on the
 * place. Panels share the player's state and the game mode, so the tests close one before going on
 * to the next.
 */
#include <gtest/gtest.h>

#include "PlaceWorld.h"
#include "city/TravelRules.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/PlaceQueries.h"
#include "platform/Numbers.h"
#include "screens/Popup_YesNo.h"

namespace {

// The inputs sit on halves, where rounding to even differs from rounding up: 3 units are 4.5 m and
// give 4, while 1 unit is 1.5 m and gives 2.
TEST(TravelRulesTest, TripPricesRoundHalvesToEven) {
    // units -> metres: x 1.5, halves to even
    const std::pair<float, int32_t> metres[] = {{10, 15}, {1, 2}, {3, 4}, {100, 150}, {0, 0}};
    for (const auto& [units, m] : metres) EXPECT_EQ(TravelRules::tripMetres({0, 0, 0}, {units, 0, 0}), m) << units;
    // The distance is the straight line: sides of 30 and 40 make 50 units, and 50 * 1.5 is 75.
    EXPECT_EQ(TravelRules::tripMetres({0, 0, 0}, {30, 0, 40}), 75);

    // Walking costs 0.03 energy a metre and a taxi 0.1 a metre, each rounded to a whole number,
    // and a fare below 5 is raised to 5. For 250 m that is 7.5, rounded to 8, and 25.
    struct Row {
        int32_t metres;
        float energy;
        double taxi;
    };
    const Row rows[] = {
        {150, 4, 15},    // 4.5 -> 4
        {250, 8, 25},    // 7.5 -> 8
        {20, 1, 5},      // 0.6 -> 1; 2 -> the minimum fare
        {0, 0, 5},       // standing still still costs the minimum fare
        {1005, 30, 100}, // 100.5 -> 100
        {1015, 30, 102}, // 101.5 -> 102
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TravelRules::walkEnergy(r.metres), r.energy) << r.metres;
        EXPECT_EQ(TravelRules::taxiFare(r.metres), r.taxi) << r.metres;
    }

    // The columns are horsepower, metres and litres. Litres per kilometre are hp / 100, rounded
    // with halves to even and raised to at least 1, so 150 hp over 150 m needs 2 * 0.15 = 0.3. The
    // product is rounded to two decimals: 1.235 becomes 1.24.
    const std::tuple<float, int32_t, float> petrol[] = {
        {150, 150, 0.3f},  // 1.5 -> factor 2
        {40, 1000, 1},     // below 50 hp still one litre a kilometre
        {250, 1000, 2},    // 2.5 -> 2
        {350, 1000, 4},    // 3.5 -> 4
        {100, 1235, 1.24f},
    };
    for (const auto& [hp, m, litres] : petrol) EXPECT_FLOAT_EQ(TravelRules::carPetrol(hp, m), litres) << hp << " " << m;
}

class TravelTest : public PlaceWorld {};

TEST_F(TravelTest, TheDialogPricesTheTripAndDisablesWaysThatCannotBePaid) {
    // 100 units make 150 m, which fixes the prices below: 4.5 rounded to 4 energy for walking, and
    // a fare of 15.
    Build* cafe = placeEastOfPlayer("build_cafe_1", 100);
    // Opened through ui, the dialog takes its destination from this field, so it has to be set
    // first.
    player->choosedBuildOnMap = cafe;
    ui->openPanelMoveActions();
    ASSERT_TRUE(shown("Panel_Moving"));
    EXPECT_EQ(mode(), modeGame::none);  // the dialog leaves the mode alone
    EXPECT_EQ(moving->build, cafe);
    EXPECT_EQ(text(moving->text_nameBuild), cafe->nameOfPlace);
    EXPECT_EQ(text(moving->text_distance), "150m");
    EXPECT_EQ(text(moving->text_energyNeed), "-4");
    EXPECT_EQ(text(moving->text_priceTaxi), "-15$");
    EXPECT_TRUE(interactable(moving->buttonWalk));
    EXPECT_TRUE(interactable(moving->buttonTaxi));
    // No car at all.
    EXPECT_EQ(text(moving->text_currentCar), "Need a car");
    EXPECT_EQ(text(moving->text_carFuelNeed), "0");
    EXPECT_FALSE(interactable(moving->buttonCar));
    EXPECT_FLOAT_EQ(carLayerOpacity(), 0.8f);

    // Exactly enough passes; one short disables.
    player->energy = 4;
    player->balance = 15;
    // The buttons are worked out again here from the new values. The limit is the rounded price,
    // so 4 energy is enough although 150 * 0.03 is 4.5.
    moving->updateInfo();
    EXPECT_TRUE(interactable(moving->buttonWalk));
    EXPECT_TRUE(interactable(moving->buttonTaxi));
    player->energy = 3.9f;
    player->balance = 14.99;
    moving->updateInfo();
    EXPECT_FALSE(interactable(moving->buttonWalk));
    EXPECT_FALSE(interactable(moving->buttonTaxi));
    // A disabled way refused from elsewhere changes nothing.
    moving->moveToBuild(Panel_Moving::walk);
    // The move checks the player's means itself and does not rely on the disabled button: neither
    // the place nor the energy has changed.
    EXPECT_EQ(player->currentBuildID, MyPlayer::kStartFlat);
    EXPECT_FLOAT_EQ(player->energy, 3.9f);

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Moving/Button_Close"));
    EXPECT_FALSE(shown("Panel_Moving"));
    EXPECT_EQ(mode(), modeGame::none);

    // The current place itself: the place panel says so instead.
    player->choosedBuildOnMap = place(MyPlayer::kStartFlat);
    // On this path the current place is caught before the dialog opens. A tap on its row in the
    // place list goes another way and does open a trip of 0 m.
    ui->openPanelMoveActions();
    EXPECT_FALSE(shown("Panel_Moving"));
    EXPECT_TRUE(said("So I am here!"));
}

TEST_F(TravelTest, TheCarOptionDependsOnWhereTheCarsAreParked) {
    Build* cafe = placeEastOfPlayer("build_cafe_1", 100);
    // Parked elsewhere: its name and place, no petrol icon, no way by car.
    giveCar("car_a", "Roadster", 150, 10, "build_bank_1");
    moving->open(cafe);
    EXPECT_EQ(text(moving->text_currentCar), "Roadster");
    EXPECT_EQ(text(moving->text_placeCar), place("build_bank_1")->nameOfPlace);
    EXPECT_EQ(text(moving->text_carFuelNeed), "");
    EXPECT_FALSE(moving->imagePetrol->activeSelf());
    EXPECT_FALSE(interactable(moving->buttonCar));
    // The only car is parked elsewhere, so there is nothing to step to in either direction.
    EXPECT_FALSE(interactable(moving->buttonNextCar));
    EXPECT_FALSE(interactable(moving->buttonBackCar));
    // The cars are read when the dialog opens, so it is closed before two more are given and
    // opened again afterwards.
    moving->closePanelActions();

    // Two cars parked here: the chooser walks between them only.
    giveCar("car_b", "Van", 40, 0.14, MyPlayer::kStartFlat);
    giveCar("car_c", "Coupe", 150, 10, MyPlayer::kStartFlat);
    moving->open(cafe);
    EXPECT_TRUE(moving->canMoveCar);
    // The count takes in all three cars, the Roadster at the bank included, though only the two
    // parked here can be chosen.
    EXPECT_EQ(moving->totalCountCars, 3);
    EXPECT_EQ(text(moving->text_currentCar), "Van");
    EXPECT_EQ(text(moving->text_carFuelNeed), "Need petrol");  // 0.14 l for 0.15 l of road
    EXPECT_FALSE(interactable(moving->buttonCar));
    EXPECT_FLOAT_EQ(carLayerOpacity(), 0.8f);
    // The Roadster was given before the Van, yet the way back stays off because that car is not
    // parked here.
    EXPECT_FALSE(interactable(moving->buttonBackCar));
    EXPECT_TRUE(interactable(moving->buttonNextCar));
    EXPECT_TRUE(moving->imagePetrol->activeSelf());
    EXPECT_EQ(text(moving->text_placeCar), "");

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Moving/Layer_Car/Button_NextCar"));
    EXPECT_EQ(text(moving->text_currentCar), "Coupe");
    // 150 hp needs 2 litres a kilometre, so 0.15 km takes 0.3.
    EXPECT_EQ(text(moving->text_carFuelNeed), "-0.3");
    EXPECT_TRUE(interactable(moving->buttonCar));
    EXPECT_FLOAT_EQ(carLayerOpacity(), 1);
    EXPECT_TRUE(interactable(moving->buttonBackCar));
    EXPECT_FALSE(interactable(moving->buttonNextCar));

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Moving/Layer_Car/Button_Car"));
    const auto coupe = player->cars.get("car_c");
    // The car goes along with the player: its parking place becomes the destination, and 10 - 0.3
    // leaves 9.7 in the tank.
    EXPECT_EQ(coupe->idBuild, std::optional<std::string>("build_cafe_1"));
    EXPECT_DOUBLE_EQ(coupe->petrol, 9.7);
    EXPECT_EQ(player->currentBuildID, "build_cafe_1");
    EXPECT_TRUE(moving->list_cars.empty());  // read again at the next opening
}

TEST_F(TravelTest, ATankOfExactlyTheTripsPetrolMakesTheTrip) {
    Build* cafe = placeEastOfPlayer("build_cafe_1", 100);  // 150 m
    // The first tank is the delicate one. As a float, 0.3 is about 0.30000001, slightly more than
    // the double 0.3, so a direct comparison of the two would refuse a tank that holds exactly
    // enough.
    const std::pair<double, bool> tanks[] = {{0.3, true}, {0.31, true}, {0.29, false}};
    for (const auto& [petrol, goes] : tanks) {
        SCOPED_TRACE(petrol);
        // A pass that made the trip ends at the cafe, so each pass goes back to the flat first;
        // from the cafe the next trip would have no length. The car is also given anew with the
        // petrol of its row.
        standAt(MyPlayer::kStartFlat);
        auto car = giveCar("car_a", "Coupe", 150, petrol, MyPlayer::kStartFlat);  // 0.3 l for the trip
        moving->open(cafe);
        EXPECT_EQ(interactable(moving->buttonCar), goes);
        EXPECT_EQ(text(moving->text_carFuelNeed), goes ? "-0.3" : "Need petrol");
        // Called directly, so the refusal at 0.29 is tested in the move itself and not just in the
        // button.
        moving->moveToBuild(Panel_Moving::ownCar);
        EXPECT_EQ(player->currentBuildID, goes ? "build_cafe_1" : MyPlayer::kStartFlat);
        // In doubles 0.31 - 0.3 is not exactly 0.01, so the expected rest is rounded to cents. A
        // refused trip leaves the tank as it was.
        EXPECT_DOUBLE_EQ(car->petrol, goes ? plat::roundToCents(petrol - 0.3) : petrol);
        // Whether the pass arrived or was refused decides which panel is open, so both are closed
        // before the next one.
        actionsScreen->closePanelActions();
        moving->closePanelActions();
    }
}

TEST_F(TravelTest, WalkingAndTaxiArriveAndOpenThePlace) {
    Build* cafe = placeEastOfPlayer("build_cafe_1", 100);
    // Kept now because arriving changes currentBuild; the taxi ride at the end is checked against
    // it.
    plat::GameObject* flat = player->currentBuild;
    player->choosedBuildOnMap = cafe;
    ui->openPanelMoveActions();
    // Drops the writes made so far, so the check after the walk sees only what the walk itself
    // saved.
    save->clearWrites();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Moving/Button_Walk"));
    EXPECT_FALSE(shown("Panel_Moving"));
    // The walk costs 4, so the player set out with 40.
    EXPECT_FLOAT_EQ(player->energy, 36);
    EXPECT_TRUE(save->writes().empty());  // walking saves nothing by itself
    EXPECT_EQ(player->currentBuild, cafe->gameObject());
    EXPECT_EQ(player->currentBuildID, "build_cafe_1");
    EXPECT_EQ(hub->cameraTargets.back(), "build_cafe_1");
    // The step is searched for in the whole list, so other steps reported on the way do not
    // matter.
    EXPECT_NE(std::find(hub->storySteps.begin(), hub->storySteps.end(), 6), hub->storySteps.end());
    EXPECT_TRUE(shown("Panel_Actions"));  // the cafe opens
    EXPECT_EQ(actionsScreen->build, cafe);
    EXPECT_EQ(mode(), modeGame::openedMenu);
    actionsScreen->closePanelActions();

    // Back home by taxi: the fare is paid and saved.
    player->choosedBuildOnMap = place(MyPlayer::kStartFlat);
    // Read before the ride, because only the difference is checked: the way back is the same 150 m
    // and costs 15 again.
    const double money = player->balance;
    ui->openPanelMoveActions();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Moving/Button_Taxi"));
    EXPECT_DOUBLE_EQ(player->balance, money - 15);
    EXPECT_FALSE(save->writes().empty());
    EXPECT_EQ(player->currentBuild, flat);
    EXPECT_NE(std::find(hub->storySteps.begin(), hub->storySteps.end(), 12), hub->storySteps.end());
}

TEST_F(TravelTest, TheNightTakesThePlayerToHospitalWhateverTheBalance) {
    player->health = 30;
    player->emotions = 50;
    player->balance = 200;
    // Emptied first, so the single entry expected below can only come from the hospital stay.
    player->list_infoEndDay.clear();
    ui->moveToHospital();
    EXPECT_EQ(player->currentBuildID, "build_hospital");
    EXPECT_EQ(player->currentBuild, place("build_hospital")->gameObject());
    EXPECT_FLOAT_EQ(player->health, 100);
    EXPECT_FLOAT_EQ(player->emotions, 30);
    // 200 - 1000: the bill is taken in full and may push the balance below zero, unlike a taxi
    // fare, which is refused when money is short.
    EXPECT_DOUBLE_EQ(player->balance, -800);
    EXPECT_TRUE(said("Your health has dropped a lot, and you have been hospitalized!"));
    ASSERT_EQ(player->list_infoEndDay.size(), 1u);
    EXPECT_EQ(player->list_infoEndDay[0].title, "Hospital");
    EXPECT_EQ(player->list_infoEndDay[0].value, "-1000$");
    EXPECT_EQ(player->list_infoEndDay[0].colorName, "red");
    EXPECT_FALSE(shown("Panel_Actions"));  // the hospital's screen is not opened
    EXPECT_FALSE(shown("Panel_Moving"));
}

class PlaceListTest : public PlaceWorld {
protected:
    // The row of the list showing that place's name; null when it is not listed.
    plat::GameObject* rowOf(const std::string& id) {
        // The match is on the localised name shown in the row, so listed places need different
        // names; the first match wins. The list is read anew on each call, so a row found here
        // belongs to the tab filled last.
        const std::string name = GlobalFunctions::locText(place(id)->nameOfPlace);
        for (plat::GameObject* row : navigation->list_placeObjects)
            if (row->findChild("Text_Name")->getComponent<plat::Text>()->text == name) return row;
        return nullptr;
    }
    // Gives a marker text for a missing row instead of failing, so the same comparison can also
    // prove that a place is absent from a tab. If the row is there, the named child has to exist
    // and carry a Text.
    std::string rowText(const std::string& id, const std::string& child) {
        plat::GameObject* row = rowOf(id);
        return row ? row->findChild(child)->getComponent<plat::Text>()->text : std::string("<not listed>");
    }
    // A failed assert leaves only this helper, not the test that called it: the failure is
    // recorded and the test goes on with its next line.
    void tap(const std::string& id) {
        plat::GameObject* row = rowOf(id);
        ASSERT_TRUE(row) << id;
        ASSERT_TRUE(row->getComponent<plat::Button>()->click()) << id;
    }
};

TEST_F(PlaceListTest, TabsShowWhatEachPlaceIsToThePlayer) {
    ui->openNavigationCity();
    ASSERT_TRUE(shown("Panel_Navigation"));
    EXPECT_EQ(mode(), modeGame::openedMenu);
    // No place has been selected yet; tapping the row of a place other than the current one turns
    // this button on.
    EXPECT_FALSE(interactable(navigation->buttonFindPlace));
    EXPECT_TRUE(navigation->focusObject_0->activeSelf());
    EXPECT_FALSE(hudAt("Panel_Navigation/ScrollRect/Content")->child(0)->activeSelf());  // the template
    // Child 0 of the content is the hidden template, so the names of the real rows count from 1.
    EXPECT_EQ(navigation->list_placeObjects.front()->name, "Place_1");

    EXPECT_EQ(rowText(MyPlayer::kStartFlat, "Text_Right_1"), "You're here!");
    EXPECT_EQ(rowText(MyPlayer::kStartFlat, "Text_NameExtra"), "My realty");
    EXPECT_EQ(rowText("build_house_1", "Text_Name"), "<not listed>");  // for sale: not on tab 0
    Build* cafe = place("build_cafe_1");
    EXPECT_EQ(rowText("build_cafe_1", "Text_Right_1"), plat::numberText(cafe->distanceValue) + "m");

    // The story step that points at a cafe marks its rows.
    player->currentNumberStoryTask = 5;
    // The marks are set while the tab is filled, so the story number has to be in place before
    // this call. Both places checked next must be on tab 5, as the result of rowOf is used at
    // once.
    navigation->updatePlaces(5);
    EXPECT_TRUE(rowOf("build_cafe_1")->findChild("task_effect")->activeSelf());
    EXPECT_FALSE(rowOf("build_fastfood_1")->findChild("task_effect")->activeSelf());
    EXPECT_FALSE(navigation->focusObject_0->activeSelf());
    EXPECT_TRUE(navigation->focusObject_5->activeSelf());

    Build* house = place("build_house_1");
    // This tab holds homes for sale: the house that was missing from tab 0 appears, and the flat
    // the player already has does not.
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Navigation/Tabs/Tab_3"));
    EXPECT_EQ(rowText("build_house_1", "Text_NameExtra"), "Free area " + plat::numberText(house->maxFreeAreaM2) + "m2");
    EXPECT_EQ(rowText("build_house_1", "Text_Right_1"), plat::numberText(house->priceRealty) + "$");
    EXPECT_EQ(rowText("build_house_1", "Text_Right_2"), "Price");
    EXPECT_EQ(rowText(MyPlayer::kStartFlat, "Text_Name"), "<not listed>");

    navigation->updatePlaces(6);
    Build* club = place("build_nightClub_1");
    EXPECT_EQ(rowText("build_nightClub_1", "Text_NameExtra"), "Visit " + plat::numberText(club->priceVisit) + "$");

    navigation->updatePlaces(4);
    ASSERT_FALSE(navigation->list_placeObjects.empty());
    // The test does not fix which place comes first, so it traces the row back to its place. For a
    // place that is not listed rowOf gives null, which cannot equal this row.
    plat::GameObject* first = navigation->list_placeObjects.front();
    Build* withCompany = nullptr;
    for (Build* b : getBuildsInDistrict(player, 4))
        if (rowOf(b->idBuild) == first) withCompany = b;
    ASSERT_TRUE(withCompany && withCompany->getCompany(0));
    EXPECT_EQ(first->findChild("Text_NameExtra")->getComponent<plat::Text>()->text, withCompany->getCompany(0)->name);
    // The price text is checked only for a company with a price above 0; for others the test says
    // nothing about that column.
    if (withCompany->getCompany(0)->priceCompany > 0) {
        EXPECT_EQ(first->findChild("Text_Right_1")->getComponent<plat::Text>()->text,
                  plat::numberText(withCompany->getCompany(0)->priceCompany) + "$");
    }

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Navigation/Button_Close"));
    EXPECT_FALSE(shown("Panel_Navigation"));
    EXPECT_EQ(mode(), modeGame::none);
}

TEST_F(PlaceListTest, TappingARowGlidesThereAndOpensTheTrip) {
    ui->openNavigationCity();
    tap("build_cinema_1");
    Build* cinema = place("build_cinema_1");
    EXPECT_FALSE(shown("Panel_Navigation"));
    EXPECT_EQ(navigation->selectedPlace, cinema);
    EXPECT_EQ(player->choosedBuildOnMap, cinema);
    EXPECT_TRUE(interactable(navigation->buttonFindPlace));
    // The rows outlast the closing of the panel, so the mark on the chosen one can still be read.
    EXPECT_TRUE(rowOf("build_cinema_1")->findChild("ImageFocus")->activeSelf());
    EXPECT_EQ(hub->cameraTargets.back(), "build_cinema_1");
    EXPECT_EQ(hub->storySteps.back(), 5);
    ASSERT_TRUE(shown("Panel_Moving"));
    EXPECT_EQ(moving->build, cinema);
    EXPECT_EQ(mode(), modeGame::openedMenu);  // still the list's mode until the trip or its close
    moving->closePanelActions();

    // The row of the current place: a trip of 0 m.
    ui->openNavigationCity();
    tap(MyPlayer::kStartFlat);
    // Choosing the place where the player already stands turns the find button off again.
    EXPECT_FALSE(interactable(navigation->buttonFindPlace));
    ASSERT_TRUE(shown("Panel_Moving"));
    EXPECT_EQ(text(moving->text_distance), "0m");
    // No distance costs no energy, but the label keeps its minus sign and reads -0. The taxi still
    // asks its minimum fare of 5.
    EXPECT_EQ(text(moving->text_energyNeed), "-0");
    EXPECT_EQ(text(moving->text_priceTaxi), "-5$");
    moving->closePanelActions();

    // Someone else's rented flat opens nothing, and the map takes taps again.
    ui->openNavigationCity();
    tap("build_apartments_6");
    EXPECT_FALSE(shown("Panel_Navigation"));
    EXPECT_FALSE(shown("Panel_Moving"));
    EXPECT_FALSE(shown("Popup_YesNo"));
    EXPECT_EQ(mode(), modeGame::none);

    // An office is no destination: its company screen opens instead of a trip.
    ui->openNavigationCity();
    tap("build_office_1");
    EXPECT_FALSE(shown("Panel_Moving"));
    // Either screen passes, so the test does not depend on which of the two this company gets.
    EXPECT_TRUE(shown("Panel_BuyCompany") || shown("Panel_ControlCompany"));
}

TEST_F(PlaceListTest, AHomeForSaleIsOfferedAndBoughtFromTheList) {
    Build* house = place("build_house_1");
    Build* studio = place("build_apartments_2");
    // One less than the price is the nearest whole amount that must be refused; the purchases
    // further down show that the exact price is accepted.
    player->balance = house->priceRealty - 1;
    ui->openNavigationCity();
    navigation->updatePlaces(3);
    tap("build_house_1");
    // The same component serves each offer in this test, so the pointer stays in use after the
    // popup has closed and opened again.
    auto* popup = hudAt("Popup_YesNo")->getComponent<Popup_YesNo>();
    ASSERT_TRUE(shown("Popup_YesNo"));
    EXPECT_EQ(text(popup->titleInfo), house->nameOfPlace);
    EXPECT_EQ(text(popup->textInfo), "Max free area " + plat::numberText(house->maxFreeAreaM2) + "m2\nPrice " +
                                         plat::numberText(house->priceRealty) + "$");
    EXPECT_FALSE(popup->buttonYes->interactable);  // one dollar short
    popup->noAction();

    // Owning only the start flat: the purchase gives it up.
    player->balance = house->priceRealty + studio->priceRealty;
    // The balance is now the sum of both prices: the first purchase leaves exactly the studio's
    // price, and the second, paid with precisely enough, leaves 0.
    ui->openNavigationCity();
    navigation->updatePlaces(3);
    tap("build_house_1");
    ASSERT_TRUE(popup->buttonYes->interactable);
    ASSERT_TRUE(popup->buttonYes->click());
    EXPECT_DOUBLE_EQ(player->balance, studio->priceRealty);
    // Comparing the whole list of keys shows that the house has come in and that the start flat
    // has gone.
    EXPECT_EQ(player->apartments.keys(), (std::vector<std::string>{"build_house_1"}));
    EXPECT_TRUE(said("Congratulations! You have purchased " + house->nameOfPlace));
    EXPECT_FALSE(shown("Popup_YesNo"));
    EXPECT_FALSE(popup->buttonYes->click());  // hidden: no second purchase

    // A second home keeps the first.
    ui->openNavigationCity();
    navigation->updatePlaces(3);
    tap("build_apartments_2");
    // The tap has opened the popup again with the studio's offer, so the button that refused a
    // click while hidden accepts this one.
    ASSERT_TRUE(popup->buttonYes->click());
    EXPECT_DOUBLE_EQ(player->balance, 0);
    EXPECT_EQ(player->apartments.keys(), (std::vector<std::string>{"build_house_1", "build_apartments_2"}));
}

}  // namespace
