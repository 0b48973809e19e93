/*
 * Shows how a race ended and, on confirmation, books its money, mood, points and boosters on the
 * player. Display and booking are separate: updateInfo() only fills the widgets and drops the
 * bonus points of a lost race, while finishAction() changes the player. Both branch on the event's
 * mode, which must be set before either runs. finishAction() takes the event out of the dialog, so
 * a further call finds none and just closes.
 */
#include "screens/Panel_EventFinish.h"

#include <nlohmann/json.hpp>

#include "content/CityEvent.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/CityEventRewards.h"

namespace {

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void showObject(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
std::string coloured(const std::string& s, const char* colour) { return GlobalFunctions::getFormattedString(s, 0, colour); }

}  // namespace

// Hub and event must be stored before updateInfo(), which reads both.
void Panel_EventFinish::showRaceResult(SceneHub& hub, const std::shared_ptr<CityEvent>& event) {
    wireOnce();
    sceneControl = &hub;
    cityEvent = event;
    updateInfo();
}

void Panel_EventFinish::updateInfo() {
    wireOnce();
    if (!cityEvent) {
        plat::Log::warning("Race result: no race to show");
        return;
    }
    // Not const, since a defeat empties the event's bonus points below.
    CityEvent& e = *cityEvent;
    showObject(list_profit, e.bonus_money != 0);
    showObject(list_points, CityEventRewards::hasPointsOrBonus(e));

    setText(text_nameEvent, e.nameEvent);
    setText(text_levelEvent, GlobalFunctions::locText("Level") + plat::formatPattern(" {0}", {plat::numberText(e.level)}));
    // The default heading, replaced for a win or a defeat; with another mode it stays and the
    // profit text is left as it was.
    setText(text_resultEvent, coloured(GlobalFunctions::locText("COMPLETE"), "orange"));
    if (e.mode == modeEvent::win) {
        setText(text_profit, coloured(plat::formatPattern("+{0}$", {plat::numberText(e.bonus_money)}), "green"));
        setText(text_resultEvent, coloured(GlobalFunctions::locText("WIN"), "green"));
    } else if (e.mode == modeEvent::defeat) {
        // Done before bonusLines() is asked, so the lines shown match what finishAction() will
        // grant.
        e.dict_bonus_points.clear();  // no points on a defeat
        setText(text_profit, coloured(plat::formatPattern("-{0}$", {plat::numberText(e.needMoney)}), "red"));
        setText(text_resultEvent, coloured(GlobalFunctions::locText("DEFEAT"), "red"));
    }
    for (const auto& line : CityEventRewards::bonusLines(e, sceneControl, true)) updateBonus(line.icon, line.name, line.value);
}

void Panel_EventFinish::updateBonus(const std::string& icon, const std::string& name, const std::string& value) {
    if (img_bonus) img_bonus->sprite = icon;
    setText(text_nameBonus, GlobalFunctions::locText(name));
    setText(text_valueBonus, value);
}

void Panel_EventFinish::finishAction() {
    wireOnce();
    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    // Booked once: the dialog lets go of the race as it books it.
    const std::shared_ptr<CityEvent> e = std::move(cityEvent);
    cityEvent = nullptr;
    // Nothing can be booked without both event and player, so the dialog only closes.
    if (!e || !p) {
        gameObject()->setActive(false);
        if (sceneControl) sceneControl->setMode(modeGame::none);
        return;
    }
    // The prize is paid here and the stake taken further down for every outcome. With a prize of
    // 1000 and a stake of 300, a win nets 700 although the dialog shows +1000$, and a defeat costs
    // 300.
    if (e->mode == modeEvent::win) {
        p->updateBalance(e->bonus_money, false);
        p->emotions += 10;
        // One win advances all three tasks.
        for (typeTask t : {typeTask::winRaces_5, typeTask::winRaces_15, typeTask::winRaces_50})
            p->setCountActionInTask(t, 1);
    } else if (e->mode == modeEvent::defeat) {
        p->emotions -= 10;
        e->dict_bonus_points.clear();  // also when the dialog was not filled first
    }
    // Must follow the clearing above, or a lost race would still grant its points.
    CityEventRewards::grantPoints(*p, *e);
    CityEventRewards::addIndicators(*p, *e);
    p->updateBalance(-e->needMoney, true);  // the stake, on both outcomes
    CityEventRewards::addBoosters(*e);
    // The local reference keeps the event alive through the removal, as the dialog has already
    // given its own up.
    sceneControl->removeEventAfterComplete(e);
    gameObject()->setActive(false);
    sceneControl->setMode(modeGame::none);
    sceneControl->updateBalance();
    if (sceneControl->wiredHud()) sceneControl->wiredHud()->updateIndicators();
}
