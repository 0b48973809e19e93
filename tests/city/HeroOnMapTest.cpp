/*
 * Holds the player's figure to its spot on the city map: beside the current place, clear of the
 * buildings, and at the finish during the opening drive. The figure catches up when a frame is
 * stepped, so the tests change the player's state, step the harness, and then measure the figure
 * against the place's box collider.
 */
#include <gtest/gtest.h>

#include "city/HeroOnMap.h"
#include "city/HeroPreview.h"
#include "city/Panel_Butik.h"
#include "platform/Physics.h"
#include "tests/support/SceneWorld.h"

namespace {

class HeroOnMapTest : public RecordingHubsWorld {
protected:
    plat::GameObject* hero() const { return player->gameObject(); }
    // Dereferences the collider unchecked, so a place passed here must carry one; the survey of
    // all places filters for that first.
    static plat::Bounds boxOf(const plat::GameObject* place) { return place->getComponent<plat::BoxCollider>()->bounds(); }
    // Beside the place: east of its footprint, within a few steps, level with its middle.
    void expectBeside(const std::string& id) {
        const plat::GameObject* place = harness.scene().find(id);
        // A failed ASSERT leaves only this helper, so the calling test carries on; the id in the
        // message tells which place was missing.
        ASSERT_TRUE(place) << id;
        const plat::Bounds b = boxOf(place);
        const plat::Vec3 at = hero()->transform.position();
        EXPECT_GT(at.x, b.max.x) << id;
        EXPECT_LT(at.x, b.max.x + 6) << id;
        EXPECT_NEAR(at.z, (b.min.z + b.max.z) * 0.5f, 0.01) << id;
        EXPECT_NEAR(hero()->transform.eulerAngles().y, 180, 0.01) << "turned to the map camera";
    }
};

TEST_F(HeroOnMapTest, TheHeroStandsBesideTheirPlaceAndFollowsItWhenItChanges) {
    newGame();
    harness.stepFrames(1);
    EXPECT_FALSE(hero()->transform.position() == plat::Vec3{}) << "not left at the map's middle";
    expectBeside("build_apartments_1");

    // Travel and the night in hospital change the current place; the hero goes along.
    for (const char* id : {"build_butik_1", "build_hospital"}) {
        player->currentBuild = harness.scene().find(id);
        harness.stepFrames(1);
        expectBeside(id);
    }
}

TEST_F(HeroOnMapTest, NoPlacesSpotIsInsideABuilding) {
    plat::GameObject* places = harness.scene().find("BuildingsActive");
    ASSERT_TRUE(places);
    std::vector<const plat::GameObject*> all;
    for (const auto& c : places->children())
        if (c->getComponent<plat::BoxCollider>()) all.push_back(c.get());
    // Guards against an empty or nearly empty list, with which the loops below would pass without
    // testing anything.
    ASSERT_GT(all.size(), 20u);
    for (const plat::GameObject* place : all) {
        const plat::Vec3 spot = HeroOnMap::spotFor(*place, 3);
        for (const plat::GameObject* other : all) {
            // Treats the figure as a square reaching 1 unit each way and looks for overlap on both
            // x and z. Touching edges pass: with b.max.x at 10 and spot.x at 11, 10 < 10 is false.
            // The inner loop includes the place itself.
            const plat::Bounds b = boxOf(other);
            // The figure is about two units across at the map's scale.
            EXPECT_FALSE(spot.x + 1 > b.min.x && spot.x - 1 < b.max.x && spot.z + 1 > b.min.z && spot.z - 1 < b.max.z)
                << "beside " << place->name << " the hero stands in " << other->name;
        }
    }
}

TEST_F(HeroOnMapTest, DuringTheNewGamesDriveTheHeroWaitsWhereTheCarStops) {
    newGame();
    hub->introModeStart();
    harness.stepFrames(1);
    const plat::GameObject* finish = harness.scene().find("Intro_Finish1");
    ASSERT_TRUE(finish);
    const plat::Vec3 d = hero()->transform.position() - finish->transform.position();
    EXPECT_LT(d.length(), 15);
    EXPECT_LT(d.z, 0) << "on the side the drive's camera looks from";

    // Long enough for the drive to end by itself, after which the hero must be back at the current
    // place.
    harness.stepSeconds(26, 0.1f);
    ASSERT_FALSE(hub->introRunning());
    expectBeside("build_apartments_1");
}

TEST_F(HeroOnMapTest, APreviewCopyStaysOnItsStand) {
    newGame();
    Build* shopPlace = place("build_butik_1");
    ASSERT_TRUE(shopPlace);
    player->currentBuild = shopPlace->gameObject();
    player->currentBuildID = shopPlace->idBuild;
    player->choosedBuildOnMap = nullptr;
    ui->openPanelBuildActions();
    auto* shop = hudAt("Panel_Butik")->getComponent<Panel_Butik>();
    ASSERT_TRUE(shop && shop->myPlayerMenuObject);
    // A map component on the copy would have had these frames to pull it off the stand.
    harness.stepFrames(2);
    plat::GameObject* copy = shop->myPlayerMenuObject.get();
    EXPECT_FALSE(copy->getComponent<HeroOnMap>());
    EXPECT_TRUE(copy->transform.localPosition() == plat::Vec3{});
    EXPECT_EQ(copy->parent(), shop->positionMyPlayerObject);
}

}  // namespace
