/*
 * Loads a city place from scene data, keeps its list of companies in step with the player's
 * company table, and writes its floating label. Values pass through load, then awake, which takes
 * the place id from the object's name and reports the bad keys that load collected, then start,
 * which scales the purchase price. After that, update looks for the player each frame until it has
 * one. Most questions about the player come in pairs: a short form reads the holdings of myPlayer,
 * and the form taking PlayerHoldings does the work. The lookups of the hub and the player are
 * static, so all places share them.
 */
#include "content/Build.h"

#include <cmath>
#include <iterator>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

namespace {

// The city's places all look up the same hub objects by name, and in the same
// frame (their start, their first update): one walk of the scene's tree serves
// every place instead of one walk for each of them. A hit is kept while the
// object lives, is active in the same scene and keeps its name; a miss is
// looked up again next time.
class PlaceLookup {
public:
    // Keeps only a view of the name, so the characters must outlive the lookup; both uses here
    // pass string literals.
    explicit PlaceLookup(std::string_view name) : name_(name) {}

    plat::GameObject* find(plat::Scene& scene) {
        // The weak pointer does not keep the object alive, so a destroyed one simply fails to
        // lock. The scene is checked on the object too, because it may have left the scene it was
        // found in.
        if (auto o = object_.lock(); o && scene_ == &scene)
            if (!o->isDestroyed() && o->scene() == &scene && o->name == name_ && o->activeInHierarchy()) return o.get();
        plat::GameObject* o = scene.find(name_);
        scene_ = &scene;
        object_ = o ? o->shared() : std::shared_ptr<plat::GameObject>();
        return o;
    }

private:
    std::string_view name_;
    const plat::Scene* scene_ = nullptr;
    std::weak_ptr<plat::GameObject> object_;
};

// Purchase prices in the scene data are list prices; the game sells at 80 %.
constexpr double kCoefPriceRealty = 0.8;

// Names in enum order, as the scene data writes them.
constexpr std::string_view kTypeNames[] = {
    "none",     "apartment", "house",      "bank",       "hotel",      "supermarket", "butik",
    "carDealirship", "fastfood", "cafe",   "gasStation", "bar",        "nightClub",   "bookstore",
    "office",   "fitness",   "hospital",   "museum",     "theatre",    "iceRink",     "bowling",
    "cinema",   "aquaPark",  "goodsStore", "university", "restaurant", "barbershop",  "casino",
    "cityHall",
};
// The array takes its length from its entries, so a name left out or added stops the build. Two
// names swapped would still pass, and numbers and names would then disagree.
static_assert(std::size(kTypeNames) == static_cast<std::size_t>(typeBuilds::cityHall) + 1);
constexpr std::string_view kSizeNames[] = {"none", "small", "middle", "big", "extraBig"};

// An enum from its name or its number; nullopt when it is neither.
template <std::size_t N>
std::optional<int32_t> enumValue(const nlohmann::json& v, const std::string_view (&names)[N]) {
    // A number must be an index into the names: with the 29 kinds, 0 to 28 pass and 29 gives
    // nullopt. A fraction is neither an integer nor a string, so it is refused as well. The name
    // "bank" gives 3, and the match is case-sensitive.
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        if (n >= 0 && n < static_cast<int64_t>(N)) return static_cast<int32_t>(n);
        return std::nullopt;
    }
    if (v.is_string()) {
        const auto s = v.get<std::string>();
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == s) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

// The fraction is dropped, not rounded: 99.9 is shown as 99.
std::string redPrice(double price) {
    return GlobalFunctions::getFormattedString(plat::numberText(std::trunc(price)) + "$", 30, "red");
}

}  // namespace

Build* Build::of(plat::GameObject* object) { return object ? object->getComponent<Build>() : nullptr; }

Build* Build::find(plat::Scene* scene, const std::string& idBuild) {
    return scene ? of(scene->find(idBuild)) : nullptr;
}

