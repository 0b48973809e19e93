// Building the board from the loaded layout, and the grid lookups.
#include <algorithm>

#include "Tarnwick/BoardRules.h"
#include "Tarnwick/ClipEvents.h"
#include "platform/Animator.h"
#include "Tarnwick/GameFieldAnim.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/SpriteView.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/ClipEvents.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace Tarnwick {

namespace {

// Above the cells (0), block layers (0, 1) and outline (1); the wire, solid
// and thriving layers (3) cover them.
constexpr int kItemSortingOrder = 2;
// The field's frame past its outer cells, in cells.
constexpr float kFieldFrame = 0.15f;

// The object is built outside any scene and serves as a template to copy. An Animator is added
// only when a controller name is given, so the plain square template carries none.
std::shared_ptr<plat::GameObject> spriteObject(const std::string& name, const std::string& sprite,
                                               const std::string& controller = {}) {
    auto o = plat::GameObject::create(name);
    o->addComponent<SpriteView>()->sprite = sprite;
    if (!controller.empty()) {
        auto* a = o->addComponent<plat::Animator>();
        a->dataPath = kClipData;
        a->controllerName = controller;
    }
    return o;
}

}  // namespace

// Each template is built only while its slot is empty, so one that is already set stays as it is
// and calling this before every level costs little.
void LevelManager::ensureTemplates() {
    if (!squareTemplate) {
        squareTemplate = spriteObject("Square", "square_1");
        squareTemplate->addComponent<Square>();
    }
    if (!itemTemplate) {
        itemTemplate = spriteObject("Item", "item_0", "Item");
        itemTemplate->getComponent<SpriteView>()->sortingOrder = kItemSortingOrder;
        auto* box = itemTemplate->addComponent<plat::Collider2D>();
        box->size = {1, 1};
        itemTemplate->tag = "Item";
        auto* it = itemTemplate->addComponent<Item>();
        // Position in these lists is the item's colour number, and the striped pair holds "_h"
        // before "_v". Colour 2 yields "item_2", the pair "item_2_h" and "item_2_v", and
        // "item_2_package".
        for (int32_t c = 0; c < kItemColorCount; ++c) {
            std::string base = "item_" + std::to_string(c);
            it->items.push_back(base);
            it->stripedItems.push_back({base + "_h", base + "_v"});
            it->packageItems.push_back(base + "_package");
        }
        it->bombItems = {"colorbomb"};
    }
    if (!blockTemplate) blockTemplate = spriteObject("Block", "block", "Layer");
    if (!wireBlockTemplate) wireBlockTemplate = spriteObject("WireBlock", "wireblock", "Layer");
    if (!solidBlockTemplate) solidBlockTemplate = spriteObject("SolidBlock", "solidblock", "Layer");
    if (!undestroyableBlockTemplate)
        undestroyableBlockTemplate = spriteObject("UndestroyableBlock", "undestroyable", "Layer");
    if (!thrivingBlockTemplate) thrivingBlockTemplate = spriteObject("ThrivingBlock", "thriving", "Layer");
    if (!fiveSecTemplate) {
        fiveSecTemplate = spriteObject("5sec", "5sec", "FiveSec");
        fiveSecTemplate->getComponent<SpriteView>()->sortingOrder = kItemSortingOrder + 1;  // on its item
    }
    // With no current scene the field stays unset, which is why the two lines after this test it
    // again before adding components.
    if (!GameField) {
        plat::Scene* scene = plat::Scene::current();
        plat::GameObject* f = scene ? scene->createObject("GameField") : nullptr;
        if (f) GameField = f->ref();
    }
    if (GameField && !GameField->getComponent<GameFieldAnim>()) GameField->addComponent<GameFieldAnim>();
    // AnimateField plays its clip through this component. Without it the field would be placed but
    // would neither settle nor raise the end event.
    if (GameField && !GameField->getComponent<plat::Animation>()) GameField->addComponent<plat::Animation>();
}

// Besides emptying the field, this sizes the array for the current maxCols and maxRows. A 9 by 11
// level gives 99 empty slots, and CreateSquare stores a cell only where a slot exists.
void LevelManager::ClearBoard() {
    if (GameField)
        for (auto& c : GameField->children()) plat::destroy(c.get());
    squaresArray.assign(static_cast<std::size_t>(maxCols * maxRows), {});
}

