/*
 * Dresses a preview copy of the hero in a random look from the shop's stock and sells that look to
 * the player. setShop supplies the shop and the player, addMyPlayer makes the copy, and
 * generateLookAction draws the pieces, adds up their price and updates the button and the charm
 * bonus. The drawn ids, list_extraSets and currentPriceSet are what buyAction later saves and
 * charges, so they must match what the preview wears. MoveRoutine ends the dance after a purchase,
 * and closePanel removes the copy and hands the view back to the map.
 */
#include "city/Panel_Butik.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "city/ClothesShopStock.h"
#include "city/HeroPreview.h"
#include "content/Build.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "player/SettingsKeys.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Activates one random child of the group; its name, or "" for a missing or empty group.
std::string wearRandomPiece(plat::GameObject* group) {
    if (!group || group->childCount() == 0) return {};
    const int32_t n = static_cast<int32_t>(group->childCount());
    // The upper bound is not drawn, so a group of 3 gives index 0, 1 or 2. Other children are not
    // switched off here; the caller hides the clothes beforehand.
    plat::GameObject* piece = group->child(static_cast<std::size_t>(plat::Random::global().range(0, n)));
    piece->setActive(true);
    return piece->name;
}

void showNamed(plat::GameObject* parent, const std::string& name) {
    if (!parent || name.empty()) return;
    if (plat::GameObject* c = parent->findChild(name)) c->setActive(true);
}

}  // namespace

// A hub found by search is not stored, so callers that need it several times keep the result in a
// local.
SceneHub* Panel_Butik::hub() const {
    if (sceneControl) return sceneControl;
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    return scene ? scene->findObjectOfType<SceneHub>(true) : nullptr;
}

HudHub* Panel_Butik::hud() const {
    SceneHub* h = hub();
    return h ? h->wiredHud() : nullptr;
}

plat::Button* Panel_Butik::buyButton() const { return buttonBuy ? buttonBuy->getComponent<plat::Button>() : nullptr; }

// Replaces the player and their object together, so the preview cannot be copied from an earlier
// player. A null player clears both, and adoptPlayer then looks for the live one.
void Panel_Butik::setShop(Build* shop, MyPlayer* player) {
    wireOnce();
    build = shop;
    myPlayer = player;
    myPlayerObject = player ? player->playerObject() : nullptr;
}

// The two flags are always set to opposite values, so the animator is never asked to dance and
// idle at once. Without a preview nothing happens.
void Panel_Butik::pose(bool dancing) const {
    if (plat::Animator* a = HeroPreview::animator(myPlayerMenuObject.get())) {
        a->setBool("Dance_1", dancing);
        a->setBool("Idle", !dancing);
    }
}

// Fills only what is missing, so a player given through setShop is kept.
void Panel_Butik::adoptPlayer() {
    if (!myPlayer)
        if (SceneHub* h = hub()) myPlayer = h->livePlayer();
    if (!myPlayerObject && myPlayer) myPlayerObject = myPlayer->playerObject();
}

void Panel_Butik::addMyPlayer() {
    wireOnce();
    adoptPlayer();
    show(effectBuy, false);
    // make removes the earlier copy and stores the new one in myPlayerMenuObject, where
    // generateLookAction picks it up.
    HeroPreview::make(myPlayerObject, positionMyPlayerObject, myPlayerMenuObject);
    generateLookAction();
}

// Overwrites the list on the shop itself, so it follows the player's sex and the shop's level at
// each draw.
void Panel_Butik::fillListSets() {
    if (!build) return;
    build->list_sets = ClothesShopStock::setsFor(myPlayer ? myPlayer->sex : ::sex::none, build->levelBuild);
}

double Panel_Butik::getPriceForItem(const std::string& setID) const {
    return ClothesShopStock::drawPrice(myPlayer ? myPlayer->sex : ::sex::none, setID);
}

