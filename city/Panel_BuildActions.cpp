/*
 * Runs the screen inside a place, with its list of timed actions and the home goods list.
 * showPanelActions builds one row per action, and a tap goes through clickAction to executeAction,
 * whose ticks reach timeCount until completeAction applies the effects. startAction,
 * selectedAction, sliderAction and timeActionValue describe the one running action and are reset
 * together. Hiding the screen in mid-action passes the finish to the scene hub. In the shop a
 * tapped row sets choosedGoods, which the buy button's state and buylGoodAction both read.
 */
#include "city/Panel_BuildActions.h"

#include "content/Build.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/PlaceQueries.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/HomeGoodsPurchase.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/PlaceAction.h"
#include "player/SceneHub.h"

namespace {

// Null is accepted by this and the helpers below, so a scene or row that lacks an optional part is
// simply not updated there.
void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
// The object at the path may hold the text itself or be a frame around it, so its own component is
// tried before its children's. The result is null when the row, the path or the text is missing.
plat::Text* textIn(plat::GameObject* row, const std::string& path) {
    plat::GameObject* o = row ? row->findChild(path) : nullptr;
    if (!o) return nullptr;
    if (auto* t = o->getComponent<plat::Text>()) return t;
    return o->getComponentInChildren<plat::Text>(true);
}
void setSprite(plat::GameObject* row, const std::string& path, const std::string& sprite) {
    plat::GameObject* o = row ? row->findChild(path) : nullptr;
    if (auto* img = o ? o->getComponent<plat::Image>() : nullptr) img->sprite = sprite;
}
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
std::string percentText(float v) { return plat::formatPattern("{0}%", {plat::numberText(plat::toInt32Saturating(v))}); }

}  // namespace

// The hub's player and screens stand in for links the scene leaves out.
void Panel_BuildActions::wireLinks() {
    // The hub has to be found first, because the HUD and the player are both taken from it. Links
    // already set by the scene are kept.
    ComponentOf::wireLinks();
    if (!sceneControl)
        if (plat::Scene* scene = plat::Scene::current()) sceneControl = scene->findObjectOfType<SceneHub>(true);
    if (!gameUI && sceneControl) gameUI = sceneControl->wiredHud();
    if (!myPlayer && sceneControl) myPlayer = sceneControl->livePlayer();
    if (!sceneControl) plat::Log::error("Panel_BuildActions: no scene hub (SceneControl) in the scene");
}

// When no player was linked or found at wiring, the hub is asked again on each call, so a player
// who appears later is still picked up.
MyPlayer* Panel_BuildActions::player() const {
    if (myPlayer) return myPlayer;
    return sceneControl ? sceneControl->livePlayer() : nullptr;
}

// An empty title falls back to the player's name. The text is translated here, so callers pass the
// untranslated key; the title is passed on as it is.
void Panel_BuildActions::say(const std::string& text, const std::string& title) const {
    if (MyPlayer* p = player())
        p->updateTextInfo(GlobalFunctions::locText(text), title.empty() ? p->namePlayer : title, true, true, false, false);
}

// ---- the actions list ----

std::string Panel_BuildActions::signedCell(float v) {
    // The number text already carries a minus sign, so only the plus has to be added.
    const std::string n = plat::numberText(v);
    if (v > 0) return GlobalFunctions::getFormattedString("+" + n + "%", 0, kGreen);
    if (v < 0) return GlobalFunctions::getFormattedString(n + "%", 0, kRed);
    return "0%";
}

// A negative value is shown as a plain "0%" as well, for example -3.
std::string Panel_BuildActions::positiveCell(float v) {
    if (v > 0) return GlobalFunctions::getFormattedString("+" + plat::numberText(v) + "%", 0, kGreen);
    return "0%";
}

