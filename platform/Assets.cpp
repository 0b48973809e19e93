#include "platform/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace plat {

namespace {
std::filesystem::path& overrideRoot() {
    static std::filesystem::path p;
    return p;
}

// An installed game keeps its assets at a fixed place relative to its own
// executable (bin/ -> share/vantorel), wherever the tree was moved. Looked up once.
const std::filesystem::path& installedRoot() {
    static const std::filesystem::path p = [] {
#ifdef VANTOREL_INSTALLED_ASSETS
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return std::filesystem::path();
        auto dir = (exe.parent_path() / VANTOREL_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_regular_file(dir / "scenes" / "main.json", ec)) return dir;
#endif
        return std::filesystem::path();
    }();
    return p;
}
}  // namespace

std::filesystem::path Assets::root() {
    if (!overrideRoot().empty()) return overrideRoot();
    if (const char* env = std::getenv("VANTOREL_ASSETS_DIR"); env && *env) return env;
    if (!installedRoot().empty()) return installedRoot();
#ifdef VANTOREL_ASSETS_DIR
    return VANTOREL_ASSETS_DIR;
#else
    return "assets";
#endif
}

void Assets::setRoot(const std::filesystem::path& dir) { overrideRoot() = dir; }

std::optional<std::filesystem::path> Assets::resolve(const std::string& resourcePath) {
    std::filesystem::path rel(resourcePath);
    if (rel.is_absolute()) return std::nullopt;
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    std::filesystem::path base = root() / rel;
    // The suffix is appended, not swapped in: "a.b" is tried as "a.b", "a.b.txt" and "a.b.json",
    // and the first regular file wins.
    for (const char* ext : {"", ".txt", ".json"}) {
        std::filesystem::path p = base;
        if (*ext) p += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::readText(const std::string& resourcePath) {
    auto p = resolve(resourcePath);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    // Read straight into the string: the scene's files are read at every start.
    std::string text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*p, ec);
    if (!ec) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.peek() == std::char_traits<char>::eof()) return text;
        in.clear();
    }
    // A file whose size is not known ahead (or that grew) is read to its end.
    std::ostringstream rest;
    rest << in.rdbuf();
    return text + rest.str();
}

}  // namespace plat