// A key that is absent keeps the field's default silently; only a key with an unusable value is
// recorded as a problem.
void Build::load(const nlohmann::json& props) {
    // The object has no name yet while its components load; awake reports.
    auto bad = [&](const char* key) { loadProblems_.emplace_back(key); };
    auto readString = [&](const char* key, std::string& out) {
        if (auto it = props.find(key); it != props.end()) {
            if (it->is_string()) out = it->get<std::string>();
            else bad(key);
        }
    };
    auto readBool = [&](const char* key, bool& out) {
        if (auto it = props.find(key); it != props.end()) {
            if (it->is_boolean()) out = it->get<bool>();
            else bad(key);
        }
    };
    auto readMoney = [&](const char* key, double& out) {
        if (auto it = props.find(key); it != props.end()) {
            if (it->is_number() && it->get<double>() >= 0 && std::isfinite(it->get<double>())) out = it->get<double>();
            else bad(key);
        }
    };
    // The value is compared as 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative number.
    auto readInt = [&](const char* key, int32_t& out) {
        if (auto it = props.find(key); it != props.end()) {
            if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= INT32_MAX)
                out = static_cast<int32_t>(it->get<int64_t>());
            else bad(key);
        }
    };

    readString("idDistrict", idDistrict);
    readString("nameOfPlace", nameOfPlace);
    if (auto it = props.find("typeBuild"); it != props.end()) {
        if (auto v = enumValue(*it, kTypeNames)) typeBuild = static_cast<typeBuilds>(*v);
        else bad("typeBuild");
    }
    if (auto it = props.find("sizeBuild"); it != props.end()) {
        if (auto v = enumValue(*it, kSizeNames)) sizeBuild = static_cast<sizeBuilds>(*v);
        else bad("sizeBuild");
    }
    readBool("showName", showName);
    readBool("rent", rent);
    readMoney("priceRent", priceRent);
    readMoney("priceVisit", priceVisit);
    readMoney("priceRealty", priceRealty);
    readInt("facecontrolNeedCharm", facecontrolNeedCharm);
    readInt("statusRealty", statusRealty);
    readInt("maxFreeAreaM2", maxFreeAreaM2);
    readInt("levelBuild", levelBuild);
}

void Build::awake() {
    plat::GameObject* self = gameObject();
    auto label = [&](const char* child) {
        plat::GameObject* o = self->findChild(child);
        return o ? o->getComponent<plat::Text>() : nullptr;
    };
    workTimes = label("Text_WorkTimes");
    nameOfPlaceText = label("Text_NameOfPlace");
    idBuild = self->name;
    for (const auto& key : loadProblems_)
        plat::Log::warning("Place '" + idBuild + "': bad value of " + key + ", default kept");
    loadProblems_.clear();
    // load accepts 0 as a level, so the lowest level is enforced here.
    if (levelBuild <= 0) levelBuild = 1;
}

void Build::start() {
    if (plat::Scene* scene = gameObject()->scene()) {
        static PlaceLookup hub("SceneControl");
        sceneControlObject = hub.find(*scene);
    }
    // The scaling overwrites its own input, so a second pass would take another 20 % off: 200000
    // becomes 160000, then 128000. The flag prevents that.
    if (!priceScaled_) {
        priceRealty = scaledRealtyPrice(priceRealty);
        priceScaled_ = true;
    }
}

// Once myPlayer is set this returns at once, so later changes to the holdings reach the label only
// through a call to updateText. Without a hub object the player is never looked up here.
void Build::update() {
    if (myPlayer != nullptr || sceneControlObject == nullptr) return;
    // The hub's player is the one on "MyPlayerObject"; it may not exist yet.
    static PlaceLookup player("MyPlayerObject");
    if (plat::Scene* scene = gameObject()->scene())
        if (plat::GameObject* playerObject = player.find(*scene))
            myPlayer = playerObject->getComponent<HoldingsSource>();
    updateText();
}

// A list price of 99 gives 79.2 and so sells at 79.
double Build::scaledRealtyPrice(double scenePrice) { return plat::roundHalfEven(scenePrice * kCoefPriceRealty); }

