/*
 * Runs a work day or side job as a match-three level inside the city scene and turns its result
 * into pay, points and promotions. startMiniGame and resumeWorkDay settle the income and pass it
 * to startLevel, which swaps cameras, HUD, music and bubble and loads the level. The level reaches
 * the city through the callbacks set by installHooks, and finishMiniGame pays out and undoes the
 * swaps. DataGame::loadMiniGame marks a running level, eventExtraWork marks a side job, and a
 * stored pay and day let an ordinary work day start again after the game was closed.
 */
#include "hubs/MiniGameBridge.h"

#include <cmath>
#include <memory>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MapCamera.h"
#include "Tarnwick/Square.h"
#include "hubs/SceneControl.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeepClear.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "hubs/GameUI.h"
#include "player/InterAd_1.h"
#include "player/MusicBase.h"
#include "player/MyPlayer.h"
#include "player/SettingsKeys.h"

namespace {

using Tarnwick::GameState;
using Tarnwick::LevelManager;

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void enable(plat::Camera* c, bool on) {
    if (c) c->setEnabled(on);
}

plat::Scene* sceneOf(const GameUI& ui) {
    // A HUD without an object or a scene falls back to the current scene, which may itself be
    // null; sceneText checks for that.
    return ui.gameObject() && ui.gameObject()->scene() ? ui.gameObject()->scene() : plat::Scene::current();
}

plat::Text* sceneText(const GameUI& ui, const std::string& name, const std::string& child = {}) {
    plat::Scene* scene = sceneOf(ui);
    plat::GameObject* o = scene ? scene->find(name) : nullptr;
    // With a child name the text is looked up on that child, as for a button's label; without one,
    // on the named object itself.
    if (o && !child.empty()) o = o->findChild(child);
    return o ? o->getComponent<plat::Text>() : nullptr;
}

// The level manager sits on the work game camera's object. A missing link anywhere gives null,
// which startLevel answers by paying the day in full and finishGameButtonAction by ignoring the
// tap.
LevelManager* levelOf(const GameUI& ui) {
    SceneControl* hub = ui.sceneLinks();
    plat::Camera* cam = hub ? hub->workGameCamera() : nullptr;
    return cam && cam->gameObject() ? cam->gameObject()->getComponent<LevelManager>() : nullptr;
}

Tarnwick::MapCamera* mapCameraOf(const GameUI& ui) {
    SceneControl* hub = ui.sceneLinks();
    plat::Camera* cam = hub ? hub->workGameCamera() : nullptr;
    return cam && cam->gameObject() ? cam->gameObject()->getComponent<Tarnwick::MapCamera>() : nullptr;
}

// The work day takes the whole screen: the city's HUD (the character button
// too, which does nothing then) goes while it runs.
void hudShown(GameUI& ui, bool on) {
    // The work game's MapCamera follows the city HUD: both are off while a level plays and both
    // return after it.
    ui.showFullHud(on);
    if (auto* map = mapCameraOf(ui)) map->setEnabled(on);
}

constexpr const char* kMoodWarning = "Your moves/time decreased by 20% as your mood is below 50%!";

}  // namespace

// The hero's bubble sits over the board's top rows in its city place; during a
// work day it takes the place the HUD data gives it ("Panel_InfoWorkDay", by
// the bubble's side), clear of the board, and gets its own back after. The two
// places are swapped, rect for rect, for the bubble and its children of the same names.
void MiniGameBridge::bubbleAtWorkDay(GameUI& ui, bool on) {
    plat::GameObject* bubble = ui.panel_Info;
    // Swapping is its own inverse, so the same code moves the bubble out and back. That holds only
    // if calls alternate: a second swap for the same state would send it back too early, which the
    // flag prevents.
    if (!bubble || ui.bubbleAtWorkDay == on) return;
    plat::GameObject* parent = bubble->parent();
    plat::GameObject* place = parent ? parent->findChild("Panel_InfoWorkDay") : nullptr;
    if (!place) return;
    auto swapRects = [](plat::GameObject* a, plat::GameObject* b) {
        auto* ra = a->getComponent<plat::RectTransform>();
        auto* rb = b->getComponent<plat::RectTransform>();
        // Both rects are needed, or the pair is left untouched; a half swap could not be undone.
        if (!ra || !rb) return;
        std::swap(ra->anchoredPosition, rb->anchoredPosition);
        std::swap(ra->sizeDelta, rb->sizeDelta);
    };
    swapRects(bubble, place);
    // Children are paired by name, and one without a partner in the bubble is skipped.
    for (const auto& child : place->children())
        if (plat::GameObject* own = bubble->findChild(child->name)) swapRects(own, child.get());
    // Its place beside the board is fixed: the city's search for a clear spot waits for the day's end.
    if (auto* keep = bubble->getComponent<plat::KeepClear>()) keep->setEnabled(!on);
    ui.bubbleAtWorkDay = on;
}

