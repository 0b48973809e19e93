/*
 * Remembers which variables this process added to its own environment, in one list behind a mutex,
 * so that the environment built for a child can leave them out.
 */
#include "platform/Environment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern char** environ;

namespace plat::Environment {

namespace {
std::mutex g_mutex;
std::vector<std::string>& ours() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

bool setDefault(const std::string& name, const std::string& value) {
    std::lock_guard lock(g_mutex);
    // The final 0 forbids overwriting, and the name is recorded only after setenv succeeds, so a
    // variable the user set never enters the list.
    if (std::getenv(name.c_str()) || ::setenv(name.c_str(), value.c_str(), 0) != 0) return false;
    ours().push_back(name);
    return true;
}

bool setHere(const std::string& name) {
    std::lock_guard lock(g_mutex);
    return std::find(ours().begin(), ours().end(), name) != ours().end();
}

std::vector<char*> forChildren() {
    std::lock_guard lock(g_mutex);
    std::vector<char*> env;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        const std::string name(*e, eq ? static_cast<std::size_t>(eq - *e) : std::strlen(*e));
        // The pointers are environ's own strings, not copies, so use the result before the
        // environment changes again.
        if (std::find(ours().begin(), ours().end(), name) == ours().end()) env.push_back(*e);
    }
    env.push_back(nullptr);
    return env;
}

}  // namespace plat::Environment
