/*
 * Turns the command line into Options and runs the game from start to exit code. runApp settles
 * the folders first, then claims the data folder, installs the settings, network and ad services,
 * and only then creates the GameHost. With a window runner the start scene loads on a second
 * thread while the window opens; otherwise it loads in place and the headless loop runs. Settings
 * are saved after the run, and a failed script decides the exit code last.
 */
#include "app/App.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/GameHost.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/SpriteArt.h"
#include "platform/StandInAdNetwork.h"
#include "platform/Random.h"
#include "platform/StartTrace.h"
#include "platform/ThreadHeap.h"
#include "platform/ui/Font.h"

namespace vantorel {

namespace {
// The text must be used up to its end and be at least 0: "2.5" passes, "2.5s" stops at the s, and
// "-1" fails the last test. `out` is written even on failure, so callers go by the result.
bool parseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= 0;
}
// from_chars takes no leading blank or sign, so " 7", "+7" and "-7" all fail. "12x" fails because
// the reading stops before the x, and a number beyond 64 bits sets an error code.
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
           "  --script-help      list the script's commands\n"
           "  --screenshot FILE  write a PNG of the window before quitting\n"
           "  --frame-times FILE write each frame's CPU time (ms) to FILE\n"
           "  --trace-start      print when each start-up step ends (ms since launch)\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value, so the loop does not read it again as an option. When the line
        // ends first, it sets `o.error` and returns an empty string.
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
            double v = 0;
            std::string s = value("a number of seconds");
            // Testing the error first keeps the message for a missing value from being replaced by
            // the one for a bad number.
            if (o.error.empty() && !parseDouble(s, v)) o.error = "--seconds needs a number of seconds, not '" + s + "'";
            else o.seconds = v;
        } else if (a == "--seed") {
            uint64_t v = 0;
            std::string s = value("a whole number");
            if (o.error.empty() && !parseU64(s, v)) o.error = "--seed needs a whole number, not '" + s + "'";
            else o.seed = v;
        } else if (a == "--data-dir") o.dataDir = value("a folder");
        else if (a == "--config-dir") o.configDir = value("a folder");
        else if (a == "--script") o.script = value("a file");
        else if (a == "--script-help") o.scriptHelp = true;
        else if (a == "--screenshot") o.screenshot = value("a file");
        else if (a == "--frame-times") o.frameTimeLog = value("a file");
        else if (a == "--trace-start") o.traceStart = true;
        else o.error = "unknown option '" + a + "'";
        // The first error ends the reading, so a later word cannot overwrite its message.
        if (!o.error.empty()) break;
    }
    return o;
}

bool claimDataFolder(const std::filesystem::path& dir, std::optional<plat::FileLock>& lock, std::string* message) {
    std::string why;
    bool held = false;
    // `held` tells a lock that another game owns from one that could not be made; only the first
    // refuses the start.
    lock = plat::FileLock::take(dir / ".vantorel.lock", &why, &held);
    if (lock) return true;
    if (!held) {
        plat::Log::warning("The data folder cannot be locked (" + why + "); playing on");
        return true;
    }
    plat::Log::error("Data folder lock: " + why);
    if (message)
        *message = "The save folder " + dir.string() +
                   " is in use by another running game. Close that one first, so that neither writes over the other.";
    return false;
}

void seedRandom(const Options& o) {
    // Tests whether a seed was given, not its value, so --seed 0 also fixes the generator.
    if (o.seed) plat::Random::global().seed(*o.seed);
    else plat::Random::global().seedFromEntropy();
}

