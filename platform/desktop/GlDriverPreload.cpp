#include "platform/desktop/GlDriverPreload.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Environment.h"
#include "platform/StartTrace.h"

namespace plat::desktop {

namespace {

std::mutex g_mutex;
std::thread g_loader;

// Joined when the game ends before any window asked for it.
struct JoinAtExit {
    ~JoinAtExit() { finishGlDriverPreload(); }
} g_joinAtExit;

// The folder of Mesa's drivers: LIBGL_DRIVERS_PATH's first, else "dri" beside
// Mesa's GLX library.
std::string driverDir(const char* driversPath, const std::string& mesaDir) {
    std::string dir;
    if (driversPath && *driversPath) {
        dir = driversPath;
        dir = dir.substr(0, dir.find(':'));
    } else if (!mesaDir.empty()) {
        dir = mesaDir + "/dri";
    }
    return dir;
}

void load() {
    // What SDL opens for the window's context, with the same flags as their
    // own loaders use, so that no later open has to bind anything left
    // unbound. The handles stay open for the whole run.
    void* mesa = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL) ? dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL) : nullptr;
    char origin[PATH_MAX] = {};
    // Without Mesa the driver is the vendor library's own business.
    if (mesa && dlinfo(mesa, RTLD_DI_ORIGIN, origin) == 0) {
        // Mesa's drivers are one file under several names; the software one
        // is there whatever the hardware.
        const std::string dir = driverDir(std::getenv("LIBGL_DRIVERS_PATH"), origin);
        if (!dir.empty()) (void)dlopen((dir + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
    StartTrace::mark("GL driver loaded");
}

}  // namespace

void chooseDriverOptions() {
    if (Environment::setDefault("allow_rgb10_configs", "false")) Environment::setDefault("MESA_DEBUG", "silent");
}

std::string driverOptionsNote() {
    if (!Environment::setHere("allow_rgb10_configs")) return "";
    return std::string("The window asks Mesa for 8-bit colour configs only (allow_rgb10_configs=false") +
           (Environment::setHere("MESA_DEBUG") ? ", MESA_DEBUG=silent)" : ")");
}

void preloadGlDriver() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    std::lock_guard lock(g_mutex);
    if (!g_loader.joinable()) g_loader = std::thread(load);
}

void finishGlDriverPreload() {
    std::lock_guard lock(g_mutex);
    if (g_loader.joinable()) g_loader.join();
}

}  // namespace plat::desktop