// Both halves are needed: finishMiniGame clears only the flag and leaves the event pointer, so an
// old event alone does not mean a side job.
bool MiniGameBridge::sideJobRunning(const GameUI& ui) { return ui.currentCityEvent && ui.eventExtraWork; }

// The mood warning belongs to the level and goes with it, up or still waiting
// in the queue: closing only the line that is up would start the waiting
// warning next, on the city.
void MiniGameBridge::dropWorkDayWords(GameUI& ui) {
    MyPlayer* p = ui.player();
    if (!p) return;
    const std::string warning = GlobalFunctions::locText(kMoodWarning);
    auto& queue = p->list_textInfo;
    // Walks backwards so that an erase does not shift entries still to be checked, and stops after
    // the current line, which is handled below. With 4 entries and current index 1, it looks at 3
    // and then 2. A negative index counts as 0.
    for (std::size_t i = queue.size(); i-- > static_cast<std::size_t>(std::max(p->currentIndexText, 0)) + 1;)
        if (queue[i].text.find(warning) != std::string::npos) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    if (p->textInfo_1.find(warning) != std::string::npos) {
        ui.closePanelInfoAction();
        // Typed to its end with more to come, the line has stopped the
        // typewriter, which moves the queue on only from a tick: the next starts here.
        SceneControl* hub = ui.sceneLinks();
        if (!hub || !hub->bubbleTyping()) p->checkAndShowNextText();
    } else if (ui.panel_Info && ui.panel_Info->activeSelf() && ui.textInfo &&
               ui.textInfo->text.find(warning) != std::string::npos) {
        ui.closePanelInfoAction();  // typed and left up: the queue has already run dry
    }
}

// ---- rules ----

int32_t MiniGameBridge::levelForIncome(int32_t income) {
    // Each band includes its top: 150 plays level 1, 151 level 2, 300 still level 2. Above the
    // last of the 14 tops the loop runs out and level 15 is returned. The tops must stay in rising
    // order, since the first match wins.
    static constexpr int32_t kBandTops[] = {150,    300,    600,     1200,    2400,    5000,    10000,
                                            25000,  50000,  100000,  200000,  400000,  800000,  1600000};
    int32_t level = 1;
    for (int32_t top : kBandTops) {
        if (income <= top) return level;
        ++level;
    }
    return level;
}

int32_t MiniGameBridge::levelToPlay(int32_t income, int32_t eventLevel, bool staging) {
    // Staging wins over a side job, and a side job over income. Event level 0 means no level of
    // its own, so the pay picks one; event level 3 gives kSideJobLevels + 3.
    if (staging) return kStagingLevel;
    if (eventLevel != 0) return kSideJobLevels + eventLevel;
    return levelForIncome(income);
}

int32_t MiniGameBridge::limitForMood(int32_t limit, float emotions) {
    // A mood of exactly 50 keeps the full limit. Below it a fifth goes and the fraction is
    // dropped: 25 becomes 20, and 33 becomes 26.
    if (emotions >= 50) return limit;
    return static_cast<int32_t>(std::trunc(static_cast<double>(limit) * 0.8));
}

// Five percent of the present daily pay, so raises compound: 1000 gains 50, and the next raise is
// worked out from 1050.
double MiniGameBridge::payRise(double profitDay) { return plat::roundHalfEven(profitDay * 0.05); }