// Exit codes made here: 1 when the start scene fails to load, 2 for a command line or script that
// cannot be used, 3 for no window, 4 for a script that failed while playing, and kDataFolderInUse.
// Other codes of the window runner pass through.
int runApp(int argc, char** argv, const WindowRunner& windowRunner, const StartErrorWindow& startError,
           const ScriptSupport& scripts, const std::function<void()>& startWindowSystem) {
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
    if ((o.scriptHelp || !o.script.empty()) && !scripts.load) {
        std::fprintf(stderr, "vantorel: this build plays no scripts\n");
        return 2;
    }
    if (o.scriptHelp) {
        std::fputs(scripts.help().c_str(), stdout);
        return 0;
    }
    plat::StartTrace::enable(o.traceStart);
    plat::StartTrace::mark("options read");
    // Before any thread of the game starts (the scene's loading, the writer, the network).
    if (!o.headless && windowRunner && startWindowSystem) startWindowSystem();
    seedRandom(o);
    plat::Log::info("Assets from " + plat::Assets::root().string());
    // --data-dir moves the whole run (saves and settings) unless --config-dir says otherwise.
    if (!o.dataDir.empty()) plat::Paths::setDataDir(o.dataDir);
    // With --data-dir A alone, saves and settings both go to A; adding --config-dir B sends the
    // settings to B.
    if (!o.configDir.empty()) plat::Paths::setConfigDir(o.configDir);
    else if (!o.dataDir.empty()) plat::Paths::setConfigDir(o.dataDir);
    plat::Paths::ensureDir(plat::Paths::dataDir());
    plat::Paths::ensureDir(plat::Paths::configDir());
    // Held until the process ends; the system frees it even when the game is killed.
    std::string inUse;
    // Declared before `host`, so it is destroyed after it: the host's destructor flushes pending
    // saves while this game still holds the lock.
    std::optional<plat::FileLock> dataLock;
    if (!claimDataFolder(plat::Paths::dataDir(), dataLock, &inUse)) {
        plat::Log::error(inUse);
        std::fprintf(stderr, "vantorel: %s\n", inUse.c_str());
        if (!o.headless && startError) startError(inUse);
        return kDataFolderInUse;
    }
    plat::SettingsStore::install(std::make_shared<plat::FileSettingsStore>());
    plat::HttpClient::install(std::make_shared<plat::CurlHttpClient>());
    // The window has no ad service behind it: its rewarded ads are stand-in
    // adverts that pay only when watched to the end. Headless runs keep the
    // scripted network.
    if (!o.headless && windowRunner) plat::AdNetwork::install(std::make_shared<plat::StandInAdNetwork>());
    GameHost host;
    if (!o.script.empty()) {
        std::string why;
        auto runner = scripts.load(o.script, why);
        if (!runner) {
            std::fprintf(stderr, "vantorel: %s\n", why.c_str());
            return 2;
        }
        host.setScript(std::move(runner));
    }
    plat::StartTrace::mark("settings and services");
    int rc = 0;
    bool windowed = !o.headless;
    if (windowed && windowRunner) {
        // The start scene loads while the window opens; neither needs the other.
        std::future<bool> booting = std::async(std::launch::async, [&host] {
            // The start scene's tree and the city's data (some 7 MB).
            plat::growThreadHeap(8u << 20);
            // Until `ready` has returned, this thread is building the host's scene, so the window
            // runner must not step or read it.
            const bool ok = host.boot();
            plat::StartTrace::mark("scene loaded");
            // What the first frame's UI reads, read here instead of on that frame.
            plat::SpriteArt::library();
            plat::Font::ui();
            plat::StartTrace::mark("sprite art and letters");
            return ok;
        });
        bool booted = true;
        // get() empties the future, so `ready` may be called only once. It also passes on an
        // exception thrown while loading.
        rc = windowRunner(o, host, [&] { return booted = booting.get(); });
        // Still valid only if `ready` was never called. `booted` is then still true, and the
        // runner's own code decides the result.
        if (booting.valid()) booting.wait();  // no window: the loading still ends before the host goes
        if (!booted) return 1;
        if (rc == 3) {
            std::fprintf(stderr, "vantorel: no window could be opened; use --headless\n");
            return rc;
        }
    } else {
        if (!host.boot()) return 1;
        plat::StartTrace::mark("scene loaded");
        if (windowed) plat::Log::info("This build has no window; running headless");
        windowed = false;
    }
    // Also reached when a window was wanted but no runner was given. A negative time means no
    // limit, while --seconds 0 ends the run before its first frame.
    if (!windowed) rc = host.runHeadless(o.seconds ? *o.seconds : -1.0);
    plat::SettingsStore::current().save();
    plat::Log::info("Vantorel stopped");
    if (host.script() && host.script()->failed()) {
        std::fprintf(stderr, "vantorel: %s\n", host.script()->error().c_str());
        return 4;
    }
    return rc;
}

}  // namespace vantorel
