// What the player sees of a work day: the board in the minigame camera's
// view, between the counters and the booster buttons, every piece drawn from
// its picture, the background behind it.
#include <cmath>
#include <set>

#include "WorkBoardWorld.h"
#include "platform/Renderer.h"
#include "platform/SpriteArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Tarnwick;

namespace {

// A screen box, pixels, origin bottom-left.
struct Box {
    // The box starts inside out, so the first point added sets all four sides. Left without points
    // it overlaps nothing.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(plat::Vec2f p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: a board ending
    // at x = 900 is clear of a button starting at 900.
    bool overlaps(const plat::Rect& r) const { return r.x < x1 && r.x + r.width > x0 && r.y < y1 && r.y + r.height > y0; }
};

std::string describe(const Box& b) {
    return "(" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ")-(" + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + ")";
}

// Everything the UI paints on the screen under `root`: images, and texts that say something.
void paintedRects(plat::GameObject* root, std::vector<std::pair<std::string, plat::Rect>>& out) {
    // An inactive object ends the walk for its whole subtree. An active one that paints nothing
    // itself is left out, but its children are still visited.
    if (!root->activeInHierarchy()) return;
    bool painted = false;
    if (auto* img = root->getComponent<plat::Image>(); img && img->enabled()) painted = true;
    if (auto* t = root->getComponent<plat::Text>(); t && t->enabled() && !t->plainText().empty()) painted = true;
    // An object with both an image and a text is listed once. The rectangle is worked out for the
    // same 1280 by 720 screen the tests measure against.
    if (painted) out.emplace_back(root->name, plat::RectTransform::screenRectOf(root, 1280, 720));
    for (auto& c : root->children()) paintedRects(c.get(), out);
}

}  // namespace

class WorkBoardView : public WorkBoardWorld {
protected:
    // The screen box of every picture of the board, as the window draws them.
    Box boardBox() {
        Box b;
        const auto& art = plat::SpriteArt::library();
        for (auto* r : level->findChild("GameField")->getComponentsInChildren<plat::SpriteRenderer>()) {
            if (!r->isActiveAndEnabled()) continue;
            const plat::SpriteArtEntry* e = art.find(r->sprite);
            // A sprite without an entry in the library is measured as one unit square, so it still
            // takes part in the box.
            const plat::Vec2f size = e ? e->size : plat::Vec2f{1, 1};
            const plat::Vec3 s = r->transform().lossyScale();
            const plat::Vec3 c = r->transform().position();
            // The half extents run along the picture's own axes, so a turned piece is measured by
            // its real corners. A picture one unit wide at scale 0.8 reaches 0.4 to each side of
            // its centre.
            const plat::Vec3 hx = r->transform().right() * (0.5f * size.x * s.x);
            const plat::Vec3 hy = r->transform().up() * (0.5f * size.y * s.y);
            for (float i : {-1.0f, 1.0f})
                for (float j : {-1.0f, 1.0f}) b.add(screenOf(c + hx * i + hy * j));
        }
        return b;
    }
};