// The order matters: the outline is chosen from the types of neighbouring cells, so every cell
// must exist first, and items come last because they are put only into cells that can take them.
void LevelManager::InitLevel() {
    if (!levelLoaded) {
        plat::Log::error("Match-3: no level is loaded; the board is not built");
        return;
    }
    GenerateLevel();
    GenerateOutline();
    // A set hook takes over the filling completely. Otherwise each cell that accepts an item and
    // has none gets one, which leaves holes and already filled cells alone.
    if (onRegenLevel) {
        onRegenLevel();
    } else {
        for (auto& s : squaresArray)
            if (Square* sq = s.get(); sq && sq->CanGoInto() && !sq->itemPtr()) sq->GenItem(false);
    }
    if (limitType == LIMIT::TIME) StartTimeCountdown();  // replaces the previous level's
    if (GameField) GameField->setActive(true);
}

// Templates come before the cells copied from them, and ClearBoard comes before CreateSquare
// because it sets up the slots the new cells are stored in.
void LevelManager::GenerateLevel() {
    ensureTemplates();
    ClearBoard();
    // Blocks to clear: one per block digit 2, two per 5.
    int32_t blocks = 0;
    for (const auto& c : levelSquaresFile)
        blocks += c.block == SquareTypes::BLOCK ? 1 : c.block == SquareTypes::DOUBLEBLOCK ? 2 : 0;
    // Three single and two double blocks make 3 + 2 * 2 = 7, the same as the number of layers that
    // CreateSquare stacks up through addLayer.
    setTargetBlocks(blocks);
    plat::Vec3 pos = fieldPosition(maxCols, maxRows, workGame(), tablet());
    for (int32_t row = 0; row < maxRows; ++row)
        for (int32_t col = 0; col < maxCols; ++col) CreateSquare(col, row, chessColor(col, row, maxCols));
    ClipToField();
    AnimateField({pos.x, pos.y, -10});
    if (plat::Scene* scene = plat::Scene::current())
        if (plat::GameObject* cam = scene->find("CameraMiniGame")) {
            cam->transform.setLocalPosition({0, -53.5f, -9});
            // Slot 0 is for phones and slot 1 for tablets. A size of 0 means that the camera keeps
            // its own, and outside a work game the size is not touched at all.
            const float size = workCameraSize[tablet() ? 1 : 0];
            if (auto* c = cam->getComponent<plat::Camera>(); c && size > 0 && workGame()) c->orthographicSize = size;
        }
}

// Builds one cell under the field and registers it, then dresses it from the layout. It returns
// null only when the copy could not be made.
Square* LevelManager::CreateSquare(int32_t col, int32_t row, bool chess) {
    // The first square is the top left one: columns run right and rows run down, hence the minus.
    // With cells of 1 by 1 and the first at (0, 0), column 2 of row 3 stands at (2, -3).
    plat::Vec3 at{firstSquarePosition.x + squareWidth * static_cast<float>(col),
                  firstSquarePosition.y - squareHeight * static_cast<float>(row), 0};
    plat::GameObject* cell = plat::instantiate(*squareTemplate, GameField.get());
    if (!cell) return nullptr;
    cell->transform.setLocalPosition(at);
    auto* view = cell->getComponent<SpriteView>();
    if (chess && view) view->sprite = squareSprite1;
    Square* sq = cell->getComponent<Square>();
    if (!sq) sq = cell->addComponent<Square>();
    // A negative index would turn into a huge unsigned value here, so the single comparison with
    // the size below rules out both ends.
    std::size_t idx = static_cast<std::size_t>(squareIndex(col, row));
    if (idx < squaresArray.size()) squaresArray[idx] = sq->ref<Square>();
    sq->row = row;
    sq->col = col;
    sq->type = SquareTypes::EMPTY;
    SquareBlocks layout = idx < levelSquaresFile.size() ? levelSquaresFile[idx] : SquareBlocks{};
    // The layer count lives in sq->block, not in the type: a double block also has type BLOCK but
    // two entries, the lower one first. The upper layer gets its own sprite and a higher sorting
    // order so that it covers the lower.
    auto addLayer = [&](bool upper) {
        plat::GameObject* layer = plat::instantiate(*blockTemplate, cell);
        layer->transform.setLocalPosition({0, 0, -0.01f});
        if (upper)
            if (auto* v = layer->getComponent<SpriteView>()) {
                v->sprite = doubleBlock;
                v->sortingOrder = 1;
            }
        sq->block.push_back(layer->ref());
        sq->type = SquareTypes::BLOCK;
    };
    // A hole keeps its Square in the array and only its picture is switched off. Lookups therefore
    // return a real cell there, and callers have to check its type. Returning early also means
    // that a hole gets no obstacle.
    switch (layout.block) {
        case SquareTypes::NONE:
            if (view) view->setEnabled(false);
            sq->type = SquareTypes::NONE;
            return sq;
        case SquareTypes::EMPTY:
            break;
        case SquareTypes::BLOCK:
            addLayer(false);
            break;
        case SquareTypes::DOUBLEBLOCK:
            addLayer(false);
            addLayer(true);
            break;
        default:
            // This return skips CreateObstacles too, so an obstacle given in the layout for such a
            // cell is not built, and its type remains EMPTY.
            return sq;  // other digits make a plain cell
    }
    // Passing NONE asks for the obstacle that the layout holds for this cell.
    CreateObstacles(col, row, cell, SquareTypes::NONE);
    return sq;
}

