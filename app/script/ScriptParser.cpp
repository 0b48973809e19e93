/*
 * Splits script text into lines, looks up each line's first word in the verb table and checks the
 * rest against that verb's argument string. The same check fills args and rest, so a handler finds
 * its required arguments present and its numeric ones numeric. The first line that does not fit
 * ends the pass and drops the commands parsed before it.
 */
#include "app/script/ScriptParser.h"

#include <cstdlib>
#include <sstream>

#include "app/script/ScriptVerbs.h"

namespace vantorel {

namespace {
std::vector<std::string> words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool isNumber(const std::string& s) {
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // The whole word must be consumed: "1.5" and "-3" pass, "12px" stops at 'p' and fails. The
    // empty test is needed because strtod also stops at the terminator of "".
    return !s.empty() && end && *end == '\0';
}

// Everything after the first `n` words of a line.
std::string after(std::string_view line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string_view::npos) return {};
    }
    // Inner spacing survives, unlike in words(): for "type A/B two  words" with n = 2 this gives
    // "two  words", both spaces kept.
    std::size_t start = line.find_first_not_of(" \t", pos);
    return start == std::string_view::npos ? std::string() : std::string(line.substr(start));
}

// One argument of a verb, read from the table's way of writing it.
struct ArgSpec {
    std::string word;  // as written, brackets removed
    bool optional = false;
    bool text = false;     // the rest of the line
    bool number = false;
    bool literal = false;  // the one word allowed there
};

std::vector<ArgSpec> specOf(const ScriptVerb& v) {
    std::vector<ArgSpec> out;
    for (std::string w : words(v.args)) {
        ArgSpec a;
        if (w.size() > 2 && w.front() == '[' && w.back() == ']') {
            a.optional = true;
            w = w.substr(1, w.size() - 2);
        }
        a.word = w;
        a.text = w == "TEXT";
        a.number = w == "X" || w == "Y" || w == "X1" || w == "Y1" || w == "X2" || w == "Y2" || w == "N" ||
                   w == "SECONDS" || w == "MAXMOVES";
        // A lower-case letter marks a literal, so "[low]" becomes an optional argument that must
        // be exactly "low".
        a.literal = w.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
        out.push_back(a);
    }
    return out;
}

// Why the line does not fit the verb's arguments, or empty; fills the command's args and rest.
std::string check(const ScriptVerb& v, std::string_view line, const std::vector<std::string>& w, ScriptCommand& c) {
    const auto spec = specOf(v);
    std::size_t i = 0;
    for (; i < spec.size(); ++i) {
        const ArgSpec& a = spec[i];
        if (a.text) {
            // Word 0 is the verb, so argument i is word i + 1, and i + 1 words come before the
            // text.
            c.rest = after(line, i + 1);
            if (c.rest.empty() && !a.optional) return "'" + std::string(v.name) + "' needs more arguments";
            return {};
        }
        if (i + 1 >= w.size()) {
            // The first optional argument that is absent ends the check, so optional arguments
            // must come last in the table.
            if (a.optional) return {};
            return "'" + std::string(v.name) + "' needs more arguments";
        }
        const std::string& arg = w[i + 1];
        if (a.number && !isNumber(arg)) return "'" + arg + "' is not a number";
        if (a.literal && arg != a.word)
            return "'" + std::string(v.name) + "' takes '" + a.word + "' there, not '" + arg + "'";
        c.args.push_back(arg);
    }
    // Reached only by verbs without TEXT. "tap 5 6 7" ends with i = 2 and four words; 3 < 4, so
    // the 7 is refused.
    if (i + 1 < w.size()) return "'" + std::string(v.name) + "' takes no more than " + std::to_string(i) + (i == 1 ? " argument" : " arguments");
    return {};
}
}  // namespace

ParsedScript parseScript(std::string_view text, const std::string& name) {
    ParsedScript out;
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and '#' lines are skipped, so messages give the line's place
        // in the file.
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        auto where = name + ":" + std::to_string(n) + ": ";
        const ScriptVerb* verb = findScriptVerb(w[0]);
        if (!verb) {
            out.error = where + "unknown command '" + w[0] + "'";
            break;
        }
        ScriptCommand c{n, verb, {}, {}};
        if (std::string why = check(*verb, line, w, c); !why.empty()) {
            out.error = where + why;
            break;
        }
        out.commands.push_back(std::move(c));
    }
    if (!out.error.empty()) out.commands.clear();
    return out;
}

}  // namespace vantorel
