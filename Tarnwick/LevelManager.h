#pragma once
// The controller of one match-3 level: its loaded data, the board grid and
// its lookups, the state, the score and the targets. The level flow, the
// cascade and the move search plug in through the std::function members.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tarnwick/BoardSnapshot.h"
#include "Tarnwick/CombineManager.h"
#include "Tarnwick/Enums.h"
#include "Tarnwick/GameStateEvents.h"
#include "Tarnwick/LevelFields.h"
#include "Tarnwick/TargetObject.h"
#include "Tarnwick/WorkFacts.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/OrderedDict.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class Square;
class Item;
class BoostIcon;

class LevelManager : public plat::ComponentOf<LevelManager>, public LevelFields {
public:
    LevelManager();

    static inline LevelManager* THIS = nullptr;
    static inline LevelManager* Instance = nullptr;
    static inline int32_t Score = 0;
    static inline GameStateEvents OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay,
        OnWin, OnLose;
    // Clears the statics and events (between tests, or a scene change).
    static void resetStatics();

    // --- level data ---
    std::vector<std::shared_ptr<TargetObject>> targetObject;
    int32_t currentLevel = 1;
    bool levelLoaded = false;
    int32_t ScoreTargetMiniGame = 0;
    int32_t stars = 0;
    int32_t TargetScore = 1000;
    int32_t FailedCost = 0, ExtraFailedMoves = 5, ExtraFailedSecs = 30;
    int32_t passLevelCounter = 0;
    float timeValue = 0;
    int32_t moveID = 0;
    int32_t lastRandColor = 0;
    int32_t latstMatchColor = -1;
    bool ingredientFly = false;
    bool itemsHided = false;
    bool thrivingBlockDestroyed = false;
    bool onlyFalling = false;
    bool showPopupScores = false;

    // --- board ---
    std::vector<plat::Ref<Square>> squaresArray;
    float squareWidth = 1.2f;
    float squareHeight = 1.2f;
    plat::Vec3 firstSquarePosition{0, 0, 0};
    // Half the view's height of the work-game camera on a phone and on a
    // tablet (scene data; the field's scale differs by device); 0 keeps the camera's own.
    std::array<float, 2> workCameraSize{0, 0};
    int32_t scoreForItem = 10;
    int32_t scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100, scoreForThrivingBlock = 100;
    std::string squareSprite1 = "square_2", outline1 = "outline_straight", outline2 = "outline_inner",
                outline3 = "outline_outer", doubleBlock = "block_double";
    plat::Ref<plat::GameObject> GameField;
    plat::Ref<Item> lastDraggedItem, lastSwitchedItem;
    std::vector<Item*> countedSquares;
    std::vector<plat::Ref<Item>> destroyAnyway;
    std::vector<std::vector<Item*>> combinedItems;
    std::vector<std::vector<Item*>> newCombines;
    CombineManager combineManager;

    // Scene objects of the flow; each may be missing.
    std::vector<plat::Ref<plat::GameObject>> gratzWords;  // praise shown after a long cascade
    // Score popups: the template copied under "CanvasScore" for each score, and
    // its outline colour by item colour (the text colour is scoresColors').
    plat::Ref<plat::GameObject> popupScore;
    std::vector<plat::Color> scoresColorsOutline;
    static constexpr double kPopupLifetime = 0.3;
    // Shown when the score passes each star.
    plat::Ref<plat::GameObject> star1Anim, star2Anim, star3Anim;
    // The "TargetDescription1" counter's texts for a score, blocks, ingredient and collect level;
    // "%n" stands for the first star.
    std::vector<std::string> targetDiscriptions;
    std::vector<plat::Ref<plat::GameObject>> itemExplPool;
    plat::Ref<plat::GameObject> Level, LevelsMap;

    // Scene templates; the defaults are made on first use.
    std::shared_ptr<plat::GameObject> squareTemplate, itemTemplate, blockTemplate, wireBlockTemplate,
        solidBlockTemplate, undestroyableBlockTemplate, thrivingBlockTemplate, fiveSecTemplate;

    // The flow plugs in here: the cascade, the move search, the board fill
    // of a new level (default: every cell gets an item in place), a random
    // pick of plain items.
    std::function<void()> onFindMatches;
    std::function<void()> onStartMoveSearch;
    std::function<void()> onRegenLevel;
    std::function<std::vector<Item*>(int32_t)> onGetRandomItems;
    std::function<void()> onCheckWinLose;
    std::function<void(int32_t)> onDoubleBomb;  // the column sweep of two colour bombs