// Puts random accessories on the preview, records their ids and returns their price in cents. The
// player, the shop and the preview must exist, and the ids must have been cleared, because a slot
// that is not drawn is left untouched.
int64_t Panel_Butik::drawAccessories(plat::GameObject* preview) {
    struct Slot {
        const char* group;
        std::string Panel_Butik::*id;
    };
    // Ties each group's object name to the member that keeps the chosen piece, so one loop serves
    // all of them through the member pointer.
    static const Slot kSlots[] = {
        {"Hats", &Panel_Butik::idHat},         {"Sunglasses", &Panel_Butik::idSunglasses},
        {"Glasses", &Panel_Butik::idGlasses},  {"Watches", &Panel_Butik::idWatches},
        {"Headphones", &Panel_Butik::idHeadphones}, {"Earrings", &Panel_Butik::idEarrings},
        {"Chokers", &Panel_Butik::idChoker},   {"Bracelets", &Panel_Butik::idBracelet},
    };
    int64_t cents = 0;
    const auto offered = ClothesShopStock::accessoryGroupsFor(myPlayer->sex, build->levelBuild);
    plat::GameObject* accessories = preview->findChild("Accessories");
    for (const Slot& slot : kSlots) {
        if (std::find(offered.begin(), offered.end(), slot.group) == offered.end()) continue;
        // Each offered group has an even chance of being worn, independently of the others.
        if (plat::Random::global().range(0, 2) != 1) continue;
        const std::string piece = wearRandomPiece(accessories ? accessories->findChild(slot.group) : nullptr);
        if (piece.empty()) continue;  // nothing to wear, nothing to pay
        this->*slot.id = piece;
        cents += ClothesShopStock::pieceCents(build->levelBuild, getPriceForItem(slot.group));
    }
    return cents;
}

void Panel_Butik::generateLookAction() {
    wireOnce();
    adoptPlayer();
    list_extraSets = {};
    // A new look can be sold again, even right after a purchase.
    bought_ = false;
    if (!myPlayer || !build) {
        plat::Log::warning("Clothes shop: no player or no shop to dress for");
        return;
    }
    if (!myPlayerMenuObject) HeroPreview::make(myPlayerObject, positionMyPlayerObject, myPlayerMenuObject);
    plat::GameObject* preview = myPlayerMenuObject.get();
    // Takes the previous look off first, since the steps below only switch pieces on.
    if (preview) myPlayer->hideAllClothes(preview, false);
    fillListSets();

    int64_t cents = 0;
    // Ids left over from the last look would be saved and paid for with the new one. If nothing
    // can be drawn they stay empty and lookForSale refuses the sale.
    idMainSet.clear();
    for (std::string* id : {&idGlasses, &idSunglasses, &idWatches, &idHeadphones, &idHat, &idEarrings, &idChoker,
                            &idBracelet})
        id->clear();
    if (preview && !build->list_sets.empty()) {
        const auto& sets = build->list_sets;
        const std::string set = sets[static_cast<std::size_t>(
            plat::Random::global().range(0, static_cast<int32_t>(sets.size())))];
        for (const auto& c : preview->children())
            if (!c->activeSelf()) c->setActive(true);
        idMainSet = set;
        auto& settings = plat::SettingsStore::current();
        plat::GameObject* outfit = preview->findChild(set);
        for (int i = 1; i <= kExtraGroups; ++i) {
            if (!outfit) break;
            showNamed(outfit->findChild("Skin"), settings.getString(SettingsKeys::skinId));
            const std::string group = "ExtraSet_" + std::to_string(i);
            const std::string piece = wearRandomPiece(outfit->findChild(group));
            // A group that is missing or empty adds neither an entry nor a price.
            if (piece.empty()) continue;
            list_extraSets.set(group, piece);
            // Every piece is priced on its own.
            cents += ClothesShopStock::pieceCents(build->levelBuild, getPriceForItem(idMainSet));
        }
        showNamed(preview->findChild("Head"), settings.getString(SettingsKeys::headId));
        cents += drawAccessories(preview);
    } else if (build->list_sets.empty()) {
        plat::Log::info("Clothes shop '" + build->idBuild + "': nothing on offer at level " +
                        std::to_string(build->levelBuild));
    }

    // The sum is kept in whole cents and divided once, so adding pieces gathers no rounding error:
    // 1999 + 600 cents become 25.99.
    currentPriceSet = static_cast<double>(cents) / 100;
    if (text_Price) text_Price->text = plat::formatPattern("{0}$", {plat::numberText(currentPriceSet)});
    // This call and the next both read currentPriceSet, so they have to follow the line that sets
    // it.
    updateEnabledButtons();
    updateBonusCharm();
    pose(false);
    show(effectBuy, false);
}

void Panel_Butik::updateEnabledButtons() {
    plat::Button* b = buyButton();
    if (!b) return;
    // A price equal to the balance can still be paid: with 50 in hand, 50 leaves the button on and
    // 50.01 turns it off.
    b->interactable = !(currentPriceSet > 0 && myPlayer && currentPriceSet > myPlayer->balance);
}

