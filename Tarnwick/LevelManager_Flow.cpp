// The level's flow: the win/lose decision, the lost game's penalties, the
// closing sequence, the pay-out, the effect pool, the time countdown, the
// keys and the level map switch.
#include <cmath>

#include "Tarnwick/ClipEvents.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelFlowRules.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "Tarnwick/Square.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

namespace {
// At most this many bursts can show at once; a further request gets null from GetExplFromPool.
constexpr int32_t kExplPoolSize = 20;
constexpr const char* kExplResource = "Prefabs/Effects/ItemExpl";
// Far more closing specials than a board can hold; a guard, not a rule.
constexpr int32_t kMaxClosingBlasts = 500;
}  // namespace

// Gives null when the scene, the canvas or the child is absent, so each caller has to test the
// result.
plat::GameObject* LevelManager::uiChild(const std::string& canvas, const std::string& name) const {
    plat::Scene* sc = plat::Scene::current();
    plat::GameObject* c = sc ? sc->find(canvas) : nullptr;
    return c ? c->findChild(name) : nullptr;
}

// ------------------------------------------------------------ win or lose

void LevelManager::CheckWinLoseWork() {
    // Once the status has left Playing the outcome stands, so repeated calls from the countdown or
    // elsewhere cannot decide it a second time.
    if (GameStatus_ != GameState::Playing) return;
    if (!workGame()) {
        if (Limit <= 0) {
            Limit = 0;
            if (!allTargetsDone()) setGameStatus(GameState::GameOver);
            else if (Score >= star1) setGameStatus(GameState::PreWinAnimations);
        } else if (allTargetsDone()) {
            // With the limit not yet used up, meeting all targets is enough here, and the score is
            // not asked for.
            setGameStatus(GameState::PreWinAnimations);
        }
        return;
    }
    // The pay comes from the same formula as payOut, so the decision and the amount paid in the
    // end cannot drift apart.
    int32_t earned = earnedPay(ScoreTargetMiniGame, star3, Score);
    switch (decideLevelEnd(earned, ScoreTargetMiniGame, Limit, allTargetsDone())) {
        case LevelEnd::PreWin:
            StopTimeCountdown();
            setGameStatus(GameState::PreWinAnimations);
            break;
        case LevelEnd::GameOver:
            StopTimeCountdown();
            setGameStatus(GameState::GameOver);
            break;
        case LevelEnd::None: break;
    }
}

// A work game records lost_ and the penalties before startPreWin, because the closing texts are
// built from both. Outside a work game the method shows the failure menu, and no closing sequence
// follows.
void LevelManager::enterGameOver() {
    auto& hooks = GameHooks::get();
    if (workGame()) {
        lost_ = true;
        penaltiesTaken_ = jobPenalties(hooks.workFacts());
        for (const JobPenalty& p : penaltiesTaken_) hooks.applyPenalty(p);
        hooks.heroAnimation("Defeat");
        hooks.showMiniGameHud(false);
        hooks.backMyGameAction();
        hooks.updateIndicators();
    } else if (plat::GameObject* menu = uiChild("CanvasGlobal", "PreFailed")) {
        menu->setActive(true);
    }
    StopTimeCountdown();
    // A lost work game still closes and pays what it earned.
    if (workGame()) startPreWin();
}

void LevelManager::enterPreWin() {
    GameHooks::get().showMiniGameHud(false);
    GameHooks::get().heroAnimation("Victory_1");
    StopTimeCountdown();
    startPreWin();
}

// Both a win and a lost work game come through here. The flag keeps a second request from running
// two closing sequences side by side, which would fire the specials and set the final status
// twice.
void LevelManager::startPreWin() {
    if (preWinStarted_) return;
    preWinStarted_ = true;
    preWin_ = startRoutine(PreWinAnimationsCor(), "PreWinAnimationsCor");
}

