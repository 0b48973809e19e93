#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "tests/support/WholeGame.h"

// The city's street furniture and parked cars as the detailed-graphics setting
// has them: all of it with detail, none of the trees and lamps and every other
// parked car without.
class CityDetail : public WholeGame {
protected:
    int shownCars() {
        int n = 0;
        for (const auto& c : game->findChild("Decor/Cars")->children()) n += c->activeSelf();
        return n;
    }
};

TEST_F(CityDetail, TheSettingThinsTheCityAndItsParkedCars) {
    playNewGame();
    const int cars = static_cast<int>(game->findChild("Decor/Cars")->childCount());
    ASSERT_GT(cars, 10);
    ASSERT_GT(game->findChild("Decor/Trees")->childCount(), 20u);

    settings->setInt("detailedGraphics", 0);
    hub->detailedGraphicsUpdate();
    EXPECT_FALSE(shown("Decor/Trees"));
    EXPECT_FALSE(shown("Decor/StreetLamps"));
    EXPECT_EQ(shownCars(), (cars + 1) / 2);

    settings->setInt("detailedGraphics", 1);
    hub->detailedGraphicsUpdate();
    EXPECT_TRUE(shown("Decor/Trees"));
    EXPECT_TRUE(shown("Decor/StreetLamps"));
    EXPECT_EQ(shownCars(), cars);
}
