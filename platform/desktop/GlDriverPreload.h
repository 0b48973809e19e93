#pragma once
// The OpenGL driver's libraries, loaded on a thread of their own while SDL's
// video starts and the scene loads. With a software renderer the driver
// brings a compiler library whose loading and relocation is most of the
// window's making; SDL and the driver's own loader then find it loaded and
// only count one more user.
namespace plat::desktop {

// Starts the loading; nothing to do when there is no X display. Call it only
// after SDL's events have started: a thread alive while SDL forks could leave
// the child on a lock (see startWindowSystem).
void preloadGlDriver();
// Waits for the loading to end (at once when it has or never began).
void finishGlDriverPreload();

}  // namespace plat::desktop
