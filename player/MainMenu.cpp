/*
 * Runs the title menu from wiring to the start of play and back. load() keeps object paths from
 * the scene data and start() turns them into pointers, clones the hero preview and applies the
 * stored settings. Button actions then move between numbered panels through showPanel(), and both
 * Continue and a new game end in load_(), which leaves menu mode and starts the player and the
 * city. The settings store carries choices between these steps, while DataGame::mainMenuMode tells
 * the HUD which side is showing. Most wired pointers may be null and are checked before use.
 */
#include "player/MainMenu.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/AdNetwork.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/MyPlayer.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"
#include "player/SettingsKeys.h"

#ifndef VANTOREL_VERSION
// Used when the build defines no version; it appears in the feedback mail's body.
#define VANTOREL_VERSION "0.0.0"
#endif

namespace {

// Scene-data property names of the wired objects.
constexpr const char* kWiredFields[] = {
    "backgroundMusic", "clickSound", "title", "skin_text", "help_text", "enteredName", "titleObject",
    "panel_title", "panel_Buttons", "panel_NewGameQuestion", "panel_ChooseHero", "panel_Settings",
    "panel_EnterName", "panel_skin", "button_Continue", "button_NewGame", "button_Settings", "button_Begin",
    "button_SaveName", "button_Skin_Left", "button_Skin_Right", "SliderSound", "Toggle_1", "playerObject"};

// Tolerates null, so a menu with only some panels wired can still switch between them.
void setActive(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}

// The environment wins over the settings store, and a variable that is set but empty counts as
// unset. Callers take an empty result to mean "not configured".
std::string configured(const char* envName, const char* settingsKey) {
    if (const char* v = std::getenv(envName); v && *v) return v;
    return plat::SettingsStore::current().getString(settingsKey);
}

}  // namespace

// Only records the paths; objects are looked up in start(). Values that are not strings are
// skipped.
void MainMenu::load(const nlohmann::json& props) {
    for (const char* f : kWiredFields)
        if (auto it = props.find(f); it != props.end() && it->is_string()) paths_.set(f, it->get<std::string>());
    // A colour list in the scene data replaces the old one whole. A bad entry becomes white
    // instead of being left out, so later colours keep their place: with entry 2 unreadable, skin
    // 3 still finds its colour at index 2.
    if (auto it = props.find("colorsSkin"); it != props.end() && it->is_array()) {
        colorsSkin.clear();
        for (const auto& c : *it) {
            auto parsed = c.is_string() ? plat::Color::parse(c.get<std::string>()) : std::nullopt;
            if (!parsed) plat::Log::error("MainMenu: a skin colour is not a colour; white is used");
            colorsSkin.push_back(parsed.value_or(plat::Color::white()));
        }
    }
}

// Looks under the menu's own object first, so a child wins over an object of the same name
// elsewhere. Then comes the scene's own search, and last a walk over its objects by plain name.
// Null when none of them finds it.
plat::GameObject* MainMenu::resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (plat::GameObject* own = gameObject(); own)
        if (plat::GameObject* c = own->findChild(path)) return c;
    // The scene the menu belongs to comes before the current one, which serves only when the menu
    // has no object or no scene.
    plat::Scene* scene = gameObject() && gameObject()->scene() ? gameObject()->scene() : plat::Scene::current();
    if (!scene) return nullptr;
    if (plat::GameObject* o = scene->find(path)) return o;
    // Templates are often kept inactive.
    for (plat::GameObject* o : scene->allObjects())
        if (o->name == path) return o;
    return nullptr;
}

// Returns null and logs on failure. The message tells a missing object from an object that lacks
// the wanted component.
template <class T>
T* MainMenu::resolveComponent(const std::string& path) const {
    plat::GameObject* o = resolve(path);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (!c) plat::Log::error("MainMenu: '" + path + "' has no " + (o ? "control of the expected kind" : "object"));
    return c;
}

SceneHub& MainMenu::hub() const { return sceneControl ? *sceneControl : SceneHub::unwired(); }

