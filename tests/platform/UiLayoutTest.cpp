/*
 * Checks where laid out UI objects stand on the screen and what pointer and wheel input does to
 * them. The ListScene tests share one scroll view: SetUp builds the canvas, the view, its content
 * and a hidden template, rows() fills the content, and rectOf() reads an object's place with y
 * growing upwards. Presses, moves and releases go through the scene, and a clicked row leaves its
 * number in clicks. The plain UiLayout tests build a scene of their own and read the rects for a
 * 1280 x 720 screen without stepping a frame. Input is one object shared by all these tests, so it
 * is reset around them.
 */
#include <gtest/gtest.h>

#include "PointerSteps.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StickTo.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiWalk.h"

using namespace plat;

namespace {

// A list as the screens have it: a scroll view of 400 x 300 in the middle of
// an 800 x 600 canvas, its content with rows of 50 laid out 10 apart, and a
// hidden template row first.
struct ListScene : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    // Stays child 0 of the content, so row n is found at child(n + 1) throughout these tests.
    GameObject* templ = nullptr;
    ScrollRect* scroll = nullptr;
    // Numbers of the clicked rows in the order of the clicks. The rows' listeners write here
    // through the fixture.
    std::vector<int> clicks;

    void SetUp() override {
        canvas = pointer::screenWithCanvas(scene, 800, 600);
        view = rectObject(canvas, "ScrollRect", 0, 0, 400, 300);
        scroll = view->addComponent<ScrollRect>();
        scroll->contentPath = "Content";
        content = rectObject(view, "Content", 0, 0, 400, 300);
        auto* group = content->addComponent<VerticalLayoutGroup>();
        group->spacing = 10;
        group->padding = {0, 0, 5, 5};
        content->addComponent<ContentSizeFitter>();
        // Made before any other row to take the first place among the children. Once hidden it
        // gets no place in the layout, so row 0 starts at the top.
        templ = row(-1);
        templ->setActive(false);
    }
    // A pointer left down or a wheel step left over would otherwise reach the next test through
    // the shared Input.
    void TearDown() override { Input::get().reset(); }

    GameObject* rectObject(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        GameObject* o = scene.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    // A clickable row that records its number when clicked.
    GameObject* row(int n) {
        GameObject* r = rectObject(content, "row_" + std::to_string(n), 123, 45, 380, 50);  // the layout ignores the position
        r->addComponent<Image>();
        r->addComponent<Button>()->onClick.addListener([this, n] { clicks.push_back(n); });
        return r;
    }
    void rows(int count) {
        for (int i = 0; i < count; ++i) row(i);
    }
    // The size must be the one SetUp gave the canvas, or the rects no longer match the points that
    // are pressed.
    Rect rectOf(const GameObject* o) const { return RectTransform::screenRectOf(o, 800, 600); }
    void frame() { scene.step(1.0f / 60.0f); }
    void press(Vec2f p) { pointer::press(scene, p); }
    void moveTo(Vec2f p) { pointer::moveTo(scene, p); }
    // Lets go at the position Input holds by then, so a release after moveTo ends a drag where the
    // move ended.
    void release() { pointer::release(scene, Input::get().pointerPosition); }
    void tap(Vec2f p) {
        press(p);
        release();
    }
};

}  // namespace

TEST_F(ListScene, RowsStandOneUnderAnotherFromTheTopOfTheView) {
    rows(3);
    // The view spans y 150..450 on the screen; the first row starts 5 under its top.
    EXPECT_EQ(rectOf(content->child(1)), (Rect{210, 395, 380, 50}));
    // Each row starts 50 + 10 lower than the one before it: 395, 335, 275. Across, the 380 wide
    // row is centred in the 400 wide content, which gives x = 200 + 10.
    EXPECT_EQ(rectOf(content->child(2)), (Rect{210, 335, 380, 50}));
    EXPECT_EQ(rectOf(content->child(3)), (Rect{210, 275, 380, 50}));
    // The content is as tall as its rows and hangs from the view's top.
    EXPECT_EQ(rectOf(content), (Rect{200, 270, 400, 180}));

    // A row hidden or leaving the layout gives its place to the next one.
    content->child(1)->setActive(false);
    EXPECT_EQ(rectOf(content->child(2)).y, 395);
    content->child(1)->setActive(true);
    // The row stays active here and only leaves the layout, so row 2 moves up into the second
    // place at 335.
    content->child(2)->addComponent<LayoutElement>()->ignoreLayout = true;
    EXPECT_EQ(rectOf(content->child(3)).y, 335);
}

