/*
 * Holds the one table that parsing, running and help all read, so a verb added here is known to
 * all three. The parser finds an entry by name and stores its address in the command; the runner
 * later calls the entry's run through that pointer.
 */
#include "app/script/ScriptVerbs.h"

#include <algorithm>
#include <array>

#include "app/script/VerbHandlers.h"

namespace vantorel {

namespace {
using namespace verbs;
// Names the bare true in the table; a false there means that `dismiss` objects are not tapped away
// first.
constexpr bool kFinger = true;

// Order here is the order of the help. Several verbs share a handler, and workPlay tells its verbs
// apart by name, while the runner looks up "click" by name for its inserted taps, so renaming an
// entry means changing those places too. A new capital word for a number must also be added to
// specOf; otherwise it is accepted as any word, and a handler's std::stoi may throw on it.
constexpr std::array kVerbs = {
    ScriptVerb{"click", "PATH",
               "tap the control where it is seen; fails when it is hidden, off the screen, scrolled out of its list or covered",
               kFinger, click},
    ScriptVerb{"click-if-shown", "PATH", "the same when the object is shown, else nothing", false, click},
    ScriptVerb{"dismiss", "PATH",
               "from here on, whenever PATH is shown before a tap or drag, tap it first (a reward, the hero's bubble)", false,
               dismiss},
    ScriptVerb{"type", "PATH [TEXT]", "tap an input field, then type TEXT where the tap put the focus", kFinger, click},
    ScriptVerb{"tap", "X Y", "press and release at a screen point (pixels, top-left origin)", kFinger, tapOrDrag},
    ScriptVerb{"tap-object", "PATH", "tap where the main camera sees a world object", kFinger, tapObject},
    ScriptVerb{"drag", "X1 Y1 X2 Y2", "press, move over ten frames and release", kFinger, tapOrDrag},
    ScriptVerb{"drag-to-see", "PATH", "drag the list PATH is in, a stroke at a time, until PATH is in view", kFinger,
               dragToSee},
    ScriptVerb{"key", "NAME", "a key pressed for one frame (Escape, F11, ...)", false, key},
    ScriptVerb{"wait", "SECONDS", "let game time pass", false, wait},
    ScriptVerb{"wait-for", "PATH SECONDS", "wait, up to SECONDS, until the object is shown", false, waitFor},
    ScriptVerb{"work-level", "N", "the level the next work days play, in place of the one their income picks", false,
               workLevel},
    ScriptVerb{"work-day", "MAXMOVES", "play the running work level by dragging the hinted items until it has paid",
               kFinger, workPlay},
    ScriptVerb{"work-moves", "N [low]",
               "make N hinted moves and let the board rest (with low, each the move whose line ends lowest)", kFinger,
               workPlay},
    ScriptVerb{"work-to-end", "MAXMOVES", "play until the level starts to close, won or lost", kFinger, workPlay},
    ScriptVerb{"expect-targets", "[collected]",
               "each live target's icon shows what is still to get (with collected, some target has gone down)", false,
               expectTargets},
    ScriptVerb{"check-layout", "",
               "the screen as shown passes the layout check (texts that fit and do not overprint, buttons in reach, lists "
               "in order)",
               false, checkLayout},
    ScriptVerb{"expect-text", "PATH [TEXT]", "the text at PATH reads TEXT (rich-text tags ignored)", false, expectText},
    ScriptVerb{"expect-text-has", "PATH TEXT", "the text at PATH holds TEXT", false, expectText},
    ScriptVerb{"expect-shown", "PATH", "the object is shown", false, expectShown},
    ScriptVerb{"expect-hidden", "PATH", "the object is not shown (or not there)", false, expectShown},
    ScriptVerb{"expect-log", "TEXT", "a log line contains TEXT", false, expectLog},
    ScriptVerb{"screenshot", "FILE", "write a picture of the window (window only)", false, screenshot},
    ScriptVerb{"dump", "[PATH]", "log the active objects (under PATH)", false, dump},
    ScriptVerb{"quit", "", "end the run", false, quit},
};
}  // namespace

// The table has static storage, so this view and the pointers from findScriptVerb stay valid for
// the whole run.
std::span<const ScriptVerb> scriptVerbs() { return kVerbs; }

const ScriptVerb* findScriptVerb(std::string_view name) {
    auto it = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const ScriptVerb& v) { return v.name == name; });
    // Names match exactly, case included; null is how the parser learns that a command is unknown.
    return it == kVerbs.end() ? nullptr : &*it;
}

std::string scriptHelpText() {
    std::size_t width = 0;
    // The 1 is the space between name and arguments. The widest entry is "expect-targets
    // [collected]", 14 + 1 + 11 = 26, so each help text starts after 28 characters.
    for (const ScriptVerb& v : kVerbs) width = std::max(width, v.name.size() + 1 + v.args.size());
    std::string out;
    for (const ScriptVerb& v : kVerbs) {
        std::string head(v.name);
        if (!v.args.empty()) head += " " + std::string(v.args);
        // No head is longer than width, so resize only pads and never cuts.
        head.resize(width + 2, ' ');
        out += head + std::string(v.help) + "\n";
    }
    return out;
}

}  // namespace vantorel
