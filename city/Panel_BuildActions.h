#pragma once
// The screen inside a place: what can be done there, each a one-second timed
// action with a progress bar whose effects reach the player when it is done,
// and for an owned home a small shop of home goods.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/ActionMyPlayer.h"
#include "content/HomeGoods.h"
#include "platform/Component.h"
#include "platform/OrderedDict.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace plat
class Build;
class HudHub;
class MyPlayer;
class SceneHub;

class Panel_BuildActions : public plat::ComponentOf<Panel_BuildActions> {
public:
    static constexpr double kTick = 0.05;   // seconds between progress steps
    static constexpr int32_t kSteps = 20;  // the 21st step completes the action
    static constexpr const char* kGreen = "00FF1C";
    static constexpr const char* kRed = "FF2100";
    static constexpr const char* kFinishOnHub = "placeActionFinish";

    HudHub* gameUI = nullptr;
    Build* build = nullptr;
    MyPlayer* myPlayer = nullptr;
    SceneHub* sceneControl = nullptr;

    plat::Text* text_nameBuild = nullptr;
    plat::Text *text_fitnessPercent_1 = nullptr, *text_fitnessPercent_2 = nullptr;
    plat::Text* text_FreeArea = nullptr;
    std::string imgFitness_1, imgFitness_2, imgHealth;  // sprite names
    plat::Button* button_buyGood = nullptr;
    plat::GameObject *panel_Actions = nullptr, *panel_Goods = nullptr;
    plat::GameObject *panel_GoodsInfo = nullptr, *panel_Fitness = nullptr;
    plat::GameObject *contentActions = nullptr, *contentGoodsTable = nullptr;
    plat::GameObject *listActionObject = nullptr, *goodsObject = nullptr;
    std::vector<plat::GameObject*> list_actionObjects, list_actionFocusObjects;
    std::vector<plat::GameObject*> list_goodsObjects, list_goodsFocusObjects;
    std::vector<std::string> list_iconsFromGoods;  // sprite names by HomeGoods::indexIcon

    plat::OrderedDict<std::string, std::shared_ptr<ActionMyPlayer>> actions;
    std::shared_ptr<HomeGoods> choosedGoods;
    int32_t timeActionValue = 0;
    bool startAction = false;
    std::shared_ptr<ActionMyPlayer> selectedAction;
    plat::Ref<plat::Slider> sliderAction;  // the running row's bar; none once the row is gone

    static constexpr auto sceneInterface() {
        using C = Panel_BuildActions;
        return std::tuple{plat::linkOrFind("sceneControl", &C::sceneControl),
                          plat::link("gameUI", &C::gameUI),
                          plat::link("myPlayer", &C::myPlayer),
                          plat::link("text_nameBuild", &C::text_nameBuild),
                          plat::link("text_fitnessPercent_1", &C::text_fitnessPercent_1),
                          plat::link("text_fitnessPercent_2", &C::text_fitnessPercent_2),
                          plat::link("text_FreeArea", &C::text_FreeArea),
                          plat::link("panel_Actions", &C::panel_Actions),
                          plat::link("panel_Goods", &C::panel_Goods),
                          plat::link("panel_GoodsInfo", &C::panel_GoodsInfo),
                          plat::link("panel_Fitness", &C::panel_Fitness),
                          plat::link("contentActions", &C::contentActions),
                          plat::link("contentGoodsTable", &C::contentGoodsTable),
                          plat::link("listActionObject", &C::listActionObject),
                          plat::link("goodsObject", &C::goodsObject),
                          plat::link("button_buyGood", &C::button_buyGood),
                          plat::prop("imgFitness_1", &C::imgFitness_1),
                          plat::prop("imgFitness_2", &C::imgFitness_2),
                          plat::prop("imgHealth", &C::imgHealth),
                          plat::prop("list_iconsFromGoods", &C::list_iconsFromGoods),
                          plat::op("showPanelActions", &C::showPanelActions),
                          plat::op("closePanelActions", &C::closePanelActions),
                          plat::op("closePanel", &C::closePanelActions),
                          plat::op("openPanelGoodsAction", &C::openPanelGoodsAction),
                          plat::op("buylGoodAction", &C::buylGoodAction),
                          plat::op("closePanelGoodsAction", &C::closePanelGoodsAction)};
    }
    void onDisable() override;

    void showPanelActions();
    // The texts of a row's three effect cells at this screen's place.
    std::array<std::string, 3> visualEditActionCell(const ActionMyPlayer& action) const;
    // What a tap on an action row does.
    void clickAction(const std::shared_ptr<ActionMyPlayer>& action, plat::GameObject* focus, plat::Slider* slider);
    void executeAction();
    void timerAction();
    void timeCount();
    void closePanelActions();

    void openPanelGoodsAction();
    void updateGoodsForRealty();
    void clickGoods(const std::shared_ptr<HomeGoods>& goods, plat::GameObject* focus);
    void updateInfoArea();
    void updateEnableBuyButton();
    void buylGoodAction();
    void closePanelGoodsAction() { showPanelActions(); }

    // Effect-cell forms: signed ("+5%" green, "-5%" red, "0%") and positive-only.
    static std::string signedCell(float value);
    static std::string positiveCell(float value);

protected:
    void wireLinks() override;

private:
    MyPlayer* player() const;
    void say(const std::string& text, const std::string& title = {}) const;
    void completeAction();
    void writeFitnessPercents() const;
    std::string buyCaption() const;

    // The place the running action was started at: the screen may be shown
    // for another place before an action finished off-screen is applied.
    Build* actionBuild_ = nullptr;
};