    // Plugs the cascade, the move search, the regeneration, the win/lose
    // check and the colour-bomb sweep into the hooks above, and gives the
    // controller its move search. Without it the board is a bare grid.
    void installBoardFlow();

    // --- lifecycle ---
    void start() override;
    void update() override;

    GameState gameStatus() const { return GameStatus_; }
    void setGameStatus(GameState s);

    // --- loading ---
    bool LoadLevel();
    bool LoadDataFromLocal(int32_t level);
    bool ProcessGameDataFromString(const std::string& text);

    // --- building ---
    void InitLevel();
    void GenerateLevel();
    Square* CreateSquare(int32_t col, int32_t row, bool chessColor);
    void CreateObstacles(int32_t col, int32_t row, plat::GameObject* cellObject, SquareTypes type);
    void GenerateOutline();
    void SetOutline(int32_t col, int32_t row, float zRot);
    plat::GameObject* CreateOutline(Square* square);
    void AnimateField(plat::Vec3 pos);
    // What the window draws of the board stays inside its field.
    void ClipToField();
    void ensureTemplates();
    // Squares, outline and items of the board go; the grid is emptied.
    void ClearBoard();

    // --- lookups ---
    Square* GetSquare(int32_t col, int32_t row, bool safe = false) const;
    std::vector<Item*> GetRow(int32_t row) const;
    std::vector<Item*> GetColumn(int32_t col) const;
    std::vector<Square*> GetRowSquaresObstacles(int32_t row) const;
    std::vector<Square*> GetColumnSquaresObstacles(int32_t col) const;
    std::vector<Item*> GetItemsAround(const Square* square) const;
    std::vector<Item*> GetItems() const;
    std::vector<Square*> GetBottomRow() const;
    int32_t GetIngredientsCount(const std::string& spriteName) const;
    std::vector<Item*> GetRandomItems(int32_t count) const;
    // The item whose hit area holds a point of the board plane, or none.
    Item* itemAtPoint(plat::Vec3 world) const;

    // --- score and targets ---
    void PopupScore(int32_t value, plat::Vec3 pos, int32_t color);
    void CheckStars();
    void CheckCollectedTarget(plat::GameObject* obj);
    void CheckIngredient();
    bool allTargetsDone() const;

    // --- shared effects ---
    void SetTypeByColor(int32_t p, ItemsTypes next);
    void StrippedShow(plat::GameObject* obj, bool horrizontal);
    plat::GameObject* GetExplFromPool();
    void FindMatches();
    void CheckWinLose();
    bool IsIngredientFalling() const;
    void StartMoveSearch();

    // --- matching and the cascade ---
    BoardSnapshot snapshot() const;
    std::vector<std::vector<Item*>> GetMatches(FindSeparating separating = FindSeparating::NONE, int32_t matches = 3);
    // The destroy sets of one wave; marks the items that turn into specials.
    std::vector<std::vector<Item*>> GetCombine();
    plat::Routine FallingDown();
    plat::Routine FindMatchDelay();
    // Every item as far down as it can go, 20 passes; nothing moves on screen.
    void LogicalFall();
    void GenerateNewItems(bool falling);
    void CheckItemsPositions();
    bool IsAllDestoyFinished() const;
    bool IsAllItemsFallDown() const;
    bool anyItemFalling() const;
    // One thriving cell overgrows a neighbour; true when one did.
    bool SpreadThriving();
    void DestroyDoubleBomb(int32_t col);
    plat::Routine DestroyDoubleBombCor(int32_t col);
    plat::Routine DestroyDoubleBombCorBack(int32_t col);
    bool cascadeRunning() const { return cascade_.isRunning(); }
    // Stops what works on the board: the cascade and its refills, the colour-bomb
    // sweep, the no-moves pass and the time countdown (a level paid out, or a new one).
    void StopBoardRoutines();

    // --- move search support and regeneration ---
    void NoMatches();
    void ReGenLevel();
    plat::Routine RegenMatches(bool onlyFallingItems);
    void DestroyItems(bool withoutEffects);
    std::vector<Item*> GetAllExtaItems() const;

    // --- flow ---
    // The work game's win/lose decision.
    void CheckWinLoseWork();
    void EnableMap(bool enable);
    void StartTimeCountdown();
    void StopTimeCountdown();
    bool timeCountdownRunning() const { return countdown_.isRunning(); }
    bool paidOut() const { return paid_; }
    // What the level pays as it stands: the closing screen shows it and the pay-out pays it.
    int32_t payOut() const;
    bool lost() const { return lost_; }
    // Whether a level may go from one state to another (the end states come only from play).
    static bool stateChangeAllowed(GameState from, GameState to);