// Asks the hub first and falls back to the scene, so null is possible and load_() checks for it.
MyPlayer* MainMenu::player() const {
    if (MyPlayer* p = hub().livePlayer()) return p;
    plat::Scene* scene = plat::Scene::current();
    plat::GameObject* o = scene ? scene->find("MyPlayerObject") : nullptr;
    return o ? o->getComponent<MyPlayer>() : nullptr;
}

// Runs its body only while the firstLaunchGame setting is 0, and sets it to 1, so later starts
// keep the player's own choices.
void MainMenu::seedFirstRun() {
    auto& s = plat::SettingsStore::current();
    if (s.getInt(SettingsKeys::firstLaunchGame) != 0) return;
    // A level of 0.25 shows as 25 on the slider and gives clicks 0.25 and music 0.125.
    s.setFloat(SettingsKeys::soundLevel, 0.25f);
    s.setInt(SettingsKeys::firstLaunchGame, 1);
    s.setInt(SettingsKeys::detailedGraphics, 1);
    const auto& in = plat::Input::get();
    // Overrides the 1 just written, so it must come after it. Both memory sizes have to be low:
    // 1500 and 2500 MB turn detailed graphics off, 1500 and 4000 MB leave them on.
    if (in.graphicsMemoryMB < 2000 && in.systemMemoryMB < 3000) s.setInt(SettingsKeys::detailedGraphics, 0);
    s.save();
}

// start() reads the sound level and graphics flag seeded here, so the seeding has to come first.
void MainMenu::awake() { seedFirstRun(); }

void MainMenu::start() {
    auto wired = [&](const char* f) { return paths_.get(f); };
    // A field without a path gives null quietly; a path that leads nowhere is logged as well.
    auto object = [&](const char* f) -> plat::GameObject* {
        std::string p = wired(f);
        if (p.empty()) return nullptr;
        plat::GameObject* o = resolve(p);
        if (!o) plat::Log::error("MainMenu: no object '" + p + "' for " + f);
        return o;
    };
    // Without a path the pointer keeps its value; with one it takes the lookup's result, even
    // null.
    auto control = [&]<class T>(const char* f, T*& into) {
        if (std::string p = wired(f); !p.empty()) into = resolveComponent<T>(p);
    };
    // With no paths at all, pointers assigned directly to the menu's fields are left alone.
    if (!paths_.empty()) {
        backgroundMusic = object("backgroundMusic");
        clickSound = object("clickSound");
        control("title", title);
        control("skin_text", skin_text);
        control("help_text", help_text);
        control("enteredName", enteredName);
        titleObject = object("titleObject");
        panel_title = object("panel_title");
        panel_Buttons = object("panel_Buttons");
        panel_NewGameQuestion = object("panel_NewGameQuestion");
        panel_ChooseHero = object("panel_ChooseHero");
        panel_Settings = object("panel_Settings");
        panel_EnterName = object("panel_EnterName");
        panel_skin = object("panel_skin");
        control("button_Continue", button_Continue);
        control("button_NewGame", button_NewGame);
        control("button_Settings", button_Settings);
        control("button_Begin", button_Begin);
        control("button_SaveName", button_SaveName);
        control("button_Skin_Left", button_Skin_Left);
        control("button_Skin_Right", button_Skin_Right);
        control("SliderSound", SliderSound);
        control("Toggle_1", Toggle_1);
        playerObject = object("playerObject");
    }

    plat::AdNetwork::current().initialize();

    if (playerObject) {
        // The clone starts at the template's place under the same parent, then gets the preview's
        // own local position and scale. The template itself is not changed.
        heroMaleObject = plat::instantiate(*playerObject, playerObject->parent(), playerObject->transform.position(),
                                           playerObject->transform.rotation());
        heroMaleObject->transform.setLocalPosition({320, -330, 0});
        heroMaleObject->transform.setLocalScale({300, 300, 300});
    } else {
        plat::Log::error("MainMenu: no hero template; the skin picker shows no preview");
    }

    // Has to follow the cloning, because this call is what hides the preview until the picker
    // opens.
    showPanel(1);
    // Stays off until changeNameAction() sees some text.
    setInteractable(button_SaveName, false);
    auto& s = plat::SettingsStore::current();
    if (button_Continue) button_Continue->gameObject()->setActive(offerContinue());
    // Set without notifying, so showing the stored value does not count as a change by the player;
    // the slider below is filled the same way.
    if (Toggle_1) Toggle_1->setIsOnWithoutNotify(s.getInt(SettingsKeys::detailedGraphics) == 1);

    // Found by name when not wired. It must be known before applyVolumes(), which writes the music
    // volume to it.
    if (plat::Scene* scene = plat::Scene::current(); scene && !backgroundMusic) backgroundMusic = scene->find("BackgroundMusic");
    const float level = s.getFloat(SettingsKeys::soundLevel);
    if (SliderSound) SliderSound->setValueWithoutNotify(level * 100);
    applyVolumes(level);
    // Every button of the game clicks, at the level the menu set.
    plat::Button::onAnyPress = [self = ref<MainMenu>()](plat::Button&) {
        // The menu is looked up on each press through a ref, and a press with no menu or no click
        // sound stays silent.
        MainMenu* menu = self.get();
        auto* click = menu && menu->clickSound ? menu->clickSound->getComponent<plat::AudioSource>() : nullptr;
        if (click) click->playOneShot(click->clip);
    };
}