TEST_F(ListScene, EachRowIsHitAtItsOwnPlace) {
    rows(4);
    for (int i = 0; i < 4; ++i) {
        // The template takes index 0, hence the + 1.
        Rect r = rectOf(content->child(static_cast<std::size_t>(i) + 1));
        tap(r.center());
    }
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListScene, RowsBeyondTheViewAreClippedAndTheWheelBringsThemIn) {
    rows(10);  // 5 + 10 x 50 + 9 x 10 + 5 = 600: 300 more than the view
    GameObject* last = content->child(10);
    // Row 9 stands nine steps of 60 under the first: y = 395 - 540 = -145, with its top at -95,
    // while the view ends at 150.
    Rect r = rectOf(last);
    EXPECT_LT(r.top(), 150) << "the last row starts below the view";
    EXPECT_TRUE(RectTransform::clipRectOf(last, 800, 600).intersect(r).empty());
    tap(r.center());
    EXPECT_TRUE(clicks.empty()) << "a row out of the view is not hit";

    auto& in = Input::get();
    // The middle of the view, so that the wheel turns over the list.
    in.pointerPosition = {400, 300};
    for (int i = 0; i < 20; ++i) {
        in.wheelDelta = -1;  // scrolling down
        frame();
    }
    // The position runs from 1 at the top to 0 at the bottom, and further wheel steps at the end
    // leave it at 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    r = rectOf(last);
    EXPECT_FLOAT_EQ(r.y, 155) << "at the end the last row sits 5 above the view's bottom";
    tap(r.center());
    EXPECT_EQ(clicks, (std::vector<int>{9}));

    in.wheelDelta = 1;
    frame();
    // One step back up leaves the end but covers less than the whole 300 of travel.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ListScene, ADragScrollsTheListAndClicksNothingWhileATapClicks) {
    rows(10);
    Rect first = rectOf(content->child(1));
    press(first.center());
    moveTo({first.center().x, first.center().y + 4});  // within the tap's slack
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    moveTo({first.center().x, first.center().y + 150});
    moveTo({first.center().x, first.center().y + 150});
    release();
    EXPECT_TRUE(clicks.empty()) << "a drag is not a tap";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4) << "the content followed the finger by 150 of 300";
    // The screen's y grows upwards, so an upward drag raises the rows by the same 150.
    EXPECT_NEAR(rectOf(content->child(1)).y, first.y + 150, 1e-3);

    // Dragging past the end stops there.
    Rect mid = rectOf(content->child(5));
    press(mid.center());
    // Only 150 of the 300 are left to travel, so most of this move has to be ignored.
    moveTo({mid.center().x, mid.center().y + 1000});
    release();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    // Child 8 is row 7. With the list at its end it stands 300 higher than at the start, at 395 -
    // 420 + 300 = 275, which is inside the view and can be tapped.
    Rect r = rectOf(content->child(8));
    tap(r.center());
    EXPECT_EQ(clicks, (std::vector<int>{7}));
}

