#pragma once
// The clothes shop of a place of kind butik: it dresses a copy of the hero
// in a random look drawn from what the shop offers for the hero's sex and
// the shop's level, prices it, shows the charm it gives, and sells it into
// the hero's wardrobe, worn at once. Trying looks on touches only the copy.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/OrderedDict.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
class Build;
class HudHub;
class MyPlayer;
class SceneHub;

class Panel_Butik : public plat::ComponentOf<Panel_Butik> {
public:
    static constexpr double kDanceSeconds = 3;
    static constexpr int kExtraGroups = 10;  // "ExtraSet_1".."ExtraSet_10" of an outfit

    Build* build = nullptr;       // the shop, set by the opener
    MyPlayer* myPlayer = nullptr;  // set by the opener
    SceneHub* sceneControl = nullptr;

    plat::Text* text_Price = nullptr;
    plat::Text* text_Charm = nullptr;
    plat::Text* text_extraTitle = nullptr;
    plat::GameObject* buttonBuy = nullptr;
    plat::GameObject* GroupCharm = nullptr;
    plat::GameObject* effectBuy = nullptr;
    plat::GameObject* myPlayerObject = nullptr;  // the player's object, source of the preview
    plat::Ref<plat::GameObject> myPlayerMenuObject;
    plat::GameObject* positionMyPlayerObject = nullptr;

    double currentPriceSet = 0;  // not rounded
    int32_t bonusCharm = 0;
    std::string idMainSet;
    plat::OrderedDict<std::string, std::string> list_extraSets;  // "ExtraSet_" + i -> piece
    std::string idGlasses, idSunglasses, idWatches, idHeadphones, idHat, idEarrings, idChoker, idBracelet;

    // What the opener hands over before it sends "addMyPlayer".
    void setShop(Build* shop, MyPlayer* player);

    void addMyPlayer();
    void generateLookAction();
    void fillListSets();
    double getPriceForItem(const std::string& setID) const;
    void updateEnabledButtons();
    void updateBonusCharm();
    void buyAction();
    void MoveRoutine();
    void showNameCompany();
    void closePanel();

    // The look on show can be bought: a main set with at least one piece, not bought yet.
    bool lookForSale() const;

    static constexpr auto sceneInterface() {
        using C = Panel_Butik;
        return std::tuple{
            plat::link("sceneControl", &C::sceneControl),
            plat::link("text_Price", &C::text_Price),
            plat::link("text_Charm", &C::text_Charm),
            plat::link("text_extraTitle", &C::text_extraTitle),
            plat::link("buttonBuy", &C::buttonBuy),
            plat::link("GroupCharm", &C::GroupCharm),
            plat::link("effectBuy", &C::effectBuy),
            plat::link("positionMyPlayerObject", &C::positionMyPlayerObject),
            plat::op("addMyPlayer", &C::addMyPlayer),
            plat::op("generateLookAction", &C::generateLookAction),
            plat::op("buyAction", &C::buyAction),
            plat::op("showNameCompany", &C::showNameCompany),
            plat::op("closePanel", &C::closePanel)};
    }

private:
    // The live player and its object when the opener gave none.
    void adoptPlayer();
    SceneHub* hub() const;
    HudHub* hud() const;
    plat::Button* buyButton() const;
    void pose(bool dancing) const;
    // Draws the accessories of the groups the shop offers; returns their price in cents.
    int64_t drawAccessories(plat::GameObject* preview);

    bool bought_ = false;
};
