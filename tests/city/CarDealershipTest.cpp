/*
 * Drives the car dealership's panel through its buttons and its own methods, and checks what each
 * step leaves behind. Opening fills a price-ordered list and shows the car at the current index as
 * a preview; the arrows move that index and refresh the buttons. A purchase takes the price from
 * the player's balance, puts a car of its own on a free parking point and saves, while the upload
 * to the rich list waits for the panel to close.
 */
#include <gtest/gtest.h>

#include <set>

#include "CarShowroomWorld.h"
#include "platform/ui/Button.h"
#include "player/MyPlayerData.h"
#include "tests/support/HubAccess.h"

namespace {

// Adds nothing to the shared world; the derived name gives these tests a suite of their own.
class Dealership : public CarShowroomWorld {};

TEST_F(Dealership, OpeningAtTheDealershipShowsTheCheapestCarForSaleWithItsPreview) {
    openDealership(1000);
    EXPECT_TRUE(hudAt("Panel_CarDealership")->activeSelf());
    EXPECT_EQ(dealership->build, place(kDealership));
    EXPECT_EQ(mode(), modeGame::openedMenu);
    // The city camera hands over to the showroom's, and the upper HUD makes room for the panel.
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_TRUE(hub->carDealershipCamera() && hub->carDealershipCamera()->enabled());
    EXPECT_FALSE(testAccess(*ui).UpperUI()->activeSelf());

    EXPECT_EQ(text(dealership->text_NameCar), "Old Sedan");
    EXPECT_EQ(text(dealership->text_Price), "3420$");
    EXPECT_EQ(text(dealership->text_Speed), "80 mhp/h");
    EXPECT_EQ(text(dealership->text_Tank), "55 L");
    EXPECT_EQ(text(dealership->text_Hp), "65 hp");
    EXPECT_EQ(text(dealership->text_Popularity), "0");
    EXPECT_EQ(text(dealership->text_Attractiveness), "0");
    // The preview hangs under positionObject by a fixed name, and currentCarObject must point at
    // that same object.
    plat::GameObject* preview = dealership->positionObject->findChild("CarBuy");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview, dealership->currentCarObject);
    EXPECT_FLOAT_EQ(preview->transform.localScale().x, 3);
    // The body is looked for once a frame has run, so the check covers the state the player gets
    // to see.
    harness.stepFrames(1);
    EXPECT_EQ(preview->getComponent<plat::Rigidbody>(), nullptr) << "a showroom car does not fall or drive";

    // At index 0 there is nothing to the left, and more cars wait to the right.
    EXPECT_FALSE(usable(dealership->buttonLeft));
    EXPECT_TRUE(usable(dealership->buttonRight));
    EXPECT_FALSE(usable(dealership->buttonBuy)) << "1000 does not buy a car of 3420";
}

TEST_F(Dealership, ReopeningListsEachCarForSaleOnceCheapestFirst) {
    // The expected count comes from the catalogue itself, so the test holds when cars are added to
    // it.
    std::size_t forSale = 0;
    for (const auto& [id, car] : DataGame::dict_Cars) forSale += car->forSale ? 1 : 0;
    openDealership(1000);
    // A list that is filled again without being emptied would hold each car twice after the second
    // opening.
    dealership->closePanel();
    openDealership(1000);
    ASSERT_EQ(dealership->list_.size(), forSale);
    // A set drops repeats, so its size equals the number of cars for sale only if no model is
    // listed twice.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < dealership->list_.size(); ++i) {
        ids.insert(*dealership->list_[i]->idCar);
        if (i > 0) {
            // Not strictly less, since cars may share a price.
            EXPECT_LE(dealership->list_[i - 1]->price, dealership->list_[i]->price) << i;
        }
    }
    EXPECT_EQ(ids.size(), forSale);
    EXPECT_EQ(dealership->indexCar, 0);
}

TEST_F(Dealership, ArrowsStepThroughTheListAndStopAtBothEnds) {
    openDealership(4000);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_CarDealership/Button_Right"));
    EXPECT_EQ(text(dealership->text_NameCar), "Blue Juke") << "equal prices keep the catalogue order";
    EXPECT_TRUE(usable(dealership->buttonLeft));
    EXPECT_TRUE(usable(dealership->buttonBuy)) << "4000 buys a car of 4000";
    // The preview is replaced on each step; after a frame exactly one may be left.
    harness.stepFrames(1);
    EXPECT_EQ(dealership->positionObject->childCount(), 1u) << "the old preview is gone";

    // The index is 1 here, so the first call reaches 0 and the second has to stay there.
    dealership->backCarAction();
    dealership->backCarAction();
    EXPECT_EQ(dealership->indexCar, 0);
    const int32_t last = static_cast<int32_t>(dealership->list_.size()) - 1;
    // From 0, the first calls up to the count in last reach the end, and the three extra ones must
    // not run past it.
    for (int32_t i = 0; i < last + 3; ++i) dealership->nextCarAction();
    EXPECT_EQ(dealership->indexCar, last);
    EXPECT_FALSE(usable(dealership->buttonRight));
}

