/*
 * Runs one match-3 level: it loads the data, moves between states, keeps score and targets, and
 * turns the pointer into drags. Loading fills the level fields and targets, and setGameStatus()
 * then drives the rest, since entering a state does that state's work. Points come in through
 * PopupScore(), which updates the score target, the progress bar and the stars. The cascade, the
 * move search and the win check are called through hooks that may be empty. Score and the events
 * are static, so they outlive a single controller.
 */
#include "Tarnwick/LevelManager.h"

#include <algorithm>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/EffectResources.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/IngredientFlight.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelText.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/TargetIcon.h"
#include "Tarnwick/TargetLevel.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/UiRaycast.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

LevelManager::LevelManager() = default;

// Listeners stay registered in the static events after their scene is gone, so they must be
// dropped here. Fields of the controller itself, such as its targets, are not touched.
void LevelManager::resetStatics() {
    THIS = Instance = nullptr;
    Score = 0;
    for (auto* e : {&OnMapState, &OnEnterGame, &OnLevelLoaded, &OnMenuPlay, &OnMenuComplete, &OnStartPlay, &OnWin,
                    &OnLose})
        e->clear();
}

void LevelManager::start() {
    // Published first, so code reached by the steps below can already find the controller.
    THIS = Instance = this;
    bindBoostIcons();
    bindScoreObjects();
    setGameStatus(GameState::Map);
    MakeExplPool();
    passLevelCounter = 0;
}

bool LevelManager::workGame() const { return GameHooks::get().workGame(); }
bool LevelManager::tablet() const { return GameHooks::get().deviceType() == 1; }

// Guards the playing and end states; a change to a state without a case, such as Pause or
// WaitForPopup, is allowed from everywhere. PreWinAnimations does not accept itself as a source,
// so the closing cannot be entered a second time from within.
bool LevelManager::stateChangeAllowed(GameState from, GameState to) {
    switch (to) {
        case GameState::GameOver: return from == GameState::Playing;
        // The skip of a work game comes while the board waits to start.
        case GameState::PreWinAnimations: return from == GameState::Playing || from == GameState::WaitForPopup;
        // A lost level may pass to Win too, so both outcomes can reach the same final state.
        case GameState::Win: return from == GameState::PreWinAnimations || from == GameState::GameOver;
        // A closing level is not played again (a late entrance event after a skip).
        case GameState::Playing:
            return from != GameState::PreWinAnimations && from != GameState::GameOver && from != GameState::Win;
        default: return true;
    }
}

