#pragma once
// Scripted input for end-to-end runs, one command a line, fed through the
// platform's input path (plat::Input) the same way in the window and headless:
//
//   click PATH            press and release over a control found by object path; fails when
//                         a finger could not reach it there (hidden, off screen, covered, scrolled away)
//   click-if-shown PATH   the same when the object is shown, else nothing
//   dismiss PATH          from here on, whenever PATH is shown before a tap or drag,
//                         tap it first (a reward popup, the hero's bubble)
//   type PATH TEXT        focus an input field by pointer, then type TEXT into it
//   tap X Y               press and release at a screen point (pixels, top-left origin)
//   tap-object PATH       a tap where the main camera sees a world object
//   drag X1 Y1 X2 Y2      press, move and release
//   drag-to-see PATH      drag the list PATH is in, a stroke at a time, until PATH is in view
//   key NAME              a key press for one frame (Escape, F11, ...)
//   wait SECONDS          let game time pass
//   screenshot FILE       write a picture (window only)
//   work-day MAXMOVES     play the running work level by dragging the hinted items until it pays
//   check-layout          the screen as shown passes the layout check (texts that fit and
//                         do not overprint, buttons in reach, lists in order)
//   expect-text PATH TEXT the text at PATH reads TEXT (rich-text tags ignored)
//   expect-text-has PATH TEXT  the text at PATH holds TEXT
//   expect-log TEXT       a log line contains TEXT
//   dump [PATH]           log the active objects (under PATH)
//   quit                  end the run
//
// Blank lines and lines starting with '#' are skipped. A failed expectation
// or a missing path stops the run with the line named.
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace plat {
class Scene;
}

namespace vantorel {

class ScriptRunner {
public:
    // False (with error()) when the file cannot be read or a line cannot be parsed.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text, const std::string& name = "script");

    // Called once before every frame.
    void beforeFrame(plat::Scene& scene);

    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // A picture asked for by the script; cleared when taken.
    bool takeScreenshotRequest(std::string& path);

private:
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
        std::string rest;  // text after the path, for type / expect-text / expect-log
        bool dismissing = false;  // a tap put in to take something away
    };
    static bool isPointerVerb(const std::string& verb);
    void fail(const Command& c, const std::string& message);
    void pressAt(float x, float y);
    void releaseAt(float x, float y);
    // Why the running level's target icons do not show its live targets, if they do not.
    static std::optional<std::string> targetIconsProblem(int screenWidth, int screenHeight, bool someCollected);

    std::string name_;
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    int phase_ = 0;        // progress inside a multi-frame command
    int movesMade_ = 0;
    int loggedLine_ = 0;
    std::vector<std::string> dismiss_;
    double waitUntil_ = 0;
    float dragFrom_[2] = {0, 0}, dragTo_[2] = {0, 0};
    plat::Ref<plat::GameObject> target_;
    std::string screenshot_;
    std::string error_;
    bool finished_ = false;
};

}  // namespace vantorel