// Runs in stages: show the label, turn leftover limit into stripes, fire the specials one at a
// time, wait for the board to settle, show the banner, then set Win. Scores may still rise until
// the board is quiet.
plat::Routine LevelManager::PreWinAnimationsCor() {
    const bool wg = workGame();
    // The first number is the wait in a work game and the second the wait otherwise: pause(0.2, 1)
    // lasts 0.2 seconds or 1 second.
    auto pause = [wg](double work, double standalone) { return plat::WaitSeconds{wg ? work : standalone}; };
    const std::string canvas = wg ? "CanvasMiniGame" : "Canvas";
    plat::GameObject* label = uiChild(canvas, "CompleteLabel");
    plat::GameObject* banner = uiChild(canvas, "PreCompleteBanner");
    if (wg) fillEndTexts(label, banner);
    if (label) label->setActive(true);
    else plat::Log::warning("Match-3: no \"CompleteLabel\" under \"" + canvas + "\"; the level closes without it");
    co_await pause(0.2, 1);

    // Moves left turn into stripes that fire as the level closes.
    std::vector<plat::Ref<Item>> picks;
    // The picks are held as references because the loop waits between them, and an item may be
    // gone by the time its turn comes.
    for (Item* it : GetRandomItems(closingStripeCount(limitType, Limit, wg))) picks.push_back(it->ref<Item>());
    for (auto& r : picks) {
        if (!r || r->destroying) continue;
        // Paid only for a pick that is really converted; the ones skipped above cost no move. A
        // time limit is not reduced here.
        if (limitType == LIMIT::MOVES) Limit -= 1;
        r->nextType = plat::Random::global().range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                              : ItemsTypes::HORIZONTAL_STRIPPED;
        r->ChangeType();
        co_await pause(0.1, 0.5);
    }
    co_await pause(0.1, 0.3);

    for (int32_t n = 0; GameStatus_ != GameState::Win; ++n) {
        if (n >= kMaxClosingBlasts) {
            plat::Log::warning("Match-3: the closing specials did not run out; the level closes as it stands");
            break;
        }
        // The board is searched afresh on each pass, since one blast can remove other specials or
        // bring new ones into play.
        Item* first = nullptr;
        for (Item* it : GetItems())
            if (!it->isPlain() || it->nextType != ItemsTypes::NONE) {
                first = it;
                break;
            }
        if (!first) break;
        first->DestroyItem(true, "", false);
        // Blocking before FindMatches gives the wait below something to wait for. Without it the
        // wait could end at once, and the next special would fire into a board still moving.
        setDragBlocked(true);
        co_await plat::WaitSeconds{0.1};
        FindMatches();
        co_await pause(0.2, 1);
        while (DragBlocked()) co_await plat::WaitFixed{};
    }
    co_await pause(0.2, 1);
    while (DragBlocked() || !GetMatches().empty()) {
        // A line left standing with no cascade to take it would wait for ever.
        if (!DragBlocked()) {
            setDragBlocked(true);
            FindMatches();
        }
        co_await plat::WaitSeconds{0.2};
    }

    if (label) label->setActive(false);
    GameHooks::get().playSound("complete");
    if (banner) {
        // The score is final now: the banner states it with its stars and pay.
        if (wg) fillEndTexts(label, banner);
        banner->setActive(true);
        co_await plat::WaitSeconds{3};
        banner->setActive(false);
    } else {
        co_await plat::WaitSeconds{3};
    }
    // Comes last, because entering Win saves the score and pays out, and both need the final
    // figure.
    setGameStatus(GameState::Win);
}

void LevelManager::enterWin() {
    StopTimeCountdown();
    auto& store = plat::SettingsStore::current();
    const std::string key = "Score" + std::to_string(currentLevel);
    // The best score is kept per level, under "Score7" for level 7. A missing entry counts as 0,
    // so a score of 0 is not written.
    if (store.getInt(key, 0) < Score) store.setInt(key, Score);
    if (!workGame()) return;
    if (paid_) {
        plat::Log::warning("Match-3: level " + std::to_string(currentLevel) + " has paid already; no second pay-out");
        return;
    }
    // Set before the pay-out call, so that if the call leads back into this method, the check
    // above stops a second payment.
    paid_ = true;
    // Nothing of this level may run on into the city or the next day's board.
    StopBoardRoutines();
    GameHooks::get().finishMiniGame(static_cast<double>(payOut()), true, ScoreTargetMiniGame);
}

int32_t LevelManager::payOut() const { return earnedPay(ScoreTargetMiniGame, star3, Score); }