// Works in two ways: with type NONE the kind is read from the loaded layout, and with another type
// that kind is placed directly, whatever the layout says. A kind without a template in the switch
// leaves the cell unchanged.
void LevelManager::CreateObstacles(int32_t col, int32_t row, plat::GameObject* cellObject, SquareTypes type) {
    if (!cellObject) return;
    Square* sq = cellObject->getComponent<Square>();
    if (!sq) return;
    SquareTypes kind = type;
    if (kind == SquareTypes::NONE) {
        std::size_t idx = static_cast<std::size_t>(squareIndex(col, row));
        kind = idx < levelSquaresFile.size() ? levelSquaresFile[idx].obstacle : SquareTypes::NONE;
    }
    std::shared_ptr<plat::GameObject> tmpl;
    switch (kind) {
        case SquareTypes::WIREBLOCK: tmpl = wireBlockTemplate; break;
        case SquareTypes::SOLIDBLOCK: tmpl = solidBlockTemplate; break;
        case SquareTypes::UNDESTROYABLE: tmpl = undestroyableBlockTemplate; break;
        case SquareTypes::THRIVING: tmpl = thrivingBlockTemplate; break;
        default: return;
    }
    if (!tmpl) return;
    // Only the thriving kind pushes out an item that is already there; the other kinds leave it in
    // the cell.
    if (kind == SquareTypes::THRIVING)
        if (Item* it = sq->itemPtr()) {
            // Overgrown at once: no effect, and the cell lets go of it.
            it->destroying = true;
            sq->item.reset();
            plat::destroy(it->gameObject());
        }
    plat::GameObject* layer = plat::instantiate(*tmpl, cellObject);
    layer->transform.setLocalPosition({0, 0, -0.5f});
    if (kind != SquareTypes::UNDESTROYABLE)
        if (auto* v = layer->getComponent<SpriteView>()) v->sortingOrder = 3;
    // The obstacle goes on after the block layers, so it is the last entry, and its type hides
    // BLOCK beneath it. A double block under wire has three entries and type WIREBLOCK.
    sq->block.push_back(layer->ref());
    sq->type = kind;
}

void LevelManager::GenerateOutline() {
    // Border first, walking round; corner cells are visited twice.
    for (int32_t r = 0; r < maxRows; ++r) SetOutline(0, r, 0);
    // The bottom left cell was reached by the loop above with rotation 0 and is reached again here
    // with 90, so it can get the pieces of both sides.
    for (int32_t c = 0; c < maxCols; ++c) SetOutline(c, maxRows - 1, 90);
    for (int32_t r = maxRows - 1; r >= 0; --r) SetOutline(maxCols - 1, r, 180);
    for (int32_t c = maxCols - 1; c >= 0; --c) SetOutline(c, 0, 270);
    // The bounds leave out the border already walked, so a board only one or two cells wide or
    // high has nothing to do here.
    for (int32_t c = 1; c < maxCols - 1; ++c)
        for (int32_t r = 1; r < maxRows - 1; ++r) SetOutline(c, r, 0);
}

// The choice of pieces is left to outlinePieces, which sees the board only through kindAt; this
// method turns the answer into objects under the cell.
void LevelManager::SetOutline(int32_t col, int32_t row, float zRot) {
    Square* sq = GetSquare(col, row, true);
    if (!sq) return;
    // The safe lookup clamps, so a position past the edge reports the nearest edge cell's type and
    // not NONE. NONE comes back for a hole or an empty slot.
    auto kindAt = [this](int32_t c, int32_t r) {
        Square* s = GetSquare(c, r, true);
        return s ? s->type : SquareTypes::NONE;
    };
    for (const auto& p : outlinePieces(kindAt, maxCols, maxRows, col, row, zRot)) {
        plat::GameObject* o = CreateOutline(sq);
        if (!o) continue;
        // Pieces numbered 1 and 2 have their own sprites, and any other number falls to the third.
        if (auto* v = o->getComponent<SpriteView>()) v->sprite = p.sprite == 1 ? outline1 : p.sprite == 2 ? outline2 : outline3;
        o->transform.setLocalPosition({p.dx, p.dy, 0});
        o->transform.setLocalEulerAngles({0, 0, p.zRotation});
    }
}

