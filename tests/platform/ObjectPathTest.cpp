/*
 * Checks which object a path resolves to, given the object that asks. A fixture builds one small
 * scene with repeated names and a hidden canvas; the first test runs a table of paths against it,
 * the second asks from a tree kept outside it. findByPath is handed no scene, so a PathScene must
 * exist before the calls that look beyond the asker's own tree.
 */
#include <gtest/gtest.h>

#include "platform/ObjectPath.h"
#include "platform/Scene.h"

using namespace plat;

namespace {
// Two screens that both hold a "Text_Name", a hidden canvas beside them and an
// object name used twice, the hidden one first.
struct PathScene {
    // Members are initialised in declaration order, so the scene must come first and a parent
    // before its children.
    Scene scene;
    GameObject* global = scene.createObject("CanvasGlobal");
    GameObject* bank = scene.createObject("Panel_Bank", global);
    GameObject* bankName = scene.createObject("Text_Name", bank);
    GameObject* close = scene.createObject("Button_Close", bank);
    GameObject* tasks = scene.createObject("Panel_Tasks", global);
    GameObject* tasksName = scene.createObject("Text_Name", tasks);
    GameObject* scroll = scene.createObject("ScrollRect", tasks);
    GameObject* content = scene.createObject("Content", scroll);
    GameObject* other = scene.createObject("CanvasOther");
    GameObject* popup = scene.createObject("Popup", other);
    GameObject* hiddenTwin = scene.createObject("Twin", other);
    GameObject* shownTwin = scene.createObject("Twin", global);
    // Only the canvas is switched off; Popup and the first Twin are hidden through it.
    PathScene() { other->setActive(false); }
};
}  // namespace

TEST(ObjectPathTest, OneSearchOrderForEveryPath) {
    PathScene s;
    // From Content, Text_Name is matched at Panel_Tasks, the nearest ancestor with such a child,
    // so the bank's text of the same name is not taken. From Popup, the hidden Twin wins because
    // it shares that tree.
    struct Case {
        const char* why;
        GameObject* from;
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"empty names the asker", s.close, "", s.close},
        {"dot names the asker", s.close, ".", s.close},
        {"nearest tree first: the bank's own name text", s.close, "Text_Name", s.bankName},
        {"nearest tree first: the tasks' own name text", s.content, "Text_Name", s.tasksName},
        {"a child path under an ancestor", s.content, "Panel_Bank/Button_Close", s.close},
        {"an ancestor by its own name", s.content, "Panel_Tasks", s.tasks},
        {"a path starting at the top's own name", s.close, "CanvasGlobal/Panel_Tasks/ScrollRect", s.scroll},
        {"a path from another root, hidden", s.close, "CanvasOther/Popup", s.popup},
        {"a name anywhere, hidden", s.close, "Popup", s.popup},
        {"a name anywhere: the shown one wins", s.content, "Twin", s.shownTwin},
        {"a name under a hidden tree stays its own", s.popup, "Twin", s.hiddenTwin},
        {"nothing of that name", s.close, "Panel_Missing", nullptr},
        {"a path whose end is missing", s.close, "Panel_Bank/Missing", nullptr},
        {"a bare name is not searched as a path's end", s.close, "Missing/Text_Name", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(findByPath(c.from, c.path), c.expected) << c.why << ": " << c.path;
    // Popup exists in the scene, so the null comes from the missing asker alone.
    EXPECT_EQ(findByPath(nullptr, "Popup"), nullptr);
}

TEST(ObjectPathTest, ATreeNotYetInTheSceneFindsItsOwnObjectsAndTheScenes) {
    PathScene s;
    auto tree = GameObject::create("Panel_New");
    auto row = GameObject::create("Row");
    GameObject* rowRaw = row.get();
    tree->addChild(row);
    // The tree's top answers to its own name although no scene holds it.
    EXPECT_EQ(findByPath(rowRaw, "Panel_New"), tree.get());
    EXPECT_EQ(findByPath(rowRaw, "Panel_New/Row"), rowRaw);
    EXPECT_EQ(findByPath(rowRaw, "CanvasGlobal/Panel_Bank/Text_Name"), s.bankName) << "the current scene's roots";
}