namespace {

// A closing screen's line, the text of its child of that name.
void setLine(plat::GameObject* screen, const char* child, const std::string& text) {
    plat::GameObject* o = screen ? screen->findChild(child) : nullptr;
    if (auto* t = o ? o->getComponent<plat::Text>() : nullptr) t->text = text;
}

}  // namespace

// Called once for the opening label and again for the banner when the score is final. A missing
// screen or line is skipped by setLine.
void LevelManager::fillEndTexts(plat::GameObject* label, plat::GameObject* banner) const {
    const int32_t reached = starsOf(Score, star1, star2, star3);
    LevelEndTexts t = levelEndTexts(lost_, limitType, penaltiesTaken_, Score, reached, payOut(), ScoreTargetMiniGame);
    setLine(label, "Text", t.label);
    setLine(banner, "Title", t.banner);
    setLine(banner, "Cost", t.cost);
    setLine(banner, "Score", t.score);
    setLine(banner, "StarsText", t.stars);
    setLine(banner, "Pay", t.pay);
    // With two stars reached, Star1 and Star2 turn gold and Star3 stays a faint white.
    if (plat::GameObject* row = banner ? banner->findChild("Stars") : nullptr)
        for (int32_t i = 0; i < 3; ++i)
            if (plat::GameObject* star = row->findChild("Star" + std::to_string(i + 1)))
                if (auto* img = star->getComponent<plat::Image>())
                    img->color = i < reached ? plat::Color{1.0f, 0.827f, 0.306f, 1} : plat::Color{1, 1, 1, 0.25f};
}

// The closing routine is not stopped here, because enterWin is reached from its last step.
void LevelManager::StopBoardRoutines() {
    if (cascade_.isRunning()) stopRoutine(cascade_);
    cascadeAgain_ = false;
    StopTimeCountdown();
    for (const char* name : {"FallingDown", "RegenMatches", "FindMatchDelay", "DestroyDoubleBombCor",
                             "DestroyDoubleBombCorBack", "NoMatchesCor"})
        stopRoutine(name);
}

// ------------------------------------------------------------ effect pool

void LevelManager::MakeExplPool() {
    itemExplPool.clear();
    plat::Scene* sc = plat::Scene::current();
    if (!sc || !gameObject()) return;
    std::shared_ptr<plat::GameObject> tpl = plat::SceneLoader::loadFile(kExplResource);
    if (!tpl) {
        plat::Log::warning(std::string("Match-3: no \"") + kExplResource + "\"; a plain burst stands in");
        tpl = plat::GameObject::create("ItemExpl");
        tpl->addComponent<SpriteView>()->sprite = "item_expl";
    }
    // A loaded effect may lack a renderer or an animator. Both are added to the template before
    // copying, since the loop below uses each copy's renderer without testing it.
    if (!tpl->getComponent<plat::SpriteRenderer>()) tpl->addComponent<SpriteView>()->sprite = "item_expl";
    if (!tpl->getComponent<plat::Animator>()) tpl->addComponent<plat::Animator>();
    const plat::Vec3 at = gameObject()->transform.position();
    for (int32_t i = 0; i < kExplPoolSize; ++i) {
        plat::GameObject* o = plat::instantiate(*tpl, nullptr, at);
        if (!o) continue;
        // A renderer that is switched off marks the burst as free; GetExplFromPool relies on this
        // and keeps no other record.
        o->getComponent<plat::SpriteRenderer>()->setEnabled(false);
        itemExplPool.push_back(o->ref());
    }
}

// Hands out the first burst whose renderer is off and takes it back after one second. When all are
// in use it returns null, so the caller must be ready to go without.
plat::GameObject* LevelManager::GetExplFromPool() {
    for (auto& fx : itemExplPool) {
        plat::GameObject* o = fx.get();
        auto* v = o ? o->getComponent<plat::SpriteRenderer>() : nullptr;
        if (!v || v->enabled()) continue;
        v->setEnabled(true);
        // A pooled burst plays again from its start.
        if (auto* a = o->getComponent<plat::Animator>()) a->play("burst");
        // The delayed call keeps a reference and not the raw pointer, because the burst may be
        // destroyed within that second.
        auto held = fx;
        invoke("HideDelayed", 1.0, [held] {
            plat::GameObject* g = held.get();
            if (!g) return;
            if (auto* a = g->getComponent<plat::Animator>()) {
                a->setTrigger("stop");
                a->setInteger("color", 10);
            }
            if (auto* sv = g->getComponent<plat::SpriteRenderer>()) sv->setEnabled(false);
        });
        return o;
    }
    return nullptr;
}

