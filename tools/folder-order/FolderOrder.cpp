// Checks that the game's folders include one another only downwards, in the
// order a text file lists (tools/folder-order/order.txt), and names every
// include that goes sideways or up, with its file and line. Folders that the
// order does not list (tests, bench, tools, build) are not read.
//   folder-order ROOT [ORDER_FILE]     exit 0 when all is in order, 1 otherwise
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One listed folder. The lower the level, the further down it lies; folders named on the same line
// of the order file share a level and may not include one another.
struct Folder {
    std::string path;  // relative to the root, '/' separated
    int level = 0;
};

std::optional<std::vector<Folder>> readOrder(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::vector<Folder> folders;
    std::string line;
    int level = 0;
    // Each line that still holds a word once its comment is cut makes one level, counted up from
    // the bottom. Blank and comment-only lines use up no level, so they can be added freely.
    while (std::getline(in, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        bool any = false;
        while (words >> word) {
            folders.push_back({word, level});
            any = true;
        }
        if (any) ++level;
    }
    return folders;
}

// The listed folder a path lies in: the longest listed prefix.
const Folder* folderOf(const std::vector<Folder>& folders, const std::string& path) {
    const Folder* best = nullptr;
    for (const Folder& f : folders) {
        // The '/' after the prefix must be there, so a listed "src/ui" takes "src/ui/a.h" but not
        // "src/uikit/a.h".
        const bool inside = path.size() > f.path.size() && path.compare(0, f.path.size(), f.path) == 0 &&
                            path[f.path.size()] == '/';
        // With both "src" and "src/ui" listed, "src/ui/a.h" belongs to "src/ui". On equal length
        // the earlier entry stays, so a folder listed twice keeps its first level.
        if (inside && (!best || f.path.size() > best->path.size())) best = &f;
    }
    return best;
}

bool isSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".cc";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: folder-order ROOT [ORDER_FILE]\n";
        // Status 2 means the check could not run; 1 is kept for includes that break the order.
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path orderFile = argc > 2 ? fs::path(argv[2]) : root / "tools/folder-order/order.txt";
    const auto folders = readOrder(orderFile);
    if (!folders || folders->empty()) {
        std::cerr << "folder-order: cannot read the order from " << orderFile << "\n";
        return 2;
    }
    // Only quoted includes at the start of a line match; those in angle brackets are passed over.
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> wrong;
    std::set<std::string> seen;
    std::size_t files = 0;
    for (const Folder& top : *folders) {
        const fs::path dir = root / top.path;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            // A folder listed inside another listed one is walked twice, so each file counts only
            // on its first visit.
            if (!seen.insert(rel).second) continue;
            const Folder* from = folderOf(*folders, rel);
            if (!from) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const Folder* to = folderOf(*folders, m[1].str());
                // The include is looked up as spelled, so a bare "Foo.h" lies in no listed folder
                // and is passed over. Comparing pointers works because both point into the same
                // unchanging vector. An equal level in a different folder is reported too.
                if (!to || to == from || to->level < from->level) continue;
                wrong[{from->path, to->path}].push_back(rel + ":" + std::to_string(n) + " includes " + m[1].str());
            }
        }
    }
    if (wrong.empty()) {
        std::cout << "folder-order: " << files << " files include only their own folder and those below it\n";
        return 0;
    }
    for (const auto& [edge, where] : wrong) {
        std::cout << edge.first << " may not include " << edge.second << " (" << where.size() << "):\n";
        for (const std::string& w : where) std::cout << "  " << w << "\n";
    }
    // This counts pairs of folders, not includes: three bad includes from one folder to another
    // make one direction.
    std::cout << "folder-order: " << wrong.size() << " wrong direction(s); the order is " << orderFile.string()
              << "\n";
    return 1;
}
