/*
 * Hands control to vantorel::runApp, passing a window loop built on the desktop platform where
 * VANTOREL_HAS_DESKTOP is defined and empty callbacks otherwise.
 */
#include "app/App.h"
#include "app/GameHost.h"
#include "app/script/ScriptRunner.h"

#ifdef VANTOREL_HAS_DESKTOP
#include "platform/desktop/DesktopApp.h"

namespace {
int runWindow(const vantorel::Options& o, vantorel::GameHost& host, const std::function<bool()>& ready) {
    plat::desktop::DesktopConfig cfg;
    cfg.seconds = o.seconds ? *o.seconds : -1.0;
    cfg.screenshotPath = o.screenshot;
    cfg.frameTimeLog = o.frameTimeLog;
    plat::desktop::DesktopHooks hooks;
    // The scene pointer and the lambdas below borrow host, so it must outlive every use of these
    // hooks.
    hooks.scene = &host.scene();
    hooks.ready = ready;
    hooks.frame = [&host](float dt) { host.frame(dt); };
    hooks.quit = [&host] { host.requestQuit(); };
    hooks.quitRequested = [&host] { return host.scene().quitRequested(); };
    // Without a script the null test short-circuits to false; with one, taking the request clears
    // it, so a picture is asked for once.
    hooks.screenshotRequest = [&host](std::string& path) { return host.script() && host.script()->takeScreenshotRequest(path); };
    return plat::desktop::runDesktop(cfg, hooks);
}
}  // namespace

int main(int argc, char** argv) { return vantorel::runApp(argc, argv, runWindow, plat::desktop::showStartError, vantorel::scriptSupport(),
                                                   plat::desktop::startWindowSystem); }
#else
int main(int argc, char** argv) { return vantorel::runApp(argc, argv, {}, {}, vantorel::scriptSupport()); }
#endif