void Build::updateText() { updateText(holdingsOf(myPlayer)); }

void Build::updateText(const PlayerHoldings& player) {
    if (nameOfPlaceText != nullptr) nameOfPlaceText->text = labelText(player);
}

// Only the first company is named, on its own line. The visit price follows on the current last
// line, while the purchase price gets a new line and disappears once the player owns the place.
std::string Build::labelText(const PlayerHoldings& player) const {
    if (!showName || nameOfPlace.empty() || !player.known) return {};
    std::string text = nameOfPlace;
    const bool home = typeBuild == typeBuilds::apartment || typeBuild == typeBuilds::house;
    if (home && player.owns(idBuild)) text = "My " + text;
    if (!Companies.empty() && Companies.front())
        text += "\n" + GlobalFunctions::getFormattedString(Companies.front()->name, 30, "green");
    if (priceVisit > 0) text += " " + redPrice(priceVisit);
    if (priceRealty > 0 && player.apartments && !player.owns(idBuild)) text += "\n" + redPrice(priceRealty);
    return text;
}

void Build::loadCompaniesInBuild() { loadCompaniesInBuild(holdingsOf(myPlayer)); }

// Entries are compared by object, not just by id, and one stale or null entry causes a full
// refill. A list whose entries all match is left alone, even if the table has since gained a
// company for this place; refillCompanies picks that one up.
void Build::loadCompaniesInBuild(const PlayerHoldings& player) {
    if (!player.known || player.companies == nullptr) return;
    const CompanyTable& table = *player.companies;
    bool allThePlayers = true;
    for (const auto& c : Companies) {
        const std::shared_ptr<Company>* own = c ? table.find(c->id) : nullptr;
        if (own == nullptr || own->get() != c.get()) {
            allThePlayers = false;
            break;
        }
    }
    if (!Companies.empty() && allThePlayers) return;
    refillCompanies(table);
}

// The list shares its objects with the table and follows the table's order. Matching needs
// idBuild, so awake must have run first.
void Build::refillCompanies(const CompanyTable& companies) {
    Companies.clear();
    for (const auto& [id, company] : companies)
        if (company && company->idBuild == idBuild) Companies.push_back(company);
}

std::shared_ptr<Company> Build::getCompany(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Companies.size()) return nullptr;
    return Companies[static_cast<std::size_t>(index)];
}

bool Build::checkMyBusiness() const { return checkMyBusiness(holdingsOf(myPlayer)); }

// The flag is read from the table's object, found by id, so a stale copy in the list cannot decide
// the answer. The list itself is not refreshed here, unlike in workHere.
bool Build::checkMyBusiness(const PlayerHoldings& player) const {
    if (player.companies == nullptr) return false;
    for (const auto& c : Companies) {
        if (!c) continue;
        const std::shared_ptr<Company>* own = player.companies->find(c->id);
        if (own != nullptr && *own && (*own)->myCompany) return true;
    }
    return false;
}

bool Build::workHere() { return workHere(holdingsOf(myPlayer)); }

bool Build::workHere(const PlayerHoldings& player) {
    // Refreshing the list first is why this method is not const.
    loadCompaniesInBuild(player);
    if (Companies.empty() || player.jobData == nullptr) return false;
    const std::string& employer = player.jobData->idCompany;
    if (employer.empty()) return false;  // catalogue jobs name no company
    for (const auto& c : Companies)
        if (c && c->idBuild == idBuild && c->id == employer) return true;
    return false;
}

// Refills without comparing first, unlike loadCompaniesInBuild. With no current scene or no
// "BuildingsActive" object nothing happens, and children without a Build are passed over.
void refillCompaniesInAllPlaces(const CompanyTable& companies) {
    plat::Scene* scene = plat::Scene::current();
    plat::GameObject* places = scene ? scene->find("BuildingsActive") : nullptr;
    if (places == nullptr) return;
    for (const auto& child : places->children())
        if (auto* build = child->getComponent<Build>()) build->refillCompanies(companies);
}
