// The script runner: its lines checked against the verb table, the README's
// list of the verbs, and a short script played on a small scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "app/script/ScriptVerbs.h"
#include "drivers/Harness.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/InputField.h"
#include "tests/support/MenuReceiver.h"

namespace {

using vantorel::parseScript;

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ScriptParse, RejectsALineThatDoesNotFitItsVerbNamingTheLine) {
    struct Case {
        const char* line;
        const char* error;  // what the message says after "s.txt:2: "
    };
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"click", "'click' needs more arguments"},
        {"drag 1 2 3", "'drag' needs more arguments"},
        {"tap 10 x", "'x' is not a number"},
        {"wait-for Canvas/A soon", "'soon' is not a number"},
        {"work-moves 6 high", "'work-moves' takes 'low' there, not 'high'"},
        {"expect-targets gone", "'expect-targets' takes 'collected' there, not 'gone'"},
        {"expect-log", "'expect-log' needs more arguments"},
        {"expect-text-has Canvas/A", "'expect-text-has' needs more arguments"},
        {"quit now", "'quit' takes no more than 0 arguments"},
        {"key Escape F11", "'key' takes no more than 1 argument"},
    };
    for (const Case& c : cases) {
        // The bad line stands second, between two good ones, so the message must say "s.txt:2: ".
        // The good "wait 1" before it must not survive either: a script with an error yields no
        // commands at all.
        auto parsed = parseScript(std::string("wait 1\n") + c.line + "\nquit\n", "s.txt");
        EXPECT_EQ(parsed.error, std::string("s.txt:2: ") + c.error) << c.line;
        EXPECT_TRUE(parsed.commands.empty()) << c.line;
    }
}

TEST(ScriptParse, KeepsTheTextAfterThePathAndSkipsCommentsAndBlankLines) {
    auto parsed = parseScript("# a comment\n\n  type Canvas/Name  Ann  Lee \r\nexpect-text Canvas/Empty\nwork-moves 6 low\ndump\n", "s");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].line, 3);
    EXPECT_EQ(parsed.commands[0].verb->name, "type");
    EXPECT_EQ(parsed.commands[0].args, std::vector<std::string>{"Canvas/Name"});
    EXPECT_EQ(parsed.commands[0].rest, "Ann  Lee ");
    EXPECT_EQ(parsed.commands[1].rest, "") << "an empty text is one to expect";
    EXPECT_EQ(parsed.commands[2].args, (std::vector<std::string>{"6", "low"}));
    EXPECT_TRUE(parsed.commands[3].args.empty());
}

TEST(ScriptParse, EveryScriptTheTestsPlayParses) {
    const std::filesystem::path tests = VANTOREL_TESTS_DIR;
    int files = 0;
    for (const auto* dir : {"scenarios", "scripts"})
        for (const auto& e : std::filesystem::directory_iterator(tests / dir)) {
            if (e.path().extension() != ".txt") continue;
            ++files;
            EXPECT_EQ(parseScript(readFile(e.path()), e.path().filename().string()).error, "");
        }
    // Two folders without a .txt file would otherwise pass with nothing parsed.
    EXPECT_GT(files, 0);
}

TEST(ScriptVerbs, TheReadmeListsTheVerbsAsTheHelpDoes) {
    std::string block;
    std::istringstream help(vantorel::scriptHelpText());
    // Each help line is indented by four spaces, as it must stand in the README. The lines are
    // searched for as one block, so a changed order, a missing verb or a different indent fails
    // the test.
    for (std::string line; std::getline(help, line);) block += "    " + line + "\n";
    const std::string readme = readFile(std::filesystem::path(VANTOREL_TESTS_DIR) / ".." / "README.md");
    EXPECT_NE(readme.find(block), std::string::npos)
        << "README.md's list of script commands is not what `vantorel --script-help` prints; it should read:\n" << block;
}

// The small menu scene (tests/fixtures/scenes/menu.json), a frame stepped.
std::unique_ptr<plat::Harness> menu() {
    plat::ComponentRegistry::instance().add<plat::TestReceiver>("TestReceiver");
    // The log is shared by the whole process; clearing it keeps lines from an earlier test from
    // satisfying an expect-log in this one.
    plat::Log::clear();
    auto h = std::make_unique<plat::Harness>(std::string(VANTOREL_TESTS_DIR) + "/fixtures/scenes");
    h->load("menu.json");
    h->stepFrames(1);
    return h;
}

