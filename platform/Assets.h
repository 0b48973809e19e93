#pragma once
// Content under assets/: scene files, level texts, clip tables. The folder is
// VANTOREL_ASSETS_DIR when set, else an installed game's share/vantorel beside
// its bin/, else the source tree's assets/ (a run from the build tree).
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

class Assets {
public:
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& dir);
    // Resource path as the game names it ("Levels/1"); tries the exact name,
    // then with ".txt" and ".json". Paths leaving the assets folder are refused.
    static std::optional<std::filesystem::path> resolve(const std::string& resourcePath);
    static std::optional<std::string> readText(const std::string& resourcePath);
};

}  // namespace plat
