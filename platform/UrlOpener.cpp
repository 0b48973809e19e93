/*
 * Checks links and hands accepted ones to the installed opener. open() does the checking, logging
 * and recording for every kind of opener, and a subclass supplies only launch(). The system opener
 * starts xdg-open without waiting for it and collects finished runs at the next launch and on
 * destruction.
 */
#include "platform/UrlOpener.h"

#include <cctype>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/Environment.h"
#include "platform/Log.h"

namespace plat {
namespace {

// Returned by reference so that install() can replace the pointer itself.
std::shared_ptr<UrlOpener>& currentOpener() {
    static std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    return opener;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Links are logged without their query: a mail body or a code may sit there.
std::string shown(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

bool UrlOpener::isAllowed(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    if (startsWithNoCase(url, "mailto:")) return url.size() > 7;
    for (const char* scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) {
            const std::size_t host = std::strlen(scheme);
            return url.size() > host && url[host] != '/';
        }
    }
    return false;
}

bool UrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) {
        Log::warning("Refused to open link " + shown(url) + ": only http, https and mailto links are opened");
        return false;
    }
    // A failed launch leaves lastUrl() and opened() as they were.
    if (!launch(url)) return false;
    last_ = url;
    opened_.push_back(url);
    return true;
}

// The reference is good only until the next install(), which may destroy the opener behind it.
UrlOpener& UrlOpener::current() { return *currentOpener(); }

void UrlOpener::install(std::shared_ptr<UrlOpener> opener) {
    currentOpener() = opener ? std::move(opener) : std::make_shared<RecordingUrlOpener>();
}

SystemUrlOpener::~SystemUrlOpener() { reap(); }

bool SystemUrlOpener::launch(const std::string& url) {
    reap();
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    std::vector<char*> env = Environment::forChildren();
    // The error comes back as the return value, not through errno. A 0 says that xdg-open was
    // started, not that the link was opened.
    int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, env.data());
    if (rc != 0) {
        Log::error("Cannot open link " + shown(url) + ": xdg-open did not start (" + std::strerror(rc) + ")");
        return false;
    }
    children_.push_back(pid);
    return true;
}

// Collects finished xdg-open runs so they leave no zombies behind.
void SystemUrlOpener::reap() {
    // With WNOHANG, waitpid() gives 0 for a child still running, which stays listed. A finished
    // child gives its pid and an unknown one -1, and both are dropped.
    std::erase_if(children_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace plat
