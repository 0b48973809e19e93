#pragma once
// The character screen: the hero in the worn look, name and points
// multiplier, the seven kinds of skill points (charm with its bonus), health,
// the job and its schedule; browsing the saved looks (which wears them at
// once) and selling the worn one for half its price, both only at home;
// quitting the job; a help text per points kind with an ad for more points.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
class HudHub;
class MyPlayer;
class SceneHub;

class MenuMyPlayer : public plat::ComponentOf<MenuMyPlayer> {
public:
    static constexpr int kPointsRows = 7;
    // The points kind of each row, top to bottom.
    static constexpr std::array<const char*, kPointsRows> kRowIds = {
        "points_charm",    "points_popularity", "points_strenght", "points_totalWork",
        "points_business", "points_criminal",   "points_sport"};

    SceneHub* sceneControl = nullptr;
    plat::Text* text_nameMyPlayer = nullptr;
    plat::Text* text_coefPoints = nullptr;
    plat::GameObject* buttonSellLook = nullptr;
    plat::GameObject* buttonLeftLook = nullptr;
    plat::GameObject* buttonRightLook = nullptr;
    plat::GameObject* panel_Info = nullptr;
    plat::Text* text_TitleIndicator = nullptr;
    plat::Text* text_HelpForIndicator = nullptr;
    plat::GameObject* list_job = nullptr;
    plat::Text* text_nameJob = nullptr;
    plat::Text* text_graphJob = nullptr;
    plat::GameObject* myPlayerObject = nullptr;  // the hero's object, set on opening
    plat::Ref<plat::GameObject> myPlayerMenuObject;
    plat::GameObject* positionMyPlayerObject = nullptr;
    plat::Text* text_Info = nullptr;  // the note shown away from home
    std::array<plat::Text*, kPointsRows> text_NameParametr{};   // rows 1..7
    std::array<plat::Text*, kPointsRows> text_ValueParametr{};  // rows 1..7
    plat::Text* text_ValueParametr_hp = nullptr;

    int32_t selectedIndexLook = 0;
    std::string choosedId;

    void loadMenuMyPlayer();
    void updateVisualPlayer();
    void updateEnabledButtons();
    void updateParametrs();
    void previousLookAction();
    void nextLookAction();
    void updateLookPlayer();
    void sellLookAction();
    void quitWorkAction();
    void showPanelInfoForIndicatorAction(const std::string& id);
    void closePanelInfoAction();
    void getPointsForWathcAdsAction();
    void closePanel();

    // What a look bought for `price` sells for: half, rounded to a whole number, halves to even.
    static double salePrice(double price);

    static constexpr auto sceneInterface() {
        using C = MenuMyPlayer;
        return std::tuple{
            plat::link("sceneControl", &C::sceneControl),
            plat::link("text_nameMyPlayer", &C::text_nameMyPlayer),
            plat::link("text_coefPoints", &C::text_coefPoints),
            plat::link("buttonSellLook", &C::buttonSellLook),
            plat::link("buttonLeftLook", &C::buttonLeftLook),
            plat::link("buttonRightLook", &C::buttonRightLook),
            plat::link("panel_Info", &C::panel_Info),
            plat::link("text_TitleIndicator", &C::text_TitleIndicator),
            plat::link("text_HelpForIndicator", &C::text_HelpForIndicator),
            plat::link("list_job", &C::list_job),
            plat::link("text_nameJob", &C::text_nameJob),
            plat::link("text_graphJob", &C::text_graphJob),
            plat::link("positionMyPlayerObject", &C::positionMyPlayerObject),
            plat::link("text_Info", &C::text_Info),
            plat::linkNumbered("text_NameParametr_", &C::text_NameParametr),
            plat::linkNumbered("text_ValueParametr_", &C::text_ValueParametr),
            plat::link("text_ValueParametr_hp", &C::text_ValueParametr_hp),
            plat::op("loadMenuMyPlayer", &C::loadMenuMyPlayer),
            plat::op("previousLookAction", &C::previousLookAction),
            plat::op("nextLookAction", &C::nextLookAction),
            plat::op("sellLookAction", &C::sellLookAction),
            plat::op("quitWorkAction", &C::quitWorkAction),
            plat::op("closePanelInfoAction", &C::closePanelInfoAction),
            plat::op("getPointsForWathcAdsAction", &C::getPointsForWathcAdsAction),
            plat::op("closePanel", &C::closePanel),
            plat::opArg("showPanelInfoForIndicatorAction", &C::showPanelInfoForIndicatorAction)};
    }

private:
    SceneHub* hub() const;
    HudHub* hud() const;
    MyPlayer* player() const;
    void stepLook(int32_t by);
    // The hero's name, or the staged display name of the store-screenshot mode 6.
    std::string shownName(const MyPlayer& p) const;
    plat::Button* button(plat::GameObject* o) const;

};
