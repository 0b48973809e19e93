#pragma once
// Scripted input for end-to-end runs (--script FILE), fed through the
// platform's input path (plat::Input) the same way in the window and
// headless. The commands are those of the verb table (ScriptVerbs.h; listed
// by --script-help). A failed expectation or a missing path stops the run
// with the line named.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameHost.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"

namespace vantorel {

class ScriptRunner : public ScriptedInput {
public:
    // False (with error()) when the file cannot be read or a line cannot be parsed.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text, const std::string& name = "script");

    // Runs the commands due before this frame: several that take no frame, or one step of one that does.
    void beforeFrame(plat::Scene& scene) override;

    bool finished() const { return finished_; }
    bool failed() const override { return !x_.error.empty(); }
    const std::string& error() const override { return x_.error; }
    // A picture asked for by the script; cleared when taken.
    bool takeScreenshotRequest(std::string& path) override;

private:
    void tapAwayWhatIsShown(plat::Scene& scene);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    int loggedLine_ = 0;
    ScriptContext x_;
    bool finished_ = false;
};

// The executable's --script support: loads a runner, or says why not.
ScriptSupport scriptSupport();

}  // namespace vantorel