// ------------------------------------------------------------ time countdown

void LevelManager::StartTimeCountdown() {
    // The old countdown has to stop first, or two would run at once and each would take a second
    // off. Counting starts from the present clock, so time that passed earlier is not charged.
    StopTimeCountdown();
    timeValue = static_cast<float>(GameHooks::get().sceneClock());
    countdown_ = startRoutine(TimeTick(), "TimeTick");
}

void LevelManager::StopTimeCountdown() {
    if (countdown_.isRunning()) stopRoutine(countdown_);
}

plat::Routine LevelManager::TimeTick() {
    // One second off per second of the scene clock, however the frames fall.
    for (;;) {
        co_await plat::NextFrame{};
        double clock = GameHooks::get().sceneClock();
        // With timeValue at 10 and the clock at 12.5 the loop runs twice and stops at 12; the
        // remaining half second counts towards the next step. A slow frame therefore loses no
        // time.
        while (clock >= static_cast<double>(timeValue) + 1.0) {
            timeValue += 1;
            // timeValue has already moved on, so seconds spent outside play are dropped and not
            // charged all at once afterwards.
            if (GameStatus_ != GameState::Playing || limitType != LIMIT::TIME) continue;
            Limit -= 1;
            // While items are falling the decision is put off, as the cascade may still add to the
            // score or finish a target.
            if (!anyItemFalling()) CheckWinLose();
        }
    }
}

// ------------------------------------------------------------ keys and map

void LevelManager::handleKeys() {
    auto& in = plat::Input::get();
#ifndef NDEBUG
    // Developer keys, and only while a level is played.
    if (GameStatus_ == GameState::Playing) {
        if (in.keyDown("Space")) NoMatches();
        if (in.keyDown("W")) setGameStatus(GameState::PreWinAnimations);
        // On a timed level the next tick brings this to 0 and so to the win or lose check.
        if (in.keyDown("L")) Limit = 1;
    }
#endif
    // The back key pauses a level being played; it never quits the game (from
    // the city the controller sits in its map state, and the UI's back key
    // closes screens there).
    if (in.keyDown("Escape") && GameStatus_ == GameState::Playing)
        if (plat::GameObject* menu = uiChild("CanvasGlobal", "MenuPause")) menu->setActive(true);
}

// Switches between map and level, and clears the board both ways. After a switch to the level the
// field is empty until InitLevel builds it.
void LevelManager::EnableMap(bool enable) {
    plat::Camera* cam = gameObject() ? gameObject()->getComponent<plat::Camera>() : nullptr;
    if (cam) cam->orthographicSize = 5.3f;
    if (!enable) {
        latstMatchColor = -1;
        if (cam) {
            cam->orthographicSize = 6.5f;
            auto& in = plat::Input::get();
            // Rounding to two decimals lets the exact comparisons below match real screens: 2436
            // by 1125 gives 2.165, which becomes 2.17 and selects 8.1. A width of 0 gives ratio 0
            // and keeps 6.5.
            double ratio = in.screenWidth > 0 ? plat::roundHalfEven(static_cast<double>(in.screenHeight) /
                                                                         static_cast<double>(in.screenWidth), 2)
                                              : 0;
            if (ratio == 2.06) cam->orthographicSize = 7.6f;
            else if (ratio == 2.17) cam->orthographicSize = 8.1f;
        }
    }
    if (LevelsMap) LevelsMap->setActive(enable);
    if (Level) Level->setActive(!enable);
    if (GameField) {
        if (enable) GameField->setActive(false);
        // The loop walks a copy of the child list, so destroying children cannot upset the
        // iteration.
        for (const auto& c : std::vector<std::shared_ptr<plat::GameObject>>(GameField->children())) plat::destroy(c.get());
    }
    // The array keeps its size and only loses its references, so lookups return null instead of
    // cells that were just destroyed.
    squaresArray.assign(squaresArray.size(), {});
}

}  // namespace Tarnwick
