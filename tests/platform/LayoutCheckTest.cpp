#include <gtest/gtest.h>

#include "PointerSteps.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeepClear.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StickTo.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldLabels.h"

using namespace plat;

namespace {

// An 800 x 600 canvas on an 800 x 600 screen with one dark panel over all of it.
struct CheckedScreen : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    void SetUp() override {
        canvas = pointer::screenWithCanvas(scene, 800, 600);
        // Centre (400, 300) with size 800 x 600 covers the canvas exactly, so whatever a test puts
        // inside it has a panel behind it until the panel is switched off.
        panel = box(canvas, "Panel", 400, 300, 800, 600);
        panel->addComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 1};
    }
    void TearDown() override { Input::get().reset(); }
    // An object centred at (x, y) from its parent's bottom-left corner.
    GameObject* box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        GameObject* o = scene.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        // With both anchors on the same corner the sizeDelta is the whole size and the position
        // counts from that corner. A button at (400, 300) of 120 x 50 therefore starts at 400 - 60
        // = 340 and 300 - 25 = 275, the numbers the expected texts quote.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    Text* label(GameObject* parent, const std::string& name, float x, float y, float w, float h, const std::string& s) {
        auto* t = box(parent, name, x, y, w, h)->addComponent<Text>();
        t->text = s;
        t->fontSize = 20;
        return t;
    }
    GameObject* button(GameObject* parent, const std::string& name, float x, float y) {
        GameObject* b = box(parent, name, x, y, 120, 50);
        b->addComponent<Image>()->color = {0.2f, 0.3f, 0.5f, 1};
        b->addComponent<Button>();
        return b;
    }
    // Runs the whole check again on the scene as it stands, so a test can move or hide an object
    // and compare the reports before and after.
    std::vector<std::string> problems() { return checkLayout(scene, 800, 600); }
    // True when some report contains the words. It does not prove that this is the only report;
    // the comparisons with an empty vector do that for the clean state.
    bool says(const std::string& words) {
        auto p = problems();
        return std::any_of(p.begin(), p.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; });
    }
};

}  // namespace