TEST_F(ListScene, APressBetweenTwoRowsScrollsTheListToo) {
    rows(10);
    view->parent()->addComponent<Image>();  // the panel behind the list takes the press in the gaps
    Rect a = rectOf(content->child(1)), b = rectOf(content->child(2));
    // Row 0 starts at 395 and row 1 ends at 385, so the press lands at 390, on neither of them.
    Vec2f gap{a.center().x, (a.y + b.top()) / 2};
    ASSERT_GT(a.y, b.top()) << "the rows stand apart";
    press(gap);
    moveTo({gap.x, gap.y + 60});
    moveTo({gap.x, gap.y + 60});
    release();
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListScene, ASliderInAListKeepsItsDrag) {
    rows(10);
    GameObject* s = rectObject(content, "Slider", 0, 0, 380, 30);
    s->addComponent<Image>();
    auto* slider = s->addComponent<Slider>();
    // Placed right after the hidden template, the slider becomes the first visible entry and can
    // be pressed without scrolling.
    s->setSiblingIndex(1);
    Rect r = rectOf(s);
    press({r.x + 10, r.center().y});
    // The move also goes 40 upwards, well past the 4 that counts as a tap's slack in the drag
    // test, so a list that took this drag would show it.
    moveTo({r.x + r.width * 0.75f, r.center().y + 40});
    release();
    EXPECT_NEAR(slider->normalizedValue(), 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the list did not move";
}

TEST(UiLayout, GridAndRowLayoutsPlaceCellsInOrder) {
    // No fixture resets the input for this test, so it starts by doing so itself.
    Input::get().reset();
    Scene scene;
    GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* grid = scene.createObject("Grid", canvas);
    auto* rt = grid->addComponent<RectTransform>();
    rt->sizeDelta = {330, 200};  // centred on 1280 x 720: x 475..805, y 260..460
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->cellSpacing = {10, 20};
    g->childAlignment = ChildAlignment::UpperLeft;
    for (int i = 0; i < 5; ++i) {
        GameObject* c = scene.createObject("cell" + std::to_string(i), grid);
        // The cells get no size of their own; the 100 x 50 they end up with comes from the group.
        c->addComponent<RectTransform>();
    }
    auto at = [&](int i) { return RectTransform::screenRectOf(grid->child(static_cast<std::size_t>(i)), 1280, 720); };
    EXPECT_EQ(at(0), (Rect{475, 410, 100, 50}));
    EXPECT_EQ(at(2), (Rect{695, 410, 100, 50}));
    // Three cells need 3 x 100 + 2 x 10 = 320 of the 330, and a fourth would need 430. The second
    // line starts 50 + 20 lower, at 410 - 70 = 340.
    EXPECT_EQ(at(3), (Rect{475, 340, 100, 50})) << "three fit in a row, the fourth starts the next";
    EXPECT_EQ(g->preferredSize(330).x, 320);
    // Two lines of 50 with one gap of 20 between them.
    EXPECT_EQ(g->preferredSize(330).y, 120);

    GameObject* bar = scene.createObject("Bar", canvas);
    bar->addComponent<RectTransform>()->sizeDelta = {400, 40};
    auto* h = bar->addComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    for (float w : {60.0f, 100.0f}) {
        GameObject* c = scene.createObject("tab", bar);
        c->addComponent<RectTransform>()->sizeDelta = {w, 40};
    }
    // 170 wide in all, centred in the bar (x 440..840).
    EXPECT_EQ(RectTransform::screenRectOf(bar->child(0), 1280, 720), (Rect{555, 340, 60, 40}));
    // The first tab starts at 440 + (400 - 170) / 2 = 555, and the second follows after 60 + 10,
    // at 625.
    EXPECT_EQ(RectTransform::screenRectOf(bar->child(1), 1280, 720), (Rect{625, 340, 100, 40}));
}

TEST_F(ListScene, TheUiWalkSeesWhatTheRectsAndClipsSay) {
    rows(10);
    int seen = 0, clipped = 0;
    walkUi(canvas, 800, 600, [&](const UiNode& n) {
        // The template is called row_-1 and passes the name test too, so the check for being
        // active keeps it out of the count.
        if (n.object->name.rfind("row_", 0) == 0 && n.object->activeSelf()) {
            ++seen;
            EXPECT_EQ(n.rect, rectOf(n.object));
            EXPECT_EQ(n.clip, RectTransform::clipRectOf(n.object, 800, 600));
            if (n.clip.intersect(n.rect).empty()) ++clipped;
        }
        return true;
    });
    EXPECT_EQ(seen, 10);
    // Row 4 is the last one inside, at y 155. Row 5 has its top at 145, under the view's edge at
    // 150.
    EXPECT_EQ(clipped, 5) << "rows 5..9 start below the view";
}

TEST(UiLayout, AMarkStaysBesideItsTargetWhereverItGoes) {
    Input::get().reset();
    Scene scene;
    GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* button = scene.createObject("Button", canvas);
    auto* rt = button->addComponent<RectTransform>();
    rt->sizeDelta = {100, 40};
    GameObject* mark = scene.createObject("Mark", canvas);
    mark->addComponent<RectTransform>()->sizeDelta = {20, 20};
    // With no side set the mark stands to the left: x = 590 - 5 - 20 = 565, and its middle is
    // level with the button's at 360.
    auto* stick = mark->addComponent<StickTo>();
    stick->target = "Canvas/Button";
    stick->gap = 5;
    // No frame is stepped in this test, so a change of side or target has to show at the next
    // reading of the rect.
    auto markAt = [&] { return RectTransform::screenRectOf(mark, 1280, 720); };
    // The button is centred: x 590..690, y 340..380.
    EXPECT_EQ(markAt(), (Rect{565, 350, 20, 20}));
    stick->side = StickTo::Side::Above;
    // Centred over the button at x = 640 - 10, and 5 above its top at 380.
    EXPECT_EQ(markAt(), (Rect{630, 385, 20, 20}));
    stick->side = StickTo::Side::Corner;
    // The mark's centre sits on the button's top right corner (690, 380), and the gap plays no
    // part.
    EXPECT_EQ(markAt(), (Rect{680, 370, 20, 20}));
    button->transform.setLocalPosition({200, -100, 0});  // the button slides away; the mark goes with it
    EXPECT_EQ(markAt(), (Rect{880, 270, 20, 20}));
    // At the screen's edge the mark moves in to stand whole on the screen.
    button->transform.setLocalPosition({590, 340, 0});  // x 1180..1280, y 680..720
    // Centred on the corner (1280, 720) the mark would start at (1270, 710), so it is moved back
    // by 10 both ways.
    EXPECT_EQ(markAt(), (Rect{1260, 700, 20, 20}));
    stick->side = StickTo::Side::Right;
    // Beside the button it would start at 1285 and is moved back to 1260. Its y, 700 - 10 = 690,
    // already fits and stays.
    EXPECT_EQ(markAt(), (Rect{1260, 690, 20, 20}));
    button->setActive(false);
    EXPECT_TRUE(markAt().empty()) << "no mark beside a hidden button";
}