void Panel_Butik::updateBonusCharm() {
    // Hidden first, so a look without a bonus does not keep showing the previous one's.
    show(GroupCharm, false);
    bonusCharm = ClothesShopStock::charmBonus(currentPriceSet);
    if (bonusCharm <= 0) return;
    show(GroupCharm, true);
    if (text_Charm) text_Charm->text = plat::formatPattern("+{0}", {plat::numberText(bonusCharm)});
}

// A look is sold once, and only with a main set and at least one extra piece; accessories alone
// are not enough.
bool Panel_Butik::lookForSale() const { return !bought_ && !idMainSet.empty() && !list_extraSets.empty(); }

void Panel_Butik::buyAction() {
    if (!myPlayer || !lookForSale()) return;
    // The button is greyed out for a look the player cannot pay; a call that
    // comes anyway must not buy on credit.
    if (currentPriceSet > 0 && currentPriceSet > myPlayer->balance) {
        plat::Log::info("Clothes shop: the look costs " + plat::numberText(currentPriceSet) + "$, the balance is " +
                        plat::numberText(myPlayer->balance) + "$");
        return;
    }
    auto& settings = plat::SettingsStore::current();
    myPlayer->save_Clothes(idMainSet, list_extraSets, idGlasses, idSunglasses, idWatches, idHeadphones, idHat,
                           idEarrings, idChoker, idBracelet, bonusCharm, settings.getString(SettingsKeys::skinId),
                           settings.getString(SettingsKeys::headId), "", "", currentPriceSet);
    myPlayer->updateBalance(-currentPriceSet, false);
    SceneHub* h = hub();
    if (h) {
        h->updateBalance();
        h->setDoneStoryTask(26);
    }
    myPlayer->addClothes();

    // Blocks a second sale of the same look on its own, whatever state the button is in, until
    // generateLookAction clears it.
    bought_ = true;
    if (plat::Button* b = buyButton()) b->interactable = false;
    show(effectBuy, true);
    pose(true);

    // Set_2 counts for both the career and the show business tasks, Set_5 to Set_7 for career
    // only. The two counts further down apply to every purchase.
    if (idMainSet == "Set_2" || idMainSet == "Set_5" || idMainSet == "Set_6" || idMainSet == "Set_7") {
        myPlayer->setCountActionInTask(typeTask::buyClothesCareer_3, 1);
        myPlayer->setCountActionInTask(typeTask::buyClothesCareer_10, 1);
        if (idMainSet == "Set_2") {
            myPlayer->setCountActionInTask(typeTask::buyClothesShowBusiness_3, 1);
            myPlayer->setCountActionInTask(typeTask::buyClothesShowBusiness_10, 1);
        }
    }
    myPlayer->setCountActionInTask(typeTask::buyAnyClothes_25, 1);
    myPlayer->setCountActionInTask(typeTask::buyAnyClothes_50, 1);

    invoke("MoveRoutine", kDanceSeconds, [this] { MoveRoutine(); });
}

void Panel_Butik::MoveRoutine() {
    // The copy may be gone by the time the delay is over.
    if (!myPlayerMenuObject) return;
    pose(false);
    show(effectBuy, false);
}

// Without a shop, a title text or a first company the title is left as it was.
void Panel_Butik::showNameCompany() {
    if (!build || !text_extraTitle) return;
    const auto company = build->getCompany(0);
    if (!company) return;
    text_extraTitle->gameObject()->setActive(true);
    text_extraTitle->text = company->name;
}

void Panel_Butik::closePanel() {
    HeroPreview::remove(myPlayerMenuObject);
    // Drops the pending end of the dance, so it cannot fire into a later visit and stop a new
    // dance early.
    cancelInvoke("MoveRoutine");
    gameObject()->setActive(false);
    SceneHub* h = hub();
    if (h) {
        h->setMode(modeGame::none);
        if (h->sceneCamera()) h->sceneCamera()->setEnabled(true);
        if (h->butikCamera()) h->butikCamera()->setEnabled(false);
    }
    // The full HUD comes back only during play, not when the panel was opened in main menu mode.
    if (HudHub* ui = hud(); ui && !DataGame::mainMenuMode) ui->showFullHud(true);
    if (myPlayer) myPlayer->UploadScore();
    if (h) h->setDoneStoryTask(27);  // the tutorial's "Close panel"
}