// Good work starts at 80 percent of the target, the boundary included: for 1000 dollars, 800
// passes and 799 does not.
bool MiniGameBridge::goodWork(double score, double target) {
    // 5 x score against 4 x target: exact for whole dollars, where 0.8 x target is not.
    return score * 5 >= target * 4;
}

std::string MiniGameBridge::workPointsId(lineOfWork line) { return Job::pointsOfLine(line); }

std::vector<typeTask> MiniGameBridge::sideJobTasks(lineOfWork line) {
    switch (line) {
        // Work with no special line counts towards the career tasks. A line not listed here
        // returns an empty list, so the caller's loop simply does nothing.
        case lineOfWork::none:
            return {typeTask::extraWorkCareer_5, typeTask::extraWorkCareer_15, typeTask::extraWorkCareer_50};
        case lineOfWork::showBusiness:
            return {typeTask::extraWorkShowBusiness_5, typeTask::extraWorkShowBusiness_20,
                    typeTask::extraWorkShowBusiness_50};
        case lineOfWork::politics:
            return {typeTask::extraWorkPolitics_5, typeTask::extraWorkPolitics_20, typeTask::extraWorkPolitics_50};
        case lineOfWork::sport:
            return {typeTask::extraWorkSport_5, typeTask::extraWorkSport_20, typeTask::extraWorkSport_50};
        case lineOfWork::criminal:
            return {typeTask::extraWorkCriminal_5, typeTask::extraWorkCriminal_20, typeTask::extraWorkCriminal_50};
        default: return {};
    }
}

Tarnwick::WorkLine MiniGameBridge::workLine(lineOfWork line) {
    switch (line) {
        case lineOfWork::none: return Tarnwick::WorkLine::none;
        case lineOfWork::sport: return Tarnwick::WorkLine::sport;
        case lineOfWork::criminal: return Tarnwick::WorkLine::criminal;
        // Show business and politics end up here too: the minigame package tells only none, sport
        // and criminal apart.
        default: return Tarnwick::WorkLine::other;
    }
}

Tarnwick::SideJobEvent MiniGameBridge::sideJobEvent(typeEvent type) {
    switch (type) {
        case typeEvent::none: return Tarnwick::SideJobEvent::none;
        case typeEvent::extraJobShowBusiness: return Tarnwick::SideJobEvent::showBusiness;
        case typeEvent::extraJobPolitics: return Tarnwick::SideJobEvent::politics;
        default: return Tarnwick::SideJobEvent::other;
    }
}

// ---- starting a level ----

void MiniGameBridge::startMiniGame(GameUI& ui, int32_t profit_, int32_t level_, const std::shared_ptr<CityEvent>& event_) {
    // A profit other than 0 means a side job with its own pay and event; 0 means an ordinary day
    // paid from the total profit. The event and flag are set before startLevel, which uses the
    // flag to decide whether to store the day.
    const double total = ui.getTotalProfit();
    int32_t income = 0;
    if (profit_ != 0) {
        ui.currentCityEvent = event_;
        ui.eventExtraWork = true;
        income = profit_;
    } else {
        income = plat::toInt32Saturating(total);
    }
    if (income <= 0) {
        // Nothing starts, so nothing is running for the side job either.
        ui.eventExtraWork = false;
        return;
    }
    startLevel(ui, income, level_);
}

