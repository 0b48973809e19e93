/*
 * Runs the character screen: the hero's preview, skill values and job, the wardrobe arrows,
 * selling a look, quitting the job and the help panel. loadMenuMyPlayer fills it on opening and
 * closePanel gives the cameras, input mode and HUD back. The player and the HUD are looked up
 * through hub() for each action and may be null, so each use is guarded. selectedIndexLook is the
 * wardrobe position the arrows and the sale move; updateLookPlayer turns it into the player's
 * idLook, saves and redraws, after which updateEnabledButtons must run to match the buttons to it.
 */
#include "screens/MenuMyPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "city/HeroPreview.h"
#include "content/Build.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/RewardAd_GetPointsBonus.h"
#include "player/SceneHub.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// The name shown in the store-screenshot staging: configuration, not content.
std::string stagedDisplayName() {
    // A variable that is set but empty counts as unset and falls through to the settings store.
    if (const char* v = std::getenv("VANTOREL_SCREENSHOT_NAME"); v && *v) return v;
    return plat::SettingsStore::current().getString("screenshotDisplayName");
}

// Counts in wardrobe order, the order selectedIndexLook uses; -1 means the worn id is not in the
// wardrobe.
int32_t indexOfLook(const MyPlayer& p) {
    int32_t i = 0;
    for (const auto& [id, look] : p.clothes) {
        if (id == p.idLook) return i;
        ++i;
    }
    return -1;
}

}  // namespace

SceneHub* MenuMyPlayer::hub() const {
    // The wired reference wins; the scene search is the fallback and can still come back null.
    if (sceneControl) return sceneControl;
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    return scene ? scene->findObjectOfType<SceneHub>(true) : nullptr;
}

HudHub* MenuMyPlayer::hud() const {
    SceneHub* h = hub();
    // Uses wiredHud() rather than hud(), so without a HUD the callers get null and skip their HUD
    // steps instead of logging.
    return h ? h->wiredHud() : nullptr;
}

MyPlayer* MenuMyPlayer::player() const {
    SceneHub* h = hub();
    return h ? h->livePlayer() : nullptr;
}

plat::Button* MenuMyPlayer::button(plat::GameObject* o) const { return o ? o->getComponent<plat::Button>() : nullptr; }

std::string MenuMyPlayer::shownName(const MyPlayer& p) const {
    // Staging needs both the switch and a configured name; with either missing the real name is
    // shown.
    if (HudHub* ui = hud(); ui && ui->stagingScreen(6))
        if (std::string staged = stagedDisplayName(); !staged.empty()) return staged;
    return p.namePlayer;
}

// Half the purchase price, with ties going to the even number: 25 gives 12.5 and so 12, 35 gives
// 17.5 and so 18. The button label and the sale both use it, so the price shown is the price paid.
double MenuMyPlayer::salePrice(double price) { return plat::roundHalfEven(price * 0.5); }

void MenuMyPlayer::loadMenuMyPlayer() {
    wireOnce();
    MyPlayer* p = player();
    if (!p) {
        plat::Log::warning("Character screen: no player to show");
        return;
    }
    myPlayerObject = p->playerObject();
    show(panel_Info, false);
    // When the worn look is not found the former position is kept, since -1 is no valid index.
    if (const int32_t at = indexOfLook(*p); at >= 0) selectedIndexLook = at;
    updateVisualPlayer();

    // Must run before the home check below: it shows both arrows again, which would undo their
    // hiding away from home.
    updateEnabledButtons();
    const bool hasJob = p->jobData && !p->jobData->id.empty();
    if (hasJob) {
        setText(text_nameJob, p->jobData->name);
        const auto [work, rest] = p->jobData->workDays;
        setText(text_graphJob, plat::formatPattern("{0}/{1}", {plat::numberText(work), plat::numberText(rest)}));
    }
    show(list_job, hasJob);

    const Build* here = p->currentBuild ? p->currentBuild->getComponent<Build>() : nullptr;
    // Looks are changed and sold only in an apartment or a house. No current place, or one without
    // a Build, counts as not at home.
    const bool atHome =
        here && (here->typeBuild == typeBuilds::apartment || here->typeBuild == typeBuilds::house);
    show(text_Info ? text_Info->gameObject() : nullptr, !atHome);
    if (!atHome) {
        show(buttonLeftLook, false);
        show(buttonRightLook, false);
    }
    show(buttonSellLook, atHome);

    HudHub* ui = hud();
    if (ui && !ui->controlPanelHidden()) ui->hideControlPanelAction();
    if (ui && ui->stagingScreen(6)) show(buttonSellLook, false);  // the name is the staged one already
}

