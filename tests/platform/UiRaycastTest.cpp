/*
 * Checks how screen points are matched to UI pictures and how presses on them reach buttons,
 * sliders and text fields. The fixture builds two overlapping canvases and an event system; tests
 * add pictures with box(), then either ask uiRaycast directly through namesAt() or drive the
 * pointer through press() and release(). Input is a process-wide object that holds the screen size
 * and pointer position, so it is reset before and after a test. Coordinates are in pixels with y
 * growing upwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PointerSteps.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRaycast.h"

using namespace plat;

namespace {
// Two canvases of 800 x 600 on an 800 x 600 screen; the HUD draws over the city canvas.
struct UiScene : ::testing::Test {
    Scene scene;
    GameObject* city = nullptr;
    GameObject* hud = nullptr;
    // The HUD is created before the city, so its place on top rests on sortingOrder 5 and not on
    // creation order. The EventSystem object is needed by the tests that go through Input or press
    // the pointer.
    void SetUp() override {
        Input::get().reset();
        Input::get().screenWidth = 800;
        Input::get().screenHeight = 600;
        hud = scene.createObject("CanvasHud");
        hud->addComponent<Canvas>()->sortingOrder = 5;
        city = scene.createObject("CanvasCity");
        city->addComponent<Canvas>();
        scene.createObject("EventSystem")->addComponent<EventSystem>();
    }
    void TearDown() override { Input::get().reset(); }
    // A picture centred at (x, y) canvas units from its parent's corner, with the given size and tag.
    GameObject* box(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& tag = "Untagged") {
        GameObject* o = scene.createObject(name, parent);
        o->tag = tag;
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        o->addComponent<Image>();
        return o;
    }
    // Gives the hits as "name:tag", topmost first. The point and screen size are passed in, so
    // Input's pointer position plays no part.
    std::vector<std::string> namesAt(Vec2f p) {
        std::vector<std::string> out;
        for (auto& h : uiRaycast(scene, p, 800, 600)) out.push_back(h.object->name + ":" + h.tag);
        return out;
    }
    void press(Vec2f p) { pointer::press(scene, p); }
    void release(Vec2f p) { pointer::release(scene, p); }
};
}  // namespace

TEST_F(UiScene, HitsComeTopmostFirstWithTagsAndSkipHiddenOrNonTargets) {
    box(city, "Map", 400, 300, 800, 600, "Map");
    GameObject* panel = box(hud, "Panel_Bank", 400, 300, 400, 300, "UI");
    box(panel, "Button_Close", 200, 150, 100, 50, "Button");  // the panel's middle
    GameObject* hidden = box(hud, "Panel_Hidden", 400, 300, 800, 600, "UI");
    hidden->setActive(false);
    GameObject* glass = box(hud, "Glass", 400, 300, 800, 600, "UI");
    glass->getComponent<Image>()->raycastTarget = false;

    EXPECT_EQ(namesAt({400, 300}), (std::vector<std::string>{"Button_Close:Button", "Panel_Bank:UI", "Map:Map"}));
    // The panel spans x 200 to 600 and y 150 to 450, so (100, 100) misses it and its button and
    // leaves only the map.
    EXPECT_EQ(namesAt({100, 100}), (std::vector<std::string>{"Map:Map"}));
    EXPECT_TRUE(namesAt({900, 100}).empty()) << "off screen";

    city->getComponent<Canvas>()->sortingOrder = 10;
    EXPECT_EQ(namesAt({400, 300}).front(), "Map:Map") << "a higher sorting order draws on top";

    // A disabled GraphicRaycaster takes its whole canvas out of the hits, even though the city now
    // sorts on top. The HUD has no such component and is still hit.
    city->addComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(namesAt({400, 300}), (std::vector<std::string>{"Button_Close:Button", "Panel_Bank:UI"}));

    Input::get().pointerPosition = {400, 300};
    EXPECT_EQ(Input::get().uiTagsAtPointer(), (std::vector<std::string>{"Button", "UI"}))
        << "the event system answers Input's question";
    // This point lies on the map, but the city canvas stays out of raycasts and no HUD target
    // reaches it, so the pointer counts as free.
    Input::get().pointerPosition = {10, 10};
    EXPECT_FALSE(isPointerOverUi());
}

TEST_F(UiScene, RectsFollowAnchorsPivotScalingAndLocalPosition) {
    hud->getComponent<Canvas>()->referenceResolution = {400, 300};  // scale 2 on 800 x 600
    GameObject* bar = scene.createObject("Bar", hud);
    auto* rt = bar->addComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-20, 40};
    // In canvas units the bar is 400 - 20 = 380 wide and 40 high, hung from the top edge at 300,
    // so it starts at (10, 260). Scale 2 makes that 20, 520, 760, 80.
    EXPECT_EQ(rt->screenRect(800, 600), (Rect{20, 520, 760, 80}));
    bar->transform.setLocalPosition({0, -50, 0});  // a sliding panel
    // The local offset is in canvas units too: -50 moves the bar down 100 pixels, from 520 to 420.
    EXPECT_EQ(rt->screenRect(800, 600), (Rect{20, 420, 760, 80}));
}

TEST_F(UiScene, PressAndReleaseOverTheSameButtonClicks) {
    int clicks = 0;
    GameObject* a = box(hud, "A", 200, 300, 100, 100, "Button");
    a->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    box(a, "Label", 50, 50, 50, 20);  // a child picture passes the press to its button
    GameObject* b = box(hud, "B", 600, 300, 100, 100, "Button");
    // Adding 100 instead of 1 makes a click that lands on the wrong button show up in the same
    // counter.
    b->addComponent<Button>()->onClick.addListener([&] { clicks += 100; });

    press({200, 300});
    EXPECT_EQ(clicks, 0) << "a click is on release";
    release({200, 300});
    EXPECT_EQ(clicks, 1);

    press({200, 300});
    release({600, 300});
    EXPECT_EQ(clicks, 1) << "released over another button";

    a->getComponent<Button>()->interactable = false;
    press({200, 300});
    release({200, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, DragsSlidersAndFocusesFields) {
    GameObject* s = box(hud, "Slider", 400, 100, 200, 20);
    auto* slider = s->addComponent<Slider>();
    slider->maxValue = 100;
    press({350, 100});  // a quarter along 300..500
    EXPECT_FLOAT_EQ(slider->value(), 25);
    // No new press here: the held pointer moves and a scene step applies the drag. (450 - 300) /
    // 200 of the range 0 to 100 gives 75.
    Input::get().pointerPosition = {450, 100};
    scene.step(0.016f);
    EXPECT_FLOAT_EQ(slider->value(), 75);
    release({450, 100});

    GameObject* f = box(hud, "Field", 400, 400, 200, 30);
    auto* field = f->addComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    press({400, 400});
    release({400, 400});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(scene.findObjectOfType<EventSystem>()->focused(), field);
    field->type("Max");
    // A press outside the field takes the focus away, and that ends the edit and reports the typed
    // text once.
    press({10, 10});  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Max"}));
}
