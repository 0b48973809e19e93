#pragma once
// The OpenGL driver's libraries, loaded on a thread of their own while SDL's
// video starts and the scene loads. With a software renderer the driver
// brings a compiler library whose loading and relocation is most of the
// window's making; SDL and the driver's own loader then find it loaded and
// only count one more user.
#include <string>

namespace plat::desktop {

// Options for Mesa's driver, set in this process's environment where the
// user has not set them; call it before the game's first thread. Opening
// the GLX screen matches each of the X server's frame-buffer configs against
// each of the driver's, and the driver's 10-bit colour configs, which the
// game's 8-bit window never takes, double that list: without them the
// window is made some 2-3 ms sooner. Mesa would also announce the option on
// stderr as an override of the user's; MESA_DEBUG=silent (where unset) keeps
// it from doing so, and the game's log says what was set instead.
void chooseDriverOptions();
// The line for the game's log naming what chooseDriverOptions set ("" for nothing).
std::string driverOptionsNote();

// Starts the loading; nothing to do when there is no X display. Call it only
// after SDL's events have started: a thread alive while SDL forks could leave
// the child on a lock (see startWindowSystem).
void preloadGlDriver();
// Waits for the loading to end (at once when it has or never began).
void finishGlDriverPreload();

}  // namespace plat::desktop