void MenuMyPlayer::updateVisualPlayer() {
    HeroPreview::make(myPlayerObject, positionMyPlayerObject, myPlayerMenuObject);
    updateParametrs();
}

// Switches everything on first and then takes away what does not apply, so the result does not
// depend on the buttons' earlier state.
void MenuMyPlayer::updateEnabledButtons() {
    MyPlayer* p = player();
    for (plat::GameObject* o : {buttonLeftLook, buttonRightLook}) {
        show(o, true);
        if (plat::Button* b = button(o)) b->interactable = true;
    }
    plat::Button* sell = button(buttonSellLook);
    if (sell) sell->interactable = true;
    if (!p) return;

    // The label shows the price of the worn look, so idLook has to be up to date before this runs.
    if (const structClothesPlayer* worn = p->clothes.find(p->idLook); worn && buttonSellLook)
        if (auto* label = buttonSellLook->getComponentInChildren<plat::Text>(true))
            label->text = GlobalFunctions::locText("Sell Look for") +
                          plat::formatPattern(" {0}$", {plat::numberText(salePrice(worn->price))});

    const auto looks = static_cast<int32_t>(p->clothes.size());
    if (looks <= 1) {
        if (sell) sell->interactable = false;
        show(buttonLeftLook, false);
        show(buttonRightLook, false);
    }
    // With three looks, index 0 greys out the left arrow and index 2 the right one.
    if (selectedIndexLook <= 0)
        if (plat::Button* b = button(buttonLeftLook)) b->interactable = false;
    if (selectedIndexLook >= looks - 1)
        if (plat::Button* b = button(buttonRightLook)) b->interactable = false;
}

void MenuMyPlayer::updateParametrs() {
    MyPlayer* p = player();
    if (!p) return;
    const auto [charm, bonus] = p->getCharm();
    // The name is free text, so it is escaped to keep any tags in it from being read as markup.
    setText(text_nameMyPlayer, plat::escapeRichText(shownName(*p)));
    setText(text_coefPoints,
            GlobalFunctions::locText("Points") + plat::formatPattern(" x{0}", {plat::numberText(p->coefPoints)}));
    GlobalFunctions::setFontLocText(text_nameMyPlayer);
    GlobalFunctions::setFontLocText(text_coefPoints);

    // The order must match kRowIds, which names the rows. Charm is shown with its bonus included:
    // 10 and a bonus of 2 give the value 12 and "(+2)" after the name. The sum saturates instead
    // of overflowing.
    const int32_t values[kPointsRows] = {plat::addSaturating(charm, bonus), p->points_popularity,
                                         p->points_strenght, p->points_totalWork, p->points_business,
                                         p->points_criminal, p->points_sport};
    for (std::size_t i = 0; i < kPointsRows; ++i) {
        std::string name = GlobalFunctions::getNameFromID(kRowIds[i]);
        if (i == 0 && bonus > 0) name += " (+" + plat::numberText(bonus) + ")";
        setText(text_NameParametr[i], name);
        setText(text_ValueParametr[i], plat::numberText(values[i]));
    }
    setText(text_ValueParametr_hp, plat::numberText(p->health));
}

void MenuMyPlayer::stepLook(int32_t by) {
    MyPlayer* p = player();
    if (!p) return;
    // Widened to 64 bits so the addition cannot overflow before the range check.
    const int64_t next = static_cast<int64_t>(selectedIndexLook) + by;
    // The arrows are greyed out at the ends; a press that comes anyway keeps the look.
    if (next < 0 || next >= static_cast<int64_t>(p->clothes.size())) return;
    selectedIndexLook = static_cast<int32_t>(next);
    updateLookPlayer();
    updateEnabledButtons();
}

void MenuMyPlayer::previousLookAction() { stepLook(-1); }
void MenuMyPlayer::nextLookAction() { stepLook(1); }