// Starts an interrupted work day again from its stored pay. The record counts only for the same
// day of a loaded game with no level running; in other cases it is erased, so that it cannot be
// paid on a later day.
void MiniGameBridge::resumeWorkDay(GameUI& ui, bool newGame) {
    auto& store = plat::SettingsStore::current();
    const int32_t pay = store.getInt(SettingsKeys::workDayPay);
    if (pay <= 0) return;
    MyPlayer* p = ui.player();
    const bool sameDay = p && store.getInt(SettingsKeys::workDayOf) == p->day;
    if (newGame || !sameDay || DataGame::loadMiniGame) {
        if (!newGame) plat::Log::warning("Work game: the open work day is not the loaded day's; it is dropped");
        forgetWorkDay();
        return;
    }
    plat::Log::warning("Work game: the game was closed during the work day; it starts again");
    // Level 0 lets the stored pay choose the level again. Only ordinary days are recorded, so
    // there is no side job to restore.
    startLevel(ui, pay, 0);
    // If the level could not start, startLevel has already paid the day and cleared the flag, and
    // this message would be untrue. The player is not null here, as sameDay required one.
    if (DataGame::loadMiniGame)
        p->updateTextInfo(
            GlobalFunctions::locText("The game was closed during your work day, so the work day starts again."), "",
            true, true, false, false);
}

void MiniGameBridge::forgetWorkDay() {
    auto& store = plat::SettingsStore::current();
    // With no record there is nothing to write, so the store is not saved for nothing.
    if (!store.hasKey(SettingsKeys::workDayPay)) return;
    store.deleteKey(SettingsKeys::workDayPay);
    store.deleteKey(SettingsKeys::workDayOf);
    store.save();
}

void MiniGameBridge::startLevel(GameUI& ui, int32_t income, int32_t level_) {
    SceneControl* hub = ui.sceneLinks();
    LevelManager* lm = levelOf(ui);
    if (!hub || !lm) {
        plat::Log::error("Work game: no minigame in the scene; the day is paid in full without it");
        // The flag goes up even with no level to play, so the day ends through finishMiniGame like
        // any other. Income is passed as both score and target, which counts as good work and
        // brings the points with the full pay.
        DataGame::loadMiniGame = true;
        finishMiniGame(ui, income, true, income);
        return;
    }

    // Set before the scene is rearranged: from here on, the package's workGame hook answers true.
    DataGame::loadMiniGame = true;
    bubbleAtWorkDay(ui, true);
    enable(hub->cameraScene, false);
    enable(hub->cameraMiniGame, true);
    show(ui.panel_MiniGame, true);

    if (plat::Text* skip = sceneText(ui, "ButtonAdsSkip", "Text"))
        skip->text = GlobalFunctions::locText("Skip game") +
                     GlobalFunctions::getFormattedString(plat::formatPattern(" +{0}$", {plat::numberText(income)}), 0,
                                                         "green");

    if (hub->gameFieldObject) {
        // Cells of an earlier level are destroyed through a copy of the child list, so the loop
        // does not depend on a list that may change while it runs.
        for (const auto& c : std::vector<std::shared_ptr<plat::GameObject>>(hub->gameFieldObject->children()))
            plat::destroy(c.get());
        lm->GameField = hub->gameFieldObject->ref();
    }
    show(hub->levelMiniGameObject, true);
    if (hub->levelMiniGameObject) lm->Level = hub->levelMiniGameObject->ref();

    if (!lm->onFindMatches) lm->installBoardFlow();  // the cascade and the move search, once

    // A scriptedLevel above 0 overrides staging, side job and income alike.
    const int32_t level = scriptedLevel > 0 ? scriptedLevel : levelToPlay(income, level_, ui.modeScreen_4);
    auto& store = plat::SettingsStore::current();
    // LoadLevel takes no level number, so the choice is stored before the call.
    store.setInt(SettingsKeys::OpenLevel, level);
    // The record that resumeWorkDay reads after a restart. It is saved before play begins and
    // removed by finishMiniGame once the pay is in. Side jobs are left out, so one cut short does
    // not start again.
    if (MyPlayer* p = ui.player(); p && !ui.eventExtraWork) {
        store.setInt(SettingsKeys::workDayPay, income);
        store.setInt(SettingsKeys::workDayOf, p->day);
    }
    store.save();
    if (!lm->LoadLevel()) {
        plat::Log::error("Work game: level " + std::to_string(level) + " does not load; the day is paid in full without it");
        // The screen has already changed over by now; finishMiniGame puts the cameras, HUD and
        // bubble back as well as paying.
        finishMiniGame(ui, income, true, income);
        return;
    }
    lm->ScoreTargetMiniGame = income;

    MyPlayer* p = ui.player();
    if (p && p->emotions < 50) {
        // The cut is taken from the limit as it stands after loading, be it moves or time: 30
        // becomes 24. The warning shown with it is the text dropWorkDayWords looks for later, so
        // both use kMoodWarning.
        lm->Limit = limitForMood(lm->Limit, p->emotions);
        p->updateTextInfo(GlobalFunctions::locText(kMoodWarning),
                          "Attention!", true, true, false, false);
    }
    lm->setGameStatus(GameState::WaitForPopup);
    levelMusic(true);

    // The money beside it is paid whole only at the third star's score.
    if (plat::Text* title = sceneText(ui, "TitleScoreTarget"))
        title->text = plat::formatPattern(GlobalFunctions::locText("Full pay at {0} pts"), {plat::numberText(lm->star3)});
    if (plat::Text* title = sceneText(ui, "TitleMoves"))
        title->text = GlobalFunctions::locText(lm->limitType == Tarnwick::LIMIT::TIME ? "Time" : "Moves");
    for (const auto& cell : lm->squaresArray)
        if (Tarnwick::Square* sq = cell.get()) {
            // Cells narrower than full scale are set to full size at once.
            plat::Transform& t = sq->gameObject()->transform;
            if (t.localScale().x < 1) t.setLocalScale({1, 1, 1});
        }
    hudShown(ui, false);
}

