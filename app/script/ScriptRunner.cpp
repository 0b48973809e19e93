/*
 * Plays a parsed script against the running scene, with beforeFrame as the interpreter: it runs
 * the command at next_ and lets the returned Step decide whether to go on, wait a frame or end.
 * Progress inside a longer command lives in x_, and is reset when the command completes. Before a
 * finger command starts, a tap on a shown `dismiss` object may be inserted ahead of it.
 */
#include "app/script/ScriptRunner.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "app/script/ScriptVerbs.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace vantorel {

bool ScriptRunner::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        x_.error = "script " + path + ": cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return loadText(ss.str(), path);
}

bool ScriptRunner::loadText(const std::string& text, const std::string& name) {
    x_.name = name;
    ParsedScript parsed = parseScript(text, name);
    x_.error = parsed.error;
    commands_ = std::move(parsed.commands);
    return x_.error.empty();
}

bool ScriptRunner::takeScreenshotRequest(std::string& path) {
    if (x_.screenshot.empty()) return false;
    path = std::move(x_.screenshot);
    // A moved-from string has no promised content; clearing it makes sure one request is taken
    // once.
    x_.screenshot.clear();
    return true;
}

void ScriptRunner::tapAwayWhatIsShown(plat::Scene& scene) {
    // What a player taps away whenever it comes up (a reward, the hero's
    // word) goes before the next thing the finger does.
    const ScriptCommand& c = commands_[next_];
    // Inserting during a stroke would hand its progress to the tap, hence the phase test. The
    // dismissing test keeps an inserted tap from putting another in front of itself.
    if (x_.phase != 0 || !c.verb->finger || c.dismissing) return;
    for (const std::string& path : x_.dismiss)
        if (plat::GameObject* g = scene.find(path); g && g->activeInHierarchy()) {
            ScriptCommand tapAway{c.line, findScriptVerb("click"), {path}, {}};
            tapAway.dismissing = true;
            // May reallocate commands_ and leave c dangling, so nothing reads c afterwards. One
            // tap goes in per turn; the waiting command is checked again once that tap is done.
            commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(next_), tapAway);
            return;
        }
}

void ScriptRunner::beforeFrame(plat::Scene& scene) {
    if (finished_) {
        if (!scene.quitRequested()) scene.quit();  // a failed or finished script ends the run
        return;
    }
    x_.scene = &scene;
    // Several instant commands may run in one frame; pointer commands take frames.
    for (int guard = 0; guard < 64; ++guard) {
        if (next_ >= commands_.size()) {
            finished_ = true;
            scene.quit();
            return;
        }
        tapAwayWhatIsShown(scene);
        const ScriptCommand& c = commands_[next_];
        // A command may return Again with phase still 0, so the line number is what keeps it from
        // being logged every frame.
        if (x_.phase == 0 && loggedLine_ != c.line) {
            loggedLine_ = c.line;
            plat::Log::info("script line " + std::to_string(c.line) + " at " + plat::numberText(plat::Time::time) +
                            " s: " + std::string(c.verb->name));
        }
        const Step step = c.verb->run(x_, c);
        if (step == Step::Again) return;
        if (step == Step::Stop) {
            finished_ = true;
            // After a failure the quit comes from the finished_ branch at the next call, one frame
            // later.
            if (!failed()) scene.quit();
            return;
        }
        ++next_;
        // Handlers take phase 0 to mean a fresh start, as workPlay does, so leftovers must not
        // reach the next command.
        x_.phase = 0;
        x_.count = 0;
        if (step == Step::NextFrame) return;
    }
}

ScriptSupport scriptSupport() {
    ScriptSupport s;
    s.load = [](const std::string& file, std::string& error) -> std::unique_ptr<ScriptedInput> {
        auto runner = std::make_unique<ScriptRunner>();
        if (runner->loadFile(file)) return runner;
        error = runner->error();
        return nullptr;
    };
    s.help = [] {
        return "Script commands (--script FILE), one a line; blank lines and lines starting with # are skipped:\n" +
               scriptHelpText();
    };
    return s;
}

}  // namespace vantorel
