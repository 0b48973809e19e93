/*
 * Checks the UI widgets by calling them directly, without a pointer: buttons, input fields,
 * sliders, toggles and scroll rects. The button tests share a fixture in which a button loaded
 * from JSON sends two messages to a counter object, so a test can compare these persistent calls
 * with listeners added in code. The other tests build their own widget and record what its events
 * report. Log is shared between tests, and some of them read it to see that a failure was
 * reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace plat;

namespace {
// Counts the messages it receives, and the argument that came with them.
struct MessageCounter : ComponentOf<MessageCounter> {
    std::vector<std::string> got;
    // The argument is not a parameter; it is read through messageArgument() while the message is
    // being handled. A call without one is stored as the bare name, as in "openPanel", otherwise
    // as "showHelp(bank)".
    bool onMessage(const std::string& op) override {
        got.push_back(op + (messageArgument().empty() ? "" : "(" + messageArgument() + ")"));
        return true;
    }
};

struct ButtonScene : ::testing::Test {
    Scene scene;
    GameObject* hub = nullptr;
    MessageCounter* counter = nullptr;
    GameObject* row = nullptr;
    Button* button = nullptr;
    // The row sits under a list so that tests can clone it beside itself or switch off its parent.
    // The log is cleared first so that earlier messages cannot satisfy a later Log::contains.
    void SetUp() override {
        Log::clear();
        hub = scene.createObject("GameUI");
        counter = hub->addComponent<MessageCounter>();
        GameObject* list = scene.createObject("List");
        row = scene.createObject("Row", list);
        button = row->addComponent<Button>();
        button->load(nlohmann::json::parse(R"({"onClick": [
            {"target": "GameUI", "message": "openPanel"},
            {"target": "GameUI", "message": "showHelp", "argument": "bank"}]})"));
    }
};
}  // namespace

TEST_F(ButtonScene, PersistentCallsRunFirstAndSurviveACloneRunTimeListenersDoNot) {
    std::vector<std::string> order;
    // The listener notes how many messages the counter holds at the moment it runs, so "runtime:2"
    // proves that both persistent calls had already been made.
    button->onClick.addListener([&] { order.push_back("runtime:" + std::to_string(counter->got.size())); });
    EXPECT_TRUE(button->click());
    EXPECT_EQ(counter->got, (std::vector<std::string>{"openPanel", "showHelp(bank)"}));
    EXPECT_EQ(order, (std::vector<std::string>{"runtime:2"})) << "persistent calls run before run-time listeners";

    GameObject* copy = instantiate(*row, row->parent());
    auto* copied = copy->getComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->name, "Row(Clone)");
    EXPECT_EQ(copied->onClick.listenerCount(), 0u) << "code-added listeners belong to the original";
    // Both records are emptied so that what follows can only come from the clone's click.
    counter->got.clear();
    order.clear();
    copied->click();
    EXPECT_EQ(counter->got, (std::vector<std::string>{"openPanel", "showHelp(bank)"}));
    EXPECT_TRUE(order.empty());
}

TEST_F(ButtonScene, RemovingRunTimeListenersKeepsTheSceneOnes) {
    int a = 0, b = 0;
    int idA = button->onClick.addListener([&] { ++a; });
    button->onClick.addListener([&] { ++b; });
    // addListener returns an id that works for one removal; a second try with the same id reports
    // false.
    EXPECT_TRUE(button->onClick.removeListener(idA));
    EXPECT_FALSE(button->onClick.removeListener(idA));
    button->click();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    button->onClick.removeAllListeners();
    counter->got.clear();
    button->click();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(counter->got.size(), 2u) << "removeAllListeners leaves the persistent calls";
}

TEST_F(ButtonScene, NotInteractableOrInactiveButtonsDoNothing) {
    int runs = 0;
    button->onClick.addListener([&] { ++runs; });
    // Each obstacle is lifted before the next is set, so every refused click has a single cause:
    // not interactable, an inactive parent, then a disabled component.
    button->interactable = false;
    EXPECT_FALSE(button->click());
    button->interactable = true;
    row->parent()->setActive(false);
    EXPECT_FALSE(button->click());
    row->parent()->setActive(true);
    button->setEnabled(false);
    EXPECT_FALSE(button->click());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(counter->got.empty());
}

TEST_F(ButtonScene, AFailingListenerOrMissingTargetIsLoggedAndTheRestRun) {
    // The bad target goes in front, so the two good calls only arrive if the click carries on
    // after the failed lookup. The throwing listener below likewise stands before the one that
    // counts.
    button->onClick.persistent.insert(button->onClick.persistent.begin(), {"NoSuchObject", "openPanel", ""});
    int runs = 0;
    button->onClick.addListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.addListener([&] { ++runs; });
    // click() still returns true: it tells that the button accepted the click, not that every call
    // succeeded.
    EXPECT_TRUE(button->click());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(counter->got.size(), 2u);
    EXPECT_TRUE(Log::contains("no object 'NoSuchObject'"));
    EXPECT_TRUE(Log::contains("listener broke"));
}

TEST_F(ButtonScene, ListenerRemovedDuringAClickStillRunsThatOnce) {
    int second = 0;
    int idSecond = 0;
    // idSecond is captured by reference because it gets its value only after this listener is
    // added. During the first click the second listener is removed but still runs; by the second
    // click it is gone, so the count stays at 1.
    button->onClick.addListener([&] { button->onClick.removeListener(idSecond); });
    idSecond = button->onClick.addListener([&] { ++second; });
    button->click();
    button->click();
    EXPECT_EQ(second, 1);
}

TEST(UiInputField, IntegerModeTakesDigitsAndOneLeadingMinus) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // Characters that do not fit are dropped one by one and the rest is kept, not parsed: "1.5e3"
    // becomes "153" and "4-2" becomes "42". Digits from other scripts are dropped as well.
    const Case cases[] = {
        {"123", "123"}, {"-42", "-42"}, {"4-2", "42"}, {"--5", "-5"}, {"1.5e3", "153"},
        {"abc", ""},    {" 7 ", "7"},   {"١٢", ""},   {"+3", "3"},
    };
    Scene scene;
    for (const auto& c : cases) {
        auto* f = scene.createObject("Input")->addComponent<InputField>();
        f->contentType = InputField::ContentType::IntegerNumber;
        // type() reports true even when it keeps no character, as with "abc".
        EXPECT_TRUE(f->type(c.typed));
        EXPECT_EQ(f->text(), c.expected) << c.typed;
    }
}

TEST(UiInputField, EventsLimitBackspaceAndEndOfEdit) {
    Scene scene;
    GameObject* obj = scene.createObject("Input");
    InputField& f = *obj->addComponent<InputField>();
    f.characterLimit = 4;
    std::vector<std::string> changes, ends;
    f.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    f.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });
    f.type("Zoë!xy");  // one change per accepted character, the limit counts characters
    EXPECT_EQ(f.text(), "Zoë!");
    EXPECT_EQ(changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zoë!"}));
    // Backspace removes whole characters: the second one takes away "ë", which is two bytes in
    // UTF-8.
    f.type("\b\b");
    EXPECT_EQ(f.text(), "Zo");
    EXPECT_TRUE(ends.empty());
    // A newline is not added to the text; it ends the edit, which reports the final text and drops
    // the focus.
    f.type("\n");
    EXPECT_EQ(ends, (std::vector<std::string>{"Zo"}));
    EXPECT_FALSE(f.isFocused());

    f.setText("12345");
    EXPECT_EQ(f.text(), "1234") << "code-set text obeys the limit too";
    f.contentType = InputField::ContentType::IntegerNumber;
    // The content type filters text set from code too, so the "x" is lost.
    f.setText("x9");
    EXPECT_EQ(f.text(), "9");

    obj->setActive(false);
    EXPECT_FALSE(f.type("1")) << "a hidden field takes no typing";
    EXPECT_EQ(f.text(), "9");
}

TEST(UiSlider, ValueAboveMaximumIsKeptAndShowsFull) {
    Slider s;
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    // The value lies above the default maximum. It is stored as given, and only normalizedValue()
    // is held within 0 to 1.
    s.setValue(2.5f);
    EXPECT_FLOAT_EQ(s.value(), 2.5f);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);
    s.setValue(2.5f);
    EXPECT_EQ(seen.size(), 1u) << "an unchanged value tells nobody";
    s.minValue = 0;
    s.maxValue = 100;
    s.setValue(25);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.25f);
    s.setValue(-10);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.0f);
    // With both ends at 5 the span is zero, and a value at the maximum shows as full.
    s.maxValue = s.minValue = 5;
    s.setValue(5);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f) << "an empty range does not divide by zero";
}

TEST(UiToggle, ChangesTellListenersOnce) {
    Toggle t;
    std::vector<bool> seen;
    t.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    t.setIsOn(true);
    t.setIsOn(true);
    // The silent call must still change the state. Otherwise the next setIsOn(true) would be no
    // change and the list would hold one entry instead of two.
    t.setIsOnWithoutNotify(false);
    t.setIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(UiScrollRect, FindsItsContentAndACloneFindsItsOwn) {
    Scene scene;
    GameObject* list = scene.createObject("ScrollRect");
    GameObject* content = scene.createObject("Content", scene.createObject("Viewport", list));
    scene.createObject("Row", content);
    auto* sr = list->addComponent<ScrollRect>();
    EXPECT_EQ(sr->content(), content);
    // The clone must look up the path below itself. A copied pointer would leave it scrolling the
    // content of the first list.
    GameObject* copy = instantiate(*list, nullptr);
    EXPECT_EQ(copy->getComponent<ScrollRect>()->content(), copy->findChild("Viewport/Content"));
    sr->setVerticalNormalizedPosition(3);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1.0f);
    sr->contentPath = "Nope";
    // With the content cleared and a path that leads nowhere, content() gives null and logs the
    // path it tried.
    sr->setContent(nullptr);
    EXPECT_EQ(sr->content(), nullptr);
    EXPECT_TRUE(Log::contains("has no content at 'Nope'"));
}
