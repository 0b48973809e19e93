/*
 * Drives the title menu, loaded from its scene data, mostly through its buttons, and checks what
 * each choice leaves in the settings, the save, the player and the hub. A test that needs the menu
 * calls openMenu(), then moves between panels with click(), whose scene step lets a change settle
 * before shown() and enabled() read it. Settings, input, log and audio are shared state, so what a
 * test sets before openMenu() is what the menu starts from. The last part repeats the continue and
 * new-game path over real files, with settings that are missing or unreadable. One test stands
 * apart and covers the rich-list client without a menu.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayerFixture.h"
#include "platform/Audio.h"
#include "platform/HttpClient.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/Input.h"
#include "platform/SceneLoader.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/FileSaveGateway.h"
#include "player/MainMenu.h"
#include "player/PlayerComponents.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/PointerSteps.h"
#include "tests/support/HeroParts.h"
#include "tests/support/SaveFolder.h"

namespace {

// Adds the menu and the helpers that work it to the player fixture. The menu is not opened in
// SetUp(), so that each test can first prepare the settings and memory sizes it starts from.
class TitleMenu : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The component registry is one instance for the whole process, so the first test to run
        // registers the components and the later ones skip it.
        static bool registered = false;
        if (!registered) {
            registerPlayerComponents(plat::ComponentRegistry::instance());
            registered = true;
        }
        // Both sizes lie above the limits of the memory rule, so a first run in these tests turns
        // detailed graphics on unless a test lowers them.
        plat::Input::get().graphicsMemoryMB = 4096;
        plat::Input::get().systemMemoryMB = 8192;
    }
    void TearDown() override {
        // Input and the HTTP client outlive a test, so both are put back before the base fixture
        // is taken down.
        plat::Input::get().reset();
        plat::HttpClient::install(nullptr);
        PlayerFixture::TearDown();
    }

    // Returns void because the ASSERT macros leave a function with a plain return. Input, settings
    // and clips have to be ready before the call, as the first step runs here.
    void openMenu() {
        auto tree = plat::SceneLoader::loadFile("ui/title_menu.json");
        ASSERT_TRUE(tree);
        menuObject = scene.addRoot(tree);
        menu = menuObject->getComponent<MainMenu>();
        ASSERT_TRUE(menu);
        // The hub is wired before the first step, so it is there when the menu's first frame runs.
        menu->sceneControl = &hub;
        scene.step(0.02f);
        // The menu's scene data is whole: every component known, every wired object found.
        EXPECT_FALSE(plat::Log::contains("Unknown component type"));
        EXPECT_FALSE(plat::Log::contains("MainMenu:"));
    }
    // Looks the path up from the menu's root. A path that is not found is recorded as a failure
    // with its name, and null is returned.
    plat::GameObject* at(const std::string& path) const {
        plat::GameObject* o = menuObject->findChild(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    // Clicks like a player: nothing happens on a hidden or disabled button.
    bool click(const std::string& path) {
        // The result tells whether the button took the click. The scene steps either way, so a
        // caller can check the panels straight after.
        auto* b = at(path)->getComponent<plat::Button>();
        EXPECT_TRUE(b) << path;
        bool done = b && b->click();
        scene.step(0.02f);
        return done;
    }
    // Asks for the whole chain of parents, so a button that is itself active inside a hidden panel
    // counts as hidden.
    bool shown(const std::string& path) const { return at(path)->activeInHierarchy(); }
    bool enabled(const std::string& path) const {
        auto* b = at(path)->getComponent<plat::Button>();
        return b && b->isInteractable();
    }
    // The old text is cleared first, so each name is judged alone. The name then goes in through
    // type(), the way a player's keys do, and so meets the field's own limits.
    void typeName(const std::string& name) {
        auto* field = at("Panel_EnterName/InputField_Name")->getComponent<plat::InputField>();
        field->setText("");
        field->type(name);
    }

    // Both pointers stay null until openMenu() has run.
    plat::GameObject* menuObject = nullptr;
    MainMenu* menu = nullptr;
};

}  // namespace

TEST_F(TitleMenu, FirstRunSeedsTheSettingsOnceByTheMemoryRule) {
    struct Case {
        int graphics, system, detail;
    };
    // Detail is off only when both sizes are below their limits, 2000 for graphics and 3000 for
    // system memory. 1999 with 2999 gives 0, while reaching either limit, as 1999 with 3000 or
    // 2000 with 2999, gives 1.
    for (Case c : {Case{1999, 2999, 0}, Case{1999, 3000, 1}, Case{2000, 2999, 1}, Case{4096, 8192, 1}}) {
        // Seeding happens once per set of settings, so each round has to start from an empty one.
        settings->deleteAll();
        plat::Input::get().graphicsMemoryMB = c.graphics;
        plat::Input::get().systemMemoryMB = c.system;
        MainMenu::seedFirstRun();
        EXPECT_EQ(settings->getInt("detailedGraphics"), c.detail) << c.graphics << "/" << c.system;
        EXPECT_EQ(settings->getFloat("soundLevel"), 0.25f);
        EXPECT_EQ(settings->getInt("firstLaunchGame"), 1);
    }
    // These stand for a player's own choices. With 4096 of graphics memory the rule would give 1,
    // so a 0 after openMenu() shows that seeding was not repeated.
    settings->setInt("detailedGraphics", 0);
    settings->setFloat("soundLevel", 0.8f);
    plat::Input::get().graphicsMemoryMB = 4096;
    openMenu();  // a later start of the app
    EXPECT_EQ(settings->getInt("detailedGraphics"), 0);
    // Music plays at half the stored level and clicks at the full level, so 0.8 gives 0.4 and 0.8.
    // The slider shows the same level on a scale of 100, as 80.
    EXPECT_EQ(menu->musicVolume, 0.4f);
    EXPECT_EQ(menu->clickVolume, 0.8f);
    EXPECT_EQ(at("Panel_Settings/SliderSound")->getComponent<plat::Slider>()->value(), 80.0f);
    EXPECT_FALSE(at("Panel_Settings/Toggle_1")->getComponent<plat::Toggle>()->isOn());
}

TEST_F(TitleMenu, AFreshInstallHidesContinueAndGoesStraightToTheHeroPicker) {
    openMenu();
    EXPECT_TRUE(shown("Panel_Buttons"));
    EXPECT_FALSE(shown("Panel_Buttons/Button_Continue"));
    EXPECT_TRUE(shown("TitleObject"));
    ASSERT_TRUE(menu->heroMaleObject);
    // The name tells that the figure is a copy made from the template. It exists as soon as the
    // menu opens but stays inactive until the picker is shown.
    EXPECT_EQ(menu->heroMaleObject->name, "HeroTemplate(Clone)");
    EXPECT_FALSE(menu->heroMaleObject->activeSelf());

    click("Panel_Buttons/Button_NewGame");
    EXPECT_TRUE(shown("Panel_ChooseHero"));
    EXPECT_FALSE(shown("Panel_NewGameQuestion"));
    EXPECT_FALSE(shown("TitleObject"));
    EXPECT_FALSE(shown("Panel_Title"));
    EXPECT_TRUE(menu->heroMaleObject->activeSelf());
    EXPECT_EQ(menu->heroMaleObject->transform.localScale().x, 300);
}

TEST_F(TitleMenu, SkinArrowsStopAtOneAndFive) {
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    EXPECT_FALSE(enabled("Panel_ChooseHero/Panel_Skin/Button_Skin_Left"));
    EXPECT_TRUE(enabled("Panel_ChooseHero/Panel_Skin/Button_Skin_Right"));
    EXPECT_EQ(menu->headId, "TCP_Male_Head_1");
    EXPECT_EQ(menu->skinId, "TCP_Male_Skin_1");
    // Starting at skin 1, four clicks reach 5. The other two meet a disabled button and change
    // nothing, so the index must not run on to 7.
    for (int i = 0; i < 6; ++i) click("Panel_ChooseHero/Panel_Skin/Button_Skin_Right");
    EXPECT_EQ(menu->indexSkin, 5);
    EXPECT_FALSE(enabled("Panel_ChooseHero/Panel_Skin/Button_Skin_Right"));
    EXPECT_TRUE(enabled("Panel_ChooseHero/Panel_Skin/Button_Skin_Left"));
    EXPECT_EQ(menu->headId, "TCP_Male_Head_5");
    EXPECT_EQ(menu->skinId, "TCP_Male_Skin_5");
    EXPECT_TRUE(menu->heroMaleObject->findChild("Head/TCP_Male_Head_5")->activeSelf());
    EXPECT_FALSE(menu->heroMaleObject->findChild("Head/TCP_Male_Head_1")->activeSelf());
    // Skins count from 1 and the colours from 0, so skin 5 takes entry 4.
    EXPECT_EQ(menu->skin_text->color, menu->colorsSkin[4]);
}

// The picker's figure stands dressed in the new player's look, facing the
// screen, and each arrow swaps the head and the skin it draws.
TEST_F(TitleMenu, ThePickersFigureWearsTheFirstLookAndTheArrowsSwapSkinAndHead) {
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    plat::GameObject* hero = menu->heroMaleObject;
    ASSERT_TRUE(hero);
    EXPECT_FALSE(plat::Log::contains("HeroWornParts"));
    EXPECT_NEAR(hero->transform.localEulerAngles().y, 180, 0.01);
    // The clothes, hair and beard that stay the same for every skin. Only the head and skin parts
    // are added per round.
    const std::set<std::string> look = {"Set_8/ExtraSet_1/TCP_Male_Item_1_2", "Set_8/ExtraSet_2/TCP_Male_Item_4",
                                        "Set_8/ExtraSet_3/TCP_Male_Item_2", "Hairstyles/Hairstyles/TCP_Male_Hairstyle_02B",
                                        "Hairstyles/Beards/TCP_Male_Beard_02B"};
    for (int k = 1; k <= 3; ++k) {
        std::set<std::string> want = look;
        want.insert("Head/TCP_Male_Head_" + std::to_string(k));
        want.insert("Set_8/Skin/TCP_Male_Skin_" + std::to_string(k));
        // The whole set is compared, so a head or skin left showing from the round before fails
        // just as a missing part does. The first round runs before any arrow is clicked and so
        // checks the starting look.
        EXPECT_EQ(heroparts::drawn(*hero), want) << "skin " << k;
        click("Panel_ChooseHero/Panel_Skin/Button_Skin_Right");
    }
}

TEST_F(TitleMenu, TheNameMustNotBeEmptyButMayBeBlank) {
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    click("Panel_ChooseHero/Button_Begin");
    ASSERT_TRUE(shown("Panel_EnterName"));
    EXPECT_FALSE(enabled("Panel_EnterName/Button_SaveName"));
    // Only the empty name disables the button: a single space is accepted. The empty case comes
    // first, while the field has held nothing yet.
    for (auto [name, ok] : {std::pair{"", false}, {" ", true}, {"Zed", true}}) {
        typeName(name);
        EXPECT_EQ(enabled("Panel_EnterName/Button_SaveName"), ok) << "'" << name << "'";
    }
    click("Panel_EnterName/Button_Close");
    EXPECT_TRUE(shown("Panel_ChooseHero"));
}

// What the name field takes: nothing unseen, and at most 20 characters as a
// player counts them, so an emoji sequence or a marked letter is never cut.
TEST_F(TitleMenu, TheNameTakesNoControlCharactersAndTwentyWholeCharacters) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ woman ZWJ girl
    const std::string flag = "\xF0\x9F\x87\xAE\xF0\x9F\x87\xB1";  // two regional indicators
    const std::string shin = "\xD7\xA9\xD6\xB8";                 // Hebrew shin with a qamats
    // One short of the limit and exactly at it, so whatever follows is the 20th or the 21st
    // character.
    const std::string a19(19, 'a'), a20(20, 'a');
    // Each row gives what is typed and what must remain. The family is five code points in 18
    // bytes but counts as one character, so it fits after 19 letters and is dropped whole after
    // 20. The flag and the marked letter also count as one, which makes the "b" or "x" behind them
    // the 21st. In the control row the literal is split after \x7F, because the C of "C1" would
    // otherwise be read as part of the escape.
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"A\x1B[31mB", "A[31mB"},
        {"Bell\x07Tab\tDel\x7F" "C1\xC2\x85!", "BellTabDelC1!"},
        {a19 + family, a19 + family},
        {a19 + flag + "b", a19 + flag},
        {a20 + family, a20},
        {a19 + shin + "x", a19 + shin},
        {"\xE5\xBC\xA0\xE4\xBC\x9F " + family, "\xE5\xBC\xA0\xE4\xBC\x9F " + family},
    };
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    click("Panel_ChooseHero/Button_Begin");
    auto* field = at("Panel_EnterName/InputField_Name")->getComponent<plat::InputField>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        typeName(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
    // Nor does a hand-edited setting bring one into the player or the rich-list id.
    makeNewPlayer("M\x1B" "ia\tRo\x7Fse");
    // This name did not pass through the input field, so the player's own setup has to drop the
    // escape, tab and delete characters as well.
    EXPECT_EQ(player->namePlayer, "MiaRose");
    EXPECT_TRUE(player->namePlayerID.starts_with("MiaRose_")) << player->namePlayerID;
}

TEST_F(TitleMenu, NewGameDeletesTheOldEntryAndStartsAFreshPlayer) {
    // Leftovers of an earlier game. The id must be sent for deletion, and the boosters, 2 and 40
    // here, must both end at 5, which shows they are set afresh and not added to.
    settings->setString("namePlayerID", "Old_123");
    settings->setInt("Bomb", 2);
    settings->setInt("ExtraMoves", 40);
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    click("Panel_ChooseHero/Panel_Skin/Button_Skin_Right");
    click("Panel_ChooseHero/Button_Begin");
    typeName("Mia Rose");
    ASSERT_TRUE(click("Panel_EnterName/Button_SaveName"));

    EXPECT_EQ(richList->deleted, std::vector<std::string>{"Old_123"});
    EXPECT_EQ(settings->getString("namePlayer"), "Mia Rose");
    EXPECT_EQ(settings->getString("skinId"), "TCP_Male_Skin_2");
    EXPECT_EQ(settings->getString("headId"), "TCP_Male_Head_2");
    EXPECT_EQ(settings->getInt("sex"), 1);
    for (const char* booster : {"Bomb", "Random_color", "ExtraMoves"}) EXPECT_EQ(settings->getInt(booster), 5) << booster;
    EXPECT_EQ(settings->getInt("firstLaunch"), 1);

    EXPECT_EQ(player->namePlayer, "Mia Rose");
    // The id is built from the name without its space, followed by an underscore and a suffix that
    // is not fixed here.
    EXPECT_TRUE(player->namePlayerID.starts_with("MiaRose_"));
    EXPECT_EQ(settings->getString("namePlayerID"), player->namePlayerID);
    EXPECT_EQ(player->balance, 1000);
    // The skin picked in the menu has to reach the look the player is wearing, not just the
    // settings.
    EXPECT_EQ(player->clothes.at(player->idLook).idSkin, "TCP_Male_Skin_2");
    EXPECT_FALSE(DataGame::mainMenuMode);
    EXPECT_TRUE(DataGame::loadMenu);
    EXPECT_TRUE(hub.firstLaunch());
    EXPECT_TRUE(hub.firstLaunchGame());
    EXPECT_EQ(hub.count("startAfterBeginGame"), 1);
    EXPECT_EQ(hub.count("introModeStart"), 1);
    EXPECT_EQ(hub.hudHooks.calls.front(), "modeMainMenu");
    EXPECT_TRUE(shown("Panel_Buttons"));
    // The picker is back at its starting state, so a later new game does not begin with this one's
    // skin or name.
    EXPECT_EQ(menu->indexSkin, 1);
    EXPECT_EQ(menu->skinId, "");
    EXPECT_EQ(at("Panel_EnterName/InputField_Name")->getComponent<plat::InputField>()->text(), "");
}

TEST_F(TitleMenu, ContinueAfterANewGameRestoresThePlayerAndNewGameAsksFirst) {
    openMenu();
    click("Panel_Buttons/Button_NewGame");
    click("Panel_ChooseHero/Button_Begin");
    typeName("Lu");
    click("Panel_EnterName/Button_SaveName");
    // Raises the starting 1000 to 1500, the amount that Continue has to bring back.
    player->updateBalance(500, false);
    const std::string id = player->namePlayerID;

    ASSERT_TRUE(MainMenu::exitInMainMenu(hub));
    // exitInMainMenu() is static and works on the hub, so the open menu is told separately to
    // refresh its buttons.
    menu->updateUI();
    EXPECT_TRUE(DataGame::mainMenuMode);
    // Spoils the balance in memory, so the 1500 below can come only from the saved game.
    player->balance = 0;
    ASSERT_TRUE(click("Panel_Buttons/Button_Continue"));
    EXPECT_EQ(player->balance, 1500);
    EXPECT_EQ(player->namePlayerID, id);
    // Continue leaves this flag off, while a new game turns it on.
    EXPECT_FALSE(hub.firstLaunchGame());
    EXPECT_FALSE(DataGame::mainMenuMode);

    click("Panel_Buttons/Button_NewGame");
    EXPECT_TRUE(shown("Panel_NewGameQuestion"));
    click("Panel_NewGameQuestion/Button_No");
    EXPECT_TRUE(shown("Panel_Buttons"));
    click("Panel_Buttons/Button_NewGame");
    click("Panel_NewGameQuestion/Button_Yes");
    EXPECT_TRUE(shown("Panel_ChooseHero"));
}

TEST_F(TitleMenu, TheExitIsRefusedWhileTheGameIsBusy) {
    makeNewPlayer();
    struct Busy {
        const char* what;
        bool screen, night, minigame, intro;
    };
    // Each case raises one flag alone, so every one of the four has to be enough to refuse the
    // exit.
    for (Busy b : {Busy{"screen", true, false, false, false}, Busy{"night", false, true, false, false},
                   Busy{"minigame", false, false, true, false}, Busy{"intro", false, false, false, true}}) {
        hub.screen = b.screen;
        hub.hudHooks.night = b.night;
        DataGame::loadMiniGame = b.minigame;
        hub.intro = b.intro;
        // Starts as false, so that an exit which went ahead in part would show up as true.
        DataGame::mainMenuMode = false;
        save->clearWrites();
        EXPECT_FALSE(MainMenu::exitInMainMenu(hub)) << b.what;
        EXPECT_FALSE(DataGame::mainMenuMode) << b.what;
        EXPECT_TRUE(save->writes().empty()) << b.what;
    }
    // This flag is static and outlives the test, so it is lowered again after the loop.
    DataGame::loadMiniGame = false;
}

TEST_F(TitleMenu, TheExitSavesBothFilesAndClearsMarkersAndTraffic) {
    makeNewPlayer();
    // The exit is given one object it must remove by its tag, two cars it must remove from under
    // their parent, and a place it must leave alone.
    plat::GameObject* marker = scene.createObject("event_0");
    marker->tag = "Event";
    plat::GameObject* traffic = scene.createObject("TrafficCars");
    scene.createObject("car_a", traffic);
    scene.createObject("car_b", traffic);
    hub.traffic = traffic;
    plat::GameObject* place = scene.find("build_house_2");
    save->clearWrites();

    ASSERT_TRUE(MainMenu::exitInMainMenu(hub));
    // The comparison covers order and number: the player file first, then the reserve copy, each
    // written once.
    EXPECT_EQ(save->writes(), (std::vector<std::string>{"player.fun", "playerReserve.fun"}));
    EXPECT_EQ(hub.hudHooks.calls.back(), "resetHud");
    // The removed objects are looked for after a step, so an object that goes at the end of a
    // frame counts as gone.
    scene.step(0.02f);
    EXPECT_FALSE(scene.find("event_0"));
    EXPECT_EQ(traffic->childCount(), 0u);
    // Compared with the pointer taken before the exit, so the place must be the same object and
    // not one made again.
    EXPECT_EQ(scene.find("build_house_2"), place);
}

TEST_F(TitleMenu, SettingsAreStoredOnClose) {
    openMenu();
    click("Panel_Buttons/Button_Settings");
    ASSERT_TRUE(shown("Panel_Settings"));
    at("Panel_Settings/SliderSound")->getComponent<plat::Slider>()->setValue(60);
    // The slider acts before the panel is closed: 60 is a level of 0.6, and music gets half of
    // that.
    EXPECT_FLOAT_EQ(menu->musicVolume, 0.3f);
    at("Panel_Settings/Toggle_1")->getComponent<plat::Toggle>()->setIsOn(false);
    click("Panel_Settings/Button_Close");
    EXPECT_TRUE(shown("Panel_Buttons"));
    EXPECT_FLOAT_EQ(settings->getFloat("soundLevel"), 0.6f);
    EXPECT_EQ(settings->getInt("detailedGraphics"), 0);
    // Nothing waits to be written, so closing the panel has stored the values and not merely set
    // them.
    EXPECT_FALSE(settings->isDirty());
}

TEST_F(TitleMenu, MusicAndEveryClickSoundAtTheSoundLevel) {
    plat::Mixer& mixer = plat::Mixer::global();
    // Every sample is 0.5, so what is heard is simply 0.5 times the volume, wherever the clip
    // stands. The theme is long enough to last through the test, while the click ends after 10
    // samples.
    mixer.addClip("menu_theme", std::vector<float>(100000, 0.5f));
    mixer.addClip("click", std::vector<float>(10, 0.5f));
    mixer.setOutput(true);
    // Marks the first run as done. Otherwise seeding would put 0.25 in place of the 0.8 set next.
    settings->setInt("firstLaunchGame", 1);
    settings->setFloat("soundLevel", 0.8f);
    plat::Audio::clearPlayed();
    openMenu();
    // Lets the audio take up any change, then mixes a single sample and returns it. Each call
    // therefore moves the playing clips on by one sample.
    auto heard = [&] {
        plat::Audio::update();
        float s = 0;
        mixer.mix(&s, 1);
        return s;
    };
    EXPECT_FLOAT_EQ(heard(), 0.5f * 0.4f);  // the music at half the level

    // A press of any button clicks at the level, over the music.
    click("Panel_Buttons/Button_Settings");
    ASSERT_FALSE(plat::Audio::played().empty());
    EXPECT_EQ(plat::Audio::played().back().clip, "click");
    EXPECT_FLOAT_EQ(plat::Audio::played().back().volume, 0.8f);
    // The two clips add up: 0.2 of music and 0.4 of click make 0.6.
    EXPECT_FLOAT_EQ(heard(), 0.5f * 0.4f + 0.5f * 0.8f);

    // The slider's live preview: heard at once, before the settings close.
    at("Panel_Settings/SliderSound")->getComponent<plat::Slider>()->setValue(0);
    // Plays out the rest of the click, whose 10 samples are over by the end of this loop. What is
    // left is the music alone, now at 0.
    for (int i = 0; i < 10; ++i) heard();
    EXPECT_FLOAT_EQ(heard(), 0.0f);
    click("Panel_Settings/Button_Close");
    EXPECT_FLOAT_EQ(plat::Audio::played().back().volume, 0.0f);
    // Closing the panel clicks too, but at the new level of 0, so there is still silence.
    EXPECT_FLOAT_EQ(heard(), 0.0f);
    // The mixer is shared by the whole process, so its output is turned off again.
    mixer.setOutput(false);
}

// The settings as a finger works them: the slider's track and the check box
// itself take the press, not the card under them, and close stores what shows.
TEST_F(TitleMenu, SettingsSliderAndCheckBoxTakeAFinger) {
    auto& in = plat::Input::get();
    // The same size is passed to screenRectOf() below, so the points pressed agree with the layout
    // on the screen.
    in.screenWidth = 1280;
    in.screenHeight = 720;
    // The pointer steps reach the controls through an event system, which the menu's own tree is
    // not relied on to bring.
    scene.createObject("EventSystem")->addComponent<plat::EventSystem>();
    openMenu();
    click("Panel_Buttons/Button_Settings");
    ASSERT_TRUE(shown("Panel_Settings"));
    auto* slider = at("Panel_Settings/SliderSound")->getComponent<plat::Slider>();
    auto* box = at("Panel_Settings/Toggle_1")->getComponent<plat::Toggle>();
    const bool wasOn = box->isOn();
    plat::Rect track = plat::RectTransform::screenRectOf(slider->gameObject(), 1280, 720);
    plat::Rect toggle = plat::RectTransform::screenRectOf(box->gameObject(), 1280, 720);
    const float y = track.center().y;

    // A press at 0.8 of the track's width sets about 80 at once, without a drag. The moves that
    // follow then take it down to 30.
    pointer::press(scene, {track.x + track.width * 0.8f, y});
    EXPECT_NEAR(slider->value(), 80, 1);
    pointer::moveTo(scene, {track.x + track.width * 0.5f, y});
    pointer::moveTo(scene, {track.x + track.width * 0.3f, y});
    pointer::release(scene, {track.x + track.width * 0.3f, y});
    EXPECT_NEAR(slider->value(), 30, 1);

    // The box is the square at the toggle's left end, left of its words.
    plat::Vec2f boxCentre{toggle.x + toggle.height * 0.5f, toggle.center().y};
    // Half the toggle's height in from its left edge is the middle of the square. Press and
    // release fall on the same point, so they make one click.
    pointer::press(scene, boxCentre);
    pointer::release(scene, boxCentre);
    EXPECT_NE(box->isOn(), wasOn);

    click("Panel_Settings/Button_Close");
    EXPECT_NEAR(settings->getFloat("soundLevel"), 0.3f, 0.01f);
    // The box was flipped once, so the stored value is the opposite of how it started.
    EXPECT_EQ(settings->getInt("detailedGraphics"), wasOn ? 0 : 1);
}

TEST_F(TitleMenu, FeedbackMailUsesTheConfiguredAddress) {
    openMenu();
    // Keeps the addresses in a list where the test can read them, so no mail program is started.
    auto opener = std::make_shared<plat::RecordingUrlOpener>();
    plat::UrlOpener::install(opener);
    click("Panel_Buttons/Button_Feedback");
    // With no address set, the button opens nothing and leaves a line in the log instead.
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_TRUE(plat::Log::contains("no feedback address is configured"));

    settings->setString("feedbackAddress", "team@example.org");
    click("Panel_Buttons/Button_Feedback");
    // The subject and body are escaped, so a colon becomes %3A and a line break %0A. The version
    // is a string macro that the compiler joins to the end of the literal.
    EXPECT_EQ(opener->lastUrl(),
              "mailto:team@example.org?subject=Game%3A%20Vantorel&body=Hello.%20My%20wishes%20for%20the%20game%3A"
              "%0A%0A%0A%0A%0AVersion%20" VANTOREL_VERSION);
    // The plus sign is escaped as %2B and the space becomes %20, so the two stay distinct in the
    // result.
    EXPECT_EQ(MainMenu::MyEscapeURL("a+b c"), "a%2Bb%20c");
    plat::UrlOpener::install(nullptr);
}

TEST(RichListConfig, OffWithoutConfigurationSaysSoOnceAndSendsNothing) {
    plat::Log::clear();
    auto http = std::make_shared<plat::ScriptedHttpClient>();
    plat::HttpClient::install(http);
    BasicRichListClient off(RichListConfig{});
    off.deleteEntry("A_100");
    off.deleteEntry("A_101");
    // Two deletions were asked for, but the message is logged once and not per call.
    EXPECT_EQ(plat::Log::count("Rich list is off"), 1);
    EXPECT_TRUE(http->requested().empty());

    const std::string write = "WRITE-code_0123456789abcdefghijklmnopqrstuvw";
    BasicRichListClient on(RichListConfig{"http://127.0.0.1:9/lb/", write, "abc123abc123abc123abc123"});
    on.deleteEntry("Jo Ann_5");
    ASSERT_EQ(http->requested().size(), 1u);
    // The write code is part of the request path and the space in the name is escaped, so "Jo
    // Ann_5" arrives as Jo%20Ann_5.
    EXPECT_EQ(http->requested()[0], "http://127.0.0.1:9/lb/" + write + "/delete/Jo%20Ann_5");
    // The code goes into the request but must not appear in any log line, including one about the
    // request itself.
    for (const auto& line : plat::Log::lines()) EXPECT_EQ(line.find(write), std::string::npos) << line;
    plat::HttpClient::install(nullptr);
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Settings that do not read, beside a save that does.
struct BrokenSettings {
    // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* what;
    std::string text;   // what settings.json holds; nothing: no file at all
    bool folderIsFile;  // the config folder is a plain file
};
// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it the struct would be shown as raw bytes.
void PrintTo(const BrokenSettings& c, std::ostream* os) { *os << c.what; }

// Runs the menu tests' setup once per kind of broken settings, with a real folder on disk for the
// files.
class TitleMenuOverBrokenSettings : public TitleMenu, public ::testing::WithParamInterface<BrokenSettings> {
protected:
    void SetUp() override {
        TitleMenu::SetUp();
        folder = std::make_unique<SaveFolder>("title");
        dir = folder->dir;
    }
    void TearDown() override {
        TitleMenu::TearDown();
        // Released after the base teardown, so the folder is still there while that runs.
        folder.reset();
    }
    // Gives the full paths of the entries directly in the save folder whose file name contains the
    // tag. Subfolders are not searched, and the order is whatever the file system returns.
    std::vector<std::string> kept(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(tag) != std::string::npos) out.push_back(e.path().string());
        return out;
    }

    std::unique_ptr<SaveFolder> folder;
    fs::path dir;
};

}  // namespace

TEST_P(TitleMenuOverBrokenSettings, ContinueIsOfferedAndANewGameAsksAndKeepsTheOldSave) {
    const BrokenSettings& c = GetParam();
    // An earlier game with 1000 + 500 = 1500 is saved first, so that a good save lies beside the
    // bad settings.
    makeNewPlayer("Lu");
    player->updateBalance(500, false);
    player->saveData(true);

    fs::path config = dir / "config";
    // With a plain file where the folder should be, settings.json can be neither read nor created
    // below it.
    if (c.folderIsFile) {
        ASSERT_TRUE(plat::Files::writeAtomic(config, "a file, not a folder"));
    } else {
        fs::create_directories(config);
    }
    // An empty text means that no file is written, which is the missing case.
    if (!c.text.empty()) {
        ASSERT_TRUE(plat::Files::writeAtomic(config / "settings.json", c.text));
    }
    // Installed once the file is in place, so the menu opens over these settings and not over
    // those used to make the player.
    plat::SettingsStore::install(std::make_shared<plat::FileSettingsStore>(config / "settings.json"));

    openMenu();
    ASSERT_TRUE(shown("Panel_Buttons/Button_Continue")) << "the saved game is hidden";
    // Cleared in memory, so 1500 has to come from the save on disk.
    player->balance = 0;
    ASSERT_TRUE(click("Panel_Buttons/Button_Continue"));
    EXPECT_EQ(player->balance, 1500);
    EXPECT_EQ(player->namePlayer, "Lu");

    // A new game asks first, and the game it replaces stays on disk.
    ASSERT_TRUE(MainMenu::exitInMainMenu(hub));
    menu->updateUI();
    click("Panel_Buttons/Button_NewGame");
    ASSERT_TRUE(shown("Panel_NewGameQuestion"));
    click("Panel_NewGameQuestion/Button_Yes");
    click("Panel_ChooseHero/Button_Begin");
    typeName("Mia");
    ASSERT_TRUE(click("Panel_EnterName/Button_SaveName"));
    EXPECT_EQ(player->namePlayer, "Mia");
    EXPECT_EQ(player->balance, 1000);
    // Starting the new game must set the old files aside under this tag, not overwrite them.
    const auto previous = kept(".previous-");
    ASSERT_EQ(previous.size(), 2u) << "both copies of the old game are kept aside";
    for (const std::string& file : previous) {
        std::string why;
        // Each kept file has to load as a full save with Lu's name and money. If it does not, the
        // reason from the reader goes into the failure message.
        auto old = FileSaveGateway::readFile(file, &why);
        ASSERT_TRUE(old) << file << ": " << why;
        EXPECT_EQ(old->namePlayer, "Lu");
        EXPECT_EQ(old->balance, 1500);
    }
}

// The empty case holds a line break, since an empty string would mean no file. The nulBytes text
// needs the s suffix, because a std::string made from a plain literal would stop at the first zero
// byte. 1e400 is valid JSON but beyond the range of a double, while Infinity and the trailing
// comma are not JSON at all. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleMenuOverBrokenSettings,
    ::testing::Values(BrokenSettings{"missing", "", false}, BrokenSettings{"empty", "\n", false},
                      BrokenSettings{"notJson", "firstLaunch=1", false},
                      BrokenSettings{"trailingComma", R"({"format":1,"entries":[{"key":"firstLaunch","type":"int","value":1},]})", false},
                      BrokenSettings{"nulBytes", "{\"format\":1,\0\0\0\0"s, false},
                      BrokenSettings{"invalidUtf8", "{\"format\":1,\"entries\":[{\"key\":\"namePlayer\",\"type\":\"string\",\"value\":\"\xff\xfe\"}]}", false},
                      BrokenSettings{"hugeNumber", R"({"format":1,"entries":[{"key":"soundLevel","type":"float","value":1e400}]})", false},
                      BrokenSettings{"infinity", R"({"format":1,"entries":[{"key":"soundLevel","type":"float","value":Infinity}]})", false},
                      BrokenSettings{"futureFormat", R"({"format":7,"entries":[{"key":"firstLaunch","type":"int","value":1}]})", false},
                      BrokenSettings{"configFolderIsAFile", "", true}),
    [](const ::testing::TestParamInfo<BrokenSettings>& param) { return std::string(param.param.what); });