// Takes a level from 0 to 1: 0.4 gives music 0.2 and clicks 0.4. Both fields are updated even when
// an audio source is missing.
void MainMenu::applyVolumes(float level) {
    musicVolume = level * 0.5f;
    clickVolume = level;
    if (auto* music = backgroundMusic ? backgroundMusic->getComponent<plat::AudioSource>() : nullptr)
        music->volume = musicVolume;
    if (auto* click = clickSound ? clickSound->getComponent<plat::AudioSource>() : nullptr) click->volume = clickVolume;
}

// The press hook is shared by the buttons and not owned by this menu, so it is cleared when the
// menu goes.
void MainMenu::onDestroy() { plat::Button::onAnyPress = nullptr; }

// Repeats on every update while staging 1 is on, so a picker opened by showPanel(3) is hidden
// again at the next one.
void MainMenu::update() {
    if (!hub().hud().stagingScreen(1)) return;
    setActive(panel_skin, false);
    setActive(panel_ChooseHero, false);
}

// Shows one panel and hides the others: 1 buttons, 2 new-game question, 3 hero picker, 4 settings,
// 5 name entry. Another number hides all five. The title gives way only to the picker, where the
// hero preview stands.
void MainMenu::showPanel(int32_t number) {
    if (heroMaleObject)
        if (auto* preview = heroMaleObject->getComponent<MyPlayer>()) preview->hideHero(false);
    setActive(heroMaleObject, number == 3);
    setActive(titleObject, number != 3);
    setActive(panel_title, number != 3);
    setActive(panel_Buttons, number == 1);
    if (number == 1) GlobalFunctions::showNotice(panel_Buttons, {});
    setActive(panel_NewGameQuestion, number == 2);
    setActive(panel_ChooseHero, number == 3);
    setActive(panel_Settings, number == 4);
    setActive(panel_EnterName, number == 5);
    // Fills headId and skinId for the current index, so a player who never presses an arrow still
    // has a hero to save.
    if (number == 3) updateSkin();
}

void MainMenu::updateUI() {
    if (button_Continue) button_Continue->gameObject()->setActive(offerContinue());
}

// Asks the settings first and the save files only when the flag is not 1. It can write to the
// settings, so it is more than a query.
bool MainMenu::offerContinue() {
    auto& s = plat::SettingsStore::current();
    if (s.getInt(SettingsKeys::firstLaunch) == 1) return true;
    // Lost or damaged settings must not hide a game that is still on disk.
    if (!SaveGateway::current().hasSavedGame()) return false;
    plat::Log::warning("The settings do not know the saved game; Continue is offered for it");
    // Restoring the flag also makes newGameAction() ask its question again, since it reads the
    // same setting.
    s.setInt(SettingsKeys::firstLaunch, 1);
    s.save();
    return true;
}

void MainMenu::continueAction() {
    hub().setFirstLaunchGame(false);
    load_();
}

