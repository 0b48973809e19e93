/*
 * Checks the car price formulas and then the garage screen built on them: browsing, refuelling,
 * upgrading, selling and finding a car on the map. The tests give the player cars and a balance,
 * open the garage and read back its texts, buttons, the player's data and the save. Some steps
 * click the real buttons; others call the action methods directly, which bypasses a switched-off
 * button and shows that the action itself refuses. A purchase takes two steps, first an action
 * that opens the dialog with an offer, then the buy action that carries it out.
 */
#include <gtest/gtest.h>

#include "CarShowroomWorld.h"
#include "city/CarPrices.h"
#include "platform/ui/Button.h"
#include "player/MyPlayerData.h"
#include "player/RewardAd_RefuelAllCars.h"

namespace {

// A car sells for 70% of its price, and each stage adds 4% of the price before that cut: 4000 at
// stage 1 counts as 4160 and sells for 2912. For 25460 at stage 2 the result is 19247.76, rounded
// to 19248.
TEST(CarPrices, SellPriceStagesAndRefuelRoundHalvesToEven) {
    struct Case {
        double price;
        int32_t stage;
        double sell;
    } sells[] = {{4000, 0, 2800}, {4000, 1, 2912}, {4000, 2, 3024}, {4000, 3, 3136},
                 {3420, 0, 2394}, {25460, 2, 19248}, {0, 0, 0}};
    for (const Case& c : sells) {
        Car car;
        car.price = c.price;
        car.stageUpgrade = c.stage;
        EXPECT_DOUBLE_EQ(CarPrices::sellPrice(car), c.sell) << c.price << " at stage " << c.stage;
    }

    // A stage costs a tenth of the price and adds a tenth of one value: speed for stage 1, hp for
    // stage 2 and tank size for stage 3. Values ending in exactly .5 tell rounding to even from
    // rounding up, since 14.5 gives 14 and not 15. Any other stage, such as 4, gains nothing.
    Car car;
    car.price = 5600;
    car.speed = 115;
    car.hp = 145;
    car.petrolMax = 52;
    car.petrol = 30;
    EXPECT_DOUBLE_EQ(CarPrices::stagePrice(car), 560);
    EXPECT_DOUBLE_EQ(CarPrices::stageGain(car, 1), 12) << "11.5 rounds to the even 12";
    EXPECT_DOUBLE_EQ(CarPrices::stageGain(car, 2), 14) << "14.5 rounds to the even 14";
    EXPECT_DOUBLE_EQ(CarPrices::stageGain(car, 3), 5) << "5.2";
    EXPECT_DOUBLE_EQ(CarPrices::stageGain(car, 4), 0);
    // The 22 litres missing from the tank cost 1.5 each.
    EXPECT_DOUBLE_EQ(CarPrices::refuelPrice(car), 33);
    car.petrol = 52.5;  // more than the tank: nothing to pay, nothing paid back
    EXPECT_DOUBLE_EQ(CarPrices::refuelPrice(car), 0);
}

class Garage : public CarShowroomWorld {
protected:
    // Any number other than 1 or 2 gives the third button, so callers must stay within 1 to 3.
    plat::Button* stageButton(int n) const {
        return n == 1 ? garage->button_Upgrade_1 : n == 2 ? garage->button_Upgrade_2 : garage->button_Upgrade_3;
    }
    // Puts the visible stage buttons in one string, with a dash for a hidden one: "-23" means that
    // stage 1 is bought. One comparison then covers all three buttons.
    std::string stageRow() const {
        std::string row;
        for (int n = 1; n <= 3; ++n) row += visible(stageButton(n)) ? std::to_string(n) : "-";
        return row;
    }
    std::string dialogCaption() const {
        return text(garage->buttonBuyUpgrade->gameObject()->findChild("Text")->getComponent<plat::Text>());
    }
};

TEST_F(Garage, ShowsTheCheapestCarWithItsSellPriceTankGainsAndParkingPlace) {
    // The dearer car is added first, so seeing the Blue Juke first shows that the garage sorts by
    // price and not by the order of buying.
    ownCar("Car_6A")->petrol = 20;    // Mustang 28000, parked at the dealership
    ownCar("Car_1A", "build_apartments_1")->petrol = 30;  // Blue Juke 4000, at home
    openGarage();
    EXPECT_EQ(mode(), modeGame::openedMenu);
    // The garage swaps cameras: the scene's goes off and its own goes on. Closing has to undo
    // this.
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_TRUE(hub->myCarsCamera() && hub->myCarsCamera()->enabled());

    EXPECT_EQ(text(garage->text_NameCar), "Blue Juke");
    EXPECT_EQ(text(garage->text_PriceSell), "2800$");
    EXPECT_EQ(text(garage->text_Tank), "30/50 L");
    EXPECT_EQ(text(garage->text_Speed), "100 mhp/h");
    EXPECT_EQ(text(garage->text_Hp), "70 hp");
    EXPECT_EQ(text(garage->text_UpgradeValue_1), "+10 mph /h");
    EXPECT_EQ(text(garage->text_UpgradeValue_2), "+7 hp");
    EXPECT_EQ(text(garage->text_UpgradeValue_3), "+5 L");
    EXPECT_EQ(text(garage->text_Info), place("build_apartments_1")->nameOfPlace);
    // 20 litres are missing from the tank of 50, at 1.5 each.
    EXPECT_DOUBLE_EQ(garage->currentPriceFuel, 30);
    plat::GameObject* preview = garage->positionObject->findChild("MyCar");
    ASSERT_TRUE(preview);
    EXPECT_FLOAT_EQ(preview->transform.localScale().x, 1);
    // The arrows stop at the ends of the list instead of going round, so the first car has no left
    // and the last no right.
    EXPECT_FALSE(usable(garage->buttonLeft));
    EXPECT_TRUE(usable(garage->buttonRight));

    garage->nextCarAction();
    EXPECT_EQ(text(garage->text_NameCar), "Mustang");
    EXPECT_EQ(text(garage->text_PriceSell), "19600$");
    EXPECT_EQ(text(garage->text_Info), place(kDealership)->nameOfPlace);
    EXPECT_FALSE(usable(garage->buttonRight));
}

TEST_F(Garage, RefuellingFillsTheTankAtOneAndAHalfALitre) {
    ownCar("Car_1A")->petrol = 30;
    player->balance = 1000;
    openGarage();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_Side/Panel_InfoCar/Button_RefuelCar"));
    EXPECT_TRUE(garage->panel_BuyUpgrade->activeSelf());
    EXPECT_EQ(text(garage->text_titleUpgrade), "Refuel");
    EXPECT_EQ(garage->text_infoUpgrade->text, " 20 L");
    EXPECT_EQ(dialogCaption(), "Buy for 30$");
    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_BuyUpgrade/Panel_Dialog/Button_BuyUpgrade"));

    EXPECT_DOUBLE_EQ(player->balance, 970);
    EXPECT_DOUBLE_EQ(garage->currentCar->petrol, 50);
    EXPECT_EQ(text(garage->text_Tank), "50/50 L");
    // The flag marks the dialog as offering fuel and has to go once the fuel is paid for.
    EXPECT_FALSE(garage->refuelCar);
    EXPECT_FALSE(usable(garage->buttonBuyUpgrade)) << "the dialog stays open with its buy button off";
    EXPECT_FALSE(usable(garage->buttonRefuelCar)) << "a full tank";
    // The car is read from the save file, not from memory, so a purchase that was not written
    // would fail here.
    EXPECT_EQ(save->file("player.fun")->cars.values().front()->petrol, 50) << "the full tank is saved";

    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_BuyUpgrade/Panel_Dialog/Button_CloseUpgrade"));
    EXPECT_FALSE(garage->panel_BuyUpgrade->activeSelf());
}

TEST_F(Garage, ARefuelThePlayerCannotPayIsRefused) {
    // One short of the price of 50 x 1.5 = 75, the closest whole balance that must be refused.
    ownCar("Car_1A")->petrol = 0;  // 75 to fill
    player->balance = 74;
    openGarage();
    garage->refuelCarAction();
    EXPECT_FALSE(usable(garage->buttonBuyUpgrade));
    // Called directly although the button is off, so the action has to check the balance on its
    // own.
    garage->buyUpgradeAction();
    EXPECT_DOUBLE_EQ(player->balance, 74);
    EXPECT_DOUBLE_EQ(garage->currentCar->petrol, 0);
}

TEST_F(Garage, StagesAreBoughtInOrderAndTheLastCountsTheFullUpgradeTasks) {
    auto car = ownCar("Car_1A");  // 4000: each stage 400
    player->balance = 5000;
    // Read before the upgrades, because the test looks at how far the counts move and not at their
    // absolute value.
    const int32_t full1 = taskCount(typeTask::upgradeFullCar_1), full5 = taskCount(typeTask::upgradeFullCar_5);
    openGarage();
    EXPECT_EQ(stageRow(), "123");

    // Stages 2 and 3 are first tried too early, then stage 1 is bought and offered again. A
    // refused offer still opens the dialog with its title and price but leaves the row unchanged.
    // Stage 3 is refused once more until stage 2 is in place.
    struct Step {
        int stage;
        bool buyable;      // the dialog's buy button
        std::string row;   // stage buttons shown after the step
    } steps[] = {{2, false, "123"}, {3, false, "123"}, {1, true, "-23"}, {1, false, "-23"},
                 {3, false, "-23"}, {2, true, "--3"}, {3, true, "---"}};
    double balance = 5000;
    for (const Step& s : steps) {
        garage->upgradeOpenAction(s.stage);
        EXPECT_EQ(text(garage->text_titleUpgrade), "Stage " + std::to_string(s.stage));
        // The price is the same for each stage, because it comes from the car's price, which
        // upgrades leave alone.
        EXPECT_EQ(dialogCaption(), "Buy for 400$");
        EXPECT_EQ(usable(garage->buttonBuyUpgrade), s.buyable) << "stage " << s.stage << " at " << car->stageUpgrade;
        if (s.buyable) {
            ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_BuyUpgrade/Panel_Dialog/Button_BuyUpgrade"));
            balance -= 400;
            EXPECT_FALSE(usable(garage->buttonBuyUpgrade));
        }
        EXPECT_EQ(stageRow(), s.row) << "after offering stage " << s.stage;
        EXPECT_DOUBLE_EQ(player->balance, balance);
    }
    // Three purchases give one gain each: speed 100 to 110, hp 70 to 77 and tank 50 to 55.
    EXPECT_EQ(car->stageUpgrade, 3);
    EXPECT_FLOAT_EQ(car->speed, 110);
    EXPECT_FLOAT_EQ(car->hp, 77);
    EXPECT_DOUBLE_EQ(car->petrolMax, 55);
    EXPECT_EQ(text(garage->text_PriceSell), "3136$");
    // One fully upgraded car counts once towards both tasks, the one for a single car and the one
    // for five.
    EXPECT_EQ(taskCount(typeTask::upgradeFullCar_1), full1 + 1);
    EXPECT_EQ(taskCount(typeTask::upgradeFullCar_5), full5 + 1);
}

TEST_F(Garage, AStageOutOfOrderOrBoughtTwiceIsRefusedPastTheButtons) {
    auto car = ownCar("Car_1A");
    player->balance = 5000;
    openGarage();
    // Opening the offer for stage 2 is allowed; it is the purchase that must fail while stage 1 is
    // missing.
    garage->upgradeOpenAction(2);
    garage->buyUpgradeAction();
    EXPECT_EQ(car->stageUpgrade, 0);
    garage->upgradeOpenAction(1);
    garage->buyUpgradeAction();
    // The dialog still offers stage 1, but the car now has it, so this second call must neither
    // charge nor add a gain.
    garage->buyUpgradeAction();
    EXPECT_EQ(car->stageUpgrade, 1);
    EXPECT_FLOAT_EQ(car->speed, 110) << "one gain only";
    EXPECT_DOUBLE_EQ(player->balance, 4600);
}

TEST_F(Garage, AStageOneCarOffersOnlyStageTwoForSale) {
    auto car = ownCar("Car_1A");
    // Set on the player's own car before the garage opens, so the screen must take the stage from
    // the data and not from purchases made in it.
    car->stageUpgrade = 1;
    player->balance = 5000;
    openGarage();
    EXPECT_EQ(stageRow(), "-23");
    EXPECT_FALSE(garage->text_UpgradeValue_1->gameObject()->activeSelf());
    for (auto [stage, buyable] : {std::pair{2, true}, std::pair{3, false}}) {
        garage->upgradeOpenAction(stage);
        EXPECT_EQ(usable(garage->buttonBuyUpgrade), buyable) << stage;
    }
    // With the refuel offered the stage rule does not hold the buy button back.
    car->petrol = 10;
    // The tank was changed behind the screen's back, so its figures are refreshed before the
    // refuel is offered. The last offer was stage 3, which is not buyable yet, and that refusal
    // must not carry over to the fuel.
    garage->updateInfoCar();
    garage->refuelCarAction();
    EXPECT_TRUE(usable(garage->buttonBuyUpgrade));
    EXPECT_EQ(stageRow(), "-23");
}

TEST_F(Garage, AStageThePlayerCannotPayIsOff) {
    ownCar("Car_1A");
    // One short of the 400 that a stage costs for a car priced at 4000.
    player->balance = 399;
    openGarage();
    garage->upgradeOpenAction(1);
    EXPECT_FALSE(usable(garage->buttonBuyUpgrade));
}

TEST_F(Garage, SellingPaysRemovesTheCarFromMapAndSaveAndTheLastSaleEmptiesTheGarage) {
    auto cheap = ownCar("Car_1A");
    auto dear = ownCar("Car_6A");
    player->balance = 0;
    // The parked objects the map made for both cars.
    plat::GameObject* parking = harness.scene().find(kDealership)->findChild("PositionsForCar/Parking_1");
    // Each parked object is named after the id of its car, and that name is how the sale finds the
    // one to remove.
    for (const auto& c : {cheap, dear}) {
        auto o = plat::GameObject::create(*c->id);
        parking->addChild(o);
    }
    openGarage();
    garage->nextCarAction();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_Side/Panel_InfoCar/Button_Sell"));
    harness.stepFrames(1);
    EXPECT_DOUBLE_EQ(player->balance, 19600);
    EXPECT_FALSE(player->cars.contains(*dear->id));
    // Payment and removal must reach the save together; otherwise a reload could bring back a car
    // that was already paid for.
    EXPECT_EQ(save->file("player.fun")->cars.size(), 1u) << "the sold car left the save with the payment";
    EXPECT_EQ(harness.scene().find(*dear->id), nullptr) << "and its parking point";
    // The sold car was at index 1, the end of the list, so the selection steps back to the car
    // that is left.
    EXPECT_EQ(garage->indexCar, 0);
    EXPECT_EQ(text(garage->text_NameCar), "Blue Juke");
    EXPECT_FALSE(usable(garage->buttonRight));

    garage->sellCarAction();
    EXPECT_DOUBLE_EQ(player->balance, 19600 + 2800);
    EXPECT_TRUE(player->cars.empty());
    EXPECT_EQ(text(garage->text_NameCar), "You don't have cars!");
    // The raw text still contains the colour tag, while the text() helper returned the plain words
    // for the check above.
    EXPECT_NE(garage->text_NameCar->text.find("<color="), std::string::npos) << "in red";
    EXPECT_FALSE(garage->panel_InfoCar->activeSelf());
    EXPECT_FALSE(visible(garage->buttonLeft));
    EXPECT_FALSE(visible(garage->buttonRight));

    garage->sellCarAction();  // nothing left: nothing paid
    garage->buyUpgradeAction();
    EXPECT_DOUBLE_EQ(player->balance, 19600 + 2800);
}

TEST_F(Garage, SellingFromTheMiddleStepsBack) {
    // The cars are added out of price order, which leaves the Mustang at index 2 and Comfort Sedan
    // A at index 1.
    for (const char* id : {"Car_1A", "Car_6D", "Car_6A"}) ownCar(id);
    player->balance = 0;
    openGarage();
    garage->nextCarAction();
    garage->nextCarAction();
    garage->sellCarAction();
    // Index 2 no longer exists after the sale, so the selection must move back to 1 to stay within
    // the list.
    EXPECT_EQ(garage->indexCar, 1);
    EXPECT_EQ(text(garage->text_NameCar), "Comfort Sedan A");
}

TEST_F(Garage, FindOnMapGlidesToTheParkingPlaceAndCloses) {
    ownCar("Car_1A", "build_apartments_1");
    openGarage();
    // Drops earlier camera moves, so the list holds just what the button causes.
    hub->cameraTargets.clear();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Panel_Side/Panel_InfoCar/Button_FindCar"));
    EXPECT_EQ(hub->cameraTargets, std::vector<std::string>{"build_apartments_1"});
    EXPECT_FALSE(hudAt("Panel_MyCars")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(hub->myCarsCamera()->enabled());

    // A car without a parking place cannot be found: the screen stays.
    player->cars.values().front()->idBuild = std::string();
    openGarage();
    garage->findCarOnMapAction();
    // Still the one target from before: the refused search has not moved the camera.
    EXPECT_EQ(hub->cameraTargets.size(), 1u);
    EXPECT_TRUE(hudAt("Panel_MyCars")->activeSelf());
}

TEST_F(Garage, TheRefuelAllRewardRefreshesTheOpenGarage) {
    auto car = ownCar("Car_1A");
    car->petrol = 5;
    openGarage();
    // The search includes inactive objects, so the ad is found even if it is not showing.
    auto* ad = harness.scene().findObjectOfType<RewardAd_RefuelAllCars>(true);
    ASSERT_TRUE(ad) << "the garage has its refuel-all ad";
    // Calls the reward handler directly, without playing an ad. The garage is open meanwhile, so
    // its tank text and refuel button must follow without being reopened.
    ad->HandleUserEarnedReward(plat::AdReward{});
    EXPECT_EQ(text(garage->text_Tank), "50/50 L");
    EXPECT_FALSE(usable(garage->buttonRefuelCar));
}

TEST_F(Garage, AReopenedGarageStartsWithoutTheDialog) {
    ownCar("Car_1A")->petrol = 1;
    openGarage();
    garage->refuelCarAction();
    // Closes the whole panel while the fuel offer is still open. Both the dialog and its refuel
    // flag must be reset, or the next visit would begin with an offer from the last one.
    garage->closePanel();
    openGarage();
    EXPECT_FALSE(garage->panel_BuyUpgrade->activeSelf());
    EXPECT_FALSE(garage->refuelCar);
}

}  // namespace
