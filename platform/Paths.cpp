/*
 * Works out the data and config folders afresh on each call, so a setter or a changed environment
 * variable takes effect at once. Both go through resolve(), which only names a folder; ensureDir()
 * is what creates it.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/Log.h"

namespace plat {
namespace {

std::filesystem::path& dataOverride() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& configOverride() {
    static std::filesystem::path p;
    return p;
}

// Unset and empty variables both come back as an empty string, so callers need a single test.
std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path homeDir() {
    std::string home = envValue("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    // No home at all (a bare service account): stay inside the working folder.
    Log::warning("No home folder found; keeping game files in the working folder");
    return std::filesystem::current_path();
}

std::filesystem::path resolve(const std::filesystem::path& override, const char* gameVar, const char* xdgVar,
                              const char* homeRelative) {
    if (!override.empty()) return override;
    // The game's own variable names the final folder: /srv/g stays /srv/g, while the same value in
    // the XDG variable gives /srv/g/vantorel.
    if (std::string v = envValue(gameVar); !v.empty()) return v;
    // XDG asks to ignore relative paths in these variables.
    if (std::filesystem::path xdg = envValue(xdgVar); !xdg.empty() && xdg.is_absolute()) return xdg / "vantorel";
    return homeDir() / homeRelative / "vantorel";
}

}  // namespace

std::filesystem::path Paths::dataDir() {
    return resolve(dataOverride(), "VANTOREL_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::configDir() {
    return resolve(configOverride(), "VANTOREL_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

void Paths::setDataDir(const std::filesystem::path& dir) { dataOverride() = dir; }
void Paths::setConfigDir(const std::filesystem::path& dir) { configOverride() = dir; }

bool Paths::ensureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories() also returns false for a folder that already exists, so its result is
    // ignored and the error code and the path itself decide.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::error("Cannot create folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

}  // namespace plat