TEST_F(WorkBoardView, TheWholeBoardStandsInTheCameraBetweenTheCountersAndTheBoosters) {
    struct Case {
        int32_t level;
        int32_t device;  // 0 phone, 1 tablet (the window counts as one)
    };
    // Square and narrow boards, holes, a side job's board; both field scales.
    const Case cases[] = {{1, 0}, {2, 0}, {6, 0}, {53, 0}, {1, 1}, {2, 1}, {6, 1}, {10, 1}, {53, 1}, {57, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.device ? " on a tablet" : " on a phone"));
        // The hook keeps its own copy of the device number, so it does not refer back to the case.
        GameHooks::get().deviceType = [d = c.device] { return d; };
        startDay(c.level);
        ASSERT_TRUE(boardReady()) << "the entrance clip ends in play";
        EXPECT_EQ(plat::Camera::main(), cam);

        const Box board = boardBox();
        const plat::Rect top = plat::RectTransform::screenRectOf(counters, 1280, 720);
        const plat::Rect boosts =
            plat::RectTransform::screenRectOf(level->findChild("CanvasMiniGame/Panel_Boosts"), 1280, 720);
        EXPECT_GE(board.x0, 0) << describe(board);
        EXPECT_LE(board.x1, 1280) << describe(board);
        // Screen y grows upwards, so the board's top edge is held against the bottom edge of the
        // counters, and below, its bottom edge against the top edge of the booster panel.
        EXPECT_LE(board.y1, top.y) << "under the counters: " << describe(board);
        EXPECT_GE(board.y0, boosts.y + boosts.height) << "over the booster buttons: " << describe(board);
        // A tiny board would pass every check for fitting in, so its width has a lower bound too.
        EXPECT_GT(board.x1 - board.x0, 380) << "big enough to play: " << describe(board);
        EXPECT_NEAR((board.x0 + board.x1) * 0.5f, 640, 20) << "in the middle";

        // Beyond the two panels, each painted element is tested by itself, so a stray label or
        // picture over the board is named in the failure.
        std::vector<std::pair<std::string, plat::Rect>> ui;
        paintedRects(counters, ui);
        paintedRects(level->findChild("CanvasMiniGame"), ui);
        for (const auto& [name, r] : ui) EXPECT_FALSE(board.overlaps(r)) << name << " covers the board";

        // The background is a picture of the world behind everything, filling the view.
        auto* bg = level->findChild("Background")->getComponent<plat::SpriteRenderer>();
        ASSERT_TRUE(bg && bg->isActiveAndEnabled());
        EXPECT_EQ(bg->sortingLayer, "Background");
        const plat::SpriteArtEntry* bgArt = plat::SpriteArt::library().find(bg->sprite);
        ASSERT_TRUE(bgArt) << bg->sprite;
        const plat::Vec3 at = bg->transform().position();
        // The picture's lower left and upper right corners, in screen pixels; the view is filled
        // when they lie on or outside the screen's own corners.
        const plat::Vec2f lo = screenOf(at - plat::Vec3{bgArt->size.x, bgArt->size.y, 0} * 0.5f);
        const plat::Vec2f hi = screenOf(at + plat::Vec3{bgArt->size.x, bgArt->size.y, 0} * 0.5f);
        EXPECT_TRUE(lo.x <= 0 && lo.y <= 0 && hi.x >= 1280 && hi.y >= 720) << "the background fills the screen";
        EXPECT_GT(at.z, lm->GameField->transform.position().z) << "and stands behind the board";
    }
}

