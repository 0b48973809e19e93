#pragma once
// Where the game keeps its files: the data folder (save files) and the config
// folder (settings). Explicit setters (the command line) win over the
// VANTOREL_DATA_DIR / VANTOREL_CONFIG_DIR variables, which win over the XDG
// folders.
#include <filesystem>

namespace plat {

class Paths {
public:
    // $XDG_DATA_HOME/vantorel, else ~/.local/share/vantorel.
    static std::filesystem::path dataDir();
    // $XDG_CONFIG_HOME/vantorel, else ~/.config/vantorel.
    static std::filesystem::path configDir();

    // An empty path drops the override.
    static void setDataDir(const std::filesystem::path& dir);
    static void setConfigDir(const std::filesystem::path& dir);

    // Creates the folder and its parents; logs and returns false on failure.
    static bool ensureDir(const std::filesystem::path& dir);
};

}  // namespace plat