// The piece hangs under its cell, so SetOutline's offsets are measured from the cell's centre. The
// raw pointer is taken first because the local owner goes away on return, while the cell keeps the
// object.
plat::GameObject* LevelManager::CreateOutline(Square* square) {
    if (!square || !square->gameObject()) return nullptr;
    auto o = plat::GameObject::create("outline");
    auto* v = o->addComponent<SpriteView>();
    v->sprite = outline1;
    v->sortingOrder = 1;
    plat::GameObject* raw = o.get();
    square->gameObject()->addChild(o);
    raw->transform.setLocalPosition({0, 0, 0});
    if (workGame()) raw->transform.setLocalScale({1, 1, 1});
    return raw;
}

void LevelManager::ClipToField() {
    plat::GameObject* f = GameField.get();
    if (!f) return;
    // The cells and the frame round them; refilled items show from the top edge on.
    auto* clip = f->getComponent<plat::SpriteClip>();
    if (!clip) clip = f->addComponent<plat::SpriteClip>();
    const float mx = squareWidth * kFieldFrame, my = squareHeight * kFieldFrame;
    // Positions are cell centres, so half a cell is added on each side before the frame. With 1 by
    // 1 cells, the first at (0, 0), 9 columns and 11 rows, the clip runs from (-0.65, -10.65) to
    // (8.65, 0.65).
    clip->min = {firstSquarePosition.x - squareWidth * 0.5f - mx,
                 firstSquarePosition.y - squareHeight * (static_cast<float>(maxRows) - 0.5f) - my};
    clip->max = {firstSquarePosition.x + squareWidth * (static_cast<float>(maxCols) - 0.5f) + mx,
                 firstSquarePosition.y + squareHeight * 0.5f + my};
}

// Only x and y of the given position are used; the z that GenerateLevel passes is dropped and the
// field stays at 0.
void LevelManager::AnimateField(plat::Vec3 pos) {
    if (!GameField) return;
    // The clip's keys are the field's local position, so the start is too: the
    // field then stands where the clip leaves it, whatever its parent.
    GameField->transform.setLocalPosition({pos.x, pos.y, 0});
    if (workGame()) {
        float s = tablet() ? 1.5f : 2.35f;
        GameField->transform.setLocalScale({s, s, s});
    }
    // A small sideways settle before the field comes to rest, then play starts.
    float len = clipLength("field_appear", 1.0f);
    plat::AnimationClip clip;
    // With a length of 1 and pos.x at 2, x goes from 2 to 1.8 at 0.7 and back to 2 at 0.8. The
    // last key must equal pos.x, or the field would rest beside its place, while y holds the same
    // value throughout.
    clip.positionX = plat::AnimationCurve{{0, pos.x}, {len * 0.7f, pos.x - 0.2f}, {len * 0.8f, pos.x}};
    clip.positionY = plat::AnimationCurve{{0, pos.y}, {len, pos.y}};
    clip.events.push_back({len, "EndAnimGamField"});
    if (auto* a = GameField->getComponent<plat::Animation>()) {
        a->addClip(clip, "appear");
        a->play("appear");
    }
}

// ------------------------------------------------------------ lookups

Square* LevelManager::GetSquare(int32_t col, int32_t row, bool safe) const {
    // std::clamp is undefined when its upper bound lies below the lower one, so an empty board has
    // to leave before the clamping.
    if (maxCols < 1 || maxRows < 1) return nullptr;
    if (safe) {
        // On a board 9 wide, column -1 becomes 0 and column 9 becomes 8. Without safe both give
        // null, so use safe only where a repeated edge cell does no harm.
        row = std::clamp(row, 0, maxRows - 1);
        col = std::clamp(col, 0, maxCols - 1);
    } else if (row < 0 || col < 0 || row >= maxRows || col >= maxCols) {
        return nullptr;
    }
    std::size_t idx = static_cast<std::size_t>(squareIndex(col, row));
    return idx < squaresArray.size() ? squaresArray[idx].get() : nullptr;
}

