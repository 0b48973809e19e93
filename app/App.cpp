#include "app/App.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "app/GameHost.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vantorel {

namespace {
bool parseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= 0;
}
bool parseU64(const std::string& s, uint64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::string usageText() {
    return "Usage: vantorel [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window\n"
           "  --seconds N        run N game seconds, then quit cleanly\n"
           "  --seed N           fix the random generator\n"
           "  --data-dir DIR     save folder (also VANTOREL_DATA_DIR)\n"
           "  --config-dir DIR   settings folder (also VANTOREL_CONFIG_DIR)\n"
           "  --script FILE      play scripted input, one command a line\n"
           "  --screenshot FILE  write a PNG of the window before quitting\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) {
                o.error = a + " needs " + what;
                return {};
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--seconds") {
            double v;
            std::string s = value("a number of seconds");
            if (o.error.empty() && !parseDouble(s, v)) o.error = "--seconds needs a number of seconds, not '" + s + "'";
            else o.seconds = v;
        } else if (a == "--seed") {
            uint64_t v;
            std::string s = value("a whole number");
            if (o.error.empty() && !parseU64(s, v)) o.error = "--seed needs a whole number, not '" + s + "'";
            else o.seed = v;
        } else if (a == "--data-dir") o.dataDir = value("a folder");
        else if (a == "--config-dir") o.configDir = value("a folder");
        else if (a == "--script") o.script = value("a file");
        else if (a == "--screenshot") o.screenshot = value("a file");
        else o.error = "unknown option '" + a + "'";
        if (!o.error.empty()) break;
    }
    return o;
}

int runApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o = parseOptions(args);
    if (!o.error.empty()) {
        std::fprintf(stderr, "vantorel: %s\n%s", o.error.c_str(), usageText().c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (o.seed) plat::Random::global().seed(*o.seed);
    if (!o.headless) {
        // The window front end is not part of this build yet.
        plat::Log::info("No window in this build; running headless");
    }
    GameHost host;
    if (!host.boot()) return 1;
    int rc = host.runHeadless(o.seconds ? *o.seconds : -1.0);
    plat::Log::info("Vantorel stopped");
    return rc;
}

}  // namespace vantorel
