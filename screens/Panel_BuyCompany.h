#pragma once
// Offers the controlling stake of a place's first company: its figures, the
// price of the shares still missing from the stake and the points needed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
class Build;
class Company;
class MyPlayer;
class SceneHub;

class Panel_BuyCompany : public plat::ComponentOf<Panel_BuyCompany> {
public:
    static constexpr int32_t kRequirementRows = 3;
    // Below this share of the issued shares a player is not in control.
    static constexpr double kControlShare = 0.4;

    // set by the opener
    SceneHub* sceneControl = nullptr;
    Build* currentBuild = nullptr;

    // scene links
    plat::Button* button_buy = nullptr;
    plat::Text *text_NameCompany = nullptr, *text_Profit = nullptr, *text_Taxes = nullptr;
    plat::Text *text_PriceStock = nullptr, *text_TotalStocks = nullptr, *text_MyStocks = nullptr;
    plat::Text *text_ControllingStocks = nullptr, *text_PriceCompany = nullptr;
    std::array<plat::GameObject*, kRequirementRows> list_req{};
    std::array<plat::Text*, kRequirementRows> text_nameReq{};
    std::array<plat::Text*, kRequirementRows> text_valueReq{};

    // state
    std::shared_ptr<Company> currentCompany;
    double currentPriceCompany = 0;
    int32_t countStocksBuy = 0;

    // Shows the screen over the map (mode 3) for `place` and fills it. False
    // when the object carries no purchase screen.
    static bool open(plat::GameObject* screen, SceneHub* hub, Build* place);

    void updateInfo();
    void buyAction();
    void closePanel();

    // Shares a purchase adds to take control: the stake still missing. A
    // player who lost control while holding the whole stake of creation (the
    // issue grew with upgrades) is offered what is missing to the 40 % line
    // below which control is lost, never a negative count.
    static int32_t sharesToControl(const Company& c);

    static constexpr auto sceneInterface() {
        using C = Panel_BuyCompany;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("button_buy", &C::button_buy),
            plat::link("text_NameCompany", &C::text_NameCompany),
            plat::link("text_Profit", &C::text_Profit),
            plat::link("text_Taxes", &C::text_Taxes),
            plat::link("text_PriceStock", &C::text_PriceStock),
            plat::link("text_TotalStocks", &C::text_TotalStocks),
            plat::link("text_MyStocks", &C::text_MyStocks),
            plat::link("text_ControllingStocks", &C::text_ControllingStocks),
            plat::link("text_PriceCompany", &C::text_PriceCompany),
            plat::linkNumbered("list_req_", &C::list_req),
            plat::linkNumbered("text_nameReq_", &C::text_nameReq),
            plat::linkNumbered("text_valueReq_", &C::text_valueReq),
            plat::op("updateInfo", &C::updateInfo),
            plat::op("buyAction", &C::buyAction),
            plat::op("closePanel", &C::closePanel)};
    }

private:
    MyPlayer* player() const;
    // The price is affordable and every requirement holds.
    bool canBuy() const;
};
