#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class FileLock;
}

namespace vantorel {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;      // quit after this many game seconds
    std::optional<uint64_t> seed;       // fixes the random generator
    std::string dataDir;                // save folder; VANTOREL_DATA_DIR when empty
    std::string configDir;              // settings folder; VANTOREL_CONFIG_DIR when empty
    std::string screenshot;             // window only: PNG written before quitting
    std::string script;                 // scripted input file
    bool scriptHelp = false;            // list the script's commands
    std::string frameTimeLog;           // window only: CPU time of each frame
    bool traceStart = false;            // print the start-up steps' times (plat::StartTrace)
    std::string error;                  // set when the command line is wrong
};

Options parseOptions(const std::vector<std::string>& args);
std::string usageText();
// The one generator: fixed by --seed, else seeded from the system's entropy.
void seedRandom(const Options& o);
// One running game to a data folder: false, with the player's message, when
// another running game holds its lock. A folder where no lock can be made
// (missing, not writable) is not refused: its saves fail, and say so.
bool claimDataFolder(const std::filesystem::path& dir, std::optional<plat::FileLock>& lock, std::string* message);
inline constexpr int kDataFolderInUse = 5;
class GameHost;
class ScriptedInput;
// --script and --script-help, handed in by the executable: the script runner
// and its drivers are no part of the game's libraries. Without it both
// options say this build has no scripts.
struct ScriptSupport {
    // A runner for the file, or null with the reason in `error`.
    std::function<std::unique_ptr<ScriptedInput>(const std::string& file, std::string& error)> load;
    std::function<std::string()> help;  // the commands, one a line
};
// Runs the game in a window; returns 3 when no window could be opened. The
// start scene may still be loading when it is called: `ready` waits for it
// and says whether it loaded, and is asked once the window is open.
using WindowRunner = std::function<int(const Options&, GameHost&, const std::function<bool()>& ready)>;
// Tells the player, in a window, why the game does not start.
using StartErrorWindow = std::function<void(const std::string&)>;
int runApp(int argc, char** argv, const WindowRunner& windowRunner = {}, const StartErrorWindow& startError = {},
           const ScriptSupport& scripts = {}, const std::function<void()>& startWindowSystem = {});

}  // namespace vantorel