TEST_F(Dealership, BuyingPaysParksTheCarOnTheLastFreePointAndSavesIt) {
    openDealership(10000);
    // Taken after opening, so the comparisons below count just what the purchase and the close
    // add.
    const int uploads = richList->uploads;
    ASSERT_TRUE(harness.click("Game/HUD/Panel_CarDealership/Panel_Side/Button_Buy"));

    EXPECT_DOUBLE_EQ(player->balance, 10000 - 3420);
    EXPECT_EQ(richList->uploads, uploads) << "a purchase uploads nothing; the close does";
    EXPECT_EQ(text(dealership->text_Info),
              "Congratulations on buying a Old Sedan! Your car is in the parking lot next to the dealership");
    EXPECT_TRUE(dealership->effectBuy->activeSelf());
    EXPECT_FALSE(usable(dealership->buttonBuy)) << "stays off until the arrows refresh it";
    EXPECT_EQ(text(testAccess(*ui).balancePlayer()), "6580$");

    ASSERT_EQ(player->cars.size(), 1u);
    const Car& owned = *player->cars.values().front();
    // idCar names the model from the catalogue, whereas id tells this car from others of the same
    // model.
    EXPECT_EQ(owned.idCar, "Car_3B");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; a missing id becomes an empty text and fails it.
    EXPECT_EQ(owned.id.value_or("").rfind("car_", 0), 0u) << "its own id";
    EXPECT_EQ(owned.idBuild, kDealership);
    // The tank of this model holds 55 litres, and a new car gets half of that.
    EXPECT_DOUBLE_EQ(owned.petrol, 27.5) << "half a tank";
    // With all points free the last one is taken, and the car keeps that point's map position.
    const plat::Vec3 lastPoint =
        harness.scene().find(kDealership)->findChild("PositionsForCar/Parking_8")->transform.position();
    EXPECT_FLOAT_EQ(owned.pos_x, lastPoint.x);
    EXPECT_FLOAT_EQ(owned.pos_z, lastPoint.z);
    const MyPlayerData* saved = save->file("player.fun");
    // Stops here if nothing was saved, before the pointer is used.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cars.size(), 1u) << "the purchase reached the save";

    dealership->closePanel();
    EXPECT_EQ(richList->uploads, uploads + 1);
}

TEST_F(Dealership, WithoutTheMoneyTheBuyButtonRefusesAndNothingChanges) {
    // One short of the price of 3420, the closest balance that must still be refused.
    openDealership(3419);
    EXPECT_FALSE(harness.click("Game/HUD/Panel_CarDealership/Panel_Side/Button_Buy"));
    dealership->buyAction();  // past the button: still nothing bought
    EXPECT_DOUBLE_EQ(player->balance, 3419);
    EXPECT_TRUE(player->cars.empty());
    EXPECT_EQ(text(dealership->text_Info), "");
}

TEST_F(Dealership, AFullCarParkRefusesThePurchaseWithoutPayment) {
    plat::GameObject* points = harness.scene().find(kDealership)->findChild("PositionsForCar");
    // Keeps a share in the parked cars, so the one detached further down stays alive until the
    // test ends.
    std::vector<std::shared_ptr<plat::GameObject>> parked;
    for (const auto& point : points->children()) {
        parked.push_back(plat::GameObject::create("ParkedCar"));
        // A point counts as taken when it has a child object, so one plain object on each fills
        // the park.
        point->addChild(parked.back());
    }
    openDealership(10000);
    dealership->buyAction();
    EXPECT_EQ(text(dealership->text_Info), "Parking spaces have run out!");
    EXPECT_DOUBLE_EQ(player->balance, 10000);
    EXPECT_TRUE(player->cars.empty());
    EXPECT_FALSE(dealership->effectBuy->activeSelf());

    // One point freed: the next purchase takes it.
    points->child(2)->child(0)->setParent(nullptr);
    dealership->buyAction();
    ASSERT_EQ(player->cars.size(), 1u);
    EXPECT_FLOAT_EQ(player->cars.values().front()->pos_x, points->child(2)->transform.position().x);
}

TEST_F(Dealership, ABoughtCarOfTheSameModelIsASecondCar) {
    openDealership(20000);
    dealership->buyAction();
    // A purchase switches the buy button off; this is the refresh the arrows would do, before the
    // same car is bought again.
    dealership->updateEnabledButtons();
    dealership->buyAction();
    ASSERT_EQ(player->cars.size(), 2u);
    // The player's cars are keyed by their own ids; with the model as key the second purchase
    // would replace the first.
    EXPECT_NE(player->cars.keys()[0], player->cars.keys()[1]);
    EXPECT_DOUBLE_EQ(player->balance, 20000 - 2 * 3420);
}

TEST_F(Dealership, ClosingGivesTheMapBack) {
    openDealership(1000);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_CarDealership/Button_Close"));
    // Gives the preview's removal a frame to finish before the children are counted below.
    harness.stepFrames(1);
    EXPECT_FALSE(hudAt("Panel_CarDealership")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(hub->carDealershipCamera()->enabled());
    for (plat::GameObject* o : {testAccess(*ui).UpperUI(), testAccess(*ui).LowerUI(), testAccess(*ui).MyPlayerUI(), testAccess(*ui).ControlUI()}) EXPECT_TRUE(o->activeSelf());
    // The apps opener comes back only with the apps panel folded away; with it out it would lie under it.
    EXPECT_FALSE(ui->controlPanelHidden());
    EXPECT_FALSE(visible(testAccess(*ui).buttonShowControlMenu()));
    EXPECT_EQ(dealership->positionObject->childCount(), 0u) << "the preview is destroyed";

    // Folds the apps panel away by its flag, to see the other case: the opener stays hidden while
    // the dealership is open and returns on closing.
    testAccess(*ui).hidePanelControl() = true;
    openDealership(1000);
    EXPECT_FALSE(visible(testAccess(*ui).buttonShowControlMenu()));
    ASSERT_TRUE(harness.click("Game/HUD/Panel_CarDealership/Button_Close"));
    EXPECT_TRUE(visible(testAccess(*ui).buttonShowControlMenu()));
}

}  // namespace