// The result has one entry per column, so the position is the column number, and a cell without an
// item gives null. The inner max keeps the clamp bounds valid on an empty board.
std::vector<Item*> LevelManager::GetRow(int32_t row) const {
    std::vector<Item*> out;
    row = std::clamp(row, 0, std::max(0, maxRows - 1));
    for (int32_t c = 0; c < maxCols; ++c) {
        Square* s = GetSquare(c, row);
        out.push_back(s ? s->itemPtr() : nullptr);
    }
    return out;
}

// Entries run from the top row down and include nulls, so the position is the row number, as it is
// the column number in GetRow.
std::vector<Item*> LevelManager::GetColumn(int32_t col) const {
    std::vector<Item*> out;
    col = std::clamp(col, 0, std::max(0, maxCols - 1));
    for (int32_t r = 0; r < maxRows; ++r) {
        Square* s = GetSquare(col, r);
        out.push_back(s ? s->itemPtr() : nullptr);
    }
    return out;
}

// Unlike GetRow this leaves out cells that do not match, so a position in the result says nothing
// about the column. A row outside the board is clamped to the nearest one.
std::vector<Square*> LevelManager::GetRowSquaresObstacles(int32_t row) const {
    std::vector<Square*> out;
    for (int32_t c = 0; c < maxCols; ++c)
        if (Square* s = GetSquare(c, row, true); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
    return out;
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(int32_t col) const {
    std::vector<Square*> out;
    for (int32_t r = 0; r < maxRows; ++r)
        if (Square* s = GetSquare(col, r, true); s && s->IsHaveDestroybleObstacle()) out.push_back(s);
    return out;
}

// A given square yields nine entries, row by row, with its own item in the middle. Clamping
// repeats edge cells: for the corner (0, 0) its own item comes up four times. Callers must cope
// with nulls and duplicates.
std::vector<Item*> LevelManager::GetItemsAround(const Square* square) const {
    std::vector<Item*> out;
    if (!square) return out;
    for (int32_t r = square->row - 1; r <= square->row + 1; ++r)
        for (int32_t c = square->col - 1; c <= square->col + 1; ++c) {
            Square* s = GetSquare(c, r, true);
            out.push_back(s ? s->itemPtr() : nullptr);
        }
    return out;
}

// Nulls are left out, but items already marked as destroying are still included; GetRandomItems
// filters those itself.
std::vector<Item*> LevelManager::GetItems() const {
    std::vector<Item*> out;
    for (const auto& s : squaresArray)
        if (Square* sq = s.get())
            if (Item* it = sq->itemPtr()) out.push_back(it);
    return out;
}

// Walks each column up from the bottom to the first cell that is not a hole. A column made only of
// holes adds nothing, so the result can be shorter than maxCols.
std::vector<Square*> LevelManager::GetBottomRow() const {
    std::vector<Square*> out;
    for (int32_t c = 0; c < maxCols; ++c)
        for (int32_t r = maxRows - 1; r >= 0; --r)
            if (Square* s = GetSquare(c, r); s && !s->IsNone()) {
                out.push_back(s);
                break;
            }
    return out;
}

int32_t LevelManager::GetIngredientsCount(const std::string& spriteName) const {
    int32_t n = 0;
    for (Item* it : GetItems())
        if (it->currentType == ItemsTypes::INGREDIENT && it->spriteName() == spriteName) ++n;
    return n;
}

// Without the hook only plain items with no change pending are drawn. Asking for 8 with 5 in the
// pool returns those 5, and a count of 0 or less returns none.
std::vector<Item*> LevelManager::GetRandomItems(int32_t count) const {
    if (onGetRandomItems) return onGetRandomItems(count);
    std::vector<Item*> pool;
    for (Item* it : GetItems())
        if (it->currentType == ItemsTypes::NONE && it->nextType == ItemsTypes::NONE && !it->destroying)
            pool.push_back(it);
    std::vector<Item*> out;
    while (static_cast<int32_t>(out.size()) < count && !pool.empty()) {
        auto i = static_cast<std::size_t>(plat::Random::global().range(0, static_cast<int32_t>(pool.size())));
        out.push_back(pool[i]);
        // A drawn item leaves the pool, so it cannot be picked twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

// The point is tested in x and y only. The first collider whose item has its hit area on and is
// not being destroyed wins.
Item* LevelManager::itemAtPoint(plat::Vec3 world) const {
    for (plat::Collider2D* c : plat::Physics2D::overlapPointAll({world.x, world.y}))
        if (Item* it = c->gameObject()->getComponent<Item>(); it && it->hitArea && !it->destroying) return it;
    return nullptr;
}

}  // namespace Tarnwick
