#pragma once
// The script's commands in one table: each verb's name, its arguments as the
// help writes them, its help text and the code that runs it. The parser
// checks each line against it; --script-help and the README list it.
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

struct ScriptCommand;
struct ScriptContext;

// What a command's code tells the interpreter after its turn in a frame.
enum class Step {
    Next,       // done; the next command may run in this frame
    NextFrame,  // done; what it did to the input needs a frame before the next command
    Again,      // not done; it runs again next frame
    Stop,       // the run ends (a failure was recorded, or the script quits)
};

struct ScriptVerb {
    std::string_view name;
    // The arguments as the help writes them, which is also what the parser
    // checks: a word in capitals is required, in brackets optional; a
    // lower-case word in brackets is the one word allowed there; X Y X1 Y1 X2
    // Y2 N SECONDS MAXMOVES are numbers; TEXT is the rest of the line.
    std::string_view args;
    std::string_view help;
    bool finger;  // a tap or a drag: what `dismiss` names is tapped away before it
    Step (*run)(ScriptContext&, const ScriptCommand&);
};

std::span<const ScriptVerb> scriptVerbs();
const ScriptVerb* findScriptVerb(std::string_view name);
// A line a verb, "name ARGS" padded to one column, then its help.
std::string scriptHelpText();

}  // namespace vantorel
