// The music holder: one for the whole run, riding under the main camera;
// a holder that comes later removes itself and the first keeps playing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/MusicBase.h"

namespace {

// Instance is static and outlives a test, so it is cleared before and after each one; otherwise a
// holder from one test would decide what happens to the first holder of the next.
class MusicHolder : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clear();
        MusicBase::Instance.reset();
        camera = scene.createObject("Main Camera");
        camera->addComponent<plat::Camera>();
        scene.step(0.02f);
    }
    void TearDown() override { MusicBase::Instance.reset(); }

    // The position is set to (4, 5, 6) so that a later (0, 0, 0) proves the holder was moved.
    // Playback starts before MusicBase is added, so the component meets a source that is already
    // playing.
    plat::GameObject* holder(const std::string& name, plat::GameObject* parent = nullptr) {
        plat::GameObject* o = scene.createObject(name, parent);
        o->transform.setLocalPosition({4, 5, 6});
        auto* src = o->addComponent<plat::AudioSource>();
        src->clip = name + "_clip";
        src->play();
        o->addComponent<MusicBase>();
        return o;
    }

    plat::Scene scene;
    plat::GameObject* camera = nullptr;
};

TEST_F(MusicHolder, FirstHolderRidesUnderTheCameraAndLaterOnesRemoveThemselves) {
    plat::GameObject* first = holder("Music");
    EXPECT_EQ(first->parent(), camera);
    EXPECT_EQ(first->transform.localPosition(), plat::Vec3(0, 0, 0));
    ASSERT_TRUE(MusicBase::Instance);
    EXPECT_EQ(MusicBase::Instance->gameObject(), first);

    // The object is gone after the next step, so it is held through a Ref, which then tests false;
    // a raw pointer would dangle.
    plat::Ref<plat::GameObject> second = holder("Music")->shared_from_this();
    scene.step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(MusicBase::Instance->gameObject(), first);
    EXPECT_TRUE(first->getComponent<plat::AudioSource>()->isPlaying());

    // Once the first is gone, the next holder takes over.
    plat::destroy(first);
    // The destroyed holder leaves Instance testing false without a reset, and that lets the third
    // holder take the place.
    scene.step(0.02f);
    EXPECT_FALSE(MusicBase::Instance);
    plat::GameObject* third = holder("Music");
    scene.step(0.02f);
    ASSERT_TRUE(MusicBase::Instance);
    EXPECT_EQ(MusicBase::Instance->gameObject(), third);
}

TEST_F(MusicHolder, HolderWithAParentStaysWhereItIs) {
    plat::GameObject* folder = scene.createObject("Audio");
    // A holder given a parent is neither moved under the camera nor set back to the origin.
    plat::GameObject* music = holder("Music", folder);
    EXPECT_EQ(music->parent(), folder);
    EXPECT_EQ(music->transform.localPosition(), plat::Vec3(4, 5, 6));
}

TEST_F(MusicHolder, ClipListFromSceneDataSkipsWhatIsNoClipName) {
    MusicBase m;
    // The number 7 is dropped with a log line, and the names on either side of it keep their
    // order.
    m.load(nlohmann::json::parse(R"({"music": ["map_theme", 7, "level_theme"]})"));
    EXPECT_EQ(m.music, (std::vector<std::string>{"map_theme", "level_theme"}));
    EXPECT_TRUE(plat::Log::contains("not a clip name"));
    m.load(nlohmann::json::parse(R"({"music": "map_theme"})"));
    EXPECT_EQ(m.music.size(), 2u);  // a malformed list changes nothing
}

}  // namespace