// The three texts fill FrameInd_1 to FrameInd_3 in this order. showPanelActions sets the icons by
// the same kinds of place, so a change of columns here needs the matching change there.
std::array<std::string, 3> Panel_BuildActions::visualEditActionCell(const ActionMyPlayer& a) const {
    const typeBuilds kind = build ? build->typeBuild : typeBuilds::none;
    if (kind == typeBuilds::fitness)
        return {signedCell(a.energy), positiveCell(a.strengthPercent), positiveCell(a.attractivenessPercent)};
    if (kind == typeBuilds::hospital)
        return {signedCell(a.energy), signedCell(a.emotions),
                GlobalFunctions::getFormattedString("+" + plat::numberText(a.health) + "%", 0, kRed)};
    return {signedCell(a.energy), signedCell(a.emotions), signedCell(a.food)};
}

void Panel_BuildActions::writeFitnessPercents() const {
    const MyPlayer* p = player();
    if (!p) return;
    setText(text_fitnessPercent_1, percentText(p->strengthPercent));
    setText(text_fitnessPercent_2, percentText(p->attractivenessPercent));
}

// Fills the whole screen from build and the player, so build must be set before the call. The
// panels are switched first, which means that returning from the shop closes it even when there is
// no place or player to show.
void Panel_BuildActions::showPanelActions() {
    wireOnce();
    show(panel_Goods, false);
    show(panel_Actions, true);
    MyPlayer* p = player();
    if (!build || !p) return;

    updateInfoArea();
    // The way into the goods shop appears only for a place the player has among their apartments
    // and that has a realty price above 0.
    show(panel_GoodsInfo, p->apartments.contains(build->idBuild) && build->priceRealty > 0);
    setText(text_nameBuild, GlobalFunctions::locText(build->nameOfPlace));
    const bool fitness = build->typeBuild == typeBuilds::fitness;
    const bool hospital = build->typeBuild == typeBuilds::hospital;
    show(panel_Fitness, fitness);
    if (fitness) writeFitnessPercents();

    // Old rows are destroyed and both lists emptied before new ones are made, since clickAction
    // walks the focus list and must not meet pointers to rows that are gone.
    for (plat::GameObject* row : list_actionObjects) plat::destroy(row);
    list_actionObjects.clear();
    list_actionFocusObjects.clear();
    actions = getActionsFromPlaces(build->typeBuild, build, p);
    // Without a linked template the first child of the list serves as one. The pointer is kept, so
    // later calls go on using the same object.
    if (!listActionObject && contentActions && contentActions->childCount() > 0) listActionObject = contentActions->child(0);
    if (!listActionObject || !contentActions) return;

    // Counts the rows really made: an empty entry in actions is skipped without leaving a gap in
    // the names.
    int32_t n = 1;
    for (const auto& [key, action] : actions) {
        if (!action) continue;
        plat::GameObject* row = plat::instantiate(*listActionObject, contentActions);
        row->name = "Action_" + std::to_string(n++);
        plat::GameObject* focus = row->findChild("ImageFocus");
        plat::GameObject* progress = row->findChild("Progress");
        plat::Slider* slider = progress ? progress->getComponent<plat::Slider>() : nullptr;
        if (slider) slider->setValue(0);
        if (focus) {
            if (auto* img = focus->getComponent<plat::Image>()) img->setEnabled(true);
            focus->setActive(false);
        }
        const std::string name = action->nameAction.value_or("");
        setText(textIn(row, "Text_Name"), name);
        // A free action gets an empty price cell instead of "0$".
        setText(textIn(row, "Text_Price"),
                action->price != 0 ? plat::formatPattern("{0}$", {plat::numberText(action->price)}) : std::string());
        const auto cells = visualEditActionCell(*action);
        for (int i = 0; i < 3; ++i) setText(textIn(row, "FrameInd_" + std::to_string(i + 1) + "/Text"), cells[i]);
        // Highlights the coffee action in the start flat during story task 2, the same task that
        // clickAction reports as done for that action.
        show(row->findChild("task_effect"),
             p->currentNumberStoryTask == 2 && build->idBuild == MyPlayer::kStartFlat && contains(name, "Coffee"));
        // The copied row has the template's icons. Only the columns whose meaning differs at this
        // kind of place are changed: the second and third for fitness, the third for a hospital.
        if (fitness) {
            setSprite(row, "FrameInd_2/ImageInd", imgFitness_1);
            setSprite(row, "FrameInd_3/ImageInd", imgFitness_2);
        } else if (hospital) {
            setSprite(row, "FrameInd_3/ImageInd", imgHealth);
        }
        if (auto* b = row->getComponent<plat::Button>()) {
            b->interactable = true;
            // The shared pointer keeps the action alive for the listener, even after the actions
            // dictionary is filled anew. Focus and slider are plain pointers, but they belong to
            // the same row as the button.
            b->onClick.addListener([this, action, focus, slider] { clickAction(action, focus, slider); });
        }
        list_actionFocusObjects.push_back(focus);
        list_actionObjects.push_back(row);
        // A copy of a hidden template starts hidden, so each row is switched on once it is filled.
        row->setActive(true);
    }
    // The first child is the template's place in the list; it is hidden so that only filled rows
    // are seen.
    show(contentActions->child(0), false);
}