void MenuMyPlayer::updateLookPlayer() {
    MyPlayer* p = player();
    if (!p || selectedIndexLook < 0 || static_cast<std::size_t>(selectedIndexLook) >= p->clothes.size()) return;
    // The id is set before the clothes are put on and the player saved, so both work with the new
    // look; the preview is rebuilt last to show it.
    p->idLook = p->clothes.entryAt(static_cast<std::size_t>(selectedIndexLook)).first;
    p->addClothes();
    p->saveData(false);
    updateVisualPlayer();
}

void MenuMyPlayer::sellLookAction() {
    MyPlayer* p = player();
    if (!p || p->idLook.empty()) return;
    // The hero always wears a look of the wardrobe: the last one is not for sale.
    if (p->clothes.size() <= 1) {
        plat::Log::info("Character screen: the only look is not for sale");
        return;
    }
    const structClothesPlayer* worn = p->clothes.find(p->idLook);
    // The price is taken before the removal, because worn points into the wardrobe entry that goes
    // away. A worn id with no entry brings 0.
    const double price = worn ? salePrice(worn->price) : 0;
    p->clothes.remove(p->idLook);
    p->balance += price;
    SceneHub* h = hub();
    if (h) h->updateBalance();
    p->saveData(false);
    if (h) h->updateBalance();

    // idLook still names the sold look here, so a new position is chosen and updateLookPlayer puts
    // that look on. Selling index 2 of three moves to 1; selling index 0 stays at 0, now the look
    // that followed it.
    if (p->clothes.size() < 2) selectedIndexLook = 0;
    else selectedIndexLook = std::max(0, selectedIndexLook - 1);
    updateLookPlayer();
    updateEnabledButtons();
    if (HudHub* ui = hud()) ui->updateIndicators();
    if (h) h->updateBalance();
}

void MenuMyPlayer::quitWorkAction() {
    HudHub* ui = hud();
    const bool asked =
        ui && ui->askYesNo(GlobalFunctions::locText("Quit my job"),
                           GlobalFunctions::locText("You will lose all results for the current job. Are you sure?"),
                           "Yes", true, [this, ui] {
                               // Runs when the popup is answered, not now, so the player is looked
                               // up again. ui is not null here, as askYesNo was called through it.
                               if (MyPlayer* p = player()) {
                                   // An empty job rather than null: loadMenuMyPlayer treats a job
                                   // with an empty id as no job.
                                   p->jobData = std::make_shared<Job>();
                                   p->saveData(false);
                               }
                               ui->closeYesNo();
                               show(list_job, false);
                           });
    if (!asked) plat::Log::error("Character screen: no yes/no popup to confirm quitting the job");
}

void MenuMyPlayer::showPanelInfoForIndicatorAction(const std::string& id) {
    const std::string* help = DataGame::dict_Helps.find(id);
    // An id without a help text leaves the panel and the earlier choice as they were.
    if (!help) return;
    // Remembered for getPointsForWathcAdsAction, which takes no id of its own. Closing the panel
    // does not clear it.
    choosedId = id;
    show(panel_Info, true);
    setText(text_TitleIndicator, GlobalFunctions::getNameFromID(id));
    setText(text_HelpForIndicator, *help);
}

void MenuMyPlayer::closePanelInfoAction() { show(panel_Info, false); }

void MenuMyPlayer::getPointsForWathcAdsAction() {
    if (choosedId.empty()) return;
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    auto* ad = scene ? scene->findObjectOfType<RewardAd_GetPointsBonus>(true) : nullptr;
    if (!ad) {
        plat::Log::warning("Character screen: no points ad in the scene");
        return;
    }
    ad->showAd(choosedId);
}

void MenuMyPlayer::closePanel() {
    HeroPreview::remove(myPlayerMenuObject);
    gameObject()->setActive(false);
    SceneHub* h = hub();
    if (h) {
        h->setMode(modeGame::none);
        // The map camera goes on before the menu's goes off. Either may be missing and is then
        // skipped.
        if (h->sceneCamera()) h->sceneCamera()->setEnabled(true);
        if (h->menuPlayerCamera()) h->menuPlayerCamera()->setEnabled(false);
    }
    // The full HUD belongs to the running game, so it stays away when the screen closes over the
    // title menu.
    if (HudHub* ui = hud(); ui && !DataGame::mainMenuMode) ui->showFullHud(true);
    if (MyPlayer* p = player()) p->UploadScore();
    if (h) h->setDoneStoryTask(11);
}
