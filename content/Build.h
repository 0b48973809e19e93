#pragma once
// A place of the city: its kind, district, prices, level, face control, home
// area and the companies in it. The values come with the scene data; the
// object's name is the place id that companies and the player's homes use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/Enums.h"
#include "content/PlayerHoldings.h"
#include "platform/Component.h"

namespace plat {
class GameObject;
class Scene;
class Text;
}
class Company;
class HudHub;
class SceneHub;

class Build : public plat::ComponentOf<Build> {
public:
    // The place on a scene object, or on the object named idBuild in a scene; none when absent.
    static Build* of(plat::GameObject* object);
    static Build* find(plat::Scene* scene, const std::string& idBuild);

    HudHub* gameUI = nullptr;  // the hubs' back-links, set by the scene hub
    const HoldingsSource* myPlayer = nullptr;  // the player, as places see it
    SceneHub* sceneControl = nullptr;
    plat::GameObject* sceneControlObject = nullptr;  // the hub's object, found before the first frame
    plat::Text* workTimes = nullptr;                 // label of the child "Text_WorkTimes"
    plat::Text* nameOfPlaceText = nullptr;           // label of the child "Text_NameOfPlace", floating over the place

    std::string idBuild;
    std::string idDistrict;
    std::string nameOfPlace;
    std::string nameOfPlace_sort;
    typeBuilds typeBuild = typeBuilds::none;
    sizeBuilds sizeBuild = sizeBuilds::none;
    bool showName = false;
    bool rent = false;
    double priceRent = 0;
    double priceVisit = 0;
    double priceRealty = 0;
    int32_t distanceValue = 0;
    int32_t facecontrolNeedCharm = 0;
    int32_t statusRealty = 0;
    int32_t maxFreeAreaM2 = 0;
    int32_t levelBuild = 1;
    std::vector<std::shared_ptr<Company>> Companies;
    std::vector<std::string> list_sets;
    bool priceVisitDone = false;

    // Scene data: every field above by its name; kinds and sizes by enum
    // name or number. Bad values are logged and keep their defaults.
    void load(const nlohmann::json& props) override;

    void awake() override;
    void start() override;
    void update() override;

    // Rebuilds the floating label for the live player.
    void updateText();
    void updateText(const PlayerHoldings& player);
    // The label text for a player (empty when the label shows nothing).
    std::string labelText(const PlayerHoldings& player) const;

    // Fills an empty list from the player's company table by idBuild; a list
    // holding objects that are not the player's (the table was replaced by a
    // load) is refilled, so places and the save never hold different objects.
    void loadCompaniesInBuild();
    void loadCompaniesInBuild(const PlayerHoldings& player);
    // Clears the list and fills it from the table.
    void refillCompanies(const CompanyTable& companies);

    // The company at that position; null outside the list.
    std::shared_ptr<Company> getCompany(int32_t index) const;

    // Some company here is in the player's table and controlled.
    bool checkMyBusiness() const;
    bool checkMyBusiness(const PlayerHoldings& player) const;

    // The player's job is with a company of this place.
    bool workHere();
    bool workHere(const PlayerHoldings& player);

    // Purchase prices come with the scene before this scaling.
    static double scaledRealtyPrice(double scenePrice);

private:
    bool priceScaled_ = false;  // once per place per run
    std::vector<std::string> loadProblems_;
};

// Refills the company list of every place under "BuildingsActive" from the
// player's table; called whenever the player's company table is replaced.
void refillCompaniesInAllPlaces(const CompanyTable& companies);