// Only one action runs at a time: while startAction is set a tap changes nothing, not even the
// highlight. A refused tap still moves the highlight to its row, then shows the reason and starts
// no timer.
void Panel_BuildActions::clickAction(const std::shared_ptr<ActionMyPlayer>& action, plat::GameObject* focus,
                                     plat::Slider* slider) {
    if (startAction || !action || !build) return;
    MyPlayer* p = player();
    if (!p) return;
    for (plat::GameObject* f : list_actionFocusObjects) show(f, false);
    show(focus, true);

    if (const std::string refused = PlaceAction::refusal(*p, action, *build); !refused.empty()) {
        say(refused);
        return;
    }
    // Both must be set before executeAction, because its first step is counted at once and already
    // moves the bar.
    sliderAction = slider ? slider->ref<plat::Slider>() : plat::Ref<plat::Slider>();
    selectedAction = action;
    executeAction();
    // Story tasks are reported when the action starts, not when its second is over. The place is
    // matched by a part of its id, so any id containing "cinema" counts for task 16.
    if (sceneControl) {
        const std::string name = action->nameAction.value_or("");
        if (build->idBuild == MyPlayer::kStartFlat && contains(name, "Coffee")) sceneControl->setDoneStoryTask(2);
        if (contains(build->idBuild, "cinema")) sceneControl->setDoneStoryTask(16);
        if (contains(build->idBuild, "fitness")) sceneControl->setDoneStoryTask(24);
    }
}

// The first step is counted immediately and the rest follow every 0.05 s. Step 21 therefore comes
// after 20 waits, which is 1 second.
void Panel_BuildActions::executeAction() {
    startAction = true;
    actionBuild_ = build;
    invoke("timerAction", kTick, [this] { timerAction(); });
    timeCount();
}

void Panel_BuildActions::timerAction() {
    if (!startAction) return;
    // The next tick is booked before this one is counted; the chain ends when a tick arrives and
    // startAction is false.
    invoke("timerAction", kTick, [this] { timerAction(); });
    timeCount();
}

void Panel_BuildActions::timeCount() {
    ++timeActionValue;
    // Step 5 shows 5/20, a quarter of the bar. The reference is empty once the row is destroyed,
    // so the count goes on without a bar.
    if (plat::Slider* s = sliderAction.get()) s->setValue(static_cast<float>(timeActionValue) / kSteps);
    if (timeActionValue <= kSteps) return;
    completeAction();
}