// The work day has its own music: the title menu's pauses while a level plays.
void MiniGameBridge::levelMusic(bool on) {
    plat::Scene* scene = plat::Scene::current();
    plat::GameObject* menuMusic = scene ? scene->find("BackgroundMusic") : nullptr;
    auto* background = menuMusic ? menuMusic->getComponent<plat::AudioSource>() : nullptr;
    MusicBase* holder = MusicBase::Instance.get();
    // The menu music is paused rather than stopped, so it can go on afterwards. Turning the level
    // music off must also work when it was never on, since finishMiniGame calls it for a level
    // that failed to start.
    if (on) {
        if (background) background->pause();
        if (holder) holder->playMusic(1);
    } else {
        if (holder) holder->stopMusic();
        if (background) background->unPause();
    }
}

// ---- ending it ----

void MiniGameBridge::finishGameButtonAction(GameUI& ui, bool skipMinigame) {
    LevelManager* lm = levelOf(ui);
    // A late reward must not end a level that is already closing (nor pay a lost one in full).
    if (!DataGame::loadMiniGame || !lm ||
        (lm->gameStatus() != GameState::WaitForPopup && lm->gameStatus() != GameState::Playing)) {
        plat::Log::warning("Work game: no level is being played; the skip is not used");
        return;
    }
    // A skip lifts the score to the third star, the score for full pay, before the state change
    // starts the ending. Without a skip the level closes with the score reached so far.
    if (skipMinigame) LevelManager::Score = lm->star3;
    lm->setGameStatus(GameState::PreWinAnimations);
}