// A refused change is logged and leaves everything as it was. An accepted one is stored before the
// hook and the entry work run, so code they call already reads the new state.
void LevelManager::setGameStatus(GameState s) {
    if (!stateChangeAllowed(GameStatus_, s)) {
        plat::Log::warning("Match-3: the level does not go from state " + std::to_string(static_cast<int>(GameStatus_)) +
                           " to " + std::to_string(static_cast<int>(s)));
        return;
    }
    GameStatus_ = s;
    GameHooks::get().checkAdsEvents(s);
    switch (s) {
        case GameState::Playing:
            // Undoes the zero that Pause sets, so resuming play lets time run again; the move
            // search is asked for on each entry.
            plat::Time::timeScale = 1;
            StartMoveSearch();
            break;
        case GameState::Pause:
            plat::Time::timeScale = 0;
            break;
        case GameState::GameOver:
            enterGameOver();
            break;
        case GameState::PreWinAnimations:
            enterPreWin();
            break;
        case GameState::Win:
            enterWin();
            break;
        case GameState::WaitForPopup:
            // A new board inherits nothing that worked on the last one.
            StopBoardRoutines();
            // The closing animation has its own handle and is stopped separately, before the flags
            // it belongs with are reset.
            if (preWin_.isRunning()) stopRoutine(preWin_);
            Score = 0;
            paid_ = false;
            preWinStarted_ = false;
            lost_ = false;
            penaltiesTaken_.clear();
            // A booster armed in the last level does not carry over, and is not spent.
            DisarmBoost();
            // Nor do the last level's stars: the new board has earned none yet.
            for (auto* effect : {&star1Anim, &star2Anim, &star3Anim})
                if (plat::GameObject* o = effect->get()) o->setActive(false);
            // The board is set up only after the old routines are stopped and the score is
            // cleared, and the event comes last so its listeners run after the setup.
            InitLevel();
            OnLevelLoaded.raise();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- loading

bool LevelManager::LoadLevel() {
    int32_t level = plat::SettingsStore::current().getInt("OpenLevel", 0);
    // A missing, zero or negative setting opens level 1.
    if (level <= 0) level = 1;
    currentLevel = level;
    return LoadDataFromLocal(level);
}

bool LevelManager::LoadDataFromLocal(int32_t level) {
    // Cleared before reading, so a failed load shows as not loaded. The level number changes even
    // on failure, while the fields of the earlier level stay.
    levelLoaded = false;
    currentLevel = level;
    auto text = plat::Assets::readText("Levels/" + std::to_string(level));
    if (!text) {
        plat::Log::error("Match-3: level " + std::to_string(level) + " has no text \"Levels/" + std::to_string(level) +
                         "\"; the level is not loaded");
        return false;
    }
    return ProcessGameDataFromString(*text);
}

// Commits in one go after both the text and the targets file have been read. currentLevel must be
// set beforehand, because it picks the targets file and names the level in errors.
bool LevelManager::ProcessGameDataFromString(const std::string& text) {
    levelLoaded = false;
    const std::string where = "Match-3: level " + std::to_string(currentLevel);
    // Read everything first: a bad text or targets file changes nothing.
    LevelFields next = static_cast<const LevelFields&>(*this);
    // The copy starts from the controller's present values, so a field this call leaves alone
    // keeps what it had.
    auto res = applyLevelText(text, next);
    if (!res.ok) {
        plat::Log::error(where + ": " + res.error + "; the level is not loaded");
        return false;
    }
    std::string error;
    auto targets = TargetLevel::load("Targets/Level" + std::to_string(currentLevel), &error);
    if (!targets) {
        plat::Log::error(where + ": " + error + "; the level is not loaded");
        return false;
    }
    static_cast<LevelFields&>(*this) = std::move(next);
    // Must follow the commit, because maxCols and maxRows are the new ones only from here on. A 9
    // x 9 level gets 81 empty cells.
    if (res.sizeSet) squaresArray.assign(static_cast<std::size_t>(maxCols * maxRows), {});
    targetObject.clear();
    // The level holds its own copies, since play writes progress into them.
    for (const auto& t : targets->targets) targetObject.push_back(t.DeepCopy());
    // Waits for the commit so the bar can be set up with the new thresholds in place.
    if (res.starsSet) GameHooks::get().progressBarInit();
    levelLoaded = true;
    return true;
}

// ------------------------------------------------------- score and targets

void LevelManager::PopupScore(int32_t value, plat::Vec3 pos, int32_t color) {
    // The sum stops at the limit of the type instead of wrapping round to a negative score.
    Score = plat::addSaturating(Score, value);
    for (auto& t : targetObject)
        if (t->type == Target::SCORE) {
            // Takes the running total rather than adding the value, and only the first score
            // target receives it.
            t->countCollected = Score;
            break;
        }
    // The check avoids a division by zero. The share is not capped: 4500 points against a third
    // star of 3000 send 1.5.
    if (star3 > 0) GameHooks::get().progressBarUpdate(static_cast<float>(Score) / static_cast<float>(star3));
    CheckStars();
    // Everything that counts is done by now; what follows is display, so a missing template or
    // canvas cannot lose points.
    if (!showPopupScores || !popupScore) return;
    plat::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    plat::GameObject* holder = scene ? scene->find("CanvasScore") : nullptr;
    if (!holder) return;  // the board is not shown: nobody would see it
    plat::GameObject* popup = plat::instantiate(*popupScore, holder);
    if (!popup) return;
    popup->name = "popupScore";
    popup->transform.setPosition(pos);
    popup->transform.setLocalScale(plat::Vec3{1, 1, 1} * (1.0f / 1.5f));
    popup->setActive(true);
    if (auto* text = popup->getComponent<plat::Text>()) {
        text->text = plat::numberText(value);
        // A negative colour takes entry 0, as casting it straight to an unsigned type would give a
        // huge index. A colour past the table keeps the template's look.
        const auto c = static_cast<std::size_t>(std::max(color, 0));
        if (c < scoresColors.size()) {
            text->color = scoresColors[c];
            if (auto* outline = popup->getComponent<plat::Outline>(); outline && c < scoresColorsOutline.size())
                outline->effectColor = scoresColorsOutline[c];
        }
    }
    plat::destroy(popup, kPopupLifetime);
}

void LevelManager::CheckStars() {
    // The highest star is tested first, so a jump past all three thresholds gives 3 in one call.
    // The count only rises here.
    if (Score >= star3 && stars < 3) stars = 3;
    else if (Score >= star2 && stars < 2) stars = 2;
    else if (Score >= star1 && stars < 1) stars = 1;
    // The star sound greets an effect only as it comes up.
    auto showStar = [](plat::Ref<plat::GameObject>& effect) {
        plat::GameObject* o = effect.get();
        if (!o || o->activeSelf()) return;
        o->setActive(true);
        GameHooks::get().playSound("star");
    };
    if (Score >= star1) {
        showStar(star1Anim);
        if (Score >= star2) showStar(star2Anim);
    } else if (Score >= star2) {
        // Reached only when star2 lies below star1: with star1 500, star2 300 and score 400, the
        // second effect shows without the first.
        showStar(star2Anim);
    }
    if (Score >= star3) showStar(star3Anim);
}

void LevelManager::CheckCollectedTarget(plat::GameObject* obj) {
    // A target may finish mid-loop; each one judges the item on its own.
    for (auto& t : targetObject) {
        if (t->Done()) continue;
        // SetOff() comes first in the condition, so the item is offered to the target even when
        // there is no icon to fly to.
        if (t->SetOff(obj, 1) && t->guiObj) IngredientFlight::launch(obj, t->guiObj.get());
    }
}

bool LevelManager::allTargetsDone() const {
    // An empty target list counts as done.
    return std::all_of(targetObject.begin(), targetObject.end(), [](const auto& t) { return t->Done(); });
}

void LevelManager::CheckIngredient() {
    for (Square* bottom : GetBottomRow()) {
        // A missing square or an empty one is passed over. Ingredients found are queued in
        // destroyAnyway, not destroyed here, and one already being destroyed is not queued again.
        Item* it = bottom ? bottom->itemPtr() : nullptr;
        if (it && it->currentType == ItemsTypes::INGREDIENT && !it->destroying) destroyAnyway.push_back(it->ref<Item>());
    }
}

// ------------------------------------------------------------ the cascade

void LevelManager::FindMatches() {
    // With a hook plugged in, the whole turn is its business, and the release of dragging below
    // does not run.
    if (onFindMatches) {
        onFindMatches();
        return;
    }
    // Without the cascade the board simply settles.
    lastDraggedItem.reset();
    lastSwitchedItem.reset();
    setDragBlocked(false);
}

void LevelManager::CheckWinLose() {
    if (onCheckWinLose) onCheckWinLose();
}

bool LevelManager::IsIngredientFalling() const {
    // Answers true for the whole closing animation, whether or not an ingredient is on the board.
    if (GameStatus_ == GameState::PreWinAnimations) return true;
    for (Item* it : GetItems())
        if (it->currentType == ItemsTypes::INGREDIENT && it->falling) return true;
    return false;
}

void LevelManager::StartMoveSearch() {
    if (onStartMoveSearch) onStartMoveSearch();
}

void LevelManager::SetTypeByColor(int32_t p, ItemsTypes next) {
    for (Item* it : GetItems()) {
        if (it->COLOR != p || it->destroying) continue;
        // Each item gets its own copy of the type, so the random stripe direction is drawn per
        // item and one call can mix both.
        ItemsTypes t = next;
        if (isStriped(t))
            t = plat::Random::global().range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
        it->nextType = t;
        it->ChangeType();
        // Turning items to NONE is a request to remove them, so they are also queued for
        // destruction.
        if (next == ItemsTypes::NONE) destroyAnyway.push_back(it->ref<Item>());
    }
}

void LevelManager::StrippedShow(plat::GameObject* obj, bool horrizontal) {
    // Without an object there is no beam, but the sound still plays.
    if (obj) {
        // The beam lies along the row; a column's is turned a quarter.
        auto turn = horrizontal ? plat::Quat{} : plat::Quat::axisAngle(plat::Vec3::forward(), 90);
        showEffect(kStripesEffect, obj->transform.position(), 1.0, std::nullopt, turn);
    }
    GameHooks::get().playSound("strippedExplosion");
}

plat::Color LevelManager::itemColor(int32_t color) const {
    return color >= 0 && color < static_cast<int32_t>(scoresColors.size()) ? scoresColors[static_cast<std::size_t>(color)]
                                                                          : plat::Color::white();
}

// The clone is scheduled for removal here, so a caller must not hold the returned pointer beyond
// the lifetime. It returns null when the effect could not be created.
plat::GameObject* LevelManager::showEffect(const std::string& resource, plat::Vec3 at, double lifetime,
                                           std::optional<plat::Color> tint, std::optional<plat::Quat> rotation) {
    plat::GameObject* fx = spawnBoostEffect(resource, at, rotation);
    if (!fx) return nullptr;
    if (tint)
        for (plat::Renderer* r : fx->getComponentsInChildren<plat::Renderer>(true)) r->color = *tint;
    plat::destroy(fx, lifetime);
    return fx;
}

// ------------------------------------------------------------ input

void LevelManager::update() {
    handleKeys();
    // The state is read after the keys are handled, so a change made there already counts in this
    // frame.
    if (GameStatus_ == GameState::Playing) pointerInput();
    // Stands outside the playing check, so a drag is also ended when the level was paused or
    // closed while the finger was down.
    if (plat::Input::get().pointerUp) {
        // A lifted finger ends every drag, wherever it lifts: a gap between items is over none.
        for (Item* it : GetItems())
            if (it->dragThis) {
                it->dragThis = false;
                // Cleared so that the next drag can choose its direction afresh.
                it->switchDirection = {};
            }
    }
}

void LevelManager::pointerInput() {
    auto& in = plat::Input::get();
    if (in.pointerDown) {
        // A press on a control or panel drawn over the board (a bubble, an advert) is theirs.
        if (plat::isPointerOverUi()) return;
        // Raised for each press outside the controls, even one that hits no item or comes while
        // dragging is blocked.
        OnStartPlay.raise();
        plat::Vec3 p = GameHooks::get().screenToWorld(in.pointerPosition);
        Item* it = itemAtPoint(p);
        if (!it || DragBlocked()) return;
        // An armed booster gets the press before the wire check, so it can also act on an item
        // that is wired in and cannot be dragged.
        if (BoostTap(it)) return;
        if (Square* sq = it->square.get(); sq && sq->type == SquareTypes::WIREBLOCK) return;
        it->dragThis = true;
        it->mousePos = p;
        it->deltaPos = {};
    }
    // Not an else branch: a press that picked an item can go on to be measured here in the same
    // frame.
    if (in.pointerHeld) {
        plat::Vec3 p = GameHooks::get().screenToWorld(in.pointerPosition);
        for (Item* it : GetItems())
            if (it->dragThis) {
                // Measured from the point of the press, as start minus current: moving from x 2.0
                // to 2.5 gives -0.5, the opposite sign to the movement.
                it->deltaPos = it->mousePos - p;
                // Asked only while no direction is set, so a chosen direction holds for the rest
                // of the drag.
                if (it->switchDirection == plat::Vec3{}) it->SwitchDirection(it->deltaPos);
            }
    }
}

}  // namespace Tarnwick