// Reached from the last tick or from the hub's delayed call. The effects are applied only if there
// is still an action and a player, but the reset below happens either way, otherwise the rows
// would stay locked.
void Panel_BuildActions::completeAction() {
    const std::shared_ptr<ActionMyPlayer> a = selectedAction;
    MyPlayer* p = player();
    if (a && p) {
        // The kind of place comes from where the action began. With an action started in a gym and
        // another place now on screen, the gym's effects still apply, but the percent texts are
        // left alone.
        const Build* at = actionBuild_ ? actionBuild_ : build;
        const typeBuilds kind = at ? at->typeBuild : typeBuilds::none;
        const PlaceAction::Bet bet = PlaceAction::complete(*p, *a, kind, plat::Random::global());
        if (kind == typeBuilds::fitness && at == build) writeFitnessPercents();
        if (bet != PlaceAction::Bet::none && sceneControl) sceneControl->updateBalance();
    }
    if (plat::Slider* s = sliderAction.get()) s->setValue(0);
    sliderAction.reset();
    selectedAction = nullptr;
    startAction = false;
    // The count has to return to zero here, because executeAction does not reset it and the next
    // action would otherwise start part of the way through.
    timeActionValue = 0;
    actionBuild_ = nullptr;
    if (sceneControl) sceneControl->updateBalance();
    if (gameUI) gameUI->updateIndicators();
}

void Panel_BuildActions::onDisable() {
    // Hiding the screen stops its own timed callbacks; an action under way
    // finishes on the scene hub's clock instead of hanging with every row locked.
    if (!startAction) return;
    if (sceneControl && sceneControl->isActiveAndEnabled()) {
        // The time the remaining ticks would have taken: closed at step 11, (21 - 11) * 0.05
        // leaves 0.5 s.
        const double left = (kSteps + 1 - timeActionValue) * kTick;
        // Only the run it was scheduled for: closing twice schedules twice, and
        // a later action must not be cut short by the older finish.
        sceneControl->invoke(kFinishOnHub, left, [self = ref<Panel_BuildActions>(), run = selectedAction] {
            if (Panel_BuildActions* s = self.get(); s && s->startAction && s->selectedAction == run) s->completeAction();
        });
        // The running state is kept on purpose: a screen shown again before the hub's call still
        // refuses taps, and completeAction needs selectedAction and actionBuild_.
        return;
    }
    // The scene is going away: nothing to finish the action on.
    sliderAction.reset();
    selectedAction = nullptr;
    startAction = false;
    timeActionValue = 0;
    actionBuild_ = nullptr;
}

void Panel_BuildActions::closePanelActions() {
    wireOnce();
    if (sceneControl) sceneControl->setDoneStoryTask(17);
    // Hiding the object triggers onDisable, which takes care of an action still under way.
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}

// ---- the home goods shop ----

void Panel_BuildActions::openPanelGoodsAction() {
    wireOnce();
    show(panel_Goods, true);
    show(panel_Actions, false);
    updateGoodsForRealty();
}

// Lists all home goods, whatever the place or the player's money; whether one can be bought is
// decided when its row is tapped. Rows are rebuilt from a template in the same way as the action
// rows.
void Panel_BuildActions::updateGoodsForRealty() {
    for (plat::GameObject* row : list_goodsObjects) plat::destroy(row);
    list_goodsObjects.clear();
    list_goodsFocusObjects.clear();
    if (!goodsObject && contentGoodsTable && contentGoodsTable->childCount() > 0) goodsObject = contentGoodsTable->child(0);
    if (!goodsObject || !contentGoodsTable) return;
    int32_t n = 1;
    for (const auto& [id, goods] : DataGame::dict_HomeGoods) {
        if (!goods) continue;
        plat::GameObject* row = plat::instantiate(*goodsObject, contentGoodsTable);
        row->name = "goods_" + std::to_string(n++);
        setText(textIn(row, "Text_NameGoods"), goods->name);
        setText(textIn(row, "Text_Area"), GlobalFunctions::locText("Area") + " " + plat::numberText(goods->areaM2) + " m2");
        setText(textIn(row, "Text_Price"), plat::numberText(goods->price) + "$");
        plat::GameObject* focus = row->findChild("Image_Focus");
        show(focus, false);
        // An icon index outside the list leaves the template's picture: with 3 icons, 0 to 2 are
        // used and -1 or 3 are not.
        const bool known = goods->indexIcon >= 0 && static_cast<std::size_t>(goods->indexIcon) < list_iconsFromGoods.size();
        if (known) setSprite(row, "Image_Small", list_iconsFromGoods[static_cast<std::size_t>(goods->indexIcon)]);
        if (auto* b = row->getComponent<plat::Button>()) {
            b->interactable = true;
            b->onClick.addListener([this, goods, focus] { clickGoods(goods, focus); });
        }
        list_goodsFocusObjects.push_back(focus);
        list_goodsObjects.push_back(row);
        row->setActive(true);
    }
    show(contentGoodsTable->child(0), false);
}