// Closes every level, played or not: the city view comes back first, then pay and career progress
// are booked, and the stored day and the flags are cleared last. The order matters, because the
// side job test below needs eventExtraWork still set.
void MiniGameBridge::finishMiniGame(GameUI& ui, double score, bool successWork, double scoreTarget) {
    SceneControl* hub = ui.sceneLinks();
    show(ui.panel_MiniGame, false);
    levelMusic(false);
    if (hub) {
        enable(hub->cameraScene, true);
        enable(hub->cameraMiniGame, false);
        show(hub->levelMiniGameObject, false);
        hub->setDoneStoryTask(14);
    }
    MyPlayer* p = ui.player();
    if (p) {
        const bool side = sideJobRunning(ui);
        const std::string title = side ? ui.currentCityEvent->nameEvent : "Total profit";
        if (score > 0)
            p->addInfoEndDay(typeInfoDay::profit, title,
                             plat::formatPattern("+{0}$", {plat::numberText(std::trunc(score))}), "green");
        p->updateBalance(score, true);

        const std::shared_ptr<Job> job = p->jobData;
        // Career progress needs a paid job; without one the score is still added to the balance
        // above.
        if (job && job->profitDay > 0) {
            if (!successWork) {
                // A failed level takes one day off the promotion count, never below 0. A finished
                // level under 80 percent of the target changes neither count nor points.
                if (p->successWorkCounter > 0) p->successWorkCounter -= 1;
            } else if (goodWork(score, scoreTarget)) {
                p->setCountActionInTask(typeTask::completeFirstWorkDay, 1);
                const std::string points = workPointsId(job->lineOfWork);
                if (side)
                    for (typeTask t : sideJobTasks(job->lineOfWork)) p->setCountActionInTask(t, 1);
                // Either points id may be empty, and then that award is skipped.
                if (!points.empty()) p->updateParametr(points, 1, false, true);
                if (!job->idExtraPoints.empty()) p->updateParametr(job->idExtraPoints, 1, false, true);
                // Side jobs earn points and task progress but do not bring a promotion nearer.
                if (!side) {
                    p->successWorkCounter += 1;
                    // The raise is worked out from the old pay before it is added, and the count
                    // starts again from 0, so the summary line below then shows 0 out of
                    // kPromotionDays.
                    if (p->successWorkCounter >= kPromotionDays) {
                        const double raise = payRise(job->profitDay);
                        job->profitDay += raise;
                        p->successWorkCounter = 0;
                        p->addInfoEndDay(typeInfoDay::other, "Pay rise for good work",
                                         plat::formatPattern("+{0}$", {plat::numberText(raise)}), "orange");
                        p->setCountActionInTask(typeTask::getPromotion_1, 1);
                        p->setCountActionInTask(typeTask::getPromotion_5, 1);
                        // Copied: a points change saves, and the save must not see the table change under it.
                        std::vector<std::shared_ptr<Company>> owned;
                        // Only the player's own companies that are open now, with no closed days
                        // left, gain from the promotion.
                        for (const auto& [id, c] : p->companies)
                            if (c && c->myCompany && c->daysClosed <= 0) owned.push_back(c);
                        for (const auto& c : owned) {
                            if (c->extraPointPopulatiry > 0)
                                p->updateParametr("points_popularity", c->extraPointPopulatiry, false, true);
                            // Each of them brings 1 business point, or 2 if it has a business
                            // bonus of its own; the size of that bonus does not matter. The
                            // popularity bonus above is added in full.
                            p->updateParametr("points_business", c->extraPointBusiness > 0 ? 2 : 1, false, true);
                        }
                    }
                }
            }
            if (!side)
                p->addInfoEndDay(typeInfoDay::other, "Until the next promotion",
                                 plat::formatPattern("{0}/{1}", {plat::numberText(p->successWorkCounter),
                                                                 plat::numberText(kPromotionDays)}),
                                 "orange");
        }
    }
    // After the pay: a game closed in between plays the day again rather than lose it.
    forgetWorkDay();
    // The HUD and flag are restored before the leftover warning is dropped, so a queued message
    // started by dropWorkDayWords appears with the city back in view.
    hudShown(ui, true);
    DataGame::loadMiniGame = false;
    dropWorkDayWords(ui);
    bubbleAtWorkDay(ui, false);
    if (p) p->setAnimation("Idle");
    // Cleared only now, after the pay has used it; the next ordinary day would otherwise count as
    // a side job.
    ui.eventExtraWork = false;
    ui.startEveryDayADS();
}

void MiniGameBridge::startEveryDayADS(GameUI& ui) {
    MyPlayer* p = ui.player();
    // An ad may show on even days after day 5: 6, 8, 10 and so on. Days 2 and 4 are too early, and
    // 7 is odd.
    if (!p || p->day <= 5 || p->day % 2 != 0) return;
    InterAd_1* ad = ui.gameObject() ? ui.gameObject()->getComponent<InterAd_1>() : nullptr;
    if (ad && ad->isLoaded()) ad->showAd();
}

// ---- the package's doors ----

