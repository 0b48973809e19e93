#pragma once
// A script's text into commands, one a line, each checked against the verb
// table (app/script/ScriptVerbs.h): a known verb, its required arguments, its
// numbers and its fixed words. Blank lines and lines starting with '#' are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

struct ScriptVerb;

struct ScriptCommand {
    int line = 0;
    const ScriptVerb* verb = nullptr;
    std::vector<std::string> args;  // the words before a TEXT
    std::string rest;               // the TEXT: the line after those words
    bool dismissing = false;        // a tap put in to take something away
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "NAME:LINE: why" for the first line that does not parse; then no commands
};

ParsedScript parseScript(std::string_view text, const std::string& name);

}  // namespace vantorel
