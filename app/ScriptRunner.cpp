/*
 * Plays a text script as pointer and key input and checks what the game shows. The whole script is
 * parsed and checked before the run, so a mistyped command stops the start and not a run half
 * done. Before each frame, beforeFrame takes up the command at `next_`, with `phase_` telling how
 * far a command that spans frames has come. Instant commands follow one another within a frame. A
 * failure keeps its message with the script's line, and the next call makes the scene quit.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "Tarnwick/Enums.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MoveSearch.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/TargetIcon.h"
#include "Tarnwick/TargetObject.h"
#include "content/DataGame.h"
#include "hubs/MiniGameBridge.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

namespace vantorel {

namespace {
// Splits at blanks, so an object path in a script cannot hold a space; free text is taken from the
// line by `after` instead.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
// Takes the text only when it is a number to its end. Signs are allowed, so "-3" passes and "3s"
// does not.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}
// Everything after the first `n` words of a line.
std::string after(const std::string& line, int n) {
    // `pos` stops just behind each word passed. For "type A hi  you" and n = 2 it goes to 4, then
    // 6, and the rest is "hi  you" with its inner blanks kept. A line with nothing further gives
    // an empty string.
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    std::size_t start = line.find_first_not_of(" \t", pos);
    return start == std::string::npos ? std::string() : line.substr(start);
}
// The move whose line ends lowest on the board, the one a player bringing
// fruit down would look for: the moves are found one mover at a time.
std::optional<Tarnwick::FoundMove> lowestMove(Tarnwick::BoardSnapshot b) {
    // The snapshot came in by value, so blanking colours here leaves the caller's board as it was.
    std::optional<Tarnwick::FoundMove> best;
    int32_t bestRow = -1;
    // At most one pass a cell, so the search ends even if moves keep turning up.
    for (std::size_t guard = 0; guard < b.cells.size(); ++guard) {
        auto m = Tarnwick::findMove(b, Tarnwick::kItemColorCount);
        if (!m) break;
        int32_t row = b.rowOf(m->target);
        for (int32_t i : m->items) row = std::max(row, b.rowOf(i));
        // Only a strictly larger row replaces the best: of moves ending in rows 3, 5 and 5, the
        // first with 5 is kept.
        if (row > bestRow) bestRow = row, best = m;
        // Takes this mover out of the next search, which would otherwise find the same move again.
        b.cells[static_cast<std::size_t>(m->mover)].color = -1;
    }
    return best;
}

}  // namespace

// Names the verbs before which beforeFrame taps away shown objects of the dismiss list. A new verb
// that uses the finger belongs here, or a popup can get in its way. click-if-shown is not among
// them.
bool ScriptRunner::isPointerVerb(const std::string& verb) {
    return verb == "click" || verb == "type" || verb == "tap" || verb == "drag" || verb == "tap-object" ||
           verb == "work-day" || verb == "work-moves" || verb == "work-to-end" ||
           verb == "drag-to-see";
}

bool ScriptRunner::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = "script " + path + ": cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return loadText(ss.str(), path);
}

// `name` becomes the prefix of messages, as in "name:12: ...". On false, the commands of earlier
// lines are already in `commands_`, so the runner is not to be played.
bool ScriptRunner::loadText(const std::string& text, const std::string& name) {
    name_ = name;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number agrees with a text editor's.
        ++n;
        // Drops the end of a Windows line; otherwise the raw text kept for expect-text would end
        // in a character that no label shows.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        Command c{n, w[0], {w.begin() + 1, w.end()}, {}};
        // The numbers are the least arguments a verb needs. More are let through here, which is
        // how dump gets its optional path and expect-targets its optional "collected".
        static const std::vector<std::pair<std::string, std::size_t>> arity = {
            {"click", 1}, {"click-if-shown", 1}, {"check-layout", 0}, {"drag-to-see", 1}, {"dismiss", 1}, {"type", 1}, {"tap", 2}, {"drag", 4}, {"key", 1}, {"wait", 1},
            {"screenshot", 1}, {"work-day", 1}, {"work-moves", 1}, {"work-to-end", 1}, {"work-level", 1}, {"wait-for", 2}, {"expect-targets", 0}, {"expect-text", 1}, {"expect-text-has", 1}, {"expect-log", 1}, {"expect-shown", 1}, {"expect-hidden", 1}, {"quit", 0}, {"dump", 0}, {"tap-object", 1}};
        bool known = false;
        for (auto& [verb, min] : arity)
            if (verb == c.verb) {
                known = true;
                if (c.args.size() < min) {
                    error_ = name + ":" + std::to_string(n) + ": '" + c.verb + "' needs more arguments";
                    return false;
                }
            }
        if (!known) {
            error_ = name + ":" + std::to_string(n) + ": unknown command '" + c.verb + "'";
            return false;
        }
        // Text is cut from the raw line, past the verb and the path, because splitting into words
        // would lose its spacing. expect-log has no path, so only its verb is skipped.
        if (c.verb == "type" || c.verb == "expect-text" || c.verb == "expect-text-has") c.rest = after(line, 2);
        if (c.verb == "expect-log") c.rest = after(line, 1);
        for (auto& a : c.args) {
            double d;
            // Comparing addresses tells the count, the first argument, from what follows it: in
            // "work-moves 5 low" the 5 goes on to the number test below and "low" is matched here.
            if (c.verb == "work-moves" && &a != &c.args[0]) {
                if (a != "low") {
                    error_ = name + ":" + std::to_string(n) + ": 'work-moves' takes 'low' after its count, not '" + a + "'";
                    return false;
                }
                continue;
            }
            // All arguments of these verbs must be numbers, surplus ones included, so "wait 2 s"
            // is refused. beforeFrame converts them later without a test of its own.
            if ((c.verb == "tap" || c.verb == "drag" || c.verb == "wait" || c.verb == "work-day" || c.verb == "work-moves" ||
                 c.verb == "work-to-end" || c.verb == "work-level") &&
                !number(a, d)) {
                error_ = name + ":" + std::to_string(n) + ": '" + a + "' is not a number";
                return false;
            }
        }
        // Checked apart from the loop, since the first argument of wait-for is a path and only the
        // second is a number.
        if (double d; c.verb == "wait-for" && !number(c.args[1], d)) {
            error_ = name + ":" + std::to_string(n) + ": '" + c.args[1] + "' is not a number";
            return false;
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

// Does not quit the scene itself: `finished_` makes the next beforeFrame do that. The caller must
// return at once, so that no further command runs in this frame.
void ScriptRunner::fail(const Command& c, const std::string& message) {
    error_ = name_ + ":" + std::to_string(c.line) + ": " + message;
    plat::Log::error(error_);
    finished_ = true;
}

// Screen points here count y upwards from the bottom edge. The caller has to return after a press
// so that the scene sees it for a frame before the release.
void ScriptRunner::pressAt(float x, float y) {
    auto& in = plat::Input::get();
    in.pointerPosition = {x, y};
    in.pointerDown = in.pointerHeld = true;
}

// Sets the position as well, so a drag ends exactly at its goal.
void ScriptRunner::releaseAt(float x, float y) {
    auto& in = plat::Input::get();
    in.pointerPosition = {x, y};
    in.pointerHeld = false;
    in.pointerUp = true;
}

// Returns the first problem found, or nothing when all is well. With `someCollected` at least one
// target must also have a count above 0.
std::optional<std::string> ScriptRunner::targetIconsProblem(int screenWidth, int screenHeight, bool someCollected) {
    // Each live target of the running level shows on its own icon what is
    // still to get (a check once it is done), inside the screen.
    Tarnwick::LevelManager* lm = Tarnwick::LevelManager::THIS;
    if (!lm || lm->targetObject.empty()) return "no work level with targets is running";
    std::string seen;
    bool collected = false;
    for (const auto& t : lm->targetObject) {
        Tarnwick::TargetIcon* icon = t->guiObj.get();
        if (!icon || !icon->gameObject()->activeInHierarchy()) return "target '" + t->icon + "' has no icon shown";
        plat::Rect r = plat::RectTransform::screenRectOf(icon->gameObject(), screenWidth, screenHeight);
        // An icon with an empty rectangle counts as off the screen, as does one that sticks out
        // over an edge.
        if (r.empty() || r.x < 0 || r.y < 0 || r.right() > screenWidth || r.top() > screenHeight)
            return "the icon of '" + t->icon + "' is not inside the screen";
        // A count can pass its goal, so what is left is held at 0. With 12 wanted and 5 collected
        // the label must read 7; from 12 collected on, the target is done and the check is asked
        // for instead.
        const int32_t left = std::max(0, t->GetCount());
        if (t->Done()) {
            if (!icon->checkShown()) return "target '" + t->icon + "' is done but shows no check";
        } else {
            plat::Text* text = icon->text();
            if (!text || !icon->textObj->activeInHierarchy() || text->plainText() != plat::numberText(left))
                return "the icon of '" + t->icon + "' reads '" + (text ? text->plainText() : std::string()) +
                       "' with " + plat::numberText(left) + " still to get";
        }
        if (icon->image() && icon->image()->sprite != t->icon) return "the icon of '" + t->icon + "' shows another picture";
        collected = collected || t->countCollected > 0;
        seen += " " + t->icon + "=" + plat::numberText(left);
    }
    // `seen` goes into the message, so a failure shows where the targets stand, for example "
    // item_2=12".
    if (someCollected && !collected) return "no target has gone down:" + seen;
    plat::Log::info("targets:" + seen);
    return std::nullopt;
}

bool ScriptRunner::takeScreenshotRequest(std::string& path) {
    if (screenshot_.empty()) return false;
    path = std::move(screenshot_);
    // A moved-from string may hold anything, so it is cleared; otherwise the same request could be
    // handed out twice.
    screenshot_.clear();
    return true;
}

// In the loop below, `return` ends the work for this frame and lets the scene step, while
// `continue` goes on to the next command in the same frame. Phase 0 means that a command has not
// begun; commands that span frames move `phase_` on and are met again at the next call.
void ScriptRunner::beforeFrame(plat::Scene& scene) {
    if (finished_) {
        if (!scene.quitRequested()) scene.quit();  // a failed or finished script ends the run
        return;
    }
    auto& in = plat::Input::get();
    // Several instant commands may run in one frame; pointer commands take frames.
    for (int guard = 0; guard < 64; ++guard) {
        // The end of the script ends the run as quit would. After 64 passes, commands still left
        // wait for the next frame.
        if (next_ >= commands_.size()) {
            finished_ = true;
            scene.quit();
            return;
        }
        // dismiss taps nothing now: it adds the path to a list that holds for the rest of the
        // script.
        if (phase_ == 0 && commands_[next_].verb == "dismiss") {
            dismiss_.push_back(commands_[next_].args[0]);
            ++next_;
            continue;
        }
        // What a player taps away whenever it comes up (a reward, the hero's
        // word) goes before the next thing the finger does.
        if (phase_ == 0 && isPointerVerb(commands_[next_].verb) && !commands_[next_].dismissing)
            for (const std::string& path : dismiss_)
                if (plat::GameObject* g = scene.find(path); g && g->activeInHierarchy()) {
                    Command tapAway{commands_[next_].line, "click", {path}, {}};
                    tapAway.dismissing = true;
                    // The tap goes in front of the waiting command. Once it is done, `next_` is
                    // back at that command and the list is tried again, so two popups get two
                    // taps. `dismissing` keeps a tap from calling for another before itself.
                    // Inserting can move the vector's contents, so this has to come before the
                    // reference `c` is taken.
                    commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(next_), tapAway);
                    break;
                }
        const Command& c = commands_[next_];
        // Logs a line once, though its command may be met on many frames. An inserted tap carries
        // the line of the command it goes before, so the two share one entry.
        if (phase_ == 0 && loggedLine_ != c.line) {
            loggedLine_ = c.line;
            plat::Log::info("script line " + std::to_string(c.line) + " at " + plat::numberText(plat::Time::time) + " s: " + c.verb);
        }
        auto done = [&] {
            ++next_;
            phase_ = 0;
            // Shared by the work commands, which count moves, and drag-to-see, which counts
            // strokes, so it must not carry over.
            movesMade_ = 0;
        };
        auto target = [&](const std::string& path) -> plat::GameObject* {
            plat::GameObject* g = scene.find(path);
            // On null the script has already failed; the caller only has to return.
            if (!g) fail(c, "no active object at path '" + path + "'");
            return g;
        };
        if (c.verb == "click-if-shown" && phase_ == 0) {
            // What a player taps away when it is there (the hero's bubble, a gift): nothing when it is not.
            plat::GameObject* g = scene.find(c.args[0]);
            if (!g || !g->activeInHierarchy()) {
                done();
                continue;
            }
        }
        if (c.verb == "click" || c.verb == "click-if-shown" || c.verb == "type") {
            // The target is looked up once: the click may well hide it.
            if (phase_ == 0) {
                plat::GameObject* g = target(c.args[0]);
                if (!g) return;
                // A finger presses what it sees: a control out of view or under another fails the run.
                plat::Vec2f p;
                // An empty reason means that the object can be tapped, and `p` is then the point
                // to press.
                if (std::string why = plat::whyNotTappable(scene, *g, in.screenWidth, in.screenHeight, p); !why.empty())
                    return fail(c, "'" + c.args[0] + "' cannot be tapped: " + why);
                target_ = g->ref();
                pressAt(p.x, p.y);
                phase_ = 1;
                return;
            }
            if (phase_ == 1) {
                releaseAt(in.pointerPosition.x, in.pointerPosition.y);
                phase_ = 2;
                return;
            }
            // Reached a frame after the release, when the scene has handled the tap and could move
            // the focus.
            if (c.verb == "type") {
                // The keys go where the tap put the focus, as they do in the window.
                plat::GameObject* g = target_.get();
                // The object may have gone since the press; a null reference then fails below as
                // not being an input field.
                auto* field = g ? g->getComponent<plat::InputField>() : nullptr;
                if (!field) return fail(c, "'" + c.args[0] + "' is not an input field");
                if (!field->isFocused()) return fail(c, "tapping '" + c.args[0] + "' did not put the focus in it");
                field->type(c.rest);
            }
            done();
            return;
        }
        if (c.verb == "tap-object") {
            // A tap on the screen point where the main camera sees a world object.
            if (phase_ == 0) {
                plat::GameObject* g = target(c.args[0]);
                if (!g) return;
                plat::Camera* cam = plat::Camera::main();
                if (!cam) return fail(c, "no camera sees '" + c.args[0] + "'");
                plat::Vec3 p = cam->worldToScreenPoint(g->transform.position(), in.screenWidth, in.screenHeight);
                // A depth of 0 or less lies behind the camera, where x and y could still look like
                // a point on the screen.
                if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(in.screenWidth) || p.y > static_cast<float>(in.screenHeight))
                    return fail(c, "'" + c.args[0] + "' is not on the screen");
                pressAt(p.x, p.y);
                phase_ = 1;
                return;
            }
            // Phases 1 and 2 hold the finger, so the release comes on the fourth frame, counting
            // the press as the first.
            if (phase_ < 3) {  // held over a few frames, as a finger would
                in.pointerHeld = true;
                ++phase_;
                return;
            }
            releaseAt(in.pointerPosition.x, in.pointerPosition.y);
            done();
            return;
        }
        if (c.verb == "tap" || c.verb == "drag") {
            // Scripts count y from the top and the input from the bottom: at a height of 720, a
            // script's y of 20 becomes 700.
            float x1 = std::stof(c.args[0]), y1 = static_cast<float>(in.screenHeight) - std::stof(c.args[1]);
            float x2 = x1, y2 = y1;
            if (c.verb == "drag") {
                x2 = std::stof(c.args[2]);
                y2 = static_cast<float>(in.screenHeight) - std::stof(c.args[3]);
            }
            const int moveFrames = c.verb == "drag" ? 10 : 0;
            if (phase_ == 0) {
                pressAt(x1, y1);
                phase_ = 1;
                return;
            }
            // A drag holds through phases 1 to 10, with t going from 0.1 to 1. For a tap
            // `moveFrames` is 0, so phase 1 skips this block, and with it the division by 0, and
            // releases at once.
            if (phase_ <= moveFrames) {
                float t = static_cast<float>(phase_) / static_cast<float>(moveFrames);
                in.pointerHeld = true;
                in.pointerPosition = {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t};
                ++phase_;
                return;
            }
            releaseAt(x2, y2);
            done();
            return;
        }
        if (c.verb == "work-level") {
            // The level the next work days play, in place of the one their income picks.
            MiniGameBridge::scriptedLevel = std::stoi(c.args[0]);
            done();
            continue;
        }
        if (c.verb == "wait-for") {
            // Waits, up to the seconds given, until the object is shown.
            if (phase_ == 0) {
                // The deadline is in game time and is set only on the first visit; later frames
                // must not push it back.
                waitUntil_ = plat::Time::time + std::stod(c.args[1]);
                phase_ = 1;
            }
            plat::GameObject* g = scene.find(c.args[0]);
            if (g && g->activeInHierarchy()) {
                done();
                continue;
            }
            // Tested after the look, so an object that comes up on the last frame still counts.
            if (plat::Time::time > waitUntil_) return fail(c, "'" + c.args[0] + "' was not shown in " + c.args[1] + " s");
            return;
        }
        if (c.verb == "expect-targets") {
            if (auto problem = targetIconsProblem(in.screenWidth, in.screenHeight, !c.args.empty() && c.args[0] == "collected"))
                return fail(c, *problem);
            done();
            continue;
        }
        if (c.verb == "work-day" || c.verb == "work-moves" || c.verb == "work-to-end") {
            // Plays the running work level as a player would: whenever the board rests, a finger
            // drags the item the move search would hint onto its neighbour, until the level has paid
            // (work-day), the moves given are made and the board rests again (work-moves), or the
            // level starts to close (work-to-end).
            Tarnwick::LevelManager* lm = Tarnwick::LevelManager::THIS;
            const bool some = c.verb == "work-moves";
            const bool toEnd = c.verb == "work-to-end";
            const int maxMoves = std::stoi(c.args[0]);
            // Phase 1 watches the board and starts a move, phases 2 to 9 drag, and phase 10
            // releases and goes back to 1. Phase 0 does not come back in between, so the dismiss
            // list is tried only before the command begins.
            if (phase_ == 0) {
                if (!lm) return fail(c, "no work level is running");
                // One limit of game time for the whole command, not for each move.
                waitUntil_ = plat::Time::time + 600;
                movesMade_ = 0;
                phase_ = 1;
            }
            if (phase_ == 1) {
                // Asked before `lm` is used, because after the level has closed there may be no
                // manager left. For work-day this is the way to succeed; work-to-end accepts it
                // too.
                if (!DataGame::loadMiniGame) {  // paid out, back in the city
                    if (some) return fail(c, "the work level ended after " + std::to_string(movesMade_) + " moves");
                    done();
                    return;
                }
                if (plat::Time::time > waitUntil_) return fail(c, "the work level did not end in 600 s");
                const bool closing = lm->gameStatus() == Tarnwick::GameState::PreWinAnimations ||
                                     lm->gameStatus() == Tarnwick::GameState::GameOver ||
                                     lm->gameStatus() == Tarnwick::GameState::Win;
                if (closing && toEnd) {
                    done();
                    continue;
                }
                // work-day passes both tests and goes on waiting while the level closes, until the
                // payout is over.
                if (closing && some) return fail(c, "the work level ended after " + std::to_string(movesMade_) + " moves");
                if (lm->gameStatus() != Tarnwick::GameState::Playing || lm->DragBlocked() || lm->anyItemFalling()) return;
                // Comes after the test for a resting board, so the falls of the last move have
                // ended before the next command looks at the board.
                if (some && movesMade_ >= maxMoves) {
                    done();
                    continue;
                }
                // loadText lets nothing but "low" follow the count, so the number of arguments is
                // enough to go by.
                const bool low = some && c.args.size() > 1;
                auto move = low ? lowestMove(lm->snapshot()) : Tarnwick::findMove(lm->snapshot(), Tarnwick::kItemColorCount);
                if (!move) return;  // the board regenerates itself
                // For work-day and work-to-end the count is a limit, not a goal: needing one more
                // move fails the script. work-moves has already left above.
                if (movesMade_ >= maxMoves) return fail(c, "the level needed more than " + c.args[0] + " moves");
                plat::Camera* cam = plat::Camera::main();
                // Gives nothing for a cell outside the board, a cell without a square, or when
                // there is no main camera.
                auto screenOf = [&](int32_t cell) -> std::optional<plat::Vec2f> {
                    auto* sq = cell >= 0 && static_cast<std::size_t>(cell) < lm->squaresArray.size()
                                   ? lm->squaresArray[static_cast<std::size_t>(cell)].get()
                                   : nullptr;
                    if (!sq || !cam) return std::nullopt;
                    plat::Vec3 p = cam->worldToScreenPoint(sq->gameObject()->transform.position(), in.screenWidth, in.screenHeight);
                    return plat::Vec2f{p.x, p.y};
                };
                auto from = screenOf(move->mover), to = screenOf(move->target);
                if (!from || !to) return fail(c, "the hinted cells are not on the board's camera");
                // The end points are kept for the frames to come, since the move is not searched
                // for again during the drag.
                dragFrom_[0] = from->x, dragFrom_[1] = from->y, dragTo_[0] = to->x, dragTo_[1] = to->y;
                pressAt(from->x, from->y);
                ++movesMade_;
                {
                    // Lines a move up with the sound output's own clock (a disk capture's time).
                    char at[32];
                    std::snprintf(at, sizeof at, "%.3f", plat::Mixer::global().clock());
                    plat::Log::info("Script: move " + std::to_string(movesMade_) + " at audio " + at + " s");
                }
                phase_ = 2;
                return;
            }
            constexpr int kDragFrames = 8;
            // t goes from 1/8 in phase 2 to 8/8 in phase 9, so the finger is on the target cell
            // before it lets go.
            if (phase_ < 2 + kDragFrames) {
                float t = static_cast<float>(phase_ - 1) / static_cast<float>(kDragFrames);
                in.pointerHeld = true;
                in.pointerPosition = {dragFrom_[0] + (dragTo_[0] - dragFrom_[0]) * t, dragFrom_[1] + (dragTo_[1] - dragFrom_[1]) * t};
                ++phase_;
                return;
            }
            releaseAt(dragTo_[0], dragTo_[1]);
            plat::Log::info("work-day: move " + std::to_string(movesMade_));
            phase_ = 1;
            return;
        }
        if (c.verb == "drag-to-see") {
            // A finger drags the list the row is in, a stroke at a time, until the row is in view.
            constexpr int kStrokeFrames = 8;
            constexpr float kStroke = 150;
            if (phase_ == 0) {
                plat::GameObject* g = target(c.args[0]);
                if (!g) return;
                plat::ScrollRect* view = nullptr;
                // The nearest list above the object is used. The search starts at the parent, so a
                // list is not taken as its own container.
                for (plat::GameObject* o = g->parent(); o && !view; o = o->parent()) view = o->getComponent<plat::ScrollRect>();
                if (!view) return fail(c, "'" + c.args[0] + "' is in no list");
                plat::Rect r = plat::RectTransform::screenRectOf(g, in.screenWidth, in.screenHeight);
                plat::Rect v = plat::RectTransform::screenRectOf(view->gameObject(), in.screenWidth, in.screenHeight);
                // Only the height is compared, with half a pixel allowed for rounding: in a view
                // from 100 to 500, a row that starts at 99.6 is in view.
                if (r.y >= v.y - 0.5f && r.top() <= v.top() + 0.5f) {
                    done();
                    continue;
                }
                // 60 strokes are allowed; a row still out of view after them fails the script
                // instead of dragging on for ever.
                if (++movesMade_ > 60) return fail(c, "'" + c.args[0] + "' did not come into view");
                // Below the view: the content goes up; above it: down.
                const float dir = r.y < v.y ? 1.0f : -1.0f;
                dragFrom_[0] = v.center().x;
                // The stroke is centred on the view. With the centre at 300, a row below it gives
                // a drag from 225 up to 375, and a row above it one from 375 down to 225.
                dragFrom_[1] = v.center().y - dir * kStroke * 0.5f;
                dragTo_[0] = dragFrom_[0];
                dragTo_[1] = dragFrom_[1] + dir * kStroke;
                pressAt(dragFrom_[0], dragFrom_[1]);
                phase_ = 1;
                return;
            }
            if (phase_ <= kStrokeFrames) {
                float t = static_cast<float>(phase_) / static_cast<float>(kStrokeFrames);
                in.pointerHeld = true;
                in.pointerPosition = {dragFrom_[0], dragFrom_[1] + (dragTo_[1] - dragFrom_[1]) * t};
                ++phase_;
                return;
            }
            releaseAt(dragTo_[0], dragTo_[1]);
            // Back to phase 0 without done(), so the next frame measures the row again and the
            // stroke count stays. It also lets the dismiss list act between strokes.
            phase_ = 0;
            return;
        }
        if (c.verb == "key") {
            // The return below gives the scene a frame with this key down before another command
            // runs.
            in.keysDown.insert(c.args[0]);
            done();
            return;
        }
        if (c.verb == "wait") {
            if (phase_ == 0) {
                waitUntil_ = plat::Time::time + std::stod(c.args[0]);
                phase_ = 1;
            }
            // Frame times add up with rounding, so 60 steps of 1/60 s can end a hair below 1; the
            // small margin saves an extra frame.
            if (plat::Time::time + 1e-9 < waitUntil_) return;
            done();
            continue;
        }
        if (c.verb == "screenshot") {
            // Only one path can wait here, so the frame ends to let takeScreenshotRequest collect
            // it before another screenshot command overwrites it.
            screenshot_ = c.args[0];
            done();
            return;
        }
        if (c.verb == "expect-text" || c.verb == "expect-text-has") {
            plat::GameObject* g = target(c.args[0]);
            if (!g) return;
            auto* t = g->getComponent<plat::Text>();
            if (!t) return fail(c, "'" + c.args[0] + "' has no text");
            // expect-text accepts the label's raw text or its plain form, while expect-text-has
            // searches the plain form only.
            bool ok = c.verb == "expect-text" ? (t->text == c.rest || t->plainText() == c.rest)
                                              : t->plainText().find(c.rest) != std::string::npos;
            if (!ok)
                return fail(c, "'" + c.args[0] + "' reads '" + t->plainText() + "', expected " +
                                   (c.verb == "expect-text" ? "'" : "it to hold '") + c.rest + "'");
            done();
            continue;
        }
        if (c.verb == "expect-shown" || c.verb == "expect-hidden") {
            // Whether an object (a mark, a highlight) is up, as the eye sees it.
            plat::GameObject* g = scene.find(c.args[0]);
            // An object that is not found counts as not shown, so expect-hidden passes for it.
            const bool up = g && g->activeInHierarchy();
            if (up != (c.verb == "expect-shown"))
                return fail(c, "'" + c.args[0] + "' is " + (up ? "shown" : "not shown"));
            done();
            continue;
        }
        if (c.verb == "expect-log") {
            if (!plat::Log::contains(c.rest)) return fail(c, "no log line contains '" + c.rest + "'");
            done();
            continue;
        }
        if (c.verb == "check-layout") {
            // The screen as it is now, judged as a player sees it (platform/ui/LayoutCheck.h).
            auto problems = plat::checkLayout(scene, in.screenWidth, in.screenHeight);
            // All problems go into one message, so a single run shows the full list.
            if (!problems.empty()) {
                std::string all;
                for (const auto& p : problems) all += "\n  " + p;
                return fail(c, std::to_string(problems.size()) + " layout problems:" + all);
            }
            done();
            continue;
        }
        // The optional argument is matched as plain text at the start of the path, so
        // "Canvas/Shop" also lists "Canvas/ShopList".
        if (c.verb == "dump") {
            // Lists the active objects under a path (or everything): a help for writing scripts.
            for (plat::GameObject* g : scene.allObjects())
                if (g->activeInHierarchy() && (c.args.empty() || g->path().rfind(c.args[0], 0) == 0))
                    plat::Log::info("dump: " + g->path());
            done();
            continue;
        }
        if (c.verb == "quit") {
            // Commands after quit are not run; a later call finds the script finished.
            finished_ = true;
            scene.quit();
            return;
        }
    }
}

}  // namespace vantorel