// Plays the script frame by frame as the game's host does; the error, or empty when it ran to its end.
std::string play(plat::Harness& h, const std::string& text) {
    // A script that does not load returns its error before any frame is stepped. Otherwise the
    // runner acts ahead of each frame, so that the step which follows handles its input.
    vantorel::ScriptRunner runner;
    if (!runner.loadText(text)) return runner.error();
    // The limit of 600 frames keeps a script that never finishes from hanging the test. A script
    // that fails must finish within it too, but only one that succeeds has to have asked the scene
    // to quit.
    for (int frame = 0; frame < 600 && !runner.finished(); ++frame) {
        runner.beforeFrame(h.scene());
        h.stepFrames(1);
    }
    EXPECT_TRUE(runner.finished());
    if (!runner.failed()) {
        EXPECT_TRUE(h.scene().quitRequested()) << "a finished script ends the run";
    }
    return runner.error();
}

TEST(ScriptOnMenu, TapsTypesAndChecksAsAFingerAndAnEyeWould) {
    auto h = menu();
    // The panel is opened, read and closed in turn. By the time click-if-shown runs, its button is
    // hidden along with the panel, and the script must carry on where a plain click would fail.
    // "pen" is matched inside "Opened", while expect-text wants the whole text.
    EXPECT_EQ(play(*h, "expect-hidden Canvas/Panel\n"
                   "click Canvas/Menu/Button_Open\n"
                   "expect-shown Canvas/Panel\n"
                   "expect-text Canvas/Panel/Text_Info Opened\n"
                   "expect-text-has Canvas/Panel/Text_Info pen\n"
                   "click Canvas/Panel/Button_Close\n"
                   "click-if-shown Canvas/Panel/Button_Close\n"
                   "type Canvas/Menu/Input_Name Ann Lee\n"
                   "wait 0.25\n"
                   "expect-log s: type\n"),
              "");
    EXPECT_EQ(h->object("Canvas/Menu/Input_Name").getComponent<plat::InputField>()->text(), "Ann Lee");
}

TEST(ScriptOnMenu, StopsAtTheFirstFailureWithItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"click Canvas/Menu/Button_Open\nclick Canvas/Menu/Button_Open\n", "cannot be tapped"},  // under the panel
        {"click Canvas/Menu/Button_Hidden\n", "cannot be tapped"},                               // under the cover
        {"wait 0.1\nclick Canvas/Nothing\n", "script:2: no active object at path 'Canvas/Nothing'"},
        {"expect-text Canvas/Menu/Text_Title Goodbye\n", "script:1: 'Canvas/Menu/Text_Title' reads 'Welcome', expected 'Goodbye'"},
        {"wait-for Canvas/Panel 0.2\n", "script:1: 'Canvas/Panel' was not shown in 0.2 s"},
        {"quit\nexpect-shown Canvas/Panel\n", ""},  // nothing runs after quit
    };
    // Each case gets a fresh scene, so a panel opened by one script cannot cover the buttons of
    // the next.
    for (const Case& c : cases) {
        const std::string error = play(*menu(), c.script);
        // An empty expectation means the script must succeed. It needs its own comparison, because
        // searching for an empty string would succeed in any error.
        if (std::string(c.error).empty()) EXPECT_EQ(error, "") << c.script;
        else EXPECT_NE(error.find(c.error), std::string::npos) << c.script << " gave: " << error;
    }
}

TEST(ScriptOnMenu, TapsAwayWhatItDismissesBeforeTheNextTap) {
    // The dismiss line taps nothing at first, since the panel is still hidden; it stays in force
    // for later taps. The second click closes the panel and then opens it again, so it is shown
    // once more. The tap at 5 700 names no object, yet it too closes the panel first, and nothing
    // reopens it.
    auto h = menu();
    // The panel covers the menu: the second tap on Open reaches it only once the panel is closed.
    EXPECT_EQ(play(*h, "dismiss Canvas/Panel/Button_Close\n"
                   "click Canvas/Menu/Button_Open\n"
                   "expect-shown Canvas/Panel\n"
                   "click Canvas/Menu/Button_Open\n"
                   "expect-shown Canvas/Panel\n"
                   "tap 5 700\n"
                   "expect-hidden Canvas/Panel\n"),
              "");
}

}  // namespace
