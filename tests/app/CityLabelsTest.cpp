#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/ui/WorldLabels.h"
#include "tests/support/WholeGame.h"

// The city's place labels belong to the city: the title menu and the hero
// choice stand in its place, so none of them shows through where their
// panels leave the city seen; on the free map they are back.
class CityLabels : public WholeGame {
protected:
    std::size_t placed() {
        plat::Camera* cam = plat::Camera::main();
        return cam ? plat::placeWorldLabels(harness.scene(), *cam, 1280, 720).size() : 0;
    }
};

TEST_F(CityLabels, NoneShowsThroughTheTitleMenuOrTheHeroChoice) {
    ASSERT_TRUE(shown("MainMenu/Panel_Buttons"));
    EXPECT_EQ(placed(), 0u) << "on the title menu";
    tap("MainMenu/Panel_Buttons/Button_NewGame");
    ASSERT_TRUE(shown("MainMenu/Panel_ChooseHero"));
    EXPECT_EQ(placed(), 0u) << "on the hero choice";
    tap("MainMenu/Panel_ChooseHero/Button_Begin");
    typeInto("MainMenu/Panel_EnterName/InputField_Name", "Alex");
    tap("MainMenu/Panel_EnterName/Button_SaveName");
    wait(27);
    EXPECT_GT(placed(), 0u) << "in the city the places are named again";
}