    bool DragBlocked() const { return dragBlocked_; }
    void setDragBlocked(bool on) { dragBlocked_ = on; }
    int32_t TargetBlocks() const { return targetBlocks_; }
    void setTargetBlocks(int32_t v) { targetBlocks_ = v < 0 ? 0 : v; }

    // --- boosters ---
    std::vector<plat::Ref<BoostIcon>> InGameBoosts;
    plat::Ref<BoostIcon> emptyBoostIcon;
    // Pre-level boosters waiting for the next fill: items still to convert.
    int32_t BoostPackage = 0, BoostStriped = 0, BoostColorfullBomb = 0;
    // Colour of each plain colour's score popups and bursts.
    std::vector<plat::Color> scoresColors;
    // Effect objects by resource path, loaded on first use.
    plat::OrderedDict<std::string, std::shared_ptr<plat::GameObject>> boostEffectTemplates;

    // Scene data: "InGameBoosts" (paths of the booster buttons), "emptyBoostIcon" (path), "scoresColors",
    // "scoresColorsOutline", "showPopupScores", "popupScore" and "star1Anim".."star3Anim" (paths),
    // "targetDiscriptions", "firstSquarePosition", "workCameraSize" ([phone, tablet]).
    void load(const nlohmann::json& props) override;
    // The armed button, or emptyBoostIcon when none is armed (may be none without scene data).
    BoostIcon* ActivatedBoost() const;
    // The armed kind; None when nothing is armed.
    BoostType activeBoostType() const;
    // Arms a button (none disarms, spending the armed booster while playing).
    void setActivatedBoost(BoostIcon* value);
    // Disarms without spending.
    void DisarmBoost();
    // Finds the buttons that load() named (done at start; again after the scene changes).
    void bindBoostIcons();
    // Finds the popup template and the star effects that load() named.
    void bindScoreObjects();
    void LockBoosts();
    void UnLockBoosts();
    void SetPreBoosts();
    // A press on an item while a bomb or random colour is armed; true when the booster took it.
    bool BoostTap(Item* item);
    // A clone of an effect resource at a world position, or none.
    plat::GameObject* spawnBoostEffect(const std::string& resource, plat::Vec3 at,
                                       std::optional<plat::Quat> rotation = std::nullopt);
    // The same, tinted when asked, removed after `lifetime` seconds.
    plat::GameObject* showEffect(const std::string& resource, plat::Vec3 at, double lifetime,
                                 std::optional<plat::Color> tint = std::nullopt,
                                 std::optional<plat::Quat> rotation = std::nullopt);
    // The scoresColors entry of an item colour; white for the bomb, an ingredient or a colour past the table.
    plat::Color itemColor(int32_t color) const;

    bool workGame() const;
    bool tablet() const;
    int32_t squareIndex(int32_t col, int32_t row) const { return col + row * maxCols; }

private:
    // A press picks an item (or takes an armed booster), a held pointer drives its drag.
    void pointerInput();
    plat::Routine NoMatchesCor();
    plat::Routine PreWinAnimationsCor();
    plat::Routine TimeTick();
    void enterGameOver();
    void enterPreWin();
    void enterWin();
    void startPreWin();
    void handleKeys();
    void MakeExplPool();
    plat::GameObject* uiChild(const std::string& canvas, const std::string& name) const;
    // The closing label's and banner's words for this level as it ends.
    void fillEndTexts(plat::GameObject* label, plat::GameObject* banner) const;

    GameState GameStatus_ = GameState::Map;
    plat::RoutineHandle cascade_, countdown_, preWin_;
    bool paid_ = false;
    bool preWinStarted_ = false;
    bool lost_ = false;  // ran out of moves or time short of the good-work share
    std::vector<JobPenalty> penaltiesTaken_;
    bool dragBlocked_ = false;
    bool cascadeAgain_ = false;  // the running cascade was asked for again
    int32_t targetBlocks_ = 0;
    plat::Ref<BoostIcon> activatedBoost_;
    std::vector<std::string> inGameBoostPaths_;
    std::string emptyBoostIconPath_;
    std::string popupScorePath_;
    std::array<std::string, 3> starAnimPaths_;
    std::vector<std::string> gratzWordPaths_;
};

}  // namespace Tarnwick
