#pragma once
// Checks what a screen shows the way a player sees it: texts laid out with the
// window's font metrics, buttons where a finger presses them, list rows in
// their views. Tests run it on every screen; the scripted tour runs it in the
// window. Each problem is one line naming the objects by path.
#include <string>
#include <vector>

namespace plat {

class Scene;

// Problems of the UI as shown on a screen of that size:
// - a shown text is cut off by its rect (a line or a word does not fit), or
//   runs outside the screen;
// - two shown texts overlap;
// - a shown button lies off the screen, or something else takes the press at
//   its centre (a button hidden wholly under a panel drawn over it is not shown);
// - rows of a list overlap each other or stick out of the list's sides;
// - a mark kept beside a control (StickTo) runs off the screen;
// - a floating bubble (KeepClear) lies over a text, a working control or a
//   mark of the screen under it (a row of a list longer than its view is
//   dragged clear, and not named).
// Objects under an inactive parent, texts with nothing to show and rows
// scrolled out of their list are not shown.
std::vector<std::string> checkLayout(const Scene& scene, int screenWidth, int screenHeight);

}  // namespace plat
