// The target icons follow the live targets of whichever level is loaded.
#include <gtest/gtest.h>

#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TargetIcon.h"
#include "Tarnwick/TargetsGroup.h"
#include "platform/SettingsStore.h"
#include "tests/tarnwick/BoardFixture.h"

// Loads two levels in turn under one icon row and compares, after each, the targets the icons hold
// with the manager's live list, order and count included. The first level's target is remembered
// only through a weak pointer, so the test itself keeps nothing alive and its expiry shows that
// every owner has let go.
TEST_F(BoardTest, TargetIconsAreRebuiltForEachLoadedLevelAndNeverKeepAnOldTarget) {
    auto tmpl = plat::GameObject::create("TargetIcon");
    tmpl->addComponent<Tarnwick::TargetIcon>();
    plat::GameObject* row = scene.createObject("TargetsGroup");
    row->setActive(false);
    auto* group = row->addComponent<Tarnwick::TargetsGroup>();
    group->iconTemplate = tmpl;
    // The row is switched on only now that its template is set; adding the component to an active
    // row could start it without one.
    row->setActive(true);

    auto loadLevel = [&](int n) {
        plat::SettingsStore::current().setInt("OpenLevel", n);
        lm->LoadLevel();
        lm->setGameStatus(Tarnwick::GameState::WaitForPopup);  // the level's entry: "level loaded"
        scene.step(0.02f);
    };
    auto bound = [&] {
        std::vector<std::shared_ptr<Tarnwick::TargetObject>> out;
        for (auto& icon : group->TargetIcons)
            if (Tarnwick::TargetIcon* i = icon.get()) out.push_back(i->target());
        return out;
    };

    loadLevel(1);
    ASSERT_FALSE(lm->targetObject.empty());
    EXPECT_EQ(bound(), lm->targetObject);
    std::weak_ptr<Tarnwick::TargetObject> firstLevelTarget = lm->targetObject.front();

    loadLevel(2);
    ASSERT_FALSE(lm->targetObject.empty());
    EXPECT_EQ(bound(), lm->targetObject) << "one icon per live target of the new level";
    for (auto& t : bound()) EXPECT_NE(t, firstLevelTarget.lock());
    EXPECT_TRUE(firstLevelTarget.expired()) << "no icon keeps the old level's target alive";
}
