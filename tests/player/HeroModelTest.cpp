#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "platform/Animator.h"
#include "platform/SceneLoader.h"
#include "player/HeroModel.h"

namespace {

class HeroModelTest : public PlayerFixture {
protected:
    // The hero tree of the given file under the player object.
    plat::GameObject* loadHero(const char* file, sex s) {
        auto tree = plat::SceneLoader::loadFile(file);
        EXPECT_TRUE(tree) << file;
        EXPECT_FALSE(plat::Log::contains("Unknown component type"));
        if (!tree) return nullptr;
        for (const auto& c : std::vector(tree->children())) c->setParent(playerObject);
        if (auto* a = tree->getComponent<plat::Animator>()) playerObject->attachComponent(a->cloneComponent());
        player->sex = s;
        scene.step(0.02f);
        return playerObject;
    }
    bool on(const char* path) const {
        plat::GameObject* o = playerObject->findChild(path);
        EXPECT_TRUE(o) << path;
        return o && o->activeSelf();
    }
    void wear(structClothesPlayer look) {
        look.idLook = "look_1";
        player->clothes.set("look_1", look);
        player->idLook = "look_1";
        player->addClothes();
    }
};

}  // namespace

TEST_F(HeroModelTest, AMainSetWithoutExtraSetsShowsNoItemsAndNoSkin) {
    loadHero("hero/male.json", sex::male);
    settings->setString("idHairstyle", "TCP_Male_Hairstyle_02B");
    settings->setString("idBeard", "TCP_Male_Beard_01A");
    structClothesPlayer look;
    look.idMainSet = "Set_8";
    look.idSkin = "TCP_Male_Skin_2";
    look.idHead = "TCP_Male_Head_3";
    look.idGlasses = "TCP_Male_Glasses_1";
    look.idHat = "";
    look.idWatches = "no_such_watch";
    wear(look);

    EXPECT_FALSE(on("Set_8/Skin/TCP_Male_Skin_2"));
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_TRUE(on("Head/TCP_Male_Head_3"));
    EXPECT_FALSE(on("Head/TCP_Male_Head_1"));
    EXPECT_TRUE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_02B"));
    EXPECT_TRUE(on("Hairstyles/Beards/TCP_Male_Beard_01A"));
    EXPECT_TRUE(on("Accessories/Glasses/TCP_Male_Glasses_1"));
    EXPECT_FALSE(on("Accessories/Watches/TCP_Male_Watches_1"));
}

TEST_F(HeroModelTest, AFullLookReplacesThePreviousOne) {
    loadHero("hero/male.json", sex::male);
    settings->setString("idHairstyle", "TCP_Male_Hairstyle_03C");
    settings->setString("idBeard", "TCP_Male_Beard_02B");
    structClothesPlayer first;
    first.idMainSet = "Set_8";
    first.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_1", "TCP_Male_Item_1_2"}, {"ExtraSet_2", "TCP_Male_Item_4"}});
    first.idSkin = "TCP_Male_Skin_4";
    first.idHead = "TCP_Male_Head_1";
    first.idHairstyle = "TCP_Male_Hairstyle_01A";  // the look's own hair is not used
    first.idSunglasses = "TCP_Male_Sunglasses_2";
    first.idEarrings = "TCP_Male_Earrings_1";
    wear(first);
    EXPECT_TRUE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_TRUE(on("Set_8/ExtraSet_2/TCP_Male_Item_4"));
    EXPECT_TRUE(on("Set_8/Skin/TCP_Male_Skin_4"));
    EXPECT_TRUE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_03C"));
    EXPECT_FALSE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_01A"));
    EXPECT_TRUE(on("Accessories/Sunglasses/TCP_Male_Sunglasses_2"));

    structClothesPlayer second;
    second.idMainSet = "Set_2";
    second.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_3", "TCP_Male_Set_2_Item_3_1"}});
    second.idSkin = "TCP_Male_Skin_1";
    wear(second);
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_FALSE(on("Set_8/Skin/TCP_Male_Skin_4"));
    EXPECT_FALSE(on("Accessories/Sunglasses/TCP_Male_Sunglasses_2"));
    EXPECT_TRUE(on("Set_2/ExtraSet_3/TCP_Male_Set_2_Item_3_1"));
    EXPECT_TRUE(on("Set_2/Skin/TCP_Male_Skin_1"));
    EXPECT_TRUE(on("Set_8"));  // outfit objects stay as they are
}

TEST_F(HeroModelTest, AFemaleHeroWearsJewelleryAndHairWithoutGroups) {
    loadHero("hero/female.json", sex::female);
    settings->setString("idHairstyle", "TCP_Female_Hairstyle_02B");
    settings->setString("idBeard", "TCP_Male_Beard_02B");
    structClothesPlayer look;
    look.idMainSet = "Set_1";
    look.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_1", "TCP_Female_Set_1_Item_1_2"}});
    look.idEarrings = "TCP_Female_Earrings_2";
    look.idChoker = "TCP_Female_Chokers_1";
    look.idBracelet = "TCP_Female_Bracelets_1";
    wear(look);
    EXPECT_TRUE(on("Hairstyles/TCP_Female_Hairstyle_02B"));
    EXPECT_FALSE(playerObject->findChild("Hairstyles/Beards"));
    EXPECT_TRUE(on("Accessories/Earrings/TCP_Female_Earrings_2"));
    EXPECT_TRUE(on("Accessories/Chokers/TCP_Female_Chokers_1"));
    EXPECT_TRUE(on("Accessories/Bracelets/TCP_Female_Bracelets_1"));

    player->hideAllClothes(playerObject, false);
    EXPECT_FALSE(on("Accessories/Earrings/TCP_Female_Earrings_2"));
    EXPECT_TRUE(on("Hairstyles/TCP_Female_Hairstyle_02B"));  // hair only goes with the barbershop pass
    player->hideAllClothes(playerObject, true);
    EXPECT_FALSE(on("Hairstyles/TCP_Female_Hairstyle_02B"));
}

TEST_F(HeroModelTest, SetAnimationLeavesAtMostOneFlagOn) {
    loadHero("hero/male.json", sex::male);
    auto* animator = playerObject->getComponent<plat::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->controllerName, "Hero");
    for (const char* id : {"Talking_1", "Victory_2", "Idle"}) {
        player->setAnimation(id);
        for (const char* flag : HeroModel::kAnimationFlags) EXPECT_EQ(animator->getBool(flag), std::string(flag) == id) << id << " " << flag;
    }
    player->setAnimation("Dance");
    for (const char* flag : HeroModel::kAnimationFlags) EXPECT_FALSE(animator->getBool(flag)) << flag;
}

TEST_F(HeroModelTest, HideHeroSwitchesOnlyTheDirectChildren) {
    loadHero("hero/male.json", sex::male);
    playerObject->findChild("Head/TCP_Male_Head_2")->setActive(true);
    player->hideHero(true);
    for (const auto& c : playerObject->children()) EXPECT_FALSE(c->activeSelf()) << c->name;
    EXPECT_TRUE(playerObject->getComponent<plat::Animator>()->getBool("Idle"));

    player->hideHero(false);
    for (const auto& c : playerObject->children()) EXPECT_TRUE(c->activeSelf()) << c->name;
    EXPECT_TRUE(on("Head/TCP_Male_Head_2"));
    EXPECT_FALSE(on("Head/TCP_Male_Head_1"));
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
}