TEST_F(WorkBoardView, EveryPieceOfEveryLevelIsDrawnFromAPicture) {
    startDay(1);
    ASSERT_TRUE(boardReady());
    // Names are gathered from every source first and looked up together at the end; the set merges
    // pictures used in several places.
    std::set<std::string> names;
    const Item* it = lm->itemTemplate->getComponent<Item>();
    for (const auto& n : it->items) names.insert(n);
    for (const auto& s : it->stripedItems) names.insert({s.horizontal, s.vertical});
    for (const auto& n : it->packageItems) names.insert(n);
    for (const auto& n : it->bombItems) names.insert(n);
    for (const auto& t : {lm->squareTemplate, lm->blockTemplate, lm->wireBlockTemplate, lm->solidBlockTemplate,
                          lm->undestroyableBlockTemplate, lm->thrivingBlockTemplate, lm->fiveSecTemplate})
        names.insert(t->getComponent<plat::SpriteRenderer>()->sprite);
    names.insert({lm->squareSprite1, lm->outline1, lm->outline2, lm->outline3, lm->doubleBlock});
    // The ingredients the levels hand out, the effects and the backgrounds.
    for (int32_t n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
        // The level to load is picked through this setting, so it has to be written before each
        // load. The targets read below belong to the level just loaded.
        plat::SettingsStore::current().setInt("OpenLevel", n);
        ASSERT_TRUE(lm->LoadLevel()) << n;
        for (const auto& t : lm->targetObject)
            if (t->type == Target::INGREDIENT) names.insert(t->icon);
    }
    for (const char* fx : {"ItemExpl", "Firework", "CircleExpl", "Replace", "Stripes", "bomb", "random_color_item"}) {
        auto tree = plat::SceneLoader::loadFile(std::string("Prefabs/Effects/") + fx);
        ASSERT_TRUE(tree) << fx;
        for (auto* r : tree->getComponentsInChildren<plat::SpriteRenderer>(true)) names.insert(r->sprite);
    }
    for (auto* r : level->getComponentsInChildren<plat::SpriteRenderer>(true)) names.insert(r->sprite);
    names.insert({"background_1", "background_2", "background_3"});

    // The reload comes before the lookups and the log check, and the reference is taken after it,
    // so it refers to the library as just loaded.
    plat::SpriteArt::reload();
    const auto& art = plat::SpriteArt::library();
    // A missing picture does not stop the loop, so one run names all of them.
    for (const auto& n : names) EXPECT_TRUE(art.find(n)) << "no picture for '" << n << "'";
    for (const auto& line : plat::Log::lines()) {
        if (line.find("Sprite art:") == std::string::npos) continue;
        EXPECT_NE(line.find("sprites from"), std::string::npos) << "the shipped pictures load cleanly: " << line;
    }

    // The six colours differ in colour and in shape, and each kind of special differs from the plain item.
    auto signature = [&](const std::string& n) {
        // Only the first shape is compared, and its colour is left out: kind 1 with 5 sides and
        // count 1 gives "1/5/1" whatever its fill. The name must have an entry with at least one
        // shape.
        const plat::SpriteShape& s = art.find(n)->shapes.front();
        return std::to_string(static_cast<int>(s.kind)) + "/" + std::to_string(s.sides) + "/" + std::to_string(s.count);
    };
    std::set<std::string> shapes;
    for (int a = 0; a < kItemColorCount; ++a) {
        const std::string plain = "item_" + std::to_string(a);
        // Equal signatures fall together in the set, so its size reaches the number of colours
        // only if no two items share a shape.
        shapes.insert(signature(plain));
        const plat::Color ca = art.find(plain)->shapes.front().fill;
        // Starting at a + 1 compares each pair once, and no colour with itself.
        for (int b = a + 1; b < kItemColorCount; ++b) {
            const plat::Color cb = art.find("item_" + std::to_string(b))->shapes.front().fill;
            // The differences of the three channels are added up: fills (1, 0, 0) and (1, 0.2, 0)
            // are only 0.2 apart and would fail.
            const float d = std::fabs(ca.r - cb.r) + std::fabs(ca.g - cb.g) + std::fabs(ca.b - cb.b);
            EXPECT_GT(d, 0.3f) << "colours " << a << " and " << b << " look alike";
        }
        for (const std::string& special : {plain + "_h", plain + "_v", plain + "_package"})
            EXPECT_GT(art.find(special)->shapes.size(), art.find(plain)->shapes.size()) << special;
    }
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kItemColorCount)) << "six different shapes";
}

TEST_F(WorkBoardView, FreshBoardsDealEveryColourOfTheLevelFairly) {
    // Items made in one fill choose one after another; the ones still to choose
    // must not count as the first colour and crowd it out.
    for (int32_t levelNumber : {1, 6, 9}) {
        SCOPED_TRACE("level " + std::to_string(levelNumber));
        std::vector<int32_t> count(kItemColorCount, 0);
        // The total behind the even share. With 4 colours and 192 plain items an even share is 48,
        // and the check below asks count * 2 * 4 >= 192, so at least 24 of each; multiplying
        // avoids a rounded division.
        int32_t plain = 0;
        for (uint64_t seed : {1u, 2u, 3u}) {
            // The seed is set before the day starts, because the fill draws from this generator;
            // fixed seeds deal the same boards on each run.
            plat::Random::global().seed(seed);
            startDay(levelNumber);
            ASSERT_TRUE(boardReady());
            for (Item* it : lm->GetItems())
                if (it->isPlain()) {
                    // The range is asserted before the colour is used as an index, so an item
                    // without a valid colour stops the test instead of writing outside the counts.
                    ASSERT_GE(it->COLOR, 0);
                    ASSERT_LT(it->COLOR, lm->colorLimit);
                    ++count[static_cast<std::size_t>(it->COLOR)];
                    ++plain;
                }
        }
        // Over three boards each colour has at least half of an even share.
        for (int32_t c = 0; c < lm->colorLimit; ++c)
            EXPECT_GE(count[static_cast<std::size_t>(c)] * 2 * lm->colorLimit, plain)
                << "colour " << c << " has " << count[static_cast<std::size_t>(c)] << " of " << plain;
    }
}