// With a game already there the player must confirm on panel 2; otherwise the hero picker opens at
// once.
void MainMenu::newGameAction() {
    showPanel(plat::SettingsStore::current().getInt(SettingsKeys::firstLaunch) == 1 ? 2 : 3);
}

void MainMenu::yesNewGameAction() { showPanel(3); }
void MainMenu::noNewGameAction() { showPanel(1); }

// No bounds check here or in skinRightAction(): updateSkin() keeps the index within 1 to
// kSkinCount by disabling the arrow at either end.
void MainMenu::skinLeftAction() {
    --indexSkin;
    updateSkin();
}

void MainMenu::skinRightAction() {
    ++indexSkin;
    updateSkin();
}

void MainMenu::updateSkin() {
    setInteractable(button_Skin_Left, indexSkin != 1);
    setInteractable(button_Skin_Right, indexSkin != kSkinCount);
    if (skin_text) {
        // The index counts from 1 and the list from 0, so skin 3 takes colour 2. With too few
        // colours the text keeps the one it has.
        if (indexSkin >= 1 && static_cast<std::size_t>(indexSkin) <= colorsSkin.size())
            skin_text->color = colorsSkin[static_cast<std::size_t>(indexSkin - 1)];
        skin_text->text.clear();
    }
    if (!heroMaleObject) return;
    // Counting from 1: the child at indexSkin is the chosen one.
    auto pick = [&](plat::GameObject* parent, std::string& chosen) {
        // A missing part leaves the chosen name as it was.
        if (!parent) return;
        int32_t n = 0;
        for (const auto& c : parent->children()) {
            // With indexSkin 2, the first child gets n = 1 and is switched off, the second gets n
            // = 2, is switched on and gives its name.
            const bool on = ++n == indexSkin;
            c->setActive(on);
            if (on) chosen = c->name;
        }
    };
    pick(heroMaleObject->findChild("Head"), headId);
    if (plat::GameObject* set8 = heroMaleObject->findChild("Set_8")) pick(set8->findChild("Skin"), skinId);
}

void MainMenu::closeChooseHeroAction() { showPanel(1); }
void MainMenu::beginAction() { showPanel(5); }

void MainMenu::changeNameAction() {
    setInteractable(button_SaveName, enteredName && !enteredName->text().empty());
}

void MainMenu::closeEnterNameAction() { showPanel(3); }

// Starts a new game: the old ranking entry goes, the new hero and starting values are saved,
// load_() begins play, and the menu is then put back to its first state for the next visit.
void MainMenu::saveNameAction() {
    auto& s = plat::SettingsStore::current();
    // Must come before namePlayerID is blanked below, or the id needed to delete the old entry
    // would be lost.
    if (std::string previous = s.getString(SettingsKeys::namePlayerID); !previous.empty())
        RichListClient::current().deleteEntry(previous);

    s.setString(SettingsKeys::namePlayer, enteredName ? enteredName->text() : std::string());
    s.setString(SettingsKeys::namePlayerID, "");
    s.setInt(SettingsKeys::sex, 1);
    s.setString(SettingsKeys::skinId, skinId);
    s.setString(SettingsKeys::headId, headId);
    // Clears the flag that offerContinue() and newGameAction() read as a game to continue.
    s.setInt(SettingsKeys::firstLaunch, 0);
    s.setInt(SettingsKeys::day, 1);
    s.setInt(SettingsKeys::dayWeek, 1);
    s.setInt(SettingsKeys::Bomb, 5);
    s.setInt(SettingsKeys::Random_color, 5);
    s.setInt(SettingsKeys::ExtraMoves, 5);
    s.save();
    load_();

    showPanel(1);
    // Only the new-game path starts the intro; continueAction() goes straight into play.
    hub().introModeStart();
    hub().hud().hideControlPanelAction();

    if (enteredName) enteredName->setTextWithoutNotify("");
    // The ids can be emptied here because updateSkin() fills them again when the picker next
    // opens.
    indexSkin = 1;
    skinId.clear();
    headId.clear();
}

