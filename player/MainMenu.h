#pragma once
// The title menu: first-run seeding of the settings, five panels (buttons,
// new-game question, hero picker, settings, name entry), and the start-up
// sequence that builds the catalogue, makes or loads the player and wakes
// the city. Also the way back here from the game.
//
// Scene data names the wired objects by path (looked up under the menu's
// object first, then over the scene), e.g. "panel_Buttons": "Panel_Buttons".
#include <cstdint>
#include <string>
#include <vector>

#include "content/Enums.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"
#include "platform/OrderedDict.h"

namespace plat {
class GameObject;
class Button;
class Slider;
class Toggle;
class InputField;
class Text;
}  // namespace plat
class SceneHub;
class MyPlayer;

class MainMenu : public plat::ComponentOf<MainMenu> {
public:
    static constexpr int kSkinCount = 5;

    SceneHub* sceneControl = nullptr;  // the unwired hub when null
    plat::GameObject* backgroundMusic = nullptr;
    plat::GameObject* clickSound = nullptr;
    plat::Text* title = nullptr;
    plat::Text* skin_text = nullptr;
    plat::Text* help_text = nullptr;
    plat::InputField* enteredName = nullptr;
    plat::GameObject* titleObject = nullptr;
    plat::GameObject* panel_title = nullptr;
    plat::GameObject* panel_Buttons = nullptr;
    plat::GameObject* panel_NewGameQuestion = nullptr;
    plat::GameObject* panel_ChooseHero = nullptr;
    plat::GameObject* panel_Settings = nullptr;
    plat::GameObject* panel_EnterName = nullptr;
    plat::GameObject* panel_skin = nullptr;
    plat::Button* button_Continue = nullptr;
    plat::Button* button_NewGame = nullptr;
    plat::Button* button_Settings = nullptr;
    plat::Button* button_Begin = nullptr;
    plat::Button* button_SaveName = nullptr;
    plat::Button* button_Skin_Left = nullptr;
    plat::Button* button_Skin_Right = nullptr;
    plat::Slider* SliderSound = nullptr;  // 0..100
    plat::Toggle* Toggle_1 = nullptr;     // detailed graphics
    plat::GameObject* playerObject = nullptr;   // the hero template of the preview
    plat::GameObject* heroMaleObject = nullptr;  // the preview, cloned at start
    ::sex sex = ::sex::none;                    // read by nothing
    std::vector<plat::Color> colorsSkin;        // one per skin index 1..5
    std::string skinId;
    std::string headId;
    int32_t indexSkin = 1;

    // Volumes the menu set (music at half the level, clicks at the level),
    // on the audio sources of backgroundMusic and clickSound.
    float musicVolume = 0;
    float clickVolume = 0;

    void load(const nlohmann::json& props) override;
    void awake() override;  // first-run seeding
    void start() override;  // menu set-up
    void onDestroy() override;
    void update() override; // store-screenshot staging

    // Seeds the settings store on the app's first start; nothing afterwards.
    static void seedFirstRun();

    void showPanel(int32_t number);
    void updateUI();
    // True when there is a game to continue: the settings' flag, rebuilt
    // from the save files when the settings lost it.
    bool offerContinue();
    void continueAction();
    void newGameAction();
    void yesNewGameAction();
    void noNewGameAction();
    void skinLeftAction();
    void skinRightAction();
    void updateSkin();
    void closeChooseHeroAction();
    void beginAction();
    void changeNameAction();
    void closeEnterNameAction();
    void saveNameAction();
    void load_();
    void settingsAction();
    void SetLevelSound();
    void closeSettingsAction();
    void writeEmailDeveloper();
    void otherGames();
    static std::string MyEscapeURL(const std::string& url);
    void sendGameFriend() {}

    // The HUD's exit to the title menu. Refused (false) while a screen is
    // open, during the night, the work minigame or the intro.
    static bool exitInMainMenu(SceneHub& hub);

    SceneHub& hub() const;
    // The live player: the hub's, else the component of "MyPlayerObject".
    MyPlayer* player() const;

    static constexpr auto sceneInterface() {
        using C = MainMenu;
        return std::tuple{
            plat::op("continueAction", &C::continueAction),
            plat::op("newGameAction", &C::newGameAction),
            plat::op("yesNewGameAction", &C::yesNewGameAction),
            plat::op("noNewGameAction", &C::noNewGameAction),
            plat::op("skinLeftAction", &C::skinLeftAction),
            plat::op("skinRightAction", &C::skinRightAction),
            plat::op("closeChooseHeroAction", &C::closeChooseHeroAction),
            plat::op("beginAction", &C::beginAction),
            plat::op("changeNameAction", &C::changeNameAction),
            plat::op("closeEnterNameAction", &C::closeEnterNameAction),
            plat::op("saveNameAction", &C::saveNameAction),
            plat::op("settingsAction", &C::settingsAction),
            plat::op("SetLevelSound", &C::SetLevelSound),
            plat::op("closeSettingsAction", &C::closeSettingsAction),
            plat::op("writeEmailDeveloper", &C::writeEmailDeveloper),
            plat::op("otherGames", &C::otherGames),
            plat::op("sendGameFriend", &C::sendGameFriend),
            plat::op("updateUI", &C::updateUI)};
    }

private:
    plat::GameObject* resolve(const std::string& path) const;
    template <class T>
    T* resolveComponent(const std::string& path) const;
    void applyVolumes(float level);

    plat::OrderedDict<std::string, std::string> paths_;  // field -> object path, from scene data
};
