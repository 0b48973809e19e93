// The place queries of the catalogue: places of a navigation tab, the
// action rows of a place, and the profit-and-expenses list.
#include <algorithm>
#include <string>

#include "content/Bank.h"
#include "content/Build.h"
#include "content/Company.h"
#include "content/Food.h"
#include "content/GlobalFunctions.h"
#include "content/HomeGoods.h"
#include "content/Job.h"
#include "content/PlaceQueries.h"
#include "content/ProductFood.h"
#include "content/TextCollation.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"

namespace {

bool isHome(typeBuilds t) { return t == typeBuilds::apartment || t == typeBuilds::house; }

// Decides whether a building belongs on a navigation tab. Tabs may overlap: an owned house shows
// on tab 2 and also on tabs 0 and 7.
bool onTab(int32_t tab, Build& b, const PlayerHoldings& player) {
    const bool owned = player.owns(b.idBuild);
    switch (tab) {
        case 0:
        case 7:
            return true;
        case 1:
            return b.workHere(player) || b.checkMyBusiness(player);
        case 2:
            return owned && isHome(b.typeBuild);
        // A price of 0 keeps a home off this tab, so such a home is listed as a home only once the
        // player owns it.
        case 3:
            return !owned && isHome(b.typeBuild) && b.priceRealty > 0;
        // Depends on the lists that hangCompaniesOnPlaces fills. The company's forSale flag is not
        // looked at here.
        case 4:
            return !b.Companies.empty() && !b.checkMyBusiness(player);
        case 5:
            return b.typeBuild == typeBuilds::fastfood || b.typeBuild == typeBuilds::cafe ||
                   b.typeBuild == typeBuilds::restaurant;
        case 6:
            // Hotels and hospitals are not among these kinds, although getActionsFromPlaces does
            // have rows for them.
            switch (b.typeBuild) {
                case typeBuilds::bar:
                case typeBuilds::nightClub:
                case typeBuilds::fitness:
                case typeBuilds::museum:
                case typeBuilds::theatre:
                case typeBuilds::iceRink:
                case typeBuilds::bowling:
                case typeBuilds::cinema:
                case typeBuilds::aquaPark:
                case typeBuilds::casino:
                    return true;
                default:
                    return false;
            }
        // An unknown tab number gives an empty list rather than an error.
        default:
            return false;
    }
}

// One fixed row of a place kind; empty cells are 0.
struct FixedRow {
    const char* name;
    double price;
    // The rows below fill these cells by position, with energy before emotions, while fillAction
    // takes emotions first. In the "Watch TV" row the 0 after the price is energy, 7 is emotions
    // and -10 is food.
    float energy, emotions, food, calories, strengthPercent, attractivenessPercent, health;
    // Carried into the action as it stands; foodRows puts the food's building level into the same
    // action field.
    int32_t status;
    // Rows that stop before this cell get the plain action type. The casino rows are the ones that
    // set it.
    typeActions type = typeActions::action;
};

// These four take the keys action_1 to action_4, and the player's home goods continue from
// action_5. Adding a row here therefore moves the keys of the home goods.
constexpr FixedRow kHomeRows[] = {
    {"Coffee", 0, 10, 0, 0, 0, 0, 0, 0, 0},
    {"Do exercises", 0, -10, 5, 0, 50, 0, 0, 0, 0},
    {"Watch TV", 0, 0, 7, -10, 0, 0, 0, 0, 0},
    {"Relax on the couch", 0, 5, 0, 0, 0, 0, 0, 0, 0},
};
// The status cells run 1, 1, 3, 4, 5, but fixedRows does not filter by level as foodRows does:
// each hotel gets the five rows.
constexpr FixedRow kHotelRows[] = {
    {"Relax in a Standart room", 60, 40, 0, 0, 0, 0, 0, 0, 1},
    {"Relax in the Suite", 120, 50, 10, 0, 0, 0, 0, 0, 1},
    {"Relax in the Luxe room", 250, 60, 15, 0, 0, 0, 0, 0, 3},
    {"Relax in the Business room", 500, 70, 30, 0, 0, 0, 0, 0, 4},
    {"Relax in the President room", 1000, 80, 50, 0, 0, 0, 0, 0, 5},
};
constexpr FixedRow kNightClubRows[] = {
    {"Dance", 0, -10, 10, 0, 0, 0, 0, 0, 0},
};
// The treadmill row reads as 20 energy spent, 200 in calories, 0 strength and 25 attractiveness.
// Strength stands before attractiveness, so swapping the two cells compiles without notice.
constexpr FixedRow kFitnessRows[] = {
    {"Treadmill", 0, -20, 0, 0, 200, 0, 25, 0, 0},
    {"Exercise Bike", 0, -15, 0, 0, 100, 0, 20, 0, 0},
    {"Squats", 0, -15, 0, 0, 120, 10, 10, 0, 0},
    {"Barbell press", 0, -20, 0, 0, 130, 15, 10, 0, 0},
    {"Deadlift", 0, -15, 0, 0, 120, 15, 5, 0, 0},
    {"Lunges", 0, -20, 0, 0, 145, 5, 15, 0, 0},
    {"Boxing", 0, -25, 0, 0, 145, 25, 0, 0, 0},
    {"Wrestling", 0, -25, 0, 0, 145, 25, 0, 0, 0},
};
// For 500 this gives 100 energy and 50 food besides the 100 health.
constexpr FixedRow kHospitalRows[] = {
    {"Healing 100%", 500, 100, 0, 50, 0, 0, 0, 100, 0},
};
constexpr FixedRow kMuseumRows[] = {
    {"Visit an exhibition of paintings", 0, 0, 10, 0, 0, 0, 0, 0, 1},
    {"Visit the dinosaur exhibit", 0, 0, 10, 0, 0, 0, 0, 0, 1},
    {"Visit the exhibition of mummies", 0, 0, 10, 0, 0, 0, 0, 0, 1},
    {"Visit an exhibition of weapons", 0, 0, 10, 0, 0, 0, 0, 0, 1},
    {"Visit the sculpture exhibition", 0, 0, 10, 0, 0, 0, 0, 0, 1},
};
constexpr FixedRow kTheatreRows[] = {
    {"Watch Drama", 32, 0, 20, 0, 0, 0, 0, 0, 1},
    {"Watch a Comedy", 36, 0, 30, 0, 0, 0, 0, 0, 1},
    {"Watch the Musical", 81, 0, 50, 0, 0, 0, 0, 0, 1},
    {"Watch Tragedy", 43, 0, 15, 0, 0, 0, 0, 0, 1},
};
constexpr FixedRow kIceRinkRows[] = {
    {"Ice skating 1 hour", 38, 0, 10, 0, 0, 0, 0, 0, 0},
    {"Ice skating 2 hours", 70, 0, 15, 0, 0, 0, 0, 0, 0},
    {"Ice skating 3 hours", 100, 0, 25, 0, 0, 0, 0, 0, 0},
};
constexpr FixedRow kBowlingRows[] = {
    {"Play 1 hour", 30, 0, 10, 0, 0, 0, 0, 0, 0},
    {"Play 2 hours", 50, 0, 20, 0, 0, 0, 0, 0, 0},
    {"Play 3 hours", 70, 0, 30, 0, 0, 0, 0, 0, 0},
};
constexpr FixedRow kCinemaRows[] = {
    {"Watch a comedy", 35, 0, 20, 0, 0, 0, 0, 0, 0},
    {"Watch drama", 28, 0, 10, 0, 0, 0, 0, 0, 0},
    {"Watch an action movie", 33, 0, 10, 0, 0, 0, 0, 0, 0},
    {"Watch sci-fi", 31, 0, 15, 0, 0, 0, 0, 0, 0},
    {"Watch horror", 24, 0, 6, 0, 0, 0, 0, 0, 0},
};
constexpr FixedRow kAquaParkRows[] = {
    {"Ride water slides", 0, 0, 15, 0, 0, 0, 0, 0, 1},
    {"Relax in the sauna complex", 0, 0, 10, 0, 0, 0, 0, 0, 1},
    {"Relax in the Jacuzzi", 0, 0, 10, 0, 0, 0, 0, 0, 1},
};
// Three rows share each name and differ in price. The counter in the key keeps them apart, where a
// key made from the name would let them collide.
constexpr FixedRow kCasinoRows[] = {
    {"Put on black", 10, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
    {"Put on black", 100, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
    {"Put on black", 1000, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
    {"Put on red", 10, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
    {"Put on red", 100, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
    {"Put on red", 1000, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
};

// Builds dict_Actions: fixed and home-goods rows under "action_" + counter,
// products under their id (they advance the counter too), meals and drinks
// under the food id (they do not).
class ActionListBuilder {
public:
    explicit ActionListBuilder(DataGame::Table<ActionMyPlayer>& out) : out_(out) {}

    // Common path for fixed rows and home goods. The long run of numbers is matched by position
    // only, so a change in the order must be made at both callers too.
    void fillAction(const std::string& name, typeActions type, float work, float emotions, float energy, float food,
                    float calories, double price, int32_t status, int32_t limit, float strengthPercent,
                    float attractivenessPercent, float health) {
        auto a = std::make_shared<ActionMyPlayer>();
        // The counter moves on after use: the first row gets action_1 and leaves 2 for the next.
        // The same string serves as key and as id.
        const std::string key = "action_" + std::to_string(counter_++);
        a->id = key;
        // Names are localised here, so callers pass the source text. Products and meals do not
        // come through this method and set their names themselves.
        a->nameAction = GlobalFunctions::locText(name);
        a->type = type;
        a->work = work;
        a->emotions = emotions;
        a->energy = energy;
        a->food = food;
        a->calories = calories;
        a->price = price;
        a->status = status;
        a->limit = limit;
        a->strengthPercent = strengthPercent;
        a->attractivenessPercent = attractivenessPercent;
        a->health = health;
        out_.set(key, std::move(a));
    }

    // Taking the array by reference lets the compiler work out N, so a row added to a table is
    // picked up without a count to keep in step.
    template <std::size_t N>
    void fixedRows(const FixedRow (&rows)[N]) {
        for (const FixedRow& r : rows)
            fillAction(r.name, r.type, 0, r.emotions, r.energy, r.food, r.calories, r.price, r.status, 1,
                       r.strengthPercent, r.attractivenessPercent, r.health);
    }

    // Adds a row for each item the player keeps in this very home. No building, no item table or
    // no entry for the building simply adds nothing.
    void homeGoods(const Build* build, const PlayerHoldings& player) {
        if (build == nullptr || player.homeItems == nullptr) return;
        const auto* goods = player.homeItems->find(build->idBuild);
        if (goods == nullptr) return;
        for (const auto& g : *goods) {
            if (!g) continue;
            // The shown name joins the action with the item in brackets. Price and status are 0,
            // and the limit is 1 as for fixed rows.
            fillAction(g->nameAction + " (" + g->name + ")", typeActions::action, 0, g->emotions, g->energy, g->food,
                       g->calories, 0, 0, 1, 0, 0, 0);
        }
    }

    void products() {
        // Sorting works on this list of pointers, so the catalogue keeps its own order.
        std::vector<std::shared_ptr<ProductFood>> list;
        for (const auto& [id, p] : DataGame::dict_Products)
            if (p) list.push_back(p);
        // A product without a name is compared as empty text. The stable sort leaves products with
        // equal names in catalogue order.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return collateText(a->name.value_or(""), b->name.value_or("")) < 0;
        });
        for (const auto& p : list) {
            // Keyed and identified by the product; as food it has no daily limit.
            auto a = std::make_shared<ActionMyPlayer>();
            a->id = p->id;
            a->nameAction = p->name.value_or("");
            a->price = p->price;
            // Eaten on the spot: the player's product inventory is never kept.
            a->food = p->foodValue();
            a->calories = p->ccal;
            a->type = typeActions::product;
            out_.set(p->id, std::move(a));
            ++counter_;
        }
    }

    // getFoodAndAlcoFromOtherPlaces: the rows up to the place's level.
    void foodRows(const DataGame::Table<Food>& table, const Build* build) {
        // Without a building the place counts as level 1, so only the lowest rows are offered.
        const int32_t level = build ? build->levelBuild : 1;
        for (const auto& [id, f] : table) {
            // A place of level 2 offers food of levels 1 and 2 and hides level 3.
            if (!f || level < f->levelBuild) continue;
            auto a = std::make_shared<ActionMyPlayer>();
            a->id = f->id;
            // The action shares the catalogue record, which stays alive as long as the action
            // does, even after the food table is rebuilt.
            a->food_ = f;
            a->nameAction = f->nameFood;
            a->energy = f->energy;
            a->emotions = f->emotions;
            a->food = f->food;
            a->intox = f->intox;
            a->price = f->price;
            a->status = f->levelBuild;
            a->type = typeActions::action;
            out_.set(f->id, std::move(a));
        }
    }

private:
    // A reference, not a copy: the table has to outlive the builder and is changed while rows are
    // added.
    DataGame::Table<ActionMyPlayer>& out_;
    int32_t counter_ = 1;
};

}  // namespace

std::vector<Build*> getBuildsInDistrict(const HoldingsSource* myPlayer, int32_t typeSelection) {
    return getBuildsInDistrict(holdingsOf(myPlayer), typeSelection);
}

// Collects the enabled buildings of one tab and sorts them by localised name. It also refreshes
// the sort name and distance on the buildings it passes, including those not on the tab. The
// result holds raw pointers to scene components, so it must not be kept beyond the scene.
std::vector<Build*> getBuildsInDistrict(const PlayerHoldings& player, int32_t typeSelection) {
    std::vector<Build*> result;
    plat::Scene* scene = plat::Scene::current();
    plat::GameObject* places = scene ? scene->find("BuildingsActive") : nullptr;
    if (places == nullptr) return result;
    for (const auto& child : places->children()) {
        Build* b = child->getComponent<Build>();
        // Distances are measured from the player's current building; without one the result stays
        // empty.
        if (b == nullptr || player.currentBuild == nullptr || !b->enabled()) continue;
        // Must be set before the sort below, which compares this field and not the raw name.
        b->nameOfPlace_sort = GlobalFunctions::locText(b->nameOfPlace);
        if (onTab(typeSelection, *b, player)) result.push_back(b);
        const double d = plat::Vec3::distance(player.currentBuild->transform.position(), child->transform.position());
        // A distance of 10 is stored as 15. The saturating conversion matters because a plain cast
        // of a double too large for int32_t is undefined.
        b->distanceValue = plat::toInt32Saturating(plat::roundHalfEven(d * 1.5));
    }
    std::stable_sort(result.begin(), result.end(), [](const Build* a, const Build* b) {
        const int c = collateText(a->nameOfPlace_sort, b->nameOfPlace_sort);
        // Equal names fall back to the building id, so their order does not depend on the order of
        // the scene's children.
        return c != 0 ? c < 0 : a->idBuild < b->idBuild;
    });
    return result;
}

DataGame::Table<ActionMyPlayer> getActionsFromPlaces(typeBuilds typeBuild, const Build* build,
                                                     const HoldingsSource* myPlayer) {
    return getActionsFromPlaces(typeBuild, build, holdingsOf(myPlayer));
}

// Rebuilds the shared dict_Actions for one place and returns a copy of the table. The copy holds
// the same action records, so changing a record through one shows in the other.
DataGame::Table<ActionMyPlayer> getActionsFromPlaces(typeBuilds typeBuild, const Build* build,
                                                     const PlayerHoldings& player) {
    // Without this reset the rows of the place opened before would remain, above all for kinds
    // that add no rows.
    DataGame::dict_Actions = {};
    ActionListBuilder rows(DataGame::dict_Actions);
    switch (typeBuild) {
        case typeBuilds::apartment:
        case typeBuilds::house:
            rows.fixedRows(kHomeRows);
            rows.homeGoods(build, player);
            break;
        case typeBuilds::hotel:
            rows.fixedRows(kHotelRows);
            break;
        case typeBuilds::supermarket:
            // Takes no building, so supermarkets offer the same products whatever their level.
            rows.products();
            break;
        case typeBuilds::fastfood:
            rows.foodRows(DataGame::dict_Fastfood, build);
            break;
        // Both kinds draw on the same food table; only the building's level makes their menus
        // differ.
        case typeBuilds::cafe:
        case typeBuilds::restaurant:
            rows.foodRows(DataGame::dict_Food, build);
            break;
        case typeBuilds::bar:
            rows.foodRows(DataGame::dict_Alco, build);
            break;
        case typeBuilds::nightClub:
            // Dancing comes first as action_1; the drinks follow under their food ids.
            rows.fixedRows(kNightClubRows);
            rows.foodRows(DataGame::dict_Alco, build);
            break;
        case typeBuilds::fitness:
            rows.fixedRows(kFitnessRows);
            break;
        case typeBuilds::hospital:
            rows.fixedRows(kHospitalRows);
            break;
        case typeBuilds::museum:
            rows.fixedRows(kMuseumRows);
            break;
        case typeBuilds::theatre:
            rows.fixedRows(kTheatreRows);
            break;
        case typeBuilds::iceRink:
            rows.fixedRows(kIceRinkRows);
            break;
        case typeBuilds::bowling:
            rows.fixedRows(kBowlingRows);
            break;
        case typeBuilds::cinema:
            rows.fixedRows(kCinemaRows);
            break;
        case typeBuilds::aquaPark:
            rows.fixedRows(kAquaParkRows);
            break;
        case typeBuilds::casino:
            rows.fixedRows(kCasinoRows);
            break;
        default:
            break;  // banks, shops with their own screens, offices and the rest offer no rows
    }
    return DataGame::dict_Actions;
}

std::vector<ProfitExpenseRow> getProfitAndExpenses(const HoldingsSource* myPlayer) {
    return getProfitAndExpenses(holdingsOf(myPlayer));
}

// Builds the list in a fixed order: job, companies, bank, homes. Amounts are not signed; the last
// field tells income from expense. Daily and weekly amounts stand side by side, so they cannot be
// added up without reading the period.
std::vector<ProfitExpenseRow> getProfitAndExpenses(const PlayerHoldings& player) {
    std::vector<ProfitExpenseRow> rows;
    const std::string perDay = GlobalFunctions::locText("Per day");
    const std::string perWeek = GlobalFunctions::locText("Per week");

    // The base profit decides whether the row appears, but the amount shown comes from
    // getProfit().
    if (player.jobData != nullptr && player.jobData->profitDay > 0)
        rows.push_back({player.jobData->name, perDay, player.jobData->getProfit(), ProfitExpenseRow::kIncome});

    if (player.companies != nullptr) {
        for (const auto& [id, c] : *player.companies) {
            if (!c) continue;
            const std::string title = GlobalFunctions::locText("Company") + " " + c->name;
            if (c->myCompany) {
                // Called before the profit and tax are read below. It works on the shared company
                // record, so building this list is not a pure read.
                c->calculateCurrentUpgrades();
                rows.push_back({title, perDay, c->profitAfterUpgrade, ProfitExpenseRow::kIncome});
                rows.push_back({title + " (Tax)", perWeek, c->taxEveryWeek, ProfitExpenseRow::kExpense});
            }
            // Independent of ownership: a player with shares but no control still gets this row,
            // and an owner with shares gets three rows.
            if (c->myStocks > 0) {
                // 1000 shares at 12 give 12000 * 0.0013 = 15.6, shown as 16. Ten shares give
                // 0.156, which rounds to 0, and the row is dropped.
                const double d = plat::roundHalfEven(c->currentPriceStock * c->myStocks * 0.0013);
                if (d > 0) rows.push_back({title + " (Dividends)", perWeek, d, ProfitExpenseRow::kIncome});
            }
        }
    }

    // The deposit and credit tests are separate, so a player with both gets two rows.
    if (player.bankData != nullptr) {
        if (player.bankData->paymentProfit > 0)
            rows.push_back({GlobalFunctions::locText("Deposit interest"), perWeek, player.bankData->paymentProfit,
                            ProfitExpenseRow::kIncome});
        if (player.bankData->paymentCredit > 0)
            rows.push_back({GlobalFunctions::locText("Credit"), perWeek, player.bankData->paymentCredit,
                            ProfitExpenseRow::kExpense});
    }

    if (player.apartments) {
        for (const auto& [id, home] : *player.apartments) {
            if (home == nullptr) continue;
            // Rent takes precedence: a home with a rent gets no bill even if it has a realty
            // price. Otherwise the bill is a thousandth of that price, so 250000 gives 250 a week,
            // and a home with neither price adds no row.
            if (home->priceRent > 0)
                rows.push_back({home->nameOfPlace + " (Rent)", perWeek, home->priceRent, ProfitExpenseRow::kExpense});
            else if (home->priceRealty > 0)
                rows.push_back({"Bill for " + home->nameOfPlace, perWeek, plat::roundHalfEven(home->priceRealty * 0.001),
                                ProfitExpenseRow::kExpense});
        }
    }
    return rows;
}