void MiniGameBridge::installHooks(GameUI& ui) {
    // The hooks sit in a shared object that may outlive this HUD, so they hold it weakly. live
    // gives null once the HUD is gone or marked destroyed, and each hook then does nothing or
    // returns a neutral value.
    std::weak_ptr<plat::Component> weak = ui.weak_from_this();
    auto live = [weak]() -> GameUI* {
        auto c = weak.lock();
        return c && !c->isDestroyed() ? static_cast<GameUI*>(c.get()) : nullptr;
    };
    auto& h = Tarnwick::GameHooks::get();
    h.workGame = [] { return DataGame::loadMiniGame; };
    h.deviceType = [] { return GlobalFunctions::GetDeviceType(); };
    h.screenToWorld = [live](plat::Vec2f at) {
        GameUI* hud = live();
        plat::Camera* cam = hud && hud->sceneLinks() ? hud->sceneLinks()->cameraMiniGame : nullptr;
        // Without a camera the screen point is passed on unchanged. Otherwise the depth is the
        // camera's distance from the board: a camera at z = -10 gives 10.
        if (!cam) return plat::Vec3{at.x, at.y, 0};
        // The board lies in the plane z = 0 in front of the camera.
        plat::Vec3 w = cam->screenToWorldPoint({at.x, at.y, -cam->transform().position().z});
        return plat::Vec3{w.x, w.y, 0};
    };
    h.workFacts = [live] {
        Tarnwick::WorkFacts f;
        GameUI* hud = live();
        MyPlayer* p = hud ? hud->player() : nullptr;
        // With no player the default facts go back. A player without a job still gets the name and
        // side job filled in.
        if (!p) return f;
        if (p->jobData) {
            f.profitDay = p->jobData->profitDay;
            f.line = workLine(p->jobData->lineOfWork);
        }
        f.sideJob = sideJobRunning(*hud);
        // The event may be dereferenced here because sideJob is true only when currentCityEvent is
        // set.
        f.eventType = sideJobEvent(f.sideJob ? hud->currentCityEvent->type : typeEvent::none);
        f.playerName = p->namePlayer;
        return f;
    };
    h.applyPenalty = [live](const Tarnwick::JobPenalty& pen) {
        GameUI* hud = live();
        MyPlayer* p = hud ? hud->player() : nullptr;
        if (!p) return;
        // The amount is added, so a loss has to come as a negative number. Popularity points are
        // whole, so -1.7 takes off 1. An unknown indicator changes nothing, but its text is still
        // shown.
        if (pen.indicator == "emotions") p->emotions += pen.amount;
        else if (pen.indicator == "energy") p->energy += pen.amount;
        else if (pen.indicator == "health") p->health += pen.amount;
        else if (pen.indicator == "points_popularity") p->points_popularity += static_cast<int32_t>(pen.amount);
        else plat::Log::warning("Work game: unknown penalty '" + pen.indicator + "' left out");
        if (!pen.infoText.empty()) p->updateTextInfo(pen.infoText, pen.infoTitle, true, true, false, false);
    };
    h.finishMiniGame = [live](double pay, bool workDone, int32_t target) {
        // Goes through the HUD's own finishMiniGame and passes the whole-dollar target as a
        // double, the type the 80 percent test uses.
        if (GameUI* hud = live()) hud->finishMiniGame(pay, workDone, static_cast<double>(target));
    };
    h.heroAnimation = [live](const std::string& id) {
        GameUI* hud = live();
        if (MyPlayer* p = hud ? hud->player() : nullptr) p->setAnimation(id);
    };
    h.showMiniGameHud = [live](bool on) {
        if (GameUI* hud = live()) show(hud->panel_MiniGame, on);
    };
    h.backMyGameAction = [live] {
        if (GameUI* hud = live()) hud->backMyGameAction();
    };
    h.updateIndicators = [live] {
        if (GameUI* hud = live()) hud->updateIndicators();
    };
    h.sceneClock = [live] {
        GameUI* hud = live();
        // The clock is the scene hub's timeValue; without a hub it reads 0.
        return hud && hud->sceneLinks() ? static_cast<double>(hud->sceneLinks()->timeValue) : 0.0;
    };
}