// Shared by Continue and new game. The game data is loaded before the player's, and the city is
// started after both. Without a player an error is logged and the remaining steps still run.
void MainMenu::load_() {
    DataGame::mainMenuMode = false;
    DataGame::loadData();
    DataGame::loadMenu = true;
    hub().setFirstLaunch(true);
    // Switches the HUD by mainMenuMode, so that flag has to be false by now.
    hub().hud().modeMainMenu();
    if (MyPlayer* p = player()) p->loadFirstData();
    else plat::Log::error("Start-up: no player object in the scene");
    hub().startAfterBeginGame();
    hub().detailedGraphicsUpdate();
}

void MainMenu::settingsAction() { showPanel(4); }

// Changes the volumes at once but stores nothing; closeSettingsAction() does the saving. A slider
// at 80 gives level 0.8, and no slider means silence.
void MainMenu::SetLevelSound() { applyVolumes(SliderSound ? SliderSound->value() / 100 : 0); }

// Turns the 0 to 100 slider back into a level, 75 into 0.75. A missing slider or toggle is stored
// as 0.
void MainMenu::closeSettingsAction() {
    showPanel(1);
    auto& s = plat::SettingsStore::current();
    s.setFloat(SettingsKeys::soundLevel, SliderSound ? SliderSound->value() / 100 : 0);
    s.setInt(SettingsKeys::detailedGraphics, Toggle_1 && Toggle_1->isOn() ? 1 : 0);
    s.save();
}

std::string MainMenu::MyEscapeURL(const std::string& url) {
    // Blanks as "%20", as mail programs expect, never as "+".
    return plat::HttpClient::escape(url);
}

// With no address configured, the player gets a notice on the buttons panel and no mail program
// opens.
void MainMenu::writeEmailDeveloper() {
    const std::string address = configured("VANTOREL_FEEDBACK_ADDRESS", SettingsKeys::feedbackAddress);
    if (address.empty()) {
        plat::Log::info("Feedback mail: no feedback address is configured");
        GlobalFunctions::showNotice(panel_Buttons, "Writing to us is not available in this copy of the game.");
        return;
    }
    // Five line breaks leave the player room to write between the greeting and the version.
    const std::string body = "Hello. My wishes for the game:" + std::string(5, '\n') + "Version " + VANTOREL_VERSION;
    // Subject and body are escaped because raw blanks and line breaks are not allowed in a mailto
    // link.
    plat::UrlOpener::current().open("mailto:" + address + "?subject=" + MyEscapeURL("Game: Vantorel") +
                                    "&body=" + MyEscapeURL(body));
}

// Works like the feedback mail: a notice when nothing is configured, otherwise the address is
// opened unchanged.
void MainMenu::otherGames() {
    const std::string url = configured("VANTOREL_OTHER_GAMES_URL", SettingsKeys::otherGamesUrl);
    if (url.empty()) {
        plat::Log::info("Other games: no store page is configured");
        GlobalFunctions::showNotice(panel_Buttons, "Other games are not available in this copy of the game.");
        return;
    }
    plat::UrlOpener::current().open(url);
}

// Static, so it works on the hub passed in and needs no menu object. All conditions are tested
// before anything changes, so a refusal leaves the game as it was.
bool MainMenu::exitInMainMenu(SceneHub& hub) {
    // A race left here would keep the map blocked and the city camera off after Continue.
    if (hub.screenOpen() || hub.raceRunning() || hub.hud().nightRunning() || DataGame::loadMiniGame ||
        hub.introRunning()) {
        plat::Log::info("Exit to the title menu refused: the game is busy");
        return false;
    }
    // Set before resetHud(), which ends in modeMainMenu() and there reads this flag to show the
    // title menu.
    DataGame::mainMenuMode = true;
    hub.hud().resetHud();
    // Saving comes before the event markers and traffic cars are removed from the scene.
    hub.SaveAllData();
    if (plat::Scene* scene = plat::Scene::current()) {
        for (plat::GameObject* marker : scene->findWithTag("Event")) plat::destroy(marker);
    }
    if (plat::GameObject* traffic = hub.trafficFolder())
        for (const auto& car : traffic->children()) plat::destroy(car.get());
    return true;
}