TEST_F(CheckedScreen, ACleanScreenHasNothingToSay) {
    label(panel, "Title", 400, 550, 400, 40, "Settings");
    button(panel, "Button_Close", 700, 550);
    // (60, 25) is the middle of the 120 x 50 button, so the label fills it exactly. A text on its
    // own button must not count as covering it.
    label(panel->findChild("Button_Close"), "Text", 60, 25, 120, 50, "Close");
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(CheckedScreen, TextsThatOverprintOrDoNotFitAreNamed) {
    label(panel, "A", 400, 300, 200, 30, "Care");
    // The two rects span x from 300 to 500 and from 320 to 520 at the same height, so they share
    // most of their area.
    label(panel, "B", 420, 300, 200, 30, "+1");
    EXPECT_TRUE(says("texts 'Care' at Canvas/Panel/A and '+1' at Canvas/Panel/B overlap"));
    // B must go before the next case, or its overlap would stay in every later report. An inactive
    // object takes no part in the check.
    panel->findChild("B")->setActive(false);
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // The box is 60 x 20 and the font size is 20, so there is no height for a second line and far
    // too little width for the first.
    label(panel, "Long", 400, 100, 60, 20, "far too many words for this little box");
    EXPECT_TRUE(says("'far too many words for this little box' at Canvas/Panel/Long does not fit its rect"));
}

TEST_F(CheckedScreen, ButtonsMustBeSeenAndReached) {
    GameObject* under = button(panel, "Button_Under", 400, 300);
    // The cover spans x from 380 to 480 and the button from 340 to 460, so 80 of its 120 units are
    // hidden, over its full height.
    GameObject* cover = box(panel, "Cover", 430, 300, 100, 100);  // over half of it
    cover->addComponent<Image>();
    EXPECT_TRUE(says("button Canvas/Panel/Button_Under (340,275 120x50): it is covered by Canvas/Panel/Cover"));

    // Wholly under a popup's dimmed backdrop it is out of play, not a fault.
    cover->setActive(false);
    // It hangs on the canvas and is created after the panel, so it lies over the panel with all
    // its children. It hides the button completely, where the cover hid only two thirds.
    GameObject* backdrop = box(canvas, "Backdrop", 400, 300, 800, 600);
    backdrop->addComponent<Image>()->color = {0, 0, 0, 0.6f};
    EXPECT_EQ(problems(), std::vector<std::string>{});
    backdrop->setActive(false);

    // The left edge is now 900 - 60 = 840, beyond the 800 wide screen. The backdrop was hidden
    // first, otherwise the button would still count as out of play.
    under->getComponent<RectTransform>()->anchoredPosition = {900, 300};
    EXPECT_TRUE(says("Button_Under (840,275 120x50): it is off the screen"));
}

TEST_F(CheckedScreen, TextsOnTheCityNeedAPanelOrAnOutlineAndStayOnTheirPanels) {
    // Without the panel nothing lies between the text and the world behind the canvas.
    panel->setActive(false);
    Text* t = label(canvas, "Balance", 100, 580, 150, 30, "1000$");
    EXPECT_TRUE(says("'1000$' at Canvas/Balance stands on the city with no panel under it and no outline"));
    t->gameObject()->addComponent<Outline>();
    EXPECT_EQ(problems(), std::vector<std::string>{});

    panel->setActive(true);
    GameObject* card = box(panel, "Card", 400, 300, 200, 100);
    card->addComponent<Image>();
    // Positions count from the card's own corner. The card is 100 high and the title reaches from
    // 100 to 140, so it stands above the card's top edge although it is the card's child.
    label(card, "Title", 100, 120, 200, 40, "Sticks out");
    EXPECT_TRUE(says("'Sticks out' at Canvas/Panel/Card/Title sticks out of Canvas/Panel/Card"));
}

TEST_F(CheckedScreen, AnIconOverPartOfATextIsNamed) {
    label(panel, "Name", 400, 300, 200, 30, "Coffee");
    // The icon covers x from 293 to 317 and the text's rect starts at 300, so they overlap by 17
    // units. At x = 280 the icon ends at 292 and leaves the text free.
    GameObject* mark = box(panel, "task_effect", 305, 300, 24, 24);
    mark->addComponent<Image>()->sprite = "task_effect";
    EXPECT_TRUE(says("'Coffee' at Canvas/Panel/Name is partly under Canvas/Panel/task_effect"));
    mark->getComponent<RectTransform>()->anchoredPosition = {280, 300};  // beside the word
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(CheckedScreen, ALabelOnASliderItWorksIsNamed) {
    GameObject* s = box(panel, "SliderSound", 400, 300, 300, 30);
    s->addComponent<Slider>();
    // The label has the slider's size and centre, so the finding rests only on whether the slider
    // can be worked.
    label(s, "Text", 150, 15, 300, 30, "Sound");
    EXPECT_TRUE(says("'Sound' at Canvas/Panel/SliderSound/Text lies on Canvas/Panel/SliderSound"));
    s->getComponent<Slider>()->interactable = false;  // a bar that only shows a value may carry it
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(CheckedScreen, AMarkMustStandWholeOnTheScreen) {
    GameObject* mark = box(canvas, "Mark", 790, 300, 36, 36);
    mark->addComponent<Image>()->sprite = "tutorial_point_down";
    // Placed by its own rect, as a mark whose beside-rule is off.
    mark->addComponent<StickTo>()->setEnabled(false);
    EXPECT_TRUE(says("mark Canvas/Mark (772,282 36x36) runs off the screen"));
    mark->getComponent<RectTransform>()->anchoredPosition = {700, 300};
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

// A bubble over a screen: named while it hides the screen's button or words,
// and moved by itself to the first of its spots that hides nothing.
TEST_F(CheckedScreen, ABubbleKeepsClearOfTheScreenUnderIt) {
    button(panel, "Button_Buy", 400, 520);
    label(panel, "Price", 400, 440, 300, 40, "Price 120$");
    GameObject* bubble = box(canvas, "Bubble", 400, 480, 500, 160);
    bubble->addComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 1};
    label(bubble, "Text", 250, 80, 400, 40, "Buy a coffee!");
    auto* keep = bubble->addComponent<KeepClear>();
    EXPECT_TRUE(says("bubble Canvas/Bubble lies over Canvas/Panel/Button_Buy"));
    EXPECT_TRUE(says("bubble Canvas/Bubble lies over text 'Price 120$' at Canvas/Panel/Price"));

    // Its spots: the top (taken), the middle (the price's), the bottom (free).
    keep->spots = {{400, 480}, {400, 400}, {400, 100}};
    keep->placeNow();
    EXPECT_EQ(bubble->getComponent<RectTransform>()->anchoredPosition.y, 100);
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // A screen drawn over everything hides the button: nothing left to keep clear of but the new screen.
    GameObject* cover = box(canvas, "Cover", 400, 300, 800, 600);
    cover->addComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
    canvas->findChild("Bubble")->setSiblingIndex(canvas->childCount() - 1);
    keep->spots = {{400, 480}};
    keep->placeNow();
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

// A row of a list longer than its view is dragged out from under the bubble,
// also when it is a short list of its own (a strip of a row's parts): the
// long list's drag takes it along. In lists that all fit, it is named.
// A list view over its child "Content", scrolled one way.
static void scrolls(GameObject* view, bool sideways) {
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->contentPath = "Content";
    scroll->horizontal = sideways;
    scroll->vertical = !sideways;
}

TEST_F(CheckedScreen, ABubbleMayLieOverARowOfALongListOnly) {
    for (int rows : {6, 2}) {
        SCOPED_TRACE(std::to_string(rows) + " rows in a view of three");
        GameObject* view = box(panel, "Upgrades", 400, 300, 400, 180);
        scrolls(view, false);
        GameObject* content = box(view, "Content", 200, 90, 400, 180);
        content->addComponent<VerticalLayoutGroup>();
        content->addComponent<ContentSizeFitter>();
        for (int i = 0; i < rows; ++i) {
            GameObject* row = box(content, "upgrade_" + std::to_string(i), 200, 30, 380, 60);
            GameObject* strip = box(row, "Strip", 190, 30, 360, 50);
            scrolls(strip, true);
            GameObject* parts = box(strip, "Content", 180, 25, 360, 50);
            label(parts, "Caption", 180, 25, 340, 40, "Fire safety");
        }
        GameObject* bubble = box(canvas, "Bubble", 400, 300, 400, 180);
        bubble->addComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 1};
        bubble->addComponent<KeepClear>();
        EXPECT_EQ(says("bubble Canvas/Bubble lies over text 'Fire safety'"), rows == 2);
        bubble->setActive(false);
        view->setActive(false);
    }
}

TEST_F(CheckedScreen, ListRowsMustStandApartInsideTheirList) {
    GameObject* view = box(panel, "ScrollRect", 400, 300, 400, 300);
    auto* sr = view->addComponent<ScrollRect>();
    sr->contentPath = "Content";
    GameObject* content = box(view, "Content", 200, 150, 400, 300);
    // The three rows get the same position on purpose. They overlap until the layout group added
    // below sets them apart.
    for (int i = 0; i < 3; ++i) box(content, "row_" + std::to_string(i), 200, 150, 380, 40);
    EXPECT_TRUE(says("list rows Canvas/Panel/ScrollRect/Content/row_0 and Canvas/Panel/ScrollRect/Content/row_1 overlap"));
    content->addComponent<VerticalLayoutGroup>();
    content->addComponent<ContentSizeFitter>();
    EXPECT_EQ(problems(), std::vector<std::string>{});
    // 500 wide against a list of 400, so this row is reported for its width while the group still
    // keeps it apart from the others.
    box(content, "wide", 200, 150, 500, 40);
    EXPECT_TRUE(says("list row Canvas/Panel/ScrollRect/Content/wide"));
}

TEST(WorldLabels, TheNearestPlaceKeepsItsNameAndNothingLandsOnTheUi) {
    Input::get().reset();
    Scene scene;
    GameObject* camObject = scene.createObject("Main Camera");
    camObject->addComponent<Camera>();
    camObject->transform.setPosition({0, 0, -220});  // looking down +z
    // Makes a place with its name as a child object, so moving the parent moves the text. The
    // returned Text serves as the identity to compare with later.
    auto place = [&](const std::string& name, Vec3 at, const std::string& label) {
        GameObject* p = scene.createObject(name);
        p->transform.setPosition(at);
        GameObject* l = scene.createObject("Text_NameOfPlace", p);
        auto* t = l->addComponent<Text>();
        t->text = label;
        t->fontSize = 30;
        return t;
    };
    Text* near = place("near", {0, 0, 0}, "Cafe");
    // Seen from z = -220 it lies 340 away and 5 to the side, a ratio of about 0.015, so it
    // projects almost onto the near place, which is 220 away.
    Text* behind = place("behind", {5, 0, 120}, "Cinema");  // farther, on the same spot of the screen
    Text* far = place("far", {0, 0, 2000}, "Museum");
    Text* back = place("back", {0, 0, -400}, "Bank");
    // Places the labels afresh on every call and keeps only the Text pointers, so the comparison
    // is by object and not by wording.
    auto shown = [&] {
        std::vector<const Text*> out;
        for (const auto& l : placeWorldLabels(scene, *camObject->getComponent<Camera>(), 1280, 720)) out.push_back(l.text);
        return out;
    };
    EXPECT_EQ(shown(), std::vector<const Text*>{near}) << "the far one, the one behind the camera and the one under the near one are left out";

    // Now the near place has a ratio of -100 / 220, about -0.45, against 0.015 for the other. The
    // two names no longer compete for the same room.
    near->gameObject()->parent()->transform.setPosition({-100, 0, 0});
    auto s = shown();
    EXPECT_EQ(s.size(), 2u);
    EXPECT_NE(std::find(s.begin(), s.end(), behind), s.end()) << "with room it shows";

    // A HUD panel where the label would stand takes the room.
    GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* bar = scene.createObject("Bar", canvas);
    // The bar is as large as the screen passed to placeWorldLabels, so neither of the two names
    // has room left.
    bar->addComponent<RectTransform>()->sizeDelta = {1280, 720};
    bar->addComponent<Image>();
    EXPECT_TRUE(shown().empty());
    (void)far;
    (void)back;
}

// A model a screen shows in its own frame (the hero on the hero choice) takes
// its room as a panel does; once it is hidden the label comes back.
TEST(WorldLabels, NoLabelLandsOnAModelAScreenShows) {
    Input::get().reset();
    // The same size is passed to placeWorldLabels below, so the canvas and the labels are measured
    // on one screen.
    Input::get().screenWidth = 1280;
    Input::get().screenHeight = 720;
    Scene scene;
    GameObject* camObject = scene.createObject("Main Camera");
    camObject->addComponent<Camera>();
    camObject->transform.setPosition({0, 0, -220});
    GameObject* place = scene.createObject("place");
    auto* label = scene.createObject("Text_NameOfPlace", place)->addComponent<Text>();
    label->text = "Cafe";
    label->fontSize = 30;
    GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>()->sizeDelta = {1280, 720};
    GameObject* figure = scene.createObject("Hero", canvas);
    figure->transform.setLocalScale({200, 200, 200});  // canvas units round the canvas's centre
    figure->addComponent<Renderer>();
    auto shown = [&] { return placeWorldLabels(scene, *camObject->getComponent<Camera>(), 1280, 720).size(); };
    EXPECT_EQ(shown(), 0u);
    figure->transform.setLocalPosition({400, 0, 0});
    EXPECT_EQ(shown(), 1u) << "beside the model the label shows";
    // Back in the middle before hiding it, so that only the hiding can explain why the label
    // returns.
    figure->transform.setLocalPosition({0, 0, 0});
    figure->setActive(false);
    EXPECT_EQ(shown(), 1u);
}