void Panel_BuildActions::clickGoods(const std::shared_ptr<HomeGoods>& goods, plat::GameObject* focus) {
    for (plat::GameObject* f : list_goodsFocusObjects) show(f, false);
    // Set before the button is updated, since updateEnableBuyButton judges the chosen goods.
    choosedGoods = goods;
    updateEnableBuyButton();
    show(focus, true);
    if (goods) plat::Log::info(goods->name);
}

// Adds up the area of the goods kept at this place, and 0 when there are none. Items of 4 and 6 m2
// in a home with room for 30 give "10/30 m2" after the translated word.
void Panel_BuildActions::updateInfoArea() {
    const MyPlayer* p = player();
    if (!build || !p) return;
    int64_t used = 0;
    if (const auto* goods = p->homeItems.find(build->idBuild))
        for (const auto& g : *goods)
            if (g) used += g->areaM2;
    setText(text_FreeArea, GlobalFunctions::locText("Area") + " " + plat::numberText(used) + "/" +
                               plat::numberText(build->maxFreeAreaM2) + " m2");
}

std::string Panel_BuildActions::buyCaption() const {
    if (!button_buyGood) return {};
    auto* t = textIn(button_buyGood->gameObject(), "Text");
    return t ? t->text : std::string();
}

void Panel_BuildActions::updateEnableBuyButton() {
    if (!button_buyGood) return;
    plat::Text* caption = textIn(button_buyGood->gameObject(), "Text");
    // The caption starts from "Buy" each time, so the reason given for an earlier choice does not
    // stay on the button.
    setText(caption, GlobalFunctions::locText("Buy"));
    const MyPlayer* p = player();
    if (!choosedGoods || !build || !p) {
        button_buyGood->interactable = false;
        return;
    }
    const HomeGoods& g = *choosedGoods;
    using R = HomeGoodsPurchase::Refusal;
    const R refused = HomeGoodsPurchase::refusal(*p, g, *build);
    switch (refused) {
        case R::noSpace: setText(caption, GlobalFunctions::locText("Not enough space m2") + "..."); break;
        case R::owned: setText(caption, GlobalFunctions::locText("Purchased") + "..."); break;
        case R::needsCourse:
            setText(caption, GlobalFunctions::locText("Need a course  ") + GlobalFunctions::getNameFromID(g.needPointsID_1) +
                                 " " + plat::numberText(g.needPointsCount_1));
            break;
        // Too high a price keeps the "Buy" caption and only disables the button.
        case R::tooDear:
        case R::none: break;
    }
    button_buyGood->interactable = refused == R::none;
}

void Panel_BuildActions::buylGoodAction() {
    wireOnce();
    MyPlayer* p = player();
    if (!build || !choosedGoods || !p) return;
    // A call from elsewhere than the button is refused by the same rules; the caption says why.
    updateEnableBuyButton();
    // The result of buy decides, not the state of the button; on a refusal neither the balance
    // display nor the area text is touched.
    if (HomeGoodsPurchase::buy(*p, *choosedGoods, *build) != HomeGoodsPurchase::Refusal::none) {
        plat::Log::warning("Home goods '" + choosedGoods->idGoods + "' not bought: " + buyCaption());
        return;
    }
    if (sceneControl) sceneControl->updateBalance();
    say("Cool! There is a new action...");
    // The goods stay chosen after the purchase, so the button is judged again against the player's
    // new belongings.
    updateEnableBuyButton();
    updateInfoArea();
}
